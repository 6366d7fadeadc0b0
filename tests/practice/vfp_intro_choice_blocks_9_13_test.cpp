// The choice blocks of the chapter "数据与数据运算": keys, lookup, and the
// shapes of stems, captions and explanations as the screen shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/vfp_intro_choice_bank.h"
#include "support/bank_support.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

// Lookup compares this heading exactly, so the same heading with a trailing blank finds nothing
// (see the check further down).
constexpr Text kChapter = "数据与数据运算";

// Ordered by table number 9 to 13, and block() indexes it with no − 9.
const ChoiceBlock* const kBlocks[] = {&practice::kForm6Block9, &practice::kForm6Block10, &practice::kForm6Block11,
                                      &practice::kForm6Block12, &practice::kForm6Block13};

// Block by its table number (9 to 13).
const ChoiceBlock& block(int no) { return *kBlocks[no - 9]; }
const ChoiceQuestion& question(int no, int k) { return block(no).questions[static_cast<std::size_t>(k - 1)]; }

// Splits on every sep and keeps empty pieces. "a\r\nb" gives {"a", "b"}, a text without sep gives
// one line, and a trailing sep gives an empty last line.
Lines split(Text t, Text sep = "\r\n") {
    Lines out;
    std::size_t start = 0;
    for (std::size_t at; (at = t.find(sep, start)) != Text::npos; start = at + sep.size())
        out.emplace_back(t.substr(start, at - start));
    out.emplace_back(t.substr(start));
    return out;
}

// Only the ASCII blank counts, and an empty text does not end in one.
bool endsInBlank(Text t) { return !t.empty() && t.back() == ' '; }

// UTF-16 code units of a UTF-8 text: a line break counts as two.
int units(Text t) {
    int n = 0;
    // Counts lead bytes, skipping 10xxxxxx continuation bytes. A lead byte of 0xF0 or above starts
    // a four-byte character, which needs a surrogate pair. For example, "数A" gives 2, and one
    // four-byte character alone gives 2.
    for (unsigned char c : t)
        if ((c & 0xC0) != 0x80) n += c >= 0xF0 ? 2 : 1;
    return n;
}

// The "OnlyTheListedTextsEndInABlank" test builds its expected labels in this exact format.
std::string at(int no, int k) { return "block " + std::to_string(no) + " question " + std::to_string(k); }

// Runs `f(blockNo, k, question)` over every question of the five blocks.
template <class F>
void forEachQuestion(F f) {
    // Questions are visited block by block, with the count taken from each block's own questions.
    for (int no = 9; no <= 13; ++no)
        for (int k = 1; k <= static_cast<int>(block(no).questions.size()); ++k) f(no, k, question(no, k));
}

// set must equal the block key's set. The three lengths are in units(), and the median is the
// middle of the two central values.
struct BlockFacts {
    int no;
    Text section;
    int set;
    Text keys;
    int explanationIndent;
    int shortest, median, longest;  // explanation lengths
};

// The two-set sections use sets 0 and 1, while 表达式 alone takes kAnySet.
const BlockFacts kFacts[] = {
    {9, "常量与变量", 0, keys::kForm6Block9, 4, 37, 72, 131},
    {10, "常量与变量", 1, keys::kForm6Block10, 4, 42, 80, 134},
    {11, "表达式", content::kAnySet, keys::kForm6Block11, 3, 42, 76, 205},
    {12, "常用函数", 0, keys::kForm6Block12, 3, 30, 86, 274},
    {13, "常用函数", 1, keys::kForm6Block13, 3, 52, 89, 305},
};

TEST(DataOperationsChoice, EveryBlockPassesTheBankRules) {
    for (const BlockFacts& f : kFacts) {
        SCOPED_TRACE("block " + std::to_string(f.no));
        const ChoiceBlock& b = block(f.no);
        EXPECT_EQ(b.key.chapter, kChapter);
        EXPECT_EQ(b.key.section, f.section);
        EXPECT_EQ(b.key.set, f.set);
        // Forms carries allowances to the checker. Here block 9 alone gets one, and every other
        // block is checked with none.
        content::Forms forms;
        if (f.no == 9) forms.rawBreaks = {6};  // its caption (C) breaks with LF CR
        // Comparing with an empty vector prints every finding when it fails.
        EXPECT_EQ(content::checkChoiceBlock(b, f.keys, forms), std::vector<std::string>{});
        EXPECT_TRUE(b.preambles.empty());
    }
}

TEST(DataOperationsChoice, HeadingsAndSetFindTheirBlock) {
    struct Row {
        Text section;
        int set;
        const ChoiceBlock* want;
    };
    // Two-set sections answer only sets 0 and 1, while the kAnySet section answers any number, 7
    // included.
    const Row rows[] = {
        {"常量与变量", 0, &practice::kForm6Block9},  {"常量与变量", 1, &practice::kForm6Block10},
        {"常量与变量", 2, nullptr},                  {"常量与变量", -1, nullptr},
        {"表达式", 0, &practice::kForm6Block11},     {"表达式", 1, &practice::kForm6Block11},
        {"表达式", 7, &practice::kForm6Block11},     {"常用函数", 0, &practice::kForm6Block12},
        {"常用函数", 1, &practice::kForm6Block13},   {"常用函数", 2, nullptr},
        {"常用函数 ", 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.section) + " set " + std::to_string(r.set));
        EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, kChapter, r.section, r.set), r.want);
    }
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, "数据与数据运算 ", "表达式", 0), nullptr);
    // One set of a section does not repeat the other.
    for (int k = 1; k <= 20; ++k) {
        EXPECT_NE(question(9, k).stem, question(10, k).stem) << k;
        EXPECT_NE(question(12, k).stem, question(13, k).stem) << k;
    }
}

TEST(DataOperationsChoice, QuotedQuestionsStandAsWritten) {
    const ChoiceQuestion& bytes = question(9, 2);
    EXPECT_EQ(bytes.stem, "2.数值型常量在内存中用（）个字节表示");
    EXPECT_EQ(bytes.options, (std::array<Text, 4>{"(A) 4", "(B) 6", "(C) 8", "(D) 10"}));
    EXPECT_EQ(bytes.key, 'C');

    const ChoiceQuestion& store = question(9, 21);
    EXPECT_EQ(store.stem,
              "21.在命令窗口中输入下列命令：\r\n"
              "STORE 4*5 TO X\r\n"
              "? X\r\n"
              "主屏幕上显示的结果是（）");
    // The key letter is turned into an index, so 'D' − 'A' = 3 picks "(D) 20".
    EXPECT_EQ(store.options[static_cast<std::size_t>(store.key - 'A')], "(D) 20");
}

TEST(DataOperationsChoice, ListingStemsKeepTheirLinesAndShape) {
    // {block, question, lines, intro line first (else the question line first)}
    struct Row {
        int no, k, lines;
        bool introFirst;
    };
    const Row rows[] = {
        {9, 6, 4, true},    {9, 13, 4, true},   {9, 14, 5, true},   {9, 21, 4, true},
        {9, 22, 5, true},   {11, 1, 5, true},   {11, 14, 4, true},  {12, 16, 4, false},
        {12, 18, 3, false}, {13, 18, 5, false}, {13, 19, 3, false},
    };
    // Collects the listed questions, so the last pass can require every other stem to have no line
    // feed.
    std::set<std::pair<int, int>> listed;
    for (const Row& r : rows) {
        SCOPED_TRACE(at(r.no, r.k));
        listed.insert({r.no, r.k});
        Lines lines = split(question(r.no, r.k).stem);
        ASSERT_EQ(static_cast<int>(lines.size()), r.lines);
        // A line holds the gap if it has "（）" or a run of three underscores.
        auto holdsBlank = [](const std::string& l) { return l.find("（）") != l.npos || l.find("___") != l.npos; };
        std::string number = std::to_string(r.k) + ".";
        if (r.introFirst) {
            // For example, question 21 must open with "21.在命令窗口中输入下列命令：", or the same text without
            // 中.
            EXPECT_TRUE(lines.front() == number + "在命令窗口中输入下列命令：" ||
                        lines.front() == number + "在命令窗口输入下列命令：")
                << lines.front();
            // With the intro first, the gap comes on the last line. Otherwise it comes on the
            // question line, which is first.
            EXPECT_TRUE(holdsBlank(lines.back())) << lines.back();
        } else {
            EXPECT_TRUE(holdsBlank(lines.front())) << lines.front();
        }
        // Exactly one line may hold a gap.
        int blanks = static_cast<int>(std::count_if(lines.begin(), lines.end(), holdsBlank));
        EXPECT_EQ(blanks, 1);
    }
    forEachQuestion([&](int no, int k, const ChoiceQuestion& q) {
        if (!listed.count({no, k})) {
            EXPECT_EQ(q.stem.find('\n'), Text::npos) << at(no, k);
        }
    });
}

TEST(DataOperationsChoice, BlanksAreParenthesesSaveTwoRunsOfUnderscores) {
    const std::map<std::pair<int, int>, std::string> underscored = {{{9, 6}, std::string(10, '_')},
                                                                    {{10, 4}, std::string(9, '_')}};
    forEachQuestion([&](int no, int k, const ChoiceQuestion& q) {
        SCOPED_TRACE(at(no, k));
        auto run = underscored.find({no, k});
        if (run == underscored.end()) {
            EXPECT_NE(q.stem.find("（）"), Text::npos);
            // No stray underscore appears in a stem that uses parentheses.
            EXPECT_EQ(q.stem.find('_'), Text::npos);
        } else {
            EXPECT_EQ(q.stem.find("（）"), Text::npos);
            EXPECT_NE(q.stem.find(run->second), Text::npos);
            // Since the run plus one more underscore is absent, no run in the stem is longer than
            // the listed one.
            EXPECT_EQ(q.stem.find(run->second + "_"), Text::npos);
        }
    });
}

TEST(DataOperationsChoice, CaptionPrefixesAreFollowedByNoneOneOrTwoBlanks) {
    const std::set<std::pair<int, int>> none = {{11, 5}, {11, 12}, {11, 19}, {12, 5}, {12, 6}};
    const std::set<std::pair<int, int>> two = {{11, 7}, {11, 14}};
    forEachQuestion([&](int no, int k, const ChoiceQuestion& q) {
        // For example, block 11 question 7 wants 2 blanks, question 5 wants 0, and an unlisted
        // question wants 1.
        std::size_t want = none.count({no, k}) ? 0 : two.count({no, k}) ? 2 : 1;
        // substr(3) drops "(X)", so only the blanks after the letter are counted.
        for (Text option : q.options) EXPECT_EQ(leadingBlanks(option.substr(3)), want) << at(no, k) << ": " << option;
    });
}

TEST(DataOperationsChoice, OneCaptionBreaksWithLineFeedThenReturn) {
    const ChoiceQuestion& q = question(9, 6);
    // Caption (C) is index 2, and it is split on LF then CR.
    Lines lines = split(q.options[2], "\n\r");
    ASSERT_EQ(lines.size(), 2u);
    // Neither half keeps a stray CR or LF, so LF CR is the only break in the caption.
    EXPECT_EQ(lines[0].find('\r'), std::string::npos);
    EXPECT_EQ(leadingBlanks(lines[1]), 2u);
    EXPECT_EQ(lines[1].find('\n'), std::string::npos);
    // The rest of that question keeps CR LF.
    EXPECT_TRUE(content::breaksSound(q.stem));
    EXPECT_TRUE(content::breaksSound(q.analysis));
    for (int o : {0, 1, 3}) EXPECT_TRUE(content::breaksSound(q.options[static_cast<std::size_t>(o)]));
    // The address comparison skips question 9.6 itself, and every other caption holds no CR or LF
    // at all.
    forEachQuestion([&](int no, int k, const ChoiceQuestion& other) {
        if (&other == &q) return;
        for (Text option : other.options) EXPECT_EQ(option.find_first_of("\r\n"), Text::npos) << at(no, k);
    });
}

TEST(DataOperationsChoice, OnlyTheListedTextsEndInABlank) {
    // Any other text ending in an ASCII blank, or one of these losing its blank, fails the test.
    const std::set<std::string> want = {"block 10 question 6 option A", "block 12 question 6 option A",
                                        "block 13 question 19 stem line 2"};
    std::set<std::string> got;
    forEachQuestion([&](int no, int k, const ChoiceQuestion& q) {
        // Stem lines are checked one by one, so a blank just before a CR LF counts.
        Lines lines = split(q.stem);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (endsInBlank(lines[i])) got.insert(at(no, k) + " stem line " + std::to_string(i + 1));
        for (int o = 0; o < 4; ++o)
            if (endsInBlank(q.options[static_cast<std::size_t>(o)]))
                got.insert(at(no, k) + " option " + std::string(1, static_cast<char>('A' + o)));
    });
    EXPECT_EQ(got, want);
}

TEST(DataOperationsChoice, ExplanationsKeepTheirIndentLinesAndLengths) {
    const std::set<std::pair<int, int>> twoLines = {{10, 2}, {10, 6}};
    for (const BlockFacts& f : kFacts) {
        SCOPED_TRACE("block " + std::to_string(f.no));
        std::vector<int> lengths;
        for (int k = 1; k <= static_cast<int>(block(f.no).questions.size()); ++k) {
            Text text = question(f.no, k).analysis;
            Lines lines = split(text);
            EXPECT_EQ(leadingBlanks(lines.front()), static_cast<std::size_t>(f.explanationIndent)) << k;
            if (twoLines.count({f.no, k})) {
                ASSERT_EQ(lines.size(), 2u) << k;
                EXPECT_EQ(leadingBlanks(lines[1]), 1u) << k;
            } else {
                EXPECT_EQ(lines.size(), 1u) << k;
            }
            // Lengths are in UTF-16 units, with CR LF counting two.
            lengths.push_back(units(text));
        }
        std::sort(lengths.begin(), lengths.end());
        std::size_t n = lengths.size();
        EXPECT_EQ(lengths.front(), f.shortest);
        // After sorting, the two central values sit at n/2 − 1 and n/2. Comparing their sum with
        // twice the median avoids fractions: for n = 20, indexes 9 and 10 holding 71 and 73 give
        // 144 = 2 × 72.
        EXPECT_EQ(lengths[n / 2 - 1] + lengths[n / 2], 2 * f.median);  // every block has an even count
        EXPECT_EQ(lengths.back(), f.longest);
    }
}

TEST(DataOperationsChoice, SpecialCharactersStandWhereTheyAre) {
    std::map<std::string, int> stems, captions;
    // stems counts questions whose stem holds a character, and captions counts single options.
    forEachQuestion([&](int, int, const ChoiceQuestion& q) {
        for (const char* c : {"″", "〝", "〞", "＆", "&", "□"}) {
            if (q.stem.find(c) != Text::npos) ++stems[c];
            for (Text o : q.options)
                if (o.find(c) != Text::npos) ++captions[c];
        }
    });
    // The full-width ampersand appears in two stems and never in a caption, while the ASCII one
    // appears only in one caption.
    EXPECT_EQ(stems["＆"], 2);
    EXPECT_EQ(stems["&"], 0);
    EXPECT_EQ(captions["&"], 1);
    EXPECT_EQ(captions["＆"], 0);
    EXPECT_GE(stems["″"], 1);
    EXPECT_GE(stems["〝"], 1);
    EXPECT_GE(stems["〞"], 1);
    // The white square stands for a blank, and the stem says so.
    forEachQuestion([](int no, int k, const ChoiceQuestion& q) {
        // Any stem that shows the white square must also say "□表示".
        if (q.stem.find("□") != Text::npos) {
            EXPECT_NE(q.stem.find("□表示"), Text::npos) << at(no, k);
        }
    });
    EXPECT_GE(stems["□"], 1);
}

}  // namespace

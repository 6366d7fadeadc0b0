// The programming and form sections of the programming choice bank: keys, text
// forms, listings, sample tables and the questions quoted exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "practice/banks/vfp_programming_choice_bank.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

// Character cells as the stem box's font draws them: ASCII one, anything wider two.
int cells(std::string_view s) {
    // Counts display cells one UTF-8 byte at a time: bytes below 0x80 add one, a lead byte of a
    // longer sequence adds two, and continuation bytes (10xxxxxx) add nothing, so "a中" gives 1 + 2
    // = 3 even though it is four bytes long.
    int n = 0;
    for (unsigned char c : s)
        if (c < 0x80) n += 1;
        else if ((c & 0xC0) != 0x80) n += 2;
    return n;
}

// The cell at which each blank-separated value of a line starts.
std::vector<int> columnStarts(const std::string& line) {
    std::vector<int> starts;
    // A value starts at a non-blank byte that opens the line or follows a blank, and its position
    // is measured in cells of everything before it, so full-width text shifts later columns by two
    // per character; for "a  中 x" the starts are 0, 3 and 6.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] != ' ' && (i == 0 || line[i - 1] == ' ')) starts.push_back(cells(line.substr(0, i)));
    return starts;
}

// Splits a line into its blank-separated values. find_first_not_of skips whole runs of blanks, so
// "  5   6" gives {"5", "6"} with no empty entries, and once find returns npos the next search
// from npos ends the loop.
std::vector<std::string> values(const std::string& line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while ((i = line.find_first_not_of(' ', i)) != std::string::npos) {
        std::size_t end = line.find(' ', i);
        out.push_back(line.substr(i, end == std::string::npos ? std::string::npos : end - i));
        i = end;
    }
    return out;
}

// Links a block number to the bank's block object, its chapter and section captions and its key
// string, whose length is used as the section's question count throughout; captions of questions
// outside noBlank are expected to have one blank after the letter.
struct Section {
    int block;
    const ChoiceBlock* extern_;
    Text chapter, section, keys;
    std::set<int> noBlank;  // questions whose captions follow "(A)" directly
};

// The entries must stay in block order from 1, because block() reaches an entry by indexing with
// the block number minus one.
const Section kSections[] = {
    {1, &practice::kForm45Block1, "程序设计基础", "程序的基本结构", keys::kForm45Block1, {1, 2}},
    {2, &practice::kForm45Block2, "程序设计基础", "多模块程序", keys::kForm45Block2, {1, 2, 4, 5}},
    {3, &practice::kForm45Block3, "程序设计基础", "程序调试", keys::kForm45Block3, {1, 2}},
    {4, &practice::kForm45Block4, "表单设计与应用", "面向对象的概念", keys::kForm45Block4, {1, 2, 3}},
    {5, &practice::kForm45Block5, "表单设计与应用", "VFP基类简介", keys::kForm45Block5, {1, 2, 3, 4, 5, 6}},
    {6, &practice::kForm45Block6, "表单设计与应用", "创建与管理表单", keys::kForm45Block6,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};

// b must be 1 to 6 and k must count from 1 up to the section's question count, since both helpers
// index arrays directly by those numbers minus one.
const ChoiceBlock& block(int b) { return *kSections[b - 1].extern_; }
const ChoiceQuestion& q(int b, int k) { return block(b).questions[static_cast<std::size_t>(k - 1)]; }
// The rendered stem of a question; the sample-table test below expects the preamble's lines to
// come first, with the numbered stem line after them.
std::string shown(int b, int k) { return content::shownStem(block(b), q(b, k)); }

// For each section, the bank lookup by its two captions must return this exact block object, the
// validator must report no messages against the key string, and question() must number from 1.
TEST(ProgrammingChoiceSections, AreFoundByTheirCaptionsAndHoldTheirKeys) {
    for (const Section& s : kSections) {
        SCOPED_TRACE(s.section);
        const ChoiceBlock* found = content::find(practice::kVfpProgrammingChoiceBank, s.chapter, s.section);
        ASSERT_EQ(found, s.extern_);
        EXPECT_EQ(content::checkChoiceBlock(*found, s.keys), std::vector<std::string>{});
        // The last question is found at the section's count, nothing at 0 or one beyond.
        int count = static_cast<int>(s.keys.size());
        EXPECT_EQ(content::question(found, count), &found->questions.back());
        EXPECT_EQ(content::question(found, 0), nullptr);
        EXPECT_EQ(content::question(found, count + 1), nullptr);
    }
}

// Each pair differs from a real caption pair by chapter, letter case, an inserted blank or a
// trailing blank; whatever the lookup returns, it must be none of the six blocks in this file.
TEST(ProgrammingChoiceSections, OtherCaptionPairsFindNothingHere) {
    const std::pair<Text, Text> misses[] = {
        {"软件工程基础", "程序调试"},  {"程序设计基础", "VFP系统菜单"}, {"程序设计基础", "程序调试 "},
        {"表单设计与应用", "vfp基类简介"}, {"表单设计与应用", "VFP 基类简介"}, {"程序设计基础", "面向对象的概念"},
    };
    for (auto [chapter, section] : misses) {
        const ChoiceBlock* found = content::find(practice::kVfpProgrammingChoiceBank, chapter, section);
        for (const Section& s : kSections) EXPECT_NE(found, s.extern_) << chapter << " / " << section;
    }
}

// The six blocks are copied into one list and wrapped once more in braces; an empty message list
// means the validator found no question here carrying two different keys.
TEST(ProgrammingChoiceSections, NoQuestionIsKeyedTwoWays) {
    std::vector<ChoiceBlock> blocks;
    for (const Section& s : kSections) blocks.push_back(*s.extern_);
    EXPECT_EQ(content::checkSameQuestionSameKey({blocks}), std::vector<std::string>{});
}

// Walks every caption and explanation. The expected number of blanks after the three-byte "(A)"
// prefix is chosen in this order: an oddCaptions entry, then zero for noBlank questions, then one.
// For block 6 question 16, option index 2 expects 2, while its other captions expect 1 because 16
// is not in that block's noBlank set.
TEST(ProgrammingChoiceSections, CaptionsAndExplanationsKeepTheirForms) {
    // Captions with another number of blanks after the letter than their question's form.
    const std::map<std::tuple<int, int, int>, std::size_t> oddCaptions = {{{6, 16, 2}, 2}};
    // Explanations that begin with two blanks; all others begin with three.
    const std::set<std::pair<int, int>> twoBlanks = {{1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}, {1, 15}, {1, 16}, {1, 17}};
    const std::map<std::pair<int, int>, std::size_t> explanationLines = {{{1, 9}, 6}, {{1, 18}, 6}, {{2, 13}, 4}};
    // Only these two questions may have captions spanning several lines; any continuation line
    // must be indented by exactly four blanks, as "    3 4 5" is in question 16.
    const std::set<std::pair<int, int>> multiLineCaptions = {{1, 16}, {1, 17}};
    for (const Section& s : kSections) {
        for (int k = 1; k <= static_cast<int>(s.keys.size()); ++k) {
            SCOPED_TRACE(std::string(s.section) + " " + std::to_string(k));
            const ChoiceQuestion& item = q(s.block, k);
            for (int o = 0; o < 4; ++o) {
                Lines caption = lines(item.options[static_cast<std::size_t>(o)]);
                auto odd = oddCaptions.find({s.block, k, o});
                std::size_t want = odd != oddCaptions.end() ? odd->second : s.noBlank.count(k) ? 0 : 1;
                EXPECT_EQ(leadingBlanks(std::string_view(caption[0]).substr(3)), want) << caption[0];
                if (!multiLineCaptions.count({s.block, k})) {
                    EXPECT_EQ(caption.size(), 1u);
                }
                for (std::size_t l = 1; l < caption.size(); ++l) EXPECT_EQ(leadingBlanks(caption[l]), 4u) << caption[l];
            }
            // twoBlanks.count yields 0 or 1, which chooses between the two indents;
            // explanationLines likewise overrides the default of a single line.
            EXPECT_EQ(leadingBlanks(lines(item.analysis)[0]), twoBlanks.count({s.block, k}) ? 2u : 3u);
            auto n = explanationLines.find({s.block, k});
            EXPECT_EQ(lines(item.analysis).size(), n != explanationLines.end() ? n->second : 1u);
            // Only the listings of 3 and 5 end on a blank.
            bool blankEnd = s.block == 1 && (k == 3 || k == 5);
            EXPECT_EQ(endsWith(item.stem, " "), blankEnd);
            // No explanation in these sections may end on a blank, unlike the two stems allowed
            // above.
            EXPECT_FALSE(endsWith(item.analysis, " "));
        }
    }
}

// Each question's stem must hold its gap marker exactly the expected number of times. The default
// is one full-width "（）"; an entry in odd replaces it, and the full-width pair must then be absent
// altogether.
TEST(ProgrammingChoiceSections, EachStemMarksItsGap) {
    // {block, question, gap, times}; every other stem holds "（）" once.
    struct Gap {
        int block, question;
        Text gap;
        std::size_t times;
    };
    const Gap odd[] = {
        {1, 6, "()", 1}, {1, 10, "_________", 2}, {2, 16, "________", 1},
        {5, 1, "（）", 2}, {5, 7, "____", 1},     {6, 9, "（）", 2},
    };
    for (const Section& s : kSections)
        for (int k = 1; k <= static_cast<int>(s.keys.size()); ++k) {
            SCOPED_TRACE(std::string(s.section) + " " + std::to_string(k));
            Text stem = q(s.block, k).stem;
            Text gap = "（）";
            std::size_t times = 1;
            // At most one odd entry matches each block and question pair, so gap and times take
            // that entry's values or keep the defaults.
            for (const Gap& g : odd)
                if (g.block == s.block && g.question == k) gap = g.gap, times = g.times;
            EXPECT_EQ(occurrences(stem, gap), times);
            if (gap != "（）") {
                EXPECT_EQ(occurrences(stem, "（）"), 0u);
            }
            // A run of underscores must not be followed by one more underscore, which pins its
            // exact length; in block 1 question 10 a ten-underscore run would contain "_________"
            // plus "_" and fail.
            if (startsWith(gap, "_")) {
                EXPECT_EQ(occurrences(stem, std::string(gap) + "_"), 0u) << "gap too long";
            }
        }
    // Half-width punctuation in question 6 of 程序的基本结构.
    EXPECT_EQ(occurrences(q(1, 6).stem, "，"), 0u);
    // Exactly two ASCII commas replace the full-width ones.
    EXPECT_EQ(occurrences(q(1, 6).stem, ","), 2u);
}

// Describes a stem that embeds a program: the numbered first line, then listed program lines, then
// an optional closing question line; indents lists every leading-blank count that a program line
// is allowed to use.
struct Listing {
    int block, question;
    int listed;         // program lines after the numbered line
    bool closing;       // a closing line after the listing
    std::set<std::size_t> indents;
};

// Each entry's stem must have 1 + listed lines, plus one more when closing is set; {1, 10, 18,
// true} therefore expects 20 lines.
const Listing kListings[] = {
    {1, 3, 10, false, {3, 7, 11}}, {1, 5, 11, false, {3, 7, 11}},  {1, 8, 7, false, {3, 6, 7}},
    {1, 9, 10, false, {3, 6}},     {1, 10, 18, true, {3, 6, 8, 10}}, {1, 13, 11, true, {3, 6, 8}},
    {1, 16, 16, true, {3, 6, 9}},  {1, 18, 10, false, {3, 6}},     {1, 19, 10, false, {3, 6, 9}},
    {2, 9, 12, true, {3}},         {2, 14, 17, true, {3}},         {2, 17, 15, true, {3, 5, 6}},
    {2, 19, 10, false, {3}},       {2, 20, 12, false, {3}},
};

TEST(ProgrammingChoiceSections, ListingsStandOneLineEachWithTheirIndents) {
    std::set<std::pair<int, int>> withListing;
    for (const Listing& l : kListings) {
        SCOPED_TRACE(std::to_string(l.block) + "/" + std::to_string(l.question));
        withListing.insert({l.block, l.question});
        Lines stem = lines(q(l.block, l.question).stem);
        // ASSERT stops this listing before any out-of-range indexing into stem below.
        ASSERT_EQ(stem.size(), static_cast<std::size_t>(1 + l.listed + (l.closing ? 1 : 0)));
        for (int i = 1; i <= l.listed; ++i) {
            const std::string& line = stem[static_cast<std::size_t>(i)];
            // Only program lines are checked, from index 1 through listed; the numbered line and
            // the closing line may use any indent.
            EXPECT_EQ(l.indents.count(leadingBlanks(line)), 1u) << line;
            // Listings are meant to be typed in and run: strings take ASCII quotes. Only the
            // SEEK line of 程序的基本结构 8 keeps its full-width marks as it is quoted.
            bool fullWidth = line.find("〝") != std::string::npos || line.find("〞") != std::string::npos;
            // The comparison requires both that every line with full-width quote marks is this
            // exact line and that this line does carry them.
            EXPECT_EQ(fullWidth, line == "   SEEK 〝1003〞") << line;
        }
        // A closing line must ask something: it holds either a full-width "（）" gap or an
        // underscore gap.
        if (l.closing) {
            EXPECT_TRUE(stem.back().find("（）") != std::string::npos || stem.back().find('_') != std::string::npos)
                << "the closing line asks";
        }
    }
    // Any question not in kListings must have a stem of exactly one line.
    for (const Section& s : kSections)
        for (int k = 1; k <= static_cast<int>(s.keys.size()); ++k)
            if (!withListing.count({s.block, k})) {
                EXPECT_EQ(lines(q(s.block, k).stem).size(), 1u) << s.section << " " << k;
            }
}

// Block 1 has exactly two preambles: question 3 points at index 0, question 5 at index 1, and
// every other question holds -1, meaning it has none.
TEST(ProgrammingChoiceSections, SampleTablesLineUpAndBearTheirKeys) {
    const ChoiceBlock& b = block(1);
    ASSERT_EQ(b.preambles.size(), 2u);
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(q(1, k).preamble, k == 3 ? 0 : k == 5 ? 1 : -1) << k;

    struct Table {
        int question;
        std::string title, header;
        std::size_t rows;
        std::vector<int> starts;
        std::size_t shownLines, numberedLine;
    };
    // starts are cell positions, not byte positions. For the stock header, 股票代码 takes 8 cells plus
    // 3 blanks, giving 11; 股票名称 brings it to 22; 单价 takes 4 cells plus 4 blanks, giving 30.
    // shownLines and numberedLine describe the rendered stem, and numberedLine counts from 1.
    const Table tables[] = {
        {3, "数据库表stock的内容如下：", "股票代码   股票名称   单价    交易所", 8, {0, 11, 22, 30}, 21, 11},
        {5, "“教师”表的内容如下： ", "  职工号     系号  姓名    工资  主讲课程", 14, {2, 13, 19, 27, 33}, 28, 17},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.title);
        Lines table = lines(b.preambles[static_cast<std::size_t>(q(1, t.question).preamble)]);
        // A table consists of title, header and rows; the title is compared whole, so the teacher
        // title's trailing blank must stay, while rows from index 2 must not end on a blank.
        ASSERT_EQ(table.size(), 2 + t.rows);
        EXPECT_EQ(table[0], t.title);
        EXPECT_EQ(table[1], t.header);
        EXPECT_EQ(columnStarts(table[1]), t.starts);
        for (std::size_t r = 2; r < table.size(); ++r) {
            EXPECT_EQ(columnStarts(table[r]), t.starts) << table[r];
            EXPECT_FALSE(endsWith(table[r], " ")) << table[r];
        }
        Lines whole = splitLines(shown(1, t.question));
        ASSERT_EQ(whole.size(), t.shownLines);
        EXPECT_TRUE(startsWith(whole[t.numberedLine - 1], std::to_string(t.question) + "."));
    }

    // The stock rows: six-digit codes, and exactly five prices above 10 behind key (C) 5.
    Lines stock = lines(b.preambles[0]);
    int dear = 0;
    // The third value is the price; its third-from-last byte must be the decimal point, so every
    // price has two decimals, and stod then compares the price with 10.
    for (std::size_t r = 2; r < stock.size(); ++r) {
        std::vector<std::string> v = values(stock[r]);
        EXPECT_EQ(v[0].size(), 6u);
        EXPECT_EQ(v[2].substr(v[2].size() - 3, 1), ".");
        if (std::stod(v[2]) > 10) ++dear;
    }
    EXPECT_EQ(dear, 5);
    // The caption at index 2, letter C, must state the count just computed.
    EXPECT_EQ(q(1, 3).options[2], "(C) 5");

    // The teacher rows: eight-digit staff numbers, then nine; six teach 数据结构 or C语言, behind key (C) 6.
    Lines teachers = lines(b.preambles[1]);
    int taught = 0;
    // Rows at indices 2 to 10 hold eight-digit staff numbers and later rows hold nine. The
    // department value is compared as a string, so only "01" to "04" pass, and the fifth value is
    // the course.
    for (std::size_t r = 2; r < teachers.size(); ++r) {
        std::vector<std::string> v = values(teachers[r]);
        EXPECT_EQ(v[0].size(), r <= 10 ? 8u : 9u) << teachers[r];
        EXPECT_TRUE(v[1] >= "01" && v[1] <= "04") << teachers[r];
        if (v[4] == "数据结构" || v[4] == "C语言") ++taught;
    }
    EXPECT_EQ(taught, 6);
    EXPECT_EQ(q(1, 5).options[2], "(C) 6");
}

// Six first questions, one from each section, must match stem, all four captions and explanation
// byte for byte, full-width punctuation included.
TEST(ProgrammingChoiceSections, QuotedQuestionsStandAsWritten) {
    struct Quoted {
        int block, question;
        Text stem;
        std::array<Text, 4> options;
        Text analysis;
    };
    const Quoted quoted[] = {
        {1, 1, "1.在Visual FoxPro中，结构化程序设计的三种基本逻辑结构是（）。",
         {"(A)顺序结构、选择结构、循环结构", "(B)选择结构、分支结构、循环结构", "(C)顺序结构、分支结构、选择结构",
          "(D)选择结构、嵌套结构、分支结构"},
         "   在Visual FoxPro中，结构化程序设计的三种基本结构是顺序结构、选择结构、循环结构。"},
        {2, 1, "1.在Visual FoxPro中，用于调用模块程序的命令是（）。",
         {"(A)PROCEDURE<过程名>", "(B)SET PROCEDURE TO <过程文件>", "(C)FUNCTION<过程名>", "(D)DO<文件名>|<过程名>WITH<实参>"},
         "   在Visual FoxPro中，PROCEDURE|FUNCTION命令表示一个过程的开始，并命名过程名，而SET PROCEDURE TO<过程文件>命令的"
         "功能则是打开过程文件，DO<文件名>|<过程名>WITH<实参>是调用模块程序的格式。"},
        {3, 1, "1.在“命令”窗口中输入DEBUG命令的结果是（）",
         {"(A)打开“调试器”窗口", "(B)打开“跟踪”窗口", "(C)打开“局部”窗口", "(D)打开“监视”窗口"},
         "   在命令窗口中输入DEBUG命令，系统打开“调试器”窗口，进入调试器环境."},
        {4, 1, "1.对象的（）是指对象可以执行的动作或它的行为。", {"(A)方法", "(B)属性", "(C)事件", "(D)控件"},
         "   在Visual FoxPro中，每个对象都有自己的属性和方法，也可以对一个被称为事件的动作进行识别和响应。对象的属性一般用"
         "各种类型的数据来表示。对象的方法是指对象可以执行的动作或它的行为。"},
        {5, 1,
         "1.CreateObject（）是用类创建对象的函数，括号内的自变量就是一个已有的类名，该函数返回一个对象引用。下面使用不正确"
         "的是（）",
         {"(A)?CreateObject（“form”）", "(B)o=CreateObject（“form”）", "(C)s=CreateObject（“form”）",
          "(D)m(1)=CreateObject（“form”）"},
         "   在Visual FoxPro中，CreateObject()函数可以从类创建一个对象。该函数返回一个对象引用，它并不是对象本身，而是指向"
         "该对象真实信息的指针，通常该指针存放在某个内存变量或数组元素中，以后通过它来使用对象。(A)中的?命令虽然能够执行，"
         "但只是在屏幕上输出函数的返回值，没有把对象引用保存下来，所建的对象随即被释放，无法再使用，所以这种用法不正确."},
        {6, 1, "1.在Visual FoxPro中，表单是（）",
         {"(A)窗口界面", "(B)一个表中各个记录的清单", "(C)数据库中各个表的清单", "(D)数据库查询的列表"},
         "   在Visual FoxPro中，表单实际是一个窗口界面。在Visual FoxPro中，各种对话框、向导、设计器等窗口统称为表单。"},
    };
    for (const Quoted& x : quoted) {
        SCOPED_TRACE(std::to_string(x.block) + "/" + std::to_string(x.question));
        const ChoiceQuestion& item = q(x.block, x.question);
        EXPECT_EQ(item.stem, x.stem);
        EXPECT_EQ(item.options, x.options);
        EXPECT_EQ(item.analysis, x.analysis);
    }

    // The final "   ENDDO " keeps its trailing blank, matching the blank-ending rule for question
    // 3 in the forms test.
    EXPECT_EQ(lines(q(1, 3).stem), (Lines{"3.执行下列程序段以后，内存变量a的内容是（）。", "   CLOSE DATABASE", "   a=0",
                                          "   USE stock", "   GO TOP", "   DO WHILE .NOT.EOF()", "       IF 单价>10",
                                          "           a=a+1", "       ENDIF", "       SKIP", "   ENDDO "}));
    EXPECT_EQ(q(1, 3).options, (std::array<Text, 4>{"(A) 1", "(B) 3", "(C) 5", "(D) 7"}));
    EXPECT_EQ(lines(q(1, 5).stem).back(), "   ? a ");
    EXPECT_EQ(lines(q(1, 10).stem)[16], "   IF_________");
    EXPECT_EQ(lines(q(1, 10).stem).back(), "则在横线处应填写的代码是_________。");
    EXPECT_EQ(lines(q(1, 13).stem).front(), "13.设有如下程序段：");
    EXPECT_EQ(lines(q(1, 16).stem).front(), "16.设有如下程序文件：");
    // A two-line caption is stored with CRLF followed by a four-blank continuation.
    EXPECT_EQ(q(1, 16).options[0], "(A) 2 3 4\r\n    3 4 5");
    EXPECT_EQ(lines(q(1, 9).analysis),
              (Lines{"   在该循环语句中，变量S和I每次执行循环的值的变化如下：", "                 S值         I值",
                     "   第一次循环    1           2", "   第二次循环    3           3", "   第三次循环    6           4",
                     "  程序在第四次循环的条件判断（6<=5）中为假，故退出循环。"}));

    // This stem has its closing line, so it runs 1 + 12 + 1 = 14 lines, matching its kListings
    // entry.
    EXPECT_EQ(lines(q(2, 9).stem), (Lines{"9.执行如下程序：", "   CLEAR", "   DO A", "   RETURN", "   PROCEDURE A",
                                          "   PRIVATE S", "   S=5", "   DO B", "   ? S", "   RETURN", "   PROCEDURE B",
                                          "   S=S+10", "   RETURN", "   程序的运行结果为（）。"}));
    EXPECT_EQ(q(2, 9).options, (std::array<Text, 4>{"(A) 5", "(B) 10", "(C) 15", "(D) 程序错误，找不到变量"}));
    EXPECT_EQ(lines(q(2, 13).analysis),
              (Lines{"   调用模块程序参数的格式有两种：", " 格式一：DO <文件名>|<过程名> WITH <实参1>[,<实参2>,...]",
                     " 格式二：<文件名>|<过程名> (<实参1>[,<实参2>,...])",
                     "  在参数传递过程中可以利用SET UDFPARMS TO VALUE|REFERENCE重新设置参数的传递方式，格式一般不受UDFPARMS"
                     "值的设置影响，如果采用格式二调用模块程序时，在默认情况下都以按值方式传递参数，如果要以引用方式传递，"
                     "可通过SET UDFPARMS命令重新设置参数的传递方式。"}));
    Lines q17 = lines(q(2, 17).stem);
    EXPECT_EQ(q17.size(), 17u);
    EXPECT_EQ(leadingBlanks(q17[6]), 5u);
    EXPECT_EQ(leadingBlanks(q17[7]), 6u);
    EXPECT_EQ(q17.back(), " 程序的运行结果为（）。");
    EXPECT_EQ(q(2, 17).options[3], "(D) P(1)=2,P(2)=4,P(3)=8,b=15");
    EXPECT_EQ(lines(q(2, 19).stem).back(), "   RETURN");
    EXPECT_EQ(lines(q(2, 20).stem).back(), "   ENDPROC");
}

// Each mark names the text it must appear in, chosen by where, and a substring that text must
// contain; a miss reports the block, the question and the missing part.
TEST(ProgrammingChoiceSections, MarkedFormsAppearWhereTheyBelong) {
    // {block, question, text (-1 stem, 0-3 a caption, 4 the explanation), what it holds}
    struct Mark {
        int block, question, where;
        Text part;
    };
    const Mark marks[] = {
        {1, 5, -1, "=\"数据结构\""},      {1, 8, -1, "   SEEK 〝1003〞"},
        {2, 4, 3, "B和C"},                   {2, 11, 3, "A、B、C"},
        {2, 14, -1, "s1=\"VFP\""},         {2, 15, 3, "(A)和(B)"},
        {5, 7, -1, "Command1 和 Command2"},  {5, 7, -1, "Command1 命令按钮"},
        {5, 12, 3, "Class、BaseClass、ClassLibrary、ParentClass"},
        {5, 14, 2, "<父类名>-<方法>"},       {5, 14, 3, "<父类名>：：<方法>"},
        {5, 14, 4, "(C)"},                   {5, 15, 0, "Init、Error、Destroy"},
        {5, 16, -1, "CREATEOBJECT()"},       {6, 2, 4, "CREAT FORM"},
        {6, 8, 2, ".T."},                    {6, 8, 0, ".F."},
        {6, 10, 4, "This.Parent.Parent.Text1.Value"},
        {6, 11, -1, "DO FORM XX NAME YY LINKED"},
        {6, 18, 0, "Destory"},               {6, 21, 0, "Destory"},
        {6, 19, -1, "“登录窗口”"},           {6, 19, 0, "ThisForm.Caption=\"登录窗口\""},
        {6, 20, -1, "“ThisForm.Parent.Command2.Enabled=.F.”"},
        {6, 23, -1, "T1.SCX"},               {6, 23, 2, "DO FORM T1"},
        {6, 28, 3, "Load→Init→Activate"},
    };
    for (const Mark& m : marks) {
        const ChoiceQuestion& item = q(m.block, m.question);
        Text t = m.where < 0 ? item.stem : m.where == 4 ? item.analysis : item.options[static_cast<std::size_t>(m.where)];
        EXPECT_NE(t.find(m.part), Text::npos) << m.block << "/" << m.question << " lacks " << m.part;
    }
    EXPECT_TRUE(endsWith(q(1, 2).stem, "（）"));
    // These captions separate words with the ideographic space U+3000, while the explanation of
    // the same question holds "CREAT FORM" with an ASCII blank.
    EXPECT_EQ(q(6, 2).options, (std::array<Text, 4>{"(A)CREAT　FORM", "(B)CREAT　OBJECT", "(C)OPEN　FORM", "(D)OPEN　OBJECT"}));
    EXPECT_EQ(q(6, 3).options, (std::array<Text, 4>{"(A).sct", "(B).scx", "(C).vct", "(D).pqr"}));
}

// The stems are compared without their numbering: substr(2) drops "7." and substr(3) drops "18.",
// since the prefixes are two and three bytes long.
TEST(ProgrammingChoiceSections, SharedAndRepairedTextsHoldTogether) {
    // 多模块程序 7 and 18 ask differently, key differently and explain alike.
    EXPECT_NE(q(2, 7).stem.substr(2), q(2, 18).stem.substr(3));
    EXPECT_EQ(q(2, 7).analysis, q(2, 18).analysis);
    // 基类 10 repeats the first two captions of 面向对象的概念 5.
    EXPECT_EQ(q(5, 10).options[0], q(4, 5).options[0]);
    EXPECT_EQ(q(5, 10).options[1], q(4, 5).options[1]);

    // 程序的基本结构 7 is a question of its own about LOOP, not a copy of 17.
    EXPECT_NE(q(1, 7).stem.substr(2), q(1, 17).stem.substr(3));
    EXPECT_NE(q(1, 7).options[1].find("DO WHILE"), Text::npos);
    EXPECT_NE(q(1, 7).analysis.find("LOOP"), Text::npos);
    // 程序的基本结构 18 steps I inside its loop, so that S runs 5, 11, 18 as its explanation says.
    Lines q18 = lines(q(1, 18).stem);
    // If either line is missing, its iterator is q18.end(), and the ASSERT fails unless the DO
    // WHILE line is found before the ENDDO line.
    auto loop = std::find(q18.begin(), q18.end(), "   DO WHILE S<=X");
    auto end = std::find(q18.begin(), q18.end(), "   ENDDO");
    ASSERT_TRUE(loop < end);
    EXPECT_TRUE(std::find(loop, end, "      I=I+1") != end) << "I never changes in the loop";
    Lines e18 = lines(q(1, 18).analysis);
    // The header row keeps its trailing run of 11 blanks.
    EXPECT_EQ(e18[1], std::string(16, ' ') + "S值" + std::string(9, ' ') + "I值" + std::string(11, ' '));
    const char* passes[][2] = {{"5", "6"}, {"11", "7"}, {"18", "8"}};
    for (int p = 0; p < 3; ++p) {
        const std::string& row = e18[static_cast<std::size_t>(2 + p)];
        EXPECT_EQ(columnStarts(row), (std::vector<int>{3, 16, 28})) << row;
        EXPECT_EQ(values(row)[1], passes[p][0]);
        EXPECT_EQ(values(row)[2], passes[p][1]);
    }
    EXPECT_NE(e18[5].find("18<=11"), std::string::npos);
    EXPECT_EQ(q(1, 18).options[2], "(C) 18");

    // 创建与管理表单 28: only the keyed caption reads Load→Init→Activate.
    EXPECT_NE(q(6, 28).options[1], q(6, 28).options[3]);
    // judgement takes the key and a zero-based option index; here index 1 of question 28 must be
    // judged wrong, and for question 24 index 3 is right while index 1 is wrong.
    EXPECT_EQ(content::judgement(q(6, 28).key, 1), "错误");
    EXPECT_EQ(content::judgement(q(6, 24).key, 3), "正确");
    EXPECT_EQ(content::judgement(q(6, 24).key, 1), "错误");
}

}  // namespace

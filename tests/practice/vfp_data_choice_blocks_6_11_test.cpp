// The second query set, manipulation, definition, queries, views and program
// files of the tables-and-SQL choice bank: composition, the texts quoted
// exactly, and the sample tables, whose rows must give the keyed answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "practice/banks/vfp_data_choice_bank.h"
#include "support/bank_support.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

// Chapter key shared by the second query, manipulation and definition sets. The lookups below pair
// it with each set's section text to find a block in the bank table.
constexpr Text kSqlChapter = "关系数据库标准语言SQL";

// Counts ASCII spaces at the end of s and stops at the first other character. For example, "ab  "
// gives 2 and "" gives 0. A full-width space or a tab is not counted.
std::size_t trailingBlanks(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == ' ') ++n;
    return n;
}

// Keeps the text of each cell that cells() finds on the line, in order, and drops each cell's
// starting column. Rows can then be compared by content alone, whatever their spacing.
std::vector<std::string> values(std::string_view line) {
    std::vector<std::string> out;
    for (auto& c : cells(line)) out.push_back(c.second);
    return out;
}

// Turns a 1-based question number into an index, so n = 1 reads questions[0]. n is not
// range-checked.
const ChoiceQuestion& q(const ChoiceBlock& b, int n) { return b.questions[static_cast<std::size_t>(n - 1)]; }
// The key letter minus 'A' indexes the four options, so key 'C' reads options[2].
Text keyed(const ChoiceQuestion& question) { return question.options[static_cast<std::size_t>(question.key - 'A')]; }
// The keyed option without its "(X)" and the blanks after it.
std::string keyedBody(const ChoiceQuestion& question) {
    // substr(3) skips the three ASCII characters of "(X)", then any blanks are dropped. For
    // example, "(A) 数据更新" becomes "数据更新", which the row tests compare with computed answers.
    Text o = keyed(question).substr(3);
    return std::string(o.substr(leadingBlanks(o)));
}

// Rounds with printf's "%.2f" so a computed value matches an option's price text. For example,
// 12.5 gives "12.50" and 9.125 gives "9.13" or "9.12", depending on how the double is stored.
std::string twoDecimals(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Each alias returns the bank object itself, not a copy. The tests compare block addresses, both
// with content::find results and within facts() and the shape tables.
const ChoiceBlock& secondQueries() { return practice::kForm43Block6; }
const ChoiceBlock& manipulation() { return practice::kForm43Block7; }
const ChoiceBlock& definition() { return practice::kForm43Block8; }
const ChoiceBlock& queries() { return practice::kForm43Block9; }
const ChoiceBlock& views() { return practice::kForm43Block10; }
const ChoiceBlock& programFiles() { return practice::kForm43Block11; }

// Everything the per-block tests expect of one block. Each of optionLeads and endings holds
// exactly one character per question; the tests assert their lengths before indexing them with n -
// 1.
struct BlockFacts {
    // Points at one of the six aliased bank blocks.
    const ChoiceBlock* block;
    // chapter and section are the texts that content::find is asked for.
    Text chapter;
    Text section;
    // Either a list index, or content::kAnySet for a block that should answer every index.
    int set;
    // The answer letters handed to the bank validator.
    Text keys;
    // Copied into content::Forms for the validator. The second query set lists 20, which is also
    // the question whose options break with LF CR in optionShapes().
    std::set<int> rawBreaks;
    // Per question, the blanks between "(X)" and the option text: '0', '1' or '2'.
    Text optionLeads;
    // Per question, how the line holding the blank ends: 'b' with the blank,
    // 'p' with the blank and "。", 'c' with the blank and "：", 'w' with words and
    // "。" after the blank, 'i' with words and no stop after it, 'n' no blank at
    // all and "。" at the end.
    Text endings;
    // Questions whose blank is a run of underscores instead of "（）", with its length.
    std::map<int, std::size_t> underscores;
};

// Built once on first call. The endings strings give 'n' only to question 5 of the program files.
// The underscores maps list runs of six to eight underscores; those questions get no "（）" check.
const std::vector<BlockFacts>& facts() {
    static const std::vector<BlockFacts> all = {
        {&secondQueries(), kSqlChapter, "查询功能", 1, keys::kForm43Block6, {20},
         "000011000000000000000000000001111111", "bwppbppppppppppppppppppppppppppppppp",
         {{8, 7}, {23, 7}, {24, 7}, {11, 8}, {13, 8}, {14, 8}, {15, 8}, {32, 6}, {33, 6}, {34, 6}, {35, 6}, {36, 6}}},
        {&manipulation(), kSqlChapter, "操作功能", content::kAnySet, keys::kForm43Block7, {}, "0011111000", "bbbibppppp",
         {{6, 8}}},
        {&definition(), kSqlChapter, "定义功能", content::kAnySet, keys::kForm43Block8, {},
         "0010110011000000110010101", "bbbppppbppbpppppppppppcpp", {{18, 8}}},
        {&queries(), "查询与视图", "查询", content::kAnySet, keys::kForm43Block9, {}, "00111222211111111111111",
         "pbppwppbbppppppwpbppppp", {{16, 6}}},
        {&views(), "查询与视图", "视图", content::kAnySet, keys::kForm43Block10, {}, "010001011111111111",
         "pbbbpwpwpppppwpppp", {}},
        {&programFiles(), "程序设计基础", "程序与程序文件", content::kAnySet, keys::kForm43Block11, {}, "0010011111",
         "bpppnwpppp", {}},
    };
    return all;
}

// Trace label such as "<block description> q7", used so a failing assertion names its block and
// question.
std::string at(const BlockFacts& f, int n) { return content::describe(f.block->key) + " q" + std::to_string(n); }

// The validator returns one message per problem, so an empty vector means the block passed.
// SCOPED_TRACE makes each message carry the block's description.
TEST(VfpDataChoiceBlocks6To11, PassTheBankValidatorWithTheirKeys) {
    for (const BlockFacts& f : facts()) {
        SCOPED_TRACE(content::describe(f.block->key));
        content::Forms forms;
        forms.rawBreaks = f.rawBreaks;
        // Forms starts at its defaults and only rawBreaks is set from the facts.
        EXPECT_EQ(content::checkChoiceBlock(*f.block, f.keys, forms), std::vector<std::string>{});
    }
    // A question asked twice in the bank is keyed alike.
    std::vector<ChoiceBlock> bank;
    // Copies every block of the whole bank, not only blocks 6 to 11. A repeated question is then
    // compared against all other blocks, passed as a one-element list.
    for (const ChoiceBlock* b : practice::kVfpDataChoiceBank) bank.push_back(*b);
    EXPECT_EQ(content::checkSameQuestionSameKey({bank}), std::vector<std::string>{});
}

// content::find takes chapter, section and a list index, and returns a block pointer or nullptr.
TEST(VfpDataChoiceBlocks6To11, AreFoundByTheirExactKeysInTheBankTable) {
    const auto& bank = practice::kVfpDataChoiceBank;
    for (const BlockFacts& f : facts()) {
        // Only the second query set has a fixed set number, 1. It is checked separately below.
        if (f.set != content::kAnySet) continue;
        for (int listIndex : {0, 1})  // a single set answers whatever the list selects
            EXPECT_EQ(content::find(bank, f.chapter, f.section, listIndex), f.block) << f.section;
    }
    // Set 1 answers index 1. Index 0 must give some other result, and index 2 must give nothing.
    EXPECT_EQ(content::find(bank, kSqlChapter, "查询功能", 1), &secondQueries());
    EXPECT_NE(content::find(bank, kSqlChapter, "查询功能", 0), &secondQueries());
    EXPECT_EQ(content::find(bank, kSqlChapter, "查询功能", 2), nullptr);
    // "查询" and "查询功能" are different keys, in both directions.
    EXPECT_EQ(content::find(bank, "查询与视图", "查询功能", 1), nullptr);
    EXPECT_EQ(content::find(bank, kSqlChapter, "查询", 0), nullptr);
    // A chapter that is only a prefix of "程序设计基础" does not match, so chapter keys are compared
    // whole.
    EXPECT_EQ(content::find(bank, "程序设计", "程序与程序文件", 0), nullptr);
}

// Each option's blanks after "(X)" must equal the count in its question's optionLeads digit. Every
// option of a question shares one count, except for the single exception below.
TEST(VfpDataChoiceBlocks6To11, OptionsFollowTheirLetterWithTheBlanksOfTheirQuestion) {
    for (const BlockFacts& f : facts()) {
        ASSERT_EQ(f.optionLeads.size(), f.block->questions.size());
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n)
            for (int o = 0; o < 4; ++o) {
                SCOPED_TRACE(at(f, n) + " option " + std::to_string(o));
                // A digit character minus '0' gives the count, so '2' means two blanks.
                std::size_t want = static_cast<std::size_t>(f.optionLeads[static_cast<std::size_t>(n - 1)] - '0');
                if (f.block == &programFiles() && n == 8 && o == 2) want = 2;  // the one odd caption
                Text text = q(*f.block, n).options[static_cast<std::size_t>(o)];
                // substr(3) skips the "(X)" so that only the blanks after the letter are counted.
                EXPECT_EQ(leadingBlanks(text.substr(3)), want) << text;
            }
    }
}

// Each stem has exactly one blank, either "（）" or the listed underscore run, except the 'n' stem,
// which has none. The text after the blank on its own line must match the ending code.
TEST(VfpDataChoiceBlocks6To11, EveryStemHasOneBlankOnALineThatEndsAsListed) {
    for (const BlockFacts& f : facts()) {
        ASSERT_EQ(f.endings.size(), f.block->questions.size());
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(at(f, n));
            Text stem = q(*f.block, n).stem;
            char ending = f.endings[static_cast<std::size_t>(n - 1)];
            auto run = f.underscores.find(n);
            // The blank searched for is "（）" unless the question is listed in underscores. For
            // example, second-set question 8 looks for exactly seven underscores.
            std::string blank = run == f.underscores.end() ? "（）" : std::string(run->second, '_');
            std::size_t parens = occurrences(stem, "（）");
            std::size_t bars = occurrences(stem, "______");
            // A stem without a blank must still end with the full stop.
            if (ending == 'n') {
                EXPECT_EQ(parens + bars, 0u);
                EXPECT_TRUE(endsWith(stem, "。"));
                continue;
            }
            EXPECT_EQ(parens, run == f.underscores.end() ? 1u : 0u);
            EXPECT_EQ(bars, run == f.underscores.end() ? 0u : 1u);
            // find gives the first match, so for a listed run it starts at the run's first
            // underscore. A following '_' would mean the run is longer than listed.
            std::size_t where = stem.find(blank);
            ASSERT_NE(where, Text::npos);
            if (run != f.underscores.end()) {
                EXPECT_NE(stem[where + blank.size()], '_') << "the run is longer than " << blank.size();
            }
            // The line ends at the next CR LF after the blank, or at the stem's end. The text
            // after the blank is taken up to there.
            std::size_t lineEnd = std::min(stem.find("\r\n", where), stem.size());
            std::string after(stem.substr(where + blank.size(), lineEnd - where - blank.size()));
            switch (ending) {
            case 'b': EXPECT_EQ(after, ""); break;
            case 'p': EXPECT_EQ(after, "。"); break;
            case 'c': EXPECT_EQ(after, "："); break;
            // In UTF-8, "。" alone is three bytes, so more than three bytes means words stand
            // between the blank and the stop.
            case 'w': EXPECT_TRUE(after.size() > 3 && endsWith(after, "。")) << after; break;
            // Reached only by 'i', since 'n' left the loop earlier. There must be words and no
            // closing stop.
            default: EXPECT_TRUE(!after.empty() && !endsWith(after, "。")) << after;
            }
        }
    }
}

// Leading blanks of each line of the multi-line stems; every other stem is one line.
const std::map<std::pair<const ChoiceBlock*, int>, std::vector<std::size_t>>& stemShapes() {
    // Keyed by block and question number. Each value lists the leading blanks of each line of the
    // stem, so its size is the line count. For example, second-set question 10 is {0, 3, 3, 3, 0}:
    // an introduction line, three statement lines indented by three, and the question line.
    static const std::map<std::pair<const ChoiceBlock*, int>, std::vector<std::size_t>> shapes = {
        {{&secondQueries(), 8}, {0, 1}},         {{&secondQueries(), 11}, {0, 3}},
        {{&secondQueries(), 10}, {0, 3, 3, 3, 0}}, {{&secondQueries(), 12}, {0, 3, 0}},
        {{&secondQueries(), 13}, {0, 3, 0}},     {{&secondQueries(), 32}, {0, 3, 0}},
        {{&secondQueries(), 34}, {0, 3, 0}},     {{&secondQueries(), 14}, {0, 3, 3, 0}},
        {{&secondQueries(), 15}, {0, 3, 3, 0}},  {{&secondQueries(), 33}, {0, 3, 3, 0}},
        {{&secondQueries(), 35}, {0, 3, 3, 0}},  {{&secondQueries(), 36}, {0, 3, 3, 0}},
        {{&secondQueries(), 21}, {0, 2, 3}},     {{&secondQueries(), 23}, {0, 2, 3, 0}},
        {{&secondQueries(), 24}, {0, 2, 3, 0}},  {{&manipulation(), 8}, {0, 3, 3, 3, 3, 0}},
        {{&definition(), 19}, {0, 2, 2}},        {{&definition(), 20}, {0, 2, 2}},
        {{&programFiles(), 9}, {0, 0}},
    };
    return shapes;
}

// Stems absent from stemShapes() must be a single line. Listed ones must have the listed line
// count and indents.
TEST(VfpDataChoiceBlocks6To11, MultiLineStemsAreLaidOutAsListed) {
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(at(f, n));
            std::vector<std::string> ls = lines(q(*f.block, n).stem);
            auto shape = stemShapes().find({f.block, n});
            if (shape == stemShapes().end()) {
                EXPECT_EQ(ls.size(), 1u);
                continue;
            }
            ASSERT_EQ(ls.size(), shape->second.size());
            for (std::size_t i = 0; i < ls.size(); ++i) {
                EXPECT_EQ(leadingBlanks(ls[i]), shape->second[i]) << ls[i];
                // No line may consist of blanks only, or be empty.
                EXPECT_NE(ls[i].find_first_not_of(' '), std::string::npos);
            }
        }
}

// Runs over all 36 questions of the second query set and checks where the SELECT statements stand
// relative to the introduction and question lines.
TEST(VfpDataChoiceBlocks6To11, StatementsOfTheSecondQuerySetSitWhereTheQuestionsSayTheyDo) {
    // An introduction line ends with "：" and the question line with "。"; 8 and
    // 11 end with their statement, and 1 and 5 with the blank itself.
    const std::set<int> statementLast = {8, 11};
    const std::set<int> twoStatementLines = {14, 15, 23, 24, 33, 35, 36};
    for (int n = 1; n <= 36; ++n) {
        SCOPED_TRACE("q" + std::to_string(n));
        std::vector<std::string> ls = lines(q(secondQueries(), n).stem);
        // Only stems of three or more lines have a separate introduction line.
        if (ls.size() > 2) {
            EXPECT_TRUE(endsWith(ls[0], "：")) << ls[0];
        }
        if (statementLast.count(n)) {
            // The statement is checked after its indent. For example, a last line "   SELECT ..."
            // passes.
            EXPECT_TRUE(startsWith(ls.back().substr(leadingBlanks(ls.back())), "SELECT ")) << ls.back();
        } else if (n == 1 || n == 5) {
            EXPECT_TRUE(endsWith(ls.back(), "（）"));
        } else {
            EXPECT_TRUE(endsWith(ls.back(), "。")) << ls.back();
        }
        // The first of two statement lines ends with ";"; no other line does.
        if (n == 10) continue;  // quoted with its own marks
        for (std::size_t i = 0; i < ls.size(); ++i) {
            bool continued = i == 1 && twoStatementLines.count(n);
            EXPECT_EQ(endsWith(ls[i], ";"), continued) << ls[i];
        }
    }
    std::vector<std::string> table = lines(q(manipulation(), 8).stem);
    for (std::size_t i = 1; i <= 4; ++i) EXPECT_EQ(endsWith(table[i], ",;"), i < 4) << table[i];
}

// Expected layout of some options of one question. A question may have two entries with disjoint
// option sets, as 25 and 31 do, and find_if takes the first entry that lists the option.
struct OptionShape {
    const ChoiceBlock* block;
    int n;
    std::set<int> options;  // 0 to 3
    Text breakText;
    std::size_t indent;        // of every line after the first
    // Holds one entry per break, so an option splits into endings.size() + 1 parts.
    std::vector<Text> endings;  // how each line but the last ends: ";", "; ", "；" or "" for a full command
};

// Options not listed here must be single lines. Question 20 is the only one split on LF CR rather
// than CR LF. Question 31's first two options end their first line without a continuation mark.
const std::vector<OptionShape>& optionShapes() {
    static const std::vector<OptionShape> shapes = {
        {&secondQueries(), 9, {0, 1, 2, 3}, "\r\n", 3, {";"}},
        {&secondQueries(), 19, {0, 1, 2, 3}, "\r\n", 3, {";"}},
        {&secondQueries(), 27, {0, 1, 2, 3}, "\r\n", 3, {";"}},
        {&secondQueries(), 29, {0, 1, 2, 3}, "\r\n", 3, {";"}},
        {&secondQueries(), 36, {0, 1, 2, 3}, "\r\n", 3, {";"}},
        {&secondQueries(), 26, {1, 2, 3}, "\r\n", 3, {";"}},
        {&secondQueries(), 22, {0, 1, 2, 3}, "\r\n", 3, {";", "; "}},
        {&secondQueries(), 28, {0, 1, 2, 3}, "\r\n", 3, {";", ";"}},
        {&secondQueries(), 25, {0}, "\r\n", 3, {";"}},
        {&secondQueries(), 25, {1, 2, 3}, "\r\n", 3, {";", ";"}},
        {&secondQueries(), 30, {0, 1, 2, 3}, "\r\n", 4, {";"}},
        {&secondQueries(), 31, {0, 1}, "\r\n", 4, {""}},
        {&secondQueries(), 31, {2, 3}, "\r\n", 4, {";"}},
        {&secondQueries(), 20, {0, 1, 2, 3}, "\n\r", 3, {";"}},
        {&definition(), 4, {0, 1, 2, 3}, "\r\n", 3, {";", ""}},
        {&definition(), 6, {0, 1, 2, 3}, "\r\n", 6, {";"}},
        {&definition(), 8, {0, 1, 2, 3}, "\r\n", 6, {";"}},
        {&definition(), 9, {0, 1, 2, 3}, "\r\n", 3, {";"}},
        {&definition(), 24, {0, 1, 2, 3}, "\r\n", 3, {";", ";"}},
    };
    return shapes;
}

// For every option, looks up its shape, splits it on that shape's break text, and checks each
// part's indent and ending.
TEST(VfpDataChoiceBlocks6To11, MultiLineOptionsKeepTheirBreaksIndentsAndContinuations) {
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n)
            for (int o = 0; o < 4; ++o) {
                SCOPED_TRACE(at(f, n) + " option " + std::to_string(o));
                Text text = q(*f.block, n).options[static_cast<std::size_t>(o)];
                auto shape = std::find_if(optionShapes().begin(), optionShapes().end(), [&](const OptionShape& s) {
                    return s.block == f.block && s.n == n && s.options.count(o);
                });
                if (shape == optionShapes().end()) {
                    // An unlisted option must hold no CR and no LF at all.
                    EXPECT_EQ(text.find_first_of("\r\n"), Text::npos) << text;
                    continue;
                }
                // A CR or LF left inside a part means the option used a different break than the
                // one listed.
                std::vector<std::string> parts = split(text, shape->breakText);
                ASSERT_EQ(parts.size(), shape->endings.size() + 1) << text;
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    EXPECT_EQ(parts[i].find_first_of("\r\n"), std::string::npos);
                    if (i > 0) {
                        // Only the lines after the first carry the listed indent. The first
                        // follows "(X)", which the optionLeads test covers.
                        EXPECT_EQ(leadingBlanks(parts[i]), shape->indent) << parts[i];
                    }
                    // The last line has no listed ending.
                    if (i + 1 == parts.size()) break;
                    Text end = shape->endings[i];
                    // An empty ending means a complete first line, so no semicolon form may close
                    // it.
                    if (end.empty()) {
                        EXPECT_FALSE(endsWith(parts[i], ";") || endsWith(parts[i], "； ") || endsWith(parts[i], "；"));
                    } else {
                        EXPECT_TRUE(endsWith(parts[i], end)) << parts[i];
                        // A ";" ending must follow the text directly, with no space before it.
                        EXPECT_FALSE(end == ";" && endsWith(parts[i], " ;"));
                    }
                }
            }
}

// Counts full-width semicolons over every stem and option.
TEST(VfpDataChoiceBlocks6To11, OurStatementsContinueWithTheTypedSemicolon) {
    // The full-width mark stands only in question 10, quoted as it is.
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            const ChoiceQuestion& question = q(*f.block, n);
            std::size_t marks = occurrences(question.stem, "；");
            for (Text o : question.options) marks += occurrences(o, "；");
            std::size_t want = 0;
            // Question 10's stem has two, one on each of its first two statement lines.
            if (f.block == &secondQueries() && n == 10) want = 2;
            EXPECT_EQ(marks, want) << at(f, n);
        }
}

TEST(VfpDataChoiceBlocks6To11, DoublePrimeMarksStandOnlyWhereTheyAreNoCode) {
    // A keyed statement must run as typed, so its strings use ASCII quotes. The
    // marks stay in the quoted question 10's stem and in the input typed at an
    // ACCEPT prompt, where they are characters of the string.
    auto quoted = [](const ChoiceBlock* b, int n) {
        // The only questions whose stem and options may carry the marks.
        return (b == &secondQueries() && n == 10) || (b == &programFiles() && (n == 8 || n == 9));
    };
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(at(f, n));
            const ChoiceQuestion& question = q(*f.block, n);
            // In the program files, the keyed option may hold the double-prime marks as typed
            // input, but still no full-width semicolon.
            bool typedInput = f.block == &programFiles();
            for (Text mark : {"〝", "〞", "；"}) {
                if (!typedInput || mark == Text("；")) {
                    EXPECT_EQ(keyed(question).find(mark), Text::npos) << keyed(question);
                }
                // Other program-file questions are still checked for all three marks in their
                // stems and options.
                if (quoted(f.block, n)) continue;
                EXPECT_EQ(question.stem.find(mark), Text::npos);
                for (Text o : question.options) EXPECT_EQ(o.find(mark), Text::npos) << o;
            }
        }
    // The ACCEPT command itself is typed with ASCII quotes.
    EXPECT_TRUE(startsWith(q(programFiles(), 9).stem, "9.执行如下命令：ACCEPT \"请输入数据：\" TO js"));
}

// Maps block and question to option index and trailing blank count. For example, second-set
// question 22 has options B and D, indexes 1 and 3, each ending with one blank.
TEST(VfpDataChoiceBlocks6To11, OnlyTheListedTextsEndWithBlanks) {
    std::map<std::pair<const ChoiceBlock*, int>, std::map<int, std::size_t>> trailing;
    for (int n : {15, 17, 18, 21, 25, 36}) trailing[{&secondQueries(), n}][3] = 1;
    trailing[{&secondQueries(), 22}] = {{1, 1}, {3, 1}};
    trailing[{&programFiles(), 5}][1] = 1;
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(at(f, n));
            const ChoiceQuestion& question = q(*f.block, n);
            std::vector<std::string> ls = lines(question.stem);
            for (std::size_t i = 0; i < ls.size(); ++i) {
                // The first stem line of program-file question 9 ends with two blanks before its
                // CR LF, as quoted exactly below. No other stem line ends with blanks.
                bool twoBlanks = f.block == &programFiles() && n == 9 && i == 0;
                EXPECT_EQ(trailingBlanks(ls[i]), twoBlanks ? 2u : 0u) << ls[i];
            }
            auto listed = trailing.find({f.block, n});
            for (int o = 0; o < 4; ++o) {
                std::size_t want = 0;
                // Options that are not listed must end without blanks.
                if (listed != trailing.end() && listed->second.count(o)) want = listed->second.at(o);
                EXPECT_EQ(trailingBlanks(question.options[static_cast<std::size_t>(o)]), want) << "option " << o;
            }
        }
}

// Compares whole texts, including CR LF breaks, indents, blanks and marks, against these literals.
TEST(VfpDataChoiceBlocks6To11, QuotedQuestionsAreExact) {
    const ChoiceQuestion& unionQuery = q(secondQueries(), 10);
    EXPECT_EQ(unionQuery.stem,
              "10.SQL语句：\r\n"
              "   SELECT * FROM 班级 WHERE 班级号=〝W1〞；\r\n"
              "   UNION；\r\n"
              "   SELECT * FROM 班级 WHERE 班级号=〝W2〞\r\n"
              "该语句的功能是（）。");
    EXPECT_EQ(unionQuery.options,
              (std::array<Text, 4>{"(A)查询在W1或者W2班级中的学生记录", "(B)查询班级号为W1或者W2的学生记录",
                                   "(C)查询即在班级号为W1，又在班级号为W2的学生记录", "(D)语句错误，不能执行"}));

    const ChoiceQuestion& workshops = q(secondQueries(), 31);
    EXPECT_EQ(workshops.stem, "31.给出在车间“W1”或“W2”工作，并且工资大于3000的职工姓名，正确的命令是（）。");
    EXPECT_EQ(workshops.options, (std::array<Text, 4>{"(A) SELECT 姓名 FROM 车间\r\n"
                                                      "    WHERE 工资>3000 AND 车间=\"W1\"OR 车间=\"W2\"",
                                                      "(B) SELECT 姓名 FROM 车间\r\n"
                                                      "    WHERE 工资>3000 AND (车间=\"W1\"OR 车间=\"W2\")",
                                                      "(C) SELECT 姓名 FROM 车间;\r\n"
                                                      "    WHERE 工资>3000 OR 车间=\"W1\"OR 车间=\"W2\"",
                                                      "(D) SELECT 姓名 FROM 车间;\r\n"
                                                      "    WHERE 工资>3000 AND (车间=\"W1\"OR 车间=\"W2\")"}));

    const ChoiceQuestion& update = q(manipulation(), 3);
    EXPECT_EQ(update.stem, "3.SQL语句中，UPDATE命令的功能是（）");
    EXPECT_EQ(update.options, (std::array<Text, 4>{"(A) 数据更新", "(B) 删除数据", "(C) 建立表", "(D) 修改表"}));

    const ChoiceQuestion& view = q(definition(), 19);
    EXPECT_EQ(view.stem,
              "19.有如下SQL语句：\r\n"
              "  CREATE VIEW stock_view AS SELECT *  FROM stock WHERE 交易所=\"深圳\"\r\n"
              "  执行该语句后产生的视图包含的记录个数是（）。");
    EXPECT_EQ(view.options, (std::array<Text, 4>{"(A)1", "(B)2", "(C)3", "(D)4"}));
    // Question 19 belongs to the definition set's run 0. It is shown with that preamble, one CR
    // LF, and then its stem.
    EXPECT_EQ(content::shownStem(definition(), view),
              std::string(definition().preambles[0]) + "\r\n" + std::string(view.stem));

    const ChoiceQuestion& designer = q(queries(), 16);
    EXPECT_EQ(designer.stem, "16.若要将数据库中的数据表按一定条件连接起来建立一个新的表文件，可在______设计器中完成。");
    EXPECT_EQ(designer.options,
              (std::array<Text, 4>{"(A) 表设计器", "(B) 查询设计器", "(C) 视图设计器", "(D) 数据库设计器"}));

    const ChoiceQuestion& accept = q(programFiles(), 9);
    EXPECT_EQ(accept.stem,
              "9.执行如下命令：ACCEPT \"请输入数据：\" TO js  \r\n"
              "用户在光标闪烁处输入：〝4+5〞，则 ? js的值为（）。");
    EXPECT_EQ(accept.options, (std::array<Text, 4>{"(A) 4+5", "(B) 〝4+5〞", "(C) 9", "(D) 〝9〞"}));
}

// The expected analyses here also pin the leading blank counts that the next test checks for every
// question.
TEST(VfpDataChoiceBlocks6To11, QuotedAnalysesAreExact) {
    struct Quoted {
        const ChoiceBlock* block;
        int n;
        Text analysis;
    };
    const Quoted quoted[] = {
        {&secondQueries(), 5,
         "   在SQL的查询中，其结果可存放到数组、临时表、永久性表或文本文件中，INTO CURSOR子句是将结果输入到一个临时表中。INTO ARRAY是存放到数组，INTO TABLE是存放到数据表，TO FILE是存放到文本文件。"},
        {&manipulation(), 2, "   SQL中有DELETE命令用于逻辑删除记录，如果要物理删除记录，需要用PACK命令。"},
        {&definition(), 10,
         "   在SQL语句中，利用命令：ALTER TABLE TableName1 ADD|ALTER[COLUMN]FieldName1 FieldType[(nFieldWidth[,nPrecision])]\r\n"
         "可以添加（ADD）新的字段或修改（ALTER）已有的字段。"},
        {&queries(), 3, "  在Visual FoxPro中，打开查询设计器的命令是CREATE QUERY."},
        {&views(), 5, "  在Visual FoxPro中，建立连接的命令是CREATE CONNECTION。"},
        {&programFiles(), 1, "   在Visual FoxPro中，程序文件的扩展名为.prg。"},
        {&programFiles(), 7, "  WAIT命令只能接收单个字符型数据，可以在用户输入一个字符后自动结束该命令。"},
    };
    // The block description is streamed so that a failure names the block.
    for (const Quoted& x : quoted) EXPECT_EQ(q(*x.block, x.n).analysis, x.analysis) << content::describe(x.block->key);
}

TEST(VfpDataChoiceBlocks6To11, AnalysesBeginWithTheirSetsBlanks) {
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(at(f, n));
            // Three blanks by default, and two in the queries and views sets and in program files
            // from question 7 on. For example, program-file question 1 starts with three blanks
            // and question 7 with two.
            std::size_t lead = 3;
            if (f.block == &queries() || f.block == &views() || (f.block == &programFiles() && n >= 7)) lead = 2;
            std::vector<std::string> ls = lines(q(*f.block, n).analysis);
            EXPECT_EQ(leadingBlanks(ls[0]), lead) << ls[0];
            // Only definition questions 6 and 10 have two-line analyses. Question 10's second line
            // starts at column 0, as quoted above.
            bool twoLines = f.block == &definition() && (n == 6 || n == 10);
            ASSERT_EQ(ls.size(), twoLines ? 2u : 1u);
            if (twoLines) {
                EXPECT_EQ(leadingBlanks(ls[1]), n == 6 ? 2u : 0u) << ls[1];
            }
            // A lone LF left inside a line after splitting fails here.
            for (const std::string& l : ls) EXPECT_EQ(l.find('\n'), std::string::npos);
        }
}

TEST(VfpDataChoiceBlocks6To11, PreamblesStandBeforeTheirRunsOnly) {
    // Maps a question to the index of the preamble it shares, or -1 for none. For example,
    // second-set questions 21 to 25 give 1, the author and book tables, and question 30 gives -1.
    auto runOf = [](const ChoiceBlock* b, int n) {
        if (b == &secondQueries()) {
            if (n >= 11 && n <= 16) return 0;
            if (n >= 21 && n <= 25) return 1;
            if (n >= 26 && n <= 29) return 2;
            if (n >= 32) return 3;
        }
        if (b == &definition()) {
            if (n >= 17 && n <= 20) return 0;
            if (n >= 23) return 1;
        }
        return -1;
    };
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n)
            EXPECT_EQ(q(*f.block, n).preamble, runOf(f.block, n)) << at(f, n);
    EXPECT_EQ(secondQueries().preambles.size(), 4u);
    EXPECT_EQ(definition().preambles.size(), 2u);
    for (const BlockFacts& f : facts()) {
        if (f.block != &secondQueries() && f.block != &definition()) {
            EXPECT_TRUE(f.block->preambles.empty());
        }
        for (Text p : f.block->preambles) {
            // shownStem adds the CR LF itself, so a preamble ending with one would leave an empty
            // line.
            EXPECT_FALSE(endsWith(p, "\r\n"));
            for (const std::string& l : lines(p)) EXPECT_FALSE(l.empty()) << p;
        }
    }
    // Shown: the preamble, one CR LF, then the numbered stem.
    const ChoiceQuestion& first = q(secondQueries(), 11);
    EXPECT_EQ(content::shownStem(secondQueries(), first),
              std::string(secondQueries().preambles[0]) + "\r\n" + std::string(first.stem));
    // Question 30 is between runs, so its shown stem is its stem alone.
    EXPECT_EQ(content::shownStem(secondQueries(), q(secondQueries(), 30)), q(secondQueries(), 30).stem);
}

TEST(VfpDataChoiceBlocks6To11, PreambleTitlesNameLinesAndStructures) {
    std::vector<std::string> stock = lines(secondQueries().preambles[0]);
    std::vector<std::string> books = lines(secondQueries().preambles[1]);
    std::vector<std::string> pay = lines(secondQueries().preambles[2]);
    std::vector<std::string> teachers = lines(secondQueries().preambles[3]);
    std::vector<std::string> narrowStock = lines(definition().preambles[0]);
    std::vector<std::string> students = lines(definition().preambles[1]);
    EXPECT_EQ(stock.size(), 10u);
    EXPECT_EQ(books.size(), 18u);
    EXPECT_EQ(teachers.size(), 23u);
    EXPECT_EQ(narrowStock.size(), 10u);
    EXPECT_EQ(stock[0], "以下11题-16题所使用的数据库表的内容如下：");
    EXPECT_EQ(books[0], "以下21题-25题使用如下的“作者”表和“图书”表：");
    EXPECT_EQ(books[1], "作者：");
    EXPECT_EQ(books[8], "图书：");
    EXPECT_EQ(teachers[0], "以下32题-36题使用如下的“学院”表和“教师”表：");
    EXPECT_EQ(teachers[1], "学院：");
    // This title line keeps a trailing blank. It lies outside the header and row lines that the
    // alignment test checks for trailing blanks.
    EXPECT_EQ(teachers[7], "教师： ");
    EXPECT_EQ(narrowStock[0], "17题-20题使用数据库表stock.dbf，该表内容如下：");

    // The pay preamble is one title line followed by three structure lines, with no content table.
    ASSERT_EQ(pay.size(), 4u);
    EXPECT_TRUE(startsWith(pay[0], "以下26题-29题使用如下的") && endsWith(pay[0], "："));
    for (Text table : {"“部门”", "“职工”", "“工资”"}) EXPECT_NE(pay[0].find(table), std::string::npos);
    EXPECT_EQ(pay[1], "部门.DBF：部门号C（8），部门名C（12），负责人C（6），电话C（16）");
    EXPECT_EQ(pay[2], "职工.DBF：部门号C（8），职工号C（10），姓名C（8），性别C（2），出生日期D");
    EXPECT_EQ(pay[3], "工资.DBF：职工号C（10），基本工资N（8，2），津贴N（8，2），奖金N（8，2），扣除N（8，2）");

    EXPECT_EQ(students, (std::vector<std::string>{"23题-25题使用如下3个数据表，表的结构如下：",
                                                  "学生（学号C（8），姓名C（8），性别C（2），班级C（8））",
                                                  "课程（课程编号C（8），课程名称C（20））",
                                                  "成绩（学号C（8），课程编号C（8），成绩N（5，1））"}));
}

// A content table of a preamble: where its header stands and how many rows follow.
struct ContentTable {
    Text preamble;
    std::size_t header, rows;
    std::vector<std::size_t> starts;
    std::vector<std::string> names;
};

// Built fresh on each call, in the order the tests index. The two stock tables hold the same
// columns but start at different columns.
std::vector<ContentTable> contentTables() {
    return {
        {secondQueries().preambles[0], 1, 8, {0, 11, 22, 30}, {"股票代码", "股票名称", "单价", "交易所"}},
        {secondQueries().preambles[1], 2, 5, {2, 13, 25}, {"作者编号", "作者姓名", "所在城市"}},
        {secondQueries().preambles[1], 9, 8, {2, 12, 28, 45, 52}, {"图书编号", "书名", "出版单位", "价格", "作者编号"}},
        {secondQueries().preambles[3], 2, 4, {2, 9}, {"系号", "系名"}},
        {secondQueries().preambles[3], 8, 14, {2, 13, 19, 27, 33}, {"职工号", "系号", "姓名", "工资", "主讲课程"}},
        {definition().preambles[0], 1, 8, {0, 10, 20, 28}, {"股票代码", "股票名称", "单价", "交易所"}},
    };
}

std::vector<std::vector<std::string>> rowsOf(const ContentTable& t) {
    std::vector<std::string> ls = lines(t.preamble);
    std::vector<std::vector<std::string>> out;
    for (std::size_t i = t.header + 1; i <= t.header + t.rows && i < ls.size(); ++i) out.push_back(values(ls[i]));
    return out;
}

// Every header and row line must split into as many cells as there are columns, and each cell must
// start at its column.
TEST(VfpDataChoiceBlocks6To11, ContentTablesAlignEveryCellToItsColumnByDisplayWidth) {
    for (const ContentTable& t : contentTables()) {
        std::vector<std::string> ls = lines(t.preamble);
        // Makes sure the last row line exists before the lines are indexed.
        ASSERT_LE(t.header + t.rows, ls.size() - 1);
        for (std::size_t i = t.header; i <= t.header + t.rows; ++i) {
            SCOPED_TRACE(ls[i]);
            auto found = cells(ls[i]);
            ASSERT_EQ(found.size(), t.starts.size());
            for (std::size_t c = 0; c < found.size(); ++c) EXPECT_EQ(found[c].first, t.starts[c]) << found[c].second;
            if (i == t.header) {
                for (std::size_t c = 0; c < found.size(); ++c) EXPECT_EQ(found[c].second, t.names[c]);
            }
            EXPECT_EQ(trailingBlanks(ls[i]), 0u);
            // No line may be wider than 60 display columns.
            EXPECT_LE(displayWidth(ls[i]), 60u);
        }
    }
    std::vector<std::string> books = lines(secondQueries().preambles[1]);
    // books[9] is the book table's header line. It reaches the full limit.
    EXPECT_EQ(displayWidth(books[9]), 60u);  // the widest header of all
}

TEST(VfpDataChoiceBlocks6To11, SampleCellsHaveTheirForms) {
    // True only when s has exactly n characters and all of them are ASCII digits.
    auto digits = [](const std::string& s, std::size_t n) {
        return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // find gives the first '.', so it must have exactly two characters after it. "11.80" passes,
    // and "11.8" or "1.2.34" fail.
    auto money = [](const std::string& s) { return s.size() > 3 && s.find('.') == s.size() - 3; };
    std::vector<ContentTable> t = contentTables();
    // The two stock tables hold the same cells in their own spacing.
    EXPECT_EQ(rowsOf(t[0]), rowsOf(t[5]));
    for (auto& r : rowsOf(t[0])) {
        EXPECT_TRUE(digits(r[0], 6) && money(r[2])) << r[0];
        EXPECT_TRUE(r[3] == "上海" || r[3] == "深圳") << r[3];
    }
    for (auto& r : rowsOf(t[1])) EXPECT_TRUE(digits(r[0], 4)) << r[0];
    for (auto& r : rowsOf(t[2])) EXPECT_TRUE(digits(r[0], 4) && money(r[3]) && digits(r[4], 4)) << r[0];
    for (auto& r : rowsOf(t[3])) EXPECT_TRUE(digits(r[0], 2)) << r[0];
    std::vector<std::vector<std::string>> teachers = rowsOf(t[4]);
    for (std::size_t i = 0; i < teachers.size(); ++i) {
        // The first nine teacher numbers have eight digits and the remaining five have nine.
        EXPECT_TRUE(digits(teachers[i][0], i < 9 ? 8 : 9)) << teachers[i][0];
        EXPECT_TRUE(digits(teachers[i][1], 2) && digits(teachers[i][3], 4)) << teachers[i][0];
    }
}

// Parses the stock rows and recomputes the answers of the stock questions from them.
TEST(VfpDataChoiceBlocks6To11, StockRowsGiveTheKeyedAnswers) {
    struct Stock {
        std::string name;
        double price;
        // The price text is kept next to the parsed price so an answer can be compared with the
        // cell as written. "11.80" keeps the trailing zero that parsing alone would lose.
        std::string priceText, exchange;
    };
    std::vector<Stock> stock;
    for (auto& r : rowsOf(contentTables()[0])) stock.push_back({r[1], std::stod(r[2]), r[2], r[3]});
    ASSERT_EQ(stock.size(), 8u);

    // 13: MAX(单价) INTO ARRAY a.
    auto top = std::max_element(stock.begin(), stock.end(), [](auto& a, auto& b) { return a.price < b.price; });
    EXPECT_EQ(keyedBody(q(secondQueries(), 13)), "a[1]的内容为" + top->priceText);

    // 14: the query orders the groups by exchange; the second group's average.
    EXPECT_NE(q(secondQueries(), 14).stem.find("GROUP BY 交易所 ORDER BY 交易所"), Text::npos);
    // Sums prices and counts rows per exchange. std::map orders the keys by byte value, and the
    // second entry is taken as the second group of the query's ORDER BY.
    std::map<std::string, std::pair<double, int>> perExchange;
    for (auto& s : stock) {
        perExchange[s.exchange].first += s.price;
        ++perExchange[s.exchange].second;
    }
    ASSERT_EQ(perExchange.size(), 2u);
    auto second = std::next(perExchange.begin());
    // The average is formatted to two places before comparing. For example, a sum of 50.00 over 4
    // rows gives "12.50".
    EXPECT_EQ(keyedBody(q(secondQueries(), 14)), twoDecimals(second->second.first / second->second.second));

    // 15: DISTINCT leaves one row of the lowest price, which more than one stock has.
    double low = std::min_element(stock.begin(), stock.end(), [](auto& a, auto& b) { return a.price < b.price; })->price;
    // A tie at the lowest price is required, so DISTINCT has duplicates to remove and the keyed
    // count stays 1.
    EXPECT_GT(std::count_if(stock.begin(), stock.end(), [&](auto& s) { return s.price == low; }), 1);
    EXPECT_EQ(keyedBody(q(secondQueries(), 15)), "1");

    // 12: the range has rows on both ends, so dropping the ends changes the result.
    EXPECT_TRUE(std::any_of(stock.begin(), stock.end(), [](auto& s) { return s.priceText == "11.80"; }));
    EXPECT_TRUE(std::any_of(stock.begin(), stock.end(), [](auto& s) { return s.priceText == "15.60"; }));

    // 19 of the definition set: the view keeps the rows of 深圳.
    auto shenzhen = std::count_if(stock.begin(), stock.end(), [](auto& s) { return s.exchange == "深圳"; });
    EXPECT_EQ(keyedBody(q(definition(), 19)), std::to_string(shenzhen));
}

// Parses the author and book rows and recomputes the answers of questions 21 to 25 from them.
TEST(VfpDataChoiceBlocks6To11, AuthorAndBookRowsGiveTheKeyedAnswers) {
    std::vector<ContentTable> t = contentTables();
    std::vector<std::vector<std::string>> authors = rowsOf(t[1]), books = rowsOf(t[2]);
    ASSERT_EQ(authors.size(), 5u);
    ASSERT_EQ(books.size(), 8u);
    std::map<std::string, int> booksOf;
    // Column 4 of a book row is its author number, so booksOf counts books per author.
    for (auto& b : books) ++booksOf[b[4]];

    // 21: the query orders the groups by publisher (code order and pinyin order
    // agree here); the last one with its lowest price.
    EXPECT_NE(q(secondQueries(), 21).stem.find("GROUP BY 出版单位 ORDER BY 出版单位"), Text::npos);
    std::map<std::string, double> lowest;
    for (auto& b : books) {
        double price = std::stod(b[3]);
        // Keeps each publisher's lowest price. The first price of a publisher is always stored.
        if (!lowest.count(b[2]) || price < lowest[b[2]]) lowest[b[2]] = price;
    }
    // rbegin is the publisher that sorts last in the map, paired with its lowest price in two
    // decimals.
    EXPECT_EQ(keyedBody(q(secondQueries(), 21)), lowest.rbegin()->first + " " + twoDecimals(lowest.rbegin()->second));

    // 23: the one book of the highest price; arr[2] is its price.
    double high = 0;
    for (auto& b : books) high = std::max(high, std::stod(b[3]));
    // Exactly one book has the top price, so the array row it fills is unambiguous.
    EXPECT_EQ(std::count_if(books.begin(), books.end(), [&](auto& b) { return std::stod(b[3]) == high; }), 1);
    EXPECT_EQ(keyedBody(q(secondQueries(), 23)), twoDecimals(high));

    // 24: the city of the only author without books.
    std::vector<std::string> cities;
    // An author whose number never appears in booksOf has no books.
    for (auto& a : authors)
        if (!booksOf.count(a[0])) cities.push_back(a[2]);
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(keyedBody(q(secondQueries(), 24)), cities[0]);

    // 25: some author has exactly two books, so ">2" would lose a row that ">=2" keeps.
    EXPECT_TRUE(std::any_of(booksOf.begin(), booksOf.end(), [](auto& e) { return e.second == 2; }));
    EXPECT_NE(keyed(q(secondQueries(), 25)).find("HAVING COUNT(*)>=2"), Text::npos);
}

// Parses the college and teacher rows and recomputes the answers of questions 32 to 35 from them.
TEST(VfpDataChoiceBlocks6To11, TeacherRowsGiveTheKeyedAnswers) {
    std::vector<ContentTable> t = contentTables();
    std::vector<std::vector<std::string>> colleges = rowsOf(t[3]), teachers = rowsOf(t[4]);
    ASSERT_EQ(colleges.size(), 4u);
    ASSERT_EQ(teachers.size(), 14u);
    std::set<std::string> collegeNos;
    for (auto& c : colleges) collegeNos.insert(c[0]);
    // Every teacher's department number, column 1, must be one of the college numbers.
    for (auto& r : teachers) EXPECT_TRUE(collegeNos.count(r[1])) << r[0];

    // 32: salaries on both ends of the range, so a range without its ends differs.
    auto paid = [&](int salary) {
        // stoi parses the salary column, which the form test requires to be four digits.
        return std::any_of(teachers.begin(), teachers.end(), [&](auto& r) { return std::stoi(r[3]) == salary; });
    };
    EXPECT_TRUE(paid(2000) && paid(3000));

    // 33: departments with a salary not below every salary of department 02.
    int top02 = 0;
    // Finds department 02's highest salary. Any salary at or above it is not below every 02
    // salary.
    for (auto& r : teachers)
        if (r[1] == "02") top02 = std::max(top02, std::stoi(r[3]));
    std::set<std::string> depts;
    for (auto& r : teachers)
        if (std::stoi(r[3]) >= top02) depts.insert(r[1]);
    ASSERT_EQ(depts.size(), 2u);
    // The two departments are joined in set order, lower number first.
    EXPECT_EQ(keyedBody(q(secondQueries(), 33)), *depts.begin() + "和" + *depts.rbegin());

    // 34 and 35: one row per course; the course taught most comes first, with no tie.
    std::map<std::string, int> perCourse;
    for (auto& r : teachers) ++perCourse[r[4]];
    EXPECT_EQ(keyedBody(q(secondQueries(), 34)), std::to_string(perCourse.size()));
    std::vector<std::pair<int, std::string>> ranked;
    for (auto& [course, n] : perCourse) ranked.push_back({n, course});
    // Sorting through reverse iterators leaves the forward order descending, by count and then by
    // course name.
    std::sort(ranked.rbegin(), ranked.rend());
    // The top count must be strictly greater than the next, so the first row is not a tie.
    ASSERT_GT(ranked[0].first, ranked[1].first);
    EXPECT_EQ(keyedBody(q(secondQueries(), 35)), ranked[0].second + " " + std::to_string(ranked[0].first));
}

}  // namespace

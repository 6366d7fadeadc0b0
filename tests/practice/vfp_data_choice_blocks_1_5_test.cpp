// Free tables, several tables, sorting, SQL overview and the first query set of
// the tables-and-SQL choice bank: composition, the texts quoted exactly, and the
// sample tables, whose rows must give the keyed answers.
#include <gtest/gtest.h>

#include <algorithm>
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

// Chapter key of the first three blocks; the rule that the blank stands on the stem's last line is
// checked only for blocks under kSqlChapter.
constexpr Text kTablesChapter = "Visual FoxPro数据库及其操作";
constexpr Text kSqlChapter = "关系数据库标准语言SQL";

// Turns a one-based question number into an index, so n = 1 reads questions[0]; there is no bounds
// check, so n must lie between 1 and the block's question count.
const ChoiceQuestion& q(const ChoiceBlock& b, int n) { return b.questions[static_cast<std::size_t>(n - 1)]; }
// Any blank after the letter stays in the result, so the sample-table answers compared through
// body() come from questions listed in noBlankAfterLetter (25, 26, 28 and 29).
std::string body(Text option) { return std::string(option.substr(3)); }  // after "(X)"
// The key is a letter from 'A' on, so a key of 'C' gives 'C' - 'A' = 2 and reads options[2].
Text keyed(const ChoiceQuestion& question) { return question.options[static_cast<std::size_t>(question.key - 'A')]; }

// Expected facts for one block, checked against the bank by the tests below.
struct BlockFacts {
    const ChoiceBlock* block;
    Text chapter;
    Text section;
    int set;
    // Answer letters in question order, handed to the bank validator with the block.
    Text keys;
    // One-based question numbers passed to the validator as content::Forms::rawBreaks; these are
    // the questions whose options break with LF CR.
    std::set<int> rawBreaks;
    // One-based question numbers whose options start right after "(X)" with no blank.
    std::set<int> noBlankAfterLetter;
    // Number of blanks each analysis of the block starts with, no more and no fewer.
    int analysisLead;
    // Per question, how the line holding the blank ends: 'b' with "（）", 'p' with
    // "（）。", 'f' with "。", 'w' with words and no stop.
    Text endings;
};

// Built once on the first call and returned by reference, so each block pointer can be compared by
// identity with practice::kForm43Block2 or queries().
const std::vector<BlockFacts>& facts() {
    static const std::vector<BlockFacts> all = {
        {&practice::kForm43Block1, kTablesChapter, "自由表", content::kAnySet, keys::kForm43Block1, {}, {}, 2, "bbbbbbbb"},
        {&practice::kForm43Block2, kTablesChapter, "多个表的同时使用", content::kAnySet, keys::kForm43Block2, {}, {}, 2,
         "fppppbbbppbb"},
        {&practice::kForm43Block3, kTablesChapter, "排序", content::kAnySet, keys::kForm43Block3, {}, {2}, 3, "bbb"},
        {&practice::kForm43Block4, kSqlChapter, "SQL 概述", content::kAnySet, keys::kForm43Block4, {}, {1, 2, 4, 7}, 3,
         "fbbbbbbfff"},
        {&practice::kForm43Block5, kSqlChapter, "查询功能", 0, keys::kForm43Block5, {7, 10, 20},
         {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31}, 3,
         "bffwbfffffbffffbbfbfffffffffffffffff"},
    };
    return all;
}

// The one block with a fixed set, two preambles, multi-line options and trailing blanks, so many
// tests single it out.
const ChoiceBlock& queries() { return practice::kForm43Block5; }

TEST(VfpDataChoiceBlocks1To5, PassTheBankValidatorWithTheirKeys) {
    for (const BlockFacts& f : facts()) {
        // Traces which block failed, since every block is checked in the same loop.
        SCOPED_TRACE(content::describe(f.block->key));
        content::Forms forms;
        // Only rawBreaks is filled; the other validator settings keep their defaults.
        forms.rawBreaks = f.rawBreaks;
        // An empty message list means the validator found nothing against the block and its keys.
        EXPECT_EQ(content::checkChoiceBlock(*f.block, f.keys, forms), std::vector<std::string>{});
    }
}

TEST(VfpDataChoiceBlocks1To5, AreFoundByTheirExactKeysInTheBankTable) {
    for (const BlockFacts& f : facts()) {
        // A kAnySet block must answer whatever set the list selects, so set 1 is asked; block 5 is
        // asked for its own set 0.
        int asked = f.set == content::kAnySet ? 1 : f.set;  // a single set answers whatever the list selects
        EXPECT_EQ(content::find(practice::kVfpDataChoiceBank, f.chapter, f.section, asked), f.block) << f.section;
    }
    // Set 1 of "查询功能" may find another block or nothing, but never the set-0 block.
    EXPECT_NE(content::find(practice::kVfpDataChoiceBank, kSqlChapter, "查询功能", 1), &queries());
    EXPECT_EQ(content::find(practice::kVfpDataChoiceBank, kSqlChapter, "查询功能", 2), nullptr);
    // "SQL概述" lacks the blank of "SQL 概述", so keys must match exactly, blanks included.
    EXPECT_EQ(content::find(practice::kVfpDataChoiceBank, kSqlChapter, "SQL概述", 0), nullptr);
    // A prefix of "查询功能" finds nothing, so there is no partial match.
    EXPECT_EQ(content::find(practice::kVfpDataChoiceBank, kSqlChapter, "查询", 0), nullptr);
}

TEST(VfpDataChoiceBlocks1To5, OptionsFollowTheirLetterWithOneBlankOrNone) {
    for (const BlockFacts& f : facts()) {
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(content::describe(f.block->key) + " q" + std::to_string(n));
            // Questions not listed must have exactly one blank after the letter.
            bool blank = f.noBlankAfterLetter.count(n) == 0;
            for (Text o : q(*f.block, n).options) {
                // Skips the three characters "(X)".
                Text rest = o.substr(3);
                if (blank) {
                    // Exactly one blank: "(A) SELECT" passes, while "(A)  SELECT" and "(A)SELECT"
                    // fail.
                    EXPECT_TRUE(rest.size() > 1 && rest[0] == ' ' && rest[1] != ' ') << o;
                } else {
                    EXPECT_NE(rest[0], ' ') << o;
                }
            }
        }
    }
}

TEST(VfpDataChoiceBlocks1To5, EveryStemHasOneBlankOnTheLineThatEndsAsListed) {
    for (const BlockFacts& f : facts()) {
        // The endings string must have one letter per question, or the indexing below would
        // overrun it.
        ASSERT_EQ(f.endings.size(), f.block->questions.size());
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(content::describe(f.block->key) + " q" + std::to_string(n));
            Text stem = q(*f.block, n).stem;
            // Question 1 of block 2 is the one stem with two blanks.
            bool twice = f.block == &practice::kForm43Block2 && n == 1;
            EXPECT_EQ(occurrences(stem, "（）"), twice ? 2u : 1u);
            // Blanks are written only as full-width "（）", never as underscores.
            EXPECT_EQ(occurrences(stem, "______"), 0u);
            std::vector<std::string> ls = lines(stem);
            // The first line holding a blank decides the ending checked below.
            auto holder = std::find_if(ls.begin(), ls.end(), [](const std::string& l) { return l.find("（）") != std::string::npos; });
            ASSERT_NE(holder, ls.end());
            // In the query sets the blank stands in the last line.
            if (f.block->key.chapter == kSqlChapter) {
                // Applies to blocks 4 and 5, whose chapter is kSqlChapter.
                EXPECT_TRUE(holder == ls.end() - 1);
            }
            switch (f.endings[static_cast<std::size_t>(n - 1)]) {
            case 'b': EXPECT_TRUE(endsWith(*holder, "（）")) << *holder; break;
            case 'p': EXPECT_TRUE(endsWith(*holder, "（）。")) << *holder; break;
            case 'f': EXPECT_TRUE(endsWith(*holder, "。")) << *holder; break;
            // 'w': the line ends with neither the blank nor a full stop.
            default:
                EXPECT_FALSE(endsWith(*holder, "（）") || endsWith(*holder, "。")) << *holder;
            }
        }
    }
}

TEST(VfpDataChoiceBlocks1To5, AnalysesBeginWithTheirSetsBlanksOnOneLine) {
    for (const BlockFacts& f : facts()) {
        // With analysisLead 3 the lead is three blanks, and the next character must not be a
        // blank.
        std::string lead(static_cast<std::size_t>(f.analysisLead), ' ');
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(content::describe(f.block->key) + " q" + std::to_string(n));
            Text a = q(*f.block, n).analysis;
            EXPECT_TRUE(startsWith(a, lead) && a.size() > lead.size() && a[lead.size()] != ' ') << a;
            // Every analysis is a single line with no CR or LF.
            EXPECT_EQ(a.find_first_of("\r\n"), Text::npos);
        }
    }
}

TEST(VfpDataChoiceBlocks1To5, QuotedQuestionsAreExact) {
    const ChoiceQuestion& warehouse = q(practice::kForm43Block2, 3);
    EXPECT_EQ(warehouse.stem,
              "3.执行下列一组命令之后，选择“职工”表所在工作区的错误命令是（）。\r\n"
              " CLOSE ALL\r\n"
              " USE 仓库 IN 0\r\n"
              " USE 职工 IN 0");
    // Options are compared as the full four-element array, spacing included.
    EXPECT_EQ(warehouse.options, (std::array<Text, 4>{"(A) SELECT 职工", "(B) SELECT 0", "(C) SELECT 2", "(D) SELECT B"}));

    const ChoiceQuestion& sort = q(practice::kForm43Block3, 2);
    EXPECT_EQ(sort.stem, "2.SORT命令是对表中的记录进行（）");
    EXPECT_EQ(sort.options, (std::array<Text, 4>{"(A)逻辑排序", "(B)物理排序", "(C)升序排序", "(D)降序排序"}));

    const ChoiceQuestion& notEqual = q(queries(), 13);
    // <> and # are named in the stem, so != is the one answer left.
    EXPECT_EQ(notEqual.stem, "13.在SQL中， “不等于”除了用<>和#表示外，还可以用（）表示。");
    EXPECT_EQ(notEqual.options, (std::array<Text, 4>{"(A)!=", "(B)<>", "(C)#", "(D)%="}));

    const ChoiceQuestion& range = q(queries(), 34);
    EXPECT_EQ(range.stem,
              "34.有如下 SQL SELECT 语句：\r\n"
              "SELECT * FROM 工资表 WHERE 基本工资<=3000 AND 基本工资>=2000\r\n"
              "下列与该语句等价的是（）。");
    EXPECT_EQ(range.options, (std::array<Text, 4>{"(A) SELECT * FROM 工资表 WHERE 基本工资 BETWEEN 2000 AND 3000",
                                                  "(B) SELECT * FROM 工资表 WHERE 基本工资 BETWEEN 3000 AND 2000",
                                                  "(C) SELECT * FROM 工资表 WHERE 基本工资 FROM 2000 INTO 3000",
                                                  "(D) SELECT * FROM 工资表 WHERE 基本工资 FROM 3000 INTO 2000 "}));
    // Question 34 is multi-line yet stands under no preamble; only questions 25 to 29 and 35 to 36
    // have one.
    EXPECT_EQ(range.preamble, -1);
}

TEST(VfpDataChoiceBlocks1To5, QuotedAnalysesAreExact) {
    // Two leading blanks, matching block 1's analysisLead of 2; block 3 below uses three.
    EXPECT_EQ(q(practice::kForm43Block1, 3).analysis, "  将表从数据库中移出，使之成为自由表的命令是REMOVE TABLE.");
    EXPECT_EQ(q(practice::kForm43Block2, 10).analysis,
              "  在Visual FoxPro中，共有32767个工作区，在每个工作区上只允许打开1个表文件，但系统同时最多只能打开255个表文件。");
    EXPECT_EQ(q(practice::kForm43Block3, 2).analysis,
              "   利用SORT命令可以将表中的记录物理地按顺序重新排列。通过索引关键字对表进行的是逻辑排序；在排序命令中可以通过参数/A或/D说明表中的记录是按升序还是降序排列。");
    EXPECT_EQ(q(practice::kForm43Block4, 4).analysis, "   SQL作为结构化查询语言，其核心是查询。");
    const Text aggregates =
        "   在Visual FoxPro中，用于计算检索的函数有COUNT（计数）、SUM（求和）、AVG（计算平均值）、MAX（求最大值）、MIN（求最小值）";
    EXPECT_EQ(q(queries(), 15).analysis, aggregates);
    EXPECT_EQ(q(queries(), 16).analysis, aggregates);
    // No other two questions of the set share a text.
    std::set<Text> distinct;
    // The set drops repeated texts, so the equal analyses of questions 15 and 16 count once.
    for (const ChoiceQuestion& question : queries().questions) distinct.insert(question.analysis);
    // Exactly one question fewer than the count, so 15 and 16 are the only shared pair.
    EXPECT_EQ(distinct.size(), queries().questions.size() - 1);
}

TEST(VfpDataChoiceBlocks1To5, MultiLineStemsOfTheTableSets) {
    std::vector<std::string> pointers = lines(q(practice::kForm43Block2, 1).stem);
    // Question 1 of block 2 has a heading line and one line of commands.
    ASSERT_EQ(pointers.size(), 2u);
    // Six commands on the second line, parted by runs of four or five hyphens.
    std::vector<std::string> commands;
    std::string command;
    std::size_t run = 0;
    // Counts runs of '-'; the bytes of multi-byte characters are never '-', so Chinese names pass
    // through unchanged.
    for (char c : pointers[1]) {
        if (c == '-') {
            ++run;
            continue;
        }
        // A run ends at the next other character: "SELECT 2----USE" closes "SELECT 2" with a run
        // of 4 and starts "USE".
        if (run) {
            EXPECT_TRUE(run == 4 || run == 5) << pointers[1];
            commands.push_back(command);
            command.clear();
            run = 0;
        }
        command += c;
    }
    // A trailing run would never be checked above, so the line must not end with hyphens.
    EXPECT_EQ(run, 0u);
    // The last command has no run after it and is pushed here.
    commands.push_back(command);
    EXPECT_EQ(commands, (std::vector<std::string>{"SELECT 2", "USE 部门", "SKIP 2", "SELECT 1", "USE 职员", "SKIP"}));

    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            // Skips the multi-line stems checked elsewhere: block 2 questions 1 and 3, and queries
            // 25 to 29 and 34.
            if (f.block == &practice::kForm43Block2 && (n == 1 || n == 3)) continue;
            if (f.block == &queries() && ((n >= 25 && n <= 29) || n == 34)) continue;
            EXPECT_EQ(lines(q(*f.block, n).stem).size(), 1u) << content::describe(f.block->key) << " q" << n;
        }
}

TEST(VfpDataChoiceBlocks1To5, StatementsOfTheSampleTableQuestionsAreLaidOutAsListed) {
    struct Shape {
        int n;
        std::size_t statementLines;
        std::size_t continuationIndent;  // of statement lines after the first
        std::size_t questionIndent;
    };
    const Shape shapes[] = {{25, 1, 0, 3}, {26, 5, 3, 0}, {27, 4, 3, 0}, {28, 4, 3, 0}, {29, 2, 0, 0}};
    for (const Shape& s : shapes) {
        SCOPED_TRACE("q" + std::to_string(s.n));
        std::vector<std::string> ls = lines(q(queries(), s.n).stem);
        // A heading line, the statement lines, then one question line.
        ASSERT_EQ(ls.size(), s.statementLines + 2);
        // The heading starts with the number, as "25.", and ends with the full-width colon.
        EXPECT_TRUE(startsWith(ls[0], std::to_string(s.n) + ".") && endsWith(ls[0], "："));
        EXPECT_TRUE(startsWith(ls[1], "SELECT "));
        for (std::size_t i = 1; i <= s.statementLines; ++i) {
            // The first statement line has no indent; later ones have continuationIndent blanks
            // and then a non-blank.
            std::string indent = i == 1 ? "" : std::string(s.continuationIndent, ' ');
            EXPECT_TRUE(startsWith(ls[i], indent) && ls[i][indent.size()] != ' ') << ls[i];
            // Every statement line except the last ends with the full-width "；".
            EXPECT_EQ(endsWith(ls[i], "；"), i < s.statementLines) << ls[i];
        }
        const std::string& question = ls.back();
        // For question 25 the question line starts with exactly three blanks.
        EXPECT_TRUE(startsWith(question, std::string(s.questionIndent, ' ')) && question[s.questionIndent] != ' ');
    }
}

TEST(VfpDataChoiceBlocks1To5, MultiLineOptionsKeepTheirOwnBreaks) {
    struct Broken {
        int n;
        std::set<int> options;  // 0 to 3
        std::size_t lines;
        Text breakText;
    };
    // Questions 7, 10 and 20 break options with LF CR, the same questions handed to the validator
    // as rawBreaks; questions 35 and 36 break with CR LF.
    const Broken broken[] = {
        {7, {0, 2, 3}, 2, "\n\r"}, {10, {2, 3}, 2, "\n\r"}, {20, {0, 1, 2, 3}, 3, "\n\r"},
        {35, {0, 1, 2, 3}, 2, "\r\n"}, {36, {0, 1, 2, 3}, 3, "\r\n"},
    };
    std::map<int, const Broken*> byQuestion;
    for (const Broken& b : broken) byQuestion[b.n] = &b;
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n)
            for (int o = 0; o < 4; ++o) {
                SCOPED_TRACE(content::describe(f.block->key) + " q" + std::to_string(n) + " option " + std::to_string(o));
                Text text = q(*f.block, n).options[static_cast<std::size_t>(o)];
                // Only block 5 has broken options; every other block looks up nothing here.
                auto it = f.block == &queries() ? byQuestion.find(n) : byQuestion.end();
                // An option not listed must hold no CR or LF anywhere.
                if (it == byQuestion.end() || it->second->options.count(o) == 0) {
                    EXPECT_EQ(text.find_first_of("\r\n"), Text::npos);
                    continue;
                }
                const Broken& b = *it->second;
                // Splitting on the listed break must give exactly b.lines parts, each free of
                // stray CR or LF.
                std::vector<std::string> parts = split(text, b.breakText);
                ASSERT_EQ(parts.size(), b.lines);
                for (std::size_t i = 0; i < parts.size(); ++i) {
                    EXPECT_EQ(parts[i].find_first_of("\r\n"), std::string::npos);
                    if (b.n >= 35) {
                        // Statements continued with "；", the later lines indented by one blank.
                        EXPECT_EQ(endsWith(parts[i], "；"), i + 1 < parts.size()) << parts[i];
                        if (i > 0) {
                            EXPECT_TRUE(startsWith(parts[i], " ") && parts[i][1] != ' ') << parts[i];
                        }
                    } else {
                        // Unindented lines join only when the blank stands before the ASCII ";".
                        EXPECT_EQ(endsWith(parts[i], " ;"), i + 1 < parts.size()) << parts[i];
                        if (i > 0) {
                            EXPECT_NE(parts[i][0], ' ') << parts[i];
                        }
                    }
                }
            }
}

TEST(VfpDataChoiceBlocks1To5, OnlyTheListedOptionsEndWithBlanks) {
    std::map<std::pair<int, int>, std::size_t> trailing;  // (question, option) -> blanks
    // Index 3 is option (D); question 34's (D), quoted earlier, ends with one blank.
    for (int n : {12, 14, 15, 16, 17, 18, 19, 20, 21, 23, 25, 30, 32, 34}) trailing[{n, 3}] = 1;
    trailing[{22, 1}] = 1;
    trailing[{22, 2}] = 1;
    // Option (D) of question 22 is the only one ending with two blanks.
    trailing[{22, 3}] = 2;
    // Counts blanks from the end; an empty string or one with no trailing blank gives 0.
    auto blanksAtEnd = [](Text t) {
        std::size_t n = 0;
        while (n < t.size() && t[t.size() - 1 - n] == ' ') ++n;
        return n;
    };
    for (const BlockFacts& f : facts())
        for (int n = 1; n <= static_cast<int>(f.block->questions.size()); ++n) {
            SCOPED_TRACE(content::describe(f.block->key) + " q" + std::to_string(n));
            const ChoiceQuestion& question = q(*f.block, n);
            // No stem of any block ends with a blank.
            EXPECT_EQ(blanksAtEnd(question.stem), 0u);
            for (int o = 0; o < 4; ++o) {
                std::size_t want = 0;
                // Every option of blocks 1 to 4, and any unlisted option of block 5, must end
                // without a blank.
                if (f.block == &queries() && trailing.count({n, o})) want = trailing[{n, o}];
                EXPECT_EQ(blanksAtEnd(question.options[static_cast<std::size_t>(o)]), want) << "option " << o;
            }
        }
}

TEST(VfpDataChoiceBlocks1To5, PreamblesStandBeforeTheirRunsOnly) {
    for (const BlockFacts& f : facts()) {
        if (f.block == &queries()) continue;
        // Blocks 1 to 4 have no preambles, and each of their questions has -1.
        EXPECT_TRUE(f.block->preambles.empty());
        for (const ChoiceQuestion& question : f.block->questions) EXPECT_EQ(question.preamble, -1);
    }
    ASSERT_EQ(queries().preambles.size(), 2u);
    for (int n = 1; n <= 36; ++n) {
        // Questions 25 to 29 use preamble 0 and 35 to 36 use preamble 1; for example question 30
        // gives -1.
        int want = n >= 25 && n <= 29 ? 0 : n >= 35 ? 1 : -1;
        EXPECT_EQ(q(queries(), n).preamble, want) << "q" << n;
    }
    // Shown: the preamble, one CR LF, then the numbered stem; elsewhere the stem alone.
    const ChoiceQuestion& q29 = q(queries(), 29);
    // Question 29 shows the preamble, one CR LF, then its stem; questions 24 and 30 show the stem
    // alone.
    EXPECT_EQ(content::shownStem(queries(), q29), std::string(queries().preambles[0]) + "\r\n" + std::string(q29.stem));
    EXPECT_EQ(content::shownStem(queries(), q(queries(), 30)), q(queries(), 30).stem);
    EXPECT_EQ(content::shownStem(queries(), q(queries(), 24)), q(queries(), 24).stem);
    for (Text p : queries().preambles) {
        // A trailing CR LF, or an empty line inside, would put an empty line into the shown stem.
        EXPECT_FALSE(endsWith(p, "\r\n"));
        EXPECT_EQ(p.find("\r\n\r\n"), Text::npos);
    }
}

TEST(VfpDataChoiceBlocks1To5, StructurePreambleOfQuestions35And36) {
    // The heading line, then one structure line for each of the three tables.
    EXPECT_EQ(lines(queries().preambles[1]),
              (std::vector<std::string>{"以下35题-36题所使用的数据表的内容如下：",
                                        "学生.DBF：学号 C(8),姓名 C(12),性别 C(2),出生日期 D,院系 C(8)",
                                        "课程.DBF：课程编号 C(4),课程名称 C(10),开课院系 C(8)",
                                        "学生成绩.DBF：学号 C(8),课程编号 C(4),成绩 I"}));
}

// The two content tables of questions 25 to 29, read back from the screen text.
struct SampleTables {
    // Cell texts row by row, without their columns.
    std::vector<std::vector<std::string>> departments, goods;
};

SampleTables readSampleTables() {
    // Title, "部门表", header, 4 rows, "商品表", header, 10 rows.
    std::vector<std::string> ls = lines(queries().preambles[0]);
    SampleTables t;
    auto row = [&](std::size_t i) {
        std::vector<std::string> r;
        // cells() gives (start column, text) pairs, and only the text is kept.
        for (auto& c : cells(ls[i])) r.push_back(c.second);
        return r;
    };
    // The i < ls.size() bound keeps a short preamble from indexing past its end; the counts are
    // asserted by the caller.
    for (std::size_t i = 3; i < 7 && i < ls.size(); ++i) t.departments.push_back(row(i));
    for (std::size_t i = 9; i < ls.size(); ++i) t.goods.push_back(row(i));
    return t;
}

TEST(VfpDataChoiceBlocks1To5, ContentTablesAlignEveryCellToItsColumnByDisplayWidth) {
    std::vector<std::string> ls = lines(queries().preambles[0]);
    // 19 = title + "部门表" + header + 4 rows + "商品表" + header + 10 rows.
    ASSERT_EQ(ls.size(), 19u);
    EXPECT_EQ(ls[0], "以下25题-29题所使用的“部门表”和“商品表”的内容如下：");
    EXPECT_EQ(ls[1], "部门表");
    EXPECT_EQ(ls[7], "商品表");
    struct Table {
        std::size_t header, rows;
        std::vector<std::size_t> starts;
        std::vector<std::string> names;
    };
    // Header and data rows must start each cell at the same columns, so the data cells stand under
    // their headers.
    const Table tables[] = {
        {2, 4, {2, 15}, {"部门号", "部门名称"}},
        {8, 10, {2, 10, 19, 34, 46, 54}, {"部门号", "商品号", "商品名称", "单价", "数量", "产地"}},
    };
    for (const Table& t : tables)
        for (std::size_t i = t.header; i <= t.header + t.rows; ++i) {
            SCOPED_TRACE(ls[i]);
            auto found = cells(ls[i]);
            ASSERT_EQ(found.size(), t.starts.size());
            for (std::size_t c = 0; c < found.size(); ++c) EXPECT_EQ(found[c].first, t.starts[c]) << found[c].second;
            if (i == t.header) {
                for (std::size_t c = 0; c < found.size(); ++c) EXPECT_EQ(found[c].second, t.names[c]);
            }
            // Padding is only between cells, never at the end of a line.
            EXPECT_FALSE(endsWith(ls[i], " "));
        }
}

TEST(VfpDataChoiceBlocks1To5, SampleRowsHaveTheirFormsAndGiveTheKeyedAnswers) {
    SampleTables t = readSampleTables();
    ASSERT_EQ(t.departments.size(), 4u);
    ASSERT_EQ(t.goods.size(), 10u);
    // True only for exactly n ASCII digits.
    auto digits = [](const std::string& s, std::size_t n) {
        return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::map<std::string, std::string> deptName;
    for (auto& d : t.departments) {
        EXPECT_TRUE(digits(d[0], 2)) << d[0];
        deptName[d[0]] = d[1];
    }
    struct Goods {
        std::string dept, no, name;
        double price;
        std::string priceText;
        int quantity;
        std::string origin;
    };
    std::vector<Goods> goods;
    for (auto& g : t.goods) {
        SCOPED_TRACE(g[1]);
        // Each goods row must name a department from the department table.
        EXPECT_TRUE(deptName.count(g[0]));
        EXPECT_TRUE(digits(g[1], 4));
        // An uppercase ASCII letter, then "牌" (three bytes in UTF-8, hence substr(1, 3)), then
        // more text.
        EXPECT_TRUE(g[2][0] >= 'A' && g[2][0] <= 'Z' && g[2].substr(1, 3) == "牌" && g[2].size() > 4);
        // Exactly two decimals: in a text like "12.50" the '.' sits three from the end.
        EXPECT_EQ(g[3].find('.'), g[3].size() - 3);
        // The price text is kept verbatim, because question 28's answer quotes it as printed.
        goods.push_back({g[0], g[1], g[2], std::stod(g[3]), g[3], std::stoi(g[4]), g[5]});
    }

    // 25: GROUP BY 部门号 gives one row per department that has goods.
    std::set<std::string> depts;
    for (auto& g : goods) depts.insert(g.dept);
    // One group row per distinct department, so the keyed option must be that count.
    EXPECT_EQ(body(keyed(q(queries(), 25))), std::to_string(depts.size()));

    // 26: price above 200, grouped by origin, groups of at least two, count descending.
    std::map<std::string, int> perOrigin;
    for (auto& g : goods)
        if (g.price > 200) ++perOrigin[g.origin];
    std::vector<std::pair<int, std::string>> kept;
    for (auto& [origin, n] : perOrigin)
        if (n >= 2) kept.push_back({n, origin});
    // Reverse iterators sort in descending order of (count, origin).
    std::sort(kept.rbegin(), kept.rend());
    ASSERT_FALSE(kept.empty());
    // If the top two origins had equal counts, the first row would be ambiguous.
    ASSERT_TRUE(kept.size() < 2 || kept[0].first != kept[1].first);  // the first row is not a tie
    // The keyed answer reads origin, full-width comma, count.
    EXPECT_EQ(body(keyed(q(queries(), 26))), kept[0].second + "，" + std::to_string(kept[0].first));

    // 28: joined rows by department descending, then by price.
    std::vector<const Goods*> joined;
    for (auto& g : goods) joined.push_back(&g);
    std::sort(joined.begin(), joined.end(), [](const Goods* a, const Goods* b) {
        // Department numbers descending, then price ascending within a department.
        return a->dept != b->dept ? a->dept > b->dept : a->price < b->price;
    });
    // Two equal prices in the first department would leave the first row ambiguous.
    if (joined[1]->dept == joined[0]->dept) {
        ASSERT_LT(joined[0]->price, joined[1]->price);
    }
    const Goods& first = *joined[0];
    EXPECT_EQ(body(keyed(q(queries(), 28))),
              first.dept + "，" + deptName[first.dept] + "，" + first.no + "，" + first.name + "，" + first.priceText);

    // 29: departments, in table order, with goods priced from 460 to 1000, both ends included.
    std::vector<std::string> names;
    for (auto& d : t.departments)
        if (std::any_of(goods.begin(), goods.end(),
                        [&](const Goods& g) { return g.dept == d[0] && g.price >= 460 && g.price <= 1000; }))
            names.push_back(d[1]);
    // The keyed answer joins exactly two department names with "和".
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(body(keyed(q(queries(), 29))), names[0] + "和" + names[1]);
}

}  // namespace

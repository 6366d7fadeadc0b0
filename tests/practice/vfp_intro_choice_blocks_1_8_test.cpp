// The first eight blocks of the fundamentals choice bank: keys, shapes of
// stems, options and explanations, and the texts that must stay word for word.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/vfp_intro_choice_bank.h"
#include "ui/text.h"
#include "support/bank_support.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

// Per-block facts: where lookup files the block, its key string (whose length the loops use as the
// question count), the indent of its explanations, and bounds on their lengths. When blanksFrom is
// nonzero, questions numbered from it onward use laterBlanks instead of blanks.
struct BlockFacts {
    const ChoiceBlock* block;
    Text chapter;
    Text section;
    Text keys;
    int blanks;             // leading blanks of every explanation
    int blanksFrom = 0;     // question from which `laterBlanks` apply instead (0: none)
    int laterBlanks = 0;
    std::size_t shortest;   // explanation lengths in UTF-16 units, CR LF counted two
    std::size_t longest;
};

// Indexed by block number minus one, so the order must stay block 1 to 8. Block 2 reads: questions
// 1 to 5 have four leading blanks, and from question 6 on they have three.
const BlockFacts kBlocks[] = {
    {&practice::kForm6Block1, "Visual FoxPro基础", "数据库基础知识", keys::kForm6Block1, 4, 0, 0, 32, 116},
    {&practice::kForm6Block2, "Visual FoxPro基础", "关系数据库", keys::kForm6Block2, 4, 6, 3, 33, 98},
    {&practice::kForm6Block3, "Visual FoxPro基础", "数据库设计基础", keys::kForm6Block3, 4, 0, 0, 50, 115},
    {&practice::kForm6Block4, "Visual FoxPro基础", "VFP系统概述", keys::kForm6Block4, 3, 0, 0, 36, 158},
    {&practice::kForm6Block5, "Visual FoxPro系统初步", "VFP的安装与启动", keys::kForm6Block5, 4, 0, 0, 45, 166},
    {&practice::kForm6Block6, "Visual FoxPro系统初步", "VFP的用户界面", keys::kForm6Block6, 4, 0, 0, 48, 142},
    {&practice::kForm6Block7, "Visual FoxPro系统初步", "项目管理器", keys::kForm6Block7, 4, 0, 0, 32, 172},
    {&practice::kForm6Block8, "Visual FoxPro系统初步", "VFP向导、设计器、生成器简介", keys::kForm6Block8, 3, 0, 0, 76, 210},
};

// Maps the 1-based block and question numbers of the tests to the 0-based arrays.
const ChoiceQuestion& question(int block, int no) {
    return kBlocks[block - 1].block->questions[static_cast<std::size_t>(no - 1)];
}

// Gives labels such as at(7, 10) = "block 7 q10". These labels are also stored in the recurrence
// maps below, so this format and the expected sets must agree.
std::string at(int block, int no) { return "block " + std::to_string(block) + " q" + std::to_string(no); }

// Counts leading ASCII blanks. A text that is all blanks returns its whole length, for example "
// " gives 3 and an empty text gives 0.
std::size_t blanksAtStart(std::string_view s) {
    std::size_t n = s.find_first_not_of(' ');
    return n == std::string_view::npos ? s.size() : n;
}

// Each finding returned by checkChoiceBlock becomes its own failure, so a bad block lists every
// broken rule at once rather than stopping at the first.
TEST(VfpIntroChoiceBlocks1To8, EveryBlockHasItsKeysCountAndLineRules) {
    for (const BlockFacts& f : kBlocks) {
        EXPECT_EQ(f.block->key.chapter, f.chapter);
        EXPECT_EQ(f.block->key.section, f.section);
        EXPECT_EQ(f.block->key.set, content::kAnySet) << "one-set sections do not read the set list";
        for (const std::string& finding : content::checkChoiceBlock(*f.block, f.keys)) ADD_FAILURE() << finding;
    }
}

TEST(VfpIntroChoiceBlocks1To8, TheBankFindsEachBlockByItsExactHeadings) {
    for (const BlockFacts& f : kBlocks) {
        SCOPED_TRACE(std::string(f.section));
        // The key set is kAnySet, so any set number finds the block, even 5, which no list holds.
        for (int set : {0, 1, 5}) EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, f.chapter, f.section, set), f.block);
    }
    // A blank added or a letter in another case matches nothing.
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, "Visual FoxPro基础", "VFP系统概述 "), nullptr);
    // The headings match case-sensitively, so "Vfp" differs from "VFP".
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, "Visual FoxPro基础", "Vfp系统概述"), nullptr);
    // A right section under the wrong chapter finds nothing, so lookup needs the pair of headings.
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, "Visual FoxPro系统初步", "数据库基础知识"), nullptr);
}

TEST(VfpIntroChoiceBlocks1To8, QuotedQuestionsStayWordForWord) {
    const ChoiceQuestion& q1 = question(1, 1);
    EXPECT_EQ(q1.stem, "1.数据是指（）。");
    std::array<Text, 4> q1Options = {"(A) 文字和数值", "(B) 描述事物特性的数据内容", "(C) 存储在媒体上的数据形式",
                                     "(D) 存储在某一种媒体上能够识别的物理符号"};
    EXPECT_EQ(q1.options, q1Options);
    EXPECT_EQ(q1.key, 'D');

    std::array<Text, 4> q2Options = {"(A)文字", "(B)图形", "(C)图像", "(D)声音"};
    EXPECT_EQ(question(1, 2).options, q2Options);

    EXPECT_EQ(question(1, 7).analysis, "    数据库系统（DBS）包括数据库（DB）和数据库管理系统（DBMS）");
}

TEST(VfpIntroChoiceBlocks1To8, StemsAreOneNumberedLineWithAnAnswerGap) {
    // The question count comes from the length of the block's key string.
    for (int b = 1; b <= 8; ++b)
        for (int k = 1; k <= static_cast<int>(kBlocks[b - 1].keys.size()); ++k) {
            SCOPED_TRACE(at(b, k));
            Text stem = question(b, k).stem;
            // For example, k = 12 needs the stem to start with "12.".
            std::string number = std::to_string(k) + ".";
            ASSERT_EQ(stem.substr(0, number.size()), number);
            EXPECT_NE(stem[number.size()], ' ') << "no blank after the number";
            EXPECT_EQ(stem.find_first_of("\r\n"), Text::npos);
            // Length is taken in UTF-16 units, so each Chinese character counts one.
            std::size_t length = ui::utf16Length(stem);
            EXPECT_GE(length, 9u);
            EXPECT_LE(length, 89u);
            // Only block 3 question 6 shows its gap as underscores. Together, the two checks make
            // "（）" and the underscore run exclusive in every stem.
            bool underscores = b == 3 && k == 6;
            EXPECT_EQ(stem.find("（）") != Text::npos, !underscores);
            EXPECT_EQ(stem.find("_______") != Text::npos, underscores);
        }
    EXPECT_NE(question(6, 1).stem.find("（）和（）"), Text::npos) << "two gaps filled by one option";
    Text steps = question(3, 2).stem;
    // Steps (2) to (5) follow a blank, while (1) is matched without one.
    for (Text step : {"（1）", " （2）", " （3）", " （4）", " （5）"}) EXPECT_NE(steps.find(step), Text::npos) << step;
}

TEST(VfpIntroChoiceBlocks1To8, OptionPrefixesAndTrailingBlanksFollowTheScreen) {
    // Questions whose options follow "(A)" directly.
    const std::set<std::pair<int, int>> noBlank = {{1, 2}, {8, 1}, {8, 2}, {8, 3}};
    // {block, question, option} of the options that end in a blank; the one
    // ideographic blank is listed separately.
    const std::set<std::tuple<int, int, int>> trailing = {
        {1, 11, 1}, {1, 11, 3}, {1, 12, 0}, {1, 12, 2}, {1, 13, 1}, {1, 13, 2}, {1, 14, 0}, {1, 14, 2},
        {1, 16, 0}, {1, 16, 3}, {2, 11, 2}, {2, 12, 3}, {2, 14, 0}, {2, 14, 2}, {4, 2, 3}};
    // The one option that ends in the ideographic (full-width) blank. Its last byte is not ' ', so
    // it is absent from the trailing set.
    const std::tuple<int, int, int> ideographic = {4, 2, 1};

    for (int b = 1; b <= 8; ++b)
        for (int k = 1; k <= static_cast<int>(kBlocks[b - 1].keys.size()); ++k) {
            const ChoiceQuestion& q = question(b, k);
            std::set<Text> distinct(q.options.begin(), q.options.end());
            EXPECT_EQ(distinct.size(), 4u) << at(b, k);
            for (int o = 0; o < 4; ++o) {
                SCOPED_TRACE(at(b, k) + " option " + std::to_string(o));
                Text text = q.options[static_cast<std::size_t>(o)];
                // For example, o = 2 builds "(C)", then "(C) " unless the question is in noBlank.
                std::string prefix = std::string("(") + static_cast<char>('A' + o) + ")";
                if (!noBlank.count({b, k})) prefix += " ";
                ASSERT_EQ(text.substr(0, prefix.size()), prefix);
                // Nothing but the expected prefix may be blank, so a caption has either no blank
                // or exactly one after "(X)".
                EXPECT_NE(text[prefix.size()], ' ');
                EXPECT_EQ(text.find_first_of("\r\n"), Text::npos);
                std::size_t length = ui::utf16Length(text);
                EXPECT_GE(length, 5u);
                EXPECT_LE(length, 58u);
                std::tuple<int, int, int> where = {b, k, o};
                EXPECT_EQ(text.back() == ' ', trailing.count(where) > 0);
                EXPECT_EQ(endsWith(text, "　"), where == ideographic);
                // Where an ASCII blank ends the caption, the byte before it must not also be one.
                if (text.back() == ' ') {
                    EXPECT_NE(text[text.size() - 2], ' ') << "one blank only";
                }
            }
        }
}

TEST(VfpIntroChoiceBlocks1To8, OnlyTheseOptionTextsRecurAcrossQuestions) {
    // Maps each full caption, letter prefix included, to the questions using it. The set keeps a
    // question counted once, and the same words under another letter count as another text.
    std::map<Text, std::set<std::string>> places;
    for (int b = 1; b <= 8; ++b)
        for (int k = 1; k <= static_cast<int>(kBlocks[b - 1].keys.size()); ++k)
            for (Text o : question(b, k).options) places[o].insert(at(b, k));
    std::map<Text, std::set<std::string>> recurring;
    for (auto& [text, where] : places)
        if (where.size() > 1) recurring[text] = where;

    using S = std::set<std::string>;
    // The whole map is compared, so a new recurrence, or one that goes away, fails the test.
    const std::map<Text, S> expected = {
        {"(D) 以上都是", S{at(3, 1), at(3, 3), at(6, 3)}},
        {"(A) 数据", S{at(1, 3), at(7, 1), at(7, 11)}},
        {"(A) 数据库", S{at(1, 8), at(1, 9)}},
        {"(C) 数据库管理系统", S{at(1, 8), at(1, 9)}},
        {"(B) 投影", S{at(2, 3), at(2, 4)}},
        {"(C) 安全性和完整性要求", S{at(3, 3), at(3, 5)}},
        {"(B) 文档", S{at(7, 1), at(7, 11)}},
        {"(D) 表单", S{at(2, 8), at(7, 11)}},
    };
    EXPECT_EQ(recurring, expected);
}

TEST(VfpIntroChoiceBlocks1To8, ExplanationsKeepTheirIndentLinesAndLengths) {
    // Explanations that hold exactly one CR LF.
    const std::set<std::pair<int, int>> twoLines = {{7, 6}, {7, 7}, {8, 3}};
    for (int b = 1; b <= 8; ++b) {
        const BlockFacts& f = kBlocks[b - 1];
        for (int k = 1; k <= static_cast<int>(f.keys.size()); ++k) {
            SCOPED_TRACE(at(b, k));
            Text text = question(b, k).analysis;
            // For example, block 2 question 7 has 7 ≥ 6 and wants 3 blanks, while question 5 wants
            // 4. A blanksFrom of 0 tests false, so the block indent applies.
            std::size_t want = f.blanksFrom && k >= f.blanksFrom ? f.laterBlanks : f.blanks;
            EXPECT_EQ(blanksAtStart(text), want);
            std::size_t br = text.find("\r\n");
            if (twoLines.count({b, k})) {
                ASSERT_NE(br, Text::npos);
                // Skips the two bytes of CR LF.
                Text second = text.substr(br + 2);
                EXPECT_EQ(blanksAtStart(second), 1u);
                EXPECT_EQ(second.find_first_of("\r\n"), Text::npos) << "two lines, not more";
                // If the break sat right after the indent, the first line would be blanks only.
                EXPECT_NE(br, blanksAtStart(text)) << "the first line says something";
            } else {
                EXPECT_EQ(text.find_first_of("\r\n"), Text::npos);
            }
            std::size_t length = ui::utf16Length(text);
            EXPECT_GE(length, f.shortest);
            EXPECT_LE(length, f.longest);
        }
    }
}

TEST(VfpIntroChoiceBlocks1To8, OnlyProjectManagerTenAndTwelveShareAnExplanation) {
    // Maps each explanation text to the questions that use it.
    std::map<Text, std::set<std::string>> places;
    for (int b = 1; b <= 8; ++b)
        for (int k = 1; k <= static_cast<int>(kBlocks[b - 1].keys.size()); ++k)
            places[question(b, k).analysis].insert(at(b, k));
    for (auto& [text, where] : places)
        if (where.size() > 1) {
            EXPECT_EQ(where, (std::set<std::string>{at(7, 10), at(7, 12)}));
        }
    // The loop alone would also pass if no text were shared; this line requires the pair to really
    // match.
    EXPECT_EQ(question(7, 10).analysis, question(7, 12).analysis);
}

}  // namespace

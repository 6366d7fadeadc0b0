// The fill-in bank of chapters 6 to 10: every block found by its titles, its
// numbering and line rules, the shape of each answer entry, the program
// listings and the entries quoted exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/vfp_programming_fill_in_bank.h"
#include "practice/fill_in_support.h"
#include "support/candidate.h"

namespace {

using namespace fill_in_support;
using testing_support::splitLines;

// The explanation of each entry, one character per question: '0' none, '1' one
// line, 'b' a single line of one blank.
const Section kSections[] = {
    {&practice::kForm44Block1, "程序设计基础", "程序与程序文件", "000011"},
    {&practice::kForm44Block2, "程序设计基础", "程序的基本结构", "0000bbbb"},
    {&practice::kForm44Block3, "程序设计基础", "多模块程序", "bbb"},
    {&practice::kForm44Block4, "程序设计基础", "程序调试", "bb"},
    {&practice::kForm44Block5, "表单设计与应用", "面向对象的概念", "bb"},
    {&practice::kForm44Block6, "表单设计与应用", "VFP基类简介", "bbb"},
    {&practice::kForm44Block7, "表单设计与应用", "创建与管理表单", "bbb"},
    {&practice::kForm44Block8, "表单设计与应用", "表单设计器", "bb"},
    {&practice::kForm44Block9, "表单设计与应用", "常用表单控件", "bb"},
    {&practice::kForm44Block10, "菜单设计与应用", "VFP系统菜单", "bb"},
    {&practice::kForm44Block11, "菜单设计与应用", "下拉式菜单设计", "bbb"},
    {&practice::kForm44Block12, "菜单设计与应用", "快捷菜单设计", "b"},
    {&practice::kForm44Block13, "报表设计", "创建报表", "bb"},
    {&practice::kForm44Block14, "报表设计", "设计报表", "bbb"},
    {&practice::kForm44Block15, "报表设计", "数据分组和多栏报表", "bb"},
    {&practice::kForm44Block16, "开发应用程序", "应用项目综合实践", "bb"},
    {&practice::kForm44Block17, "开发应用程序", "应用程序生成器", "bb"},
};

// Each row's block must be the one the bank lookup returns for its chapter and section titles, and
// the validator must report no faults, given the question count from the length of the shape
// string and three blanks before each number.
TEST(VfpProgrammingFillIn, EachSectionIsFoundByItsTitlesAndIsSound) {
    for (const Section& s : kSections) {
        SCOPED_TRACE(std::string(s.chapter) + "/" + std::string(s.section));
        EXPECT_EQ(content::find(practice::kVfpProgrammingFillInBank, s.chapter, s.section), s.block);
        EXPECT_EQ(content::checkFillInBlock(*s.block, s.shapes.size(), {.numberLead = "   "}),
                  std::vector<std::string>{});
    }
}

TEST(VfpProgrammingFillIn, EntriesCarryTheirExplanationLines) {
    // The shape is read at k - 1, so k is the question number from 1; question 5 of 程序的基本结构 reads
    // shapes[4] of "0000bbbb", a 'b'.
    forEachQuestion(kSections, [](const Section& s, int k, const FillInQuestion& q) {
        char shape = s.shapes[static_cast<std::size_t>(k - 1)];
        if (shape == 'b') {
            // A 'b' entry's explanation is exactly one blank, and nothing more is checked for it.
            EXPECT_EQ(q.explanation, " ");
            return;
        }
        std::vector<std::string> got = lines(q.explanation);
        // A digit gives the line count: in "000011", question 5 of 程序与程序文件 needs one line and
        // question 1 none. The assertion only leaves the lambda for this question.
        ASSERT_EQ(got.size(), static_cast<std::size_t>(shape - '0'));
        // Each counted line must hold something other than blanks.
        for (const std::string& line : got) EXPECT_NE(line.find_first_not_of(' '), std::string::npos);
    });
}

// No entry leaves the candidate without an answer after the label.
TEST(VfpProgrammingFillIn, EveryAnswerIsOneLineWithAnAnswer) {
    forEachQuestion(kSections, [](const Section&, int, const FillInQuestion& q) {
        // One line means no CR or LF anywhere in the answer.
        EXPECT_FALSE(q.answer.empty());
        EXPECT_EQ(q.answer.find_first_of("\r\n"), Text::npos);
    });
}

TEST(VfpProgrammingFillIn, StemsHoldOneToFourGapsAndOnlyTheListingsSpanLines) {
    forEachQuestion(kSections, [](const Section& s, int k, const FillInQuestion& q) {
        // Stems are one line, except questions 5 and 6 of 程序的基本结构, whose program listings make
        // them six and five lines.
        std::size_t want = 1;
        if (s.section == "程序的基本结构" && k == 5) want = 6;
        if (s.section == "程序的基本结构" && k == 6) want = 5;
        EXPECT_EQ(lines(q.stem).size(), want);
        EXPECT_GE(gaps(q.stem), 1);
        EXPECT_LE(gaps(q.stem), 4);
    });
}

// Each listing is indented under its question and closes every loop it opens.
TEST(VfpProgrammingFillIn, ListingsCloseTheirLoops) {
    for (int k : {5, 6}) {
        SCOPED_TRACE("q" + std::to_string(k));
        std::vector<std::string> shown = lines(content::question(&practice::kForm44Block2, k)->stem);
        int open = 0;
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // Every listing line must start with at least two blanks.
            ASSERT_EQ(shown[i].substr(0, 2), "  ");
            std::string code = shown[i].substr(shown[i].find_first_not_of(' '));
            // rfind at position 0 is a prefix test. FOR, DO WHILE, ENDDO, ENDFOR counts 1, 2, 1,
            // 0. A close before its open drops below zero, and an unclosed loop leaves the count
            // above zero at the end.
            if (code.rfind("FOR ", 0) == 0 || code.rfind("DO WHILE ", 0) == 0) ++open;
            if (code == "ENDFOR" || code == "ENDDO") --open;
            EXPECT_GE(open, 0);
        }
        EXPECT_EQ(open, 0);
    }
}

TEST(VfpProgrammingFillIn, QuotedAnswerIsExact) {
    // Question 2 of 应用程序生成器 is quoted whole: answer ".app" and a one-blank explanation, matching
    // its 'b' shape.
    const FillInQuestion* q = content::question(&practice::kForm44Block17, 2);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->answer, ".app");
    EXPECT_EQ(q->explanation, " ");
}

}  // namespace

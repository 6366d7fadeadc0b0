// The Visual FoxPro sections (chapters 0 to 5) of the chapters-0-to-5 fill-in bank:
// every block found by its titles, its numbering and line rules, the shape of
// each answer entry, the stems of several lines and the stems quoted exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/practice_fill_in_bank.h"
#include "practice/fill_in_support.h"
#include "support/candidate.h"

namespace {

using namespace fill_in_support;
using testing_support::splitLines;

// The explanation of each entry, one character per question: '0' none, '1' to '6'
// that many lines.
const Section kSections[] = {
    {&practice::kForm5Block21, "Visual FoxPro基础", "数据库基础知识", "00000111"},
    {&practice::kForm5Block22, "Visual FoxPro基础", "关系数据库", "000011"},
    {&practice::kForm5Block23, "Visual FoxPro基础", "数据库设计基础", "000011"},
    {&practice::kForm5Block24, "Visual FoxPro基础", "VFP系统概述", "0011"},
    {&practice::kForm5Block25, "Visual FoxPro系统初步", "VFP的安装与启动", "00"},
    {&practice::kForm5Block26, "Visual FoxPro系统初步", "VFP的用户界面", "00"},
    {&practice::kForm5Block27, "Visual FoxPro系统初步", "项目管理器", "00111"},
    {&practice::kForm5Block28, "Visual FoxPro系统初步", "VFP向导、设计器、生成器简介", "00"},
    {&practice::kForm5Block29, "数据与数据运算", "常量与变量", "0000011111"},
    {&practice::kForm5Block30, "数据与数据运算", "表达式", "0011111"},
    {&practice::kForm5Block31, "数据与数据运算", "常用函数", "00111111111"},
    {&practice::kForm5Block32, "Visual FoxPro数据库及其操作", "VFP数据库及其建立", "0000111"},
    {&practice::kForm5Block33, "Visual FoxPro数据库及其操作", "建立数据库表", "000011"},
    {&practice::kForm5Block34, "Visual FoxPro数据库及其操作", "表的基本操作", "00011111"},
    {&practice::kForm5Block35, "Visual FoxPro数据库及其操作", "索引", "0000111111"},
    {&practice::kForm5Block36, "Visual FoxPro数据库及其操作", "数据完整性", "00011111"},
    {&practice::kForm5Block37, "Visual FoxPro数据库及其操作", "自由表", "001111"},
    {&practice::kForm5Block38, "Visual FoxPro数据库及其操作", "多个表的同时使用", "001111"},
    {&practice::kForm5Block39, "Visual FoxPro数据库及其操作", "排序", "0"},
    {&practice::kForm5Block40, "关系数据库标准语言SQL", "SQL 概述", "00"},
    {&practice::kForm5Block41, "关系数据库标准语言SQL", "查询功能", "0001111111111111"},
    {&practice::kForm5Block42, "关系数据库标准语言SQL", "操作功能", "00111143"},
    {&practice::kForm5Block43, "关系数据库标准语言SQL", "定义功能", "00111411114111"},
    {&practice::kForm5Block44, "查询与视图", "查询", "00001111"},
    {&practice::kForm5Block45, "查询与视图", "视图", "000111"},
};

// Stems shown on several lines; every other stem has one.
struct MultiLine {
    Text section;
    int question;
    std::size_t lines;
};

const MultiLine kMultiLine[] = {
    {"常用函数", 11, 8},
    {"查询功能", 5, 3},
    {"查询功能", 7, 2},
    {"查询功能", 8, 2},
    {"查询功能", 9, 2},
    {"查询功能", 13, 2},
    {"查询功能", 12, 5},
    {"查询功能", 15, 5},
    {"查询功能", 16, 5},
    {"操作功能", 3, 2},
    {"操作功能", 4, 2},
    {"操作功能", 5, 2},
    {"操作功能", 7, 2},
    {"操作功能", 8, 2},
    {"定义功能", 3, 2},
    {"定义功能", 6, 2},
    {"定义功能", 7, 2},
    {"定义功能", 8, 2},
    {"定义功能", 9, 2},
    {"定义功能", 14, 2},
    {"定义功能", 5, 5},
    {"定义功能", 11, 8},
};

std::size_t expectedStemLines(Text section, int question) {
    for (const MultiLine& m : kMultiLine)
        if (m.section == section && m.question == question) return m.lines;
    return 1;
}

TEST(PracticeFillInBlocks21To45, EachSectionIsFoundByItsTitlesAndIsSound) {
    for (const Section& s : kSections) {
        SCOPED_TRACE(std::string(s.chapter) + "/" + std::string(s.section));
        EXPECT_EQ(content::find(practice::kPracticeFillInBank, s.chapter, s.section), s.block);
        EXPECT_EQ(content::checkFillInBlock(*s.block, s.shapes.size(), {.numberLead = "   "}),
                  std::vector<std::string>{});
    }
}

TEST(PracticeFillInBlocks21To45, EntriesCarryTheirExplanationLines) {
    forEachQuestion(kSections, [](const Section& s, int k, const FillInQuestion& q) {
        std::vector<std::string> got = lines(q.explanation);
        EXPECT_EQ(got.size(), static_cast<std::size_t>(s.shapes[static_cast<std::size_t>(k - 1)] - '0'));
        for (const std::string& line : got) {
            EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "a blank explanation line";
            EXPECT_NE(line.front(), ' ');
        }
    });
}

TEST(PracticeFillInBlocks21To45, EveryAnswerIsOneLineWithAnAnswer) {
    forEachQuestion(kSections, [](const Section&, int, const FillInQuestion& q) {
        EXPECT_FALSE(q.answer.empty());
        EXPECT_EQ(q.answer.find_first_of("\r\n"), Text::npos);
        EXPECT_NE(q.answer.front(), ' ');
    });
}

TEST(PracticeFillInBlocks21To45, StemsHoldOneToFourGapsAndTheirLines) {
    forEachQuestion(kSections, [](const Section& s, int k, const FillInQuestion& q) {
        int n = gaps(q.stem);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 4);
        std::vector<std::string> shown = lines(q.stem);
        EXPECT_EQ(shown.size(), expectedStemLines(s.section, k));
        for (const std::string& line : shown) EXPECT_FALSE(line.empty());
    });
}

// A SQL command over several lines goes on with ";" at the end of every line but its last.
TEST(PracticeFillInBlocks21To45, SqlListingsContinueLineByLine) {
    for (const MultiLine& m : kMultiLine) {
        const FillInBlock* block = content::find(practice::kPracticeFillInBank, "关系数据库标准语言SQL", m.section);
        if (!block) continue;
        SCOPED_TRACE(std::string(m.section) + " q" + std::to_string(m.question));
        std::vector<std::string> shown = lines(content::question(block, m.question)->stem);
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].substr(0, 2), "  ");
            EXPECT_EQ(shown[i].back() == ';', i + 1 < shown.size()) << shown[i];
        }
    }
}

TEST(PracticeFillInBlocks21To45, QuotedStemIsExact) {
    const FillInQuestion* q = content::question(&practice::kForm5Block44, 6);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->stem, "   6.在Visual FoxPro的查询设计器中_________选项卡对应的SQL短语是WHERE。");
    EXPECT_EQ(q->answer, "筛选");
}

}  // namespace

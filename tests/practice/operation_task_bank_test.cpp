// The operation-task bank: thirty sets in catalog order, their numbered task
// lines, the hint or blank entry of every "?" position, the two hint forms and
// the entries quoted exactly.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/operation_task_bank.h"
#include "support/candidate.h"

namespace {

using content::OperationTaskSet;
using content::Text;

enum class Form { Paragraph, Composed, ComposedButLine3 };

struct SetRow {
    const char* chapter;
    const char* section;
    int set;
    std::size_t lines;
    // The entry of each position that holds no hint text; null where a hint stands.
    std::array<const char*, 5> blanks;
    Form form;
};

constexpr const char* H = nullptr;
const SetRow kSets[30] = {
    {"Visual FoxPro系统初步", "VFP的安装与启动", 0, 3, {H, H, H, "  ", "  "}, Form::Paragraph},
    {"Visual FoxPro系统初步", "VFP的用户界面", 0, 4, {H, H, H, H, "  "}, Form::Paragraph},
    {"Visual FoxPro系统初步", "项目管理器", 0, 2, {H, H, H, "  ", " "}, Form::Paragraph},
    {"Visual FoxPro系统初步", "VFP向导、设计器、生成器简介", 0, 3, {H, H, H, "  ", " "}, Form::Paragraph},
    {"数据与数据运算", "常量与变量", 0, 5, {H, H, H, H, H}, Form::Composed},
    {"数据与数据运算", "表达式", 0, 5, {H, H, H, H, H}, Form::Composed},
    {"数据与数据运算", "常用函数", 0, 5, {H, H, H, H, H}, Form::Composed},
    {"数据与数据运算", "常用函数", 1, 5, {H, H, H, H, H}, Form::ComposedButLine3},
    {"Visual FoxPro数据库及其操作", "VFP数据库及其建立", 0, 2, {H, H, "　", "  ", "  "}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "建立数据库表", 0, 3, {H, H, H, "  .", "  ."}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "表的基本操作", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "表的基本操作", 1, 5, {H, H, H, H, H}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "索引", 0, 4, {H, H, H, H, " "}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "数据完整性", 0, 4, {H, H, H, H, " "}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "自由表", 0, 3, {H, H, H, " ", " "}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "多个表的同时使用", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"Visual FoxPro数据库及其操作", "排序", 0, 2, {H, H, "  ", "  ", "  "}, Form::Paragraph},
    {"关系数据库标准语言SQL", "查询功能", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"关系数据库标准语言SQL", "查询功能", 1, 5, {H, H, H, H, H}, Form::Paragraph},
    {"关系数据库标准语言SQL", "查询功能", 2, 5, {H, H, H, H, H}, Form::Paragraph},
    {"关系数据库标准语言SQL", "操作功能", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"关系数据库标准语言SQL", "定义功能", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"查询与视图", "查询", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"查询与视图", "视图", 0, 2, {H, H, " ", " ", " "}, Form::Paragraph},
    {"表单设计与应用", "VFP基类简介", 0, 1, {H, " ", " ", " ", " "}, Form::Paragraph},
    {"报表设计", "创建报表", 0, 2, {H, H, "", " ", " "}, Form::Paragraph},
    {"报表设计", "设计报表", 0, 5, {H, H, H, H, H}, Form::Paragraph},
    {"报表设计", "设计报表", 1, 5, {H, H, H, H, H}, Form::Paragraph},
    {"报表设计", "数据分组和多栏报表", 0, 4, {H, H, H, H, " "}, Form::Paragraph},
    {"报表设计", "数据分组和多栏报表", 1, 5, {H, H, H, H, H}, Form::Paragraph},
};

std::size_t codePoints(Text t) {
    std::size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

// Columns on screen: a CJK character takes two, a Latin one.
std::size_t columns(Text t) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(t[i]);
        if ((c & 0xC0) == 0x80) continue;
        n += c < 0x80 ? 1 : 2;
    }
    return n;
}

std::string where(const SetRow& r, std::size_t k) {
    return std::string(r.section) + " set " + std::to_string(r.set) + " position " + std::to_string(k + 1);
}

// A composed hint: the lead-in, the commands, and for the longer ones a result line.
void expectComposed(const SetRow& r, std::size_t k, Text hint) {
    auto lines = testing_support::splitLines(std::string(hint));
    const bool series = std::string(r.section) == "常用函数" && r.set == 1 && k >= 3;
    if (series) {
        EXPECT_EQ(lines.size(), k == 3 ? 6u : 5u) << where(r, k);
        EXPECT_EQ(lines.front(), "在命令窗口中依次输入如下命令：") << where(r, k);
        EXPECT_EQ(lines.back().rfind("其结果为：", 0), 0u) << where(r, k);
        return;
    }
    const bool keyed = std::string(r.section) == "常量与变量" && k == 0;
    ASSERT_EQ(lines.size(), 2u) << where(r, k);
    EXPECT_EQ(lines[0], keyed ? "在命令窗口键入命令：" : "在命令窗口输入命令：") << where(r, k);
    EXPECT_FALSE(lines[1].empty()) << where(r, k);
}

TEST(OperationBank, EverySetStandsInOrderWithItsLinesAndEntries) {
    std::vector<content::Key> keys;
    for (std::size_t i = 0; i < 30; ++i) {
        const SetRow& r = kSets[i];
        const OperationTaskSet& s = practice::kPracticeOperationBank[i];
        SCOPED_TRACE(where(r, 0));
        EXPECT_EQ(s.key.chapter, r.chapter);
        EXPECT_EQ(s.key.section, r.section);
        EXPECT_EQ(s.key.set, r.set);
        EXPECT_EQ(content::checkOperationSet(s, r.lines), std::vector<std::string>{});
        keys.push_back(s.key);
        for (std::size_t k = 0; k < 5; ++k) {
            Text hint = s.hints[k];
            if (r.blanks[k]) {
                EXPECT_EQ(hint, r.blanks[k]) << where(r, k);
                continue;
            }
            const bool composed =
                r.form == Form::Composed || (r.form == Form::ComposedButLine3 && k != 2);
            if (composed) {
                expectComposed(r, k, hint);
            } else {
                EXPECT_EQ(hint.find_first_of("\r\n"), Text::npos) << where(r, k);
                EXPECT_GE(codePoints(hint), 17u) << where(r, k);
                EXPECT_LE(codePoints(hint), 273u) << where(r, k);
            }
        }
    }
    EXPECT_EQ(content::checkKeysUnique(keys), std::vector<std::string>{});
}

// Each task line fits on one line of the task box, so the ten lines of a set stay inside it.
TEST(OperationBank, TaskLinesFitTheTaskBox) {
    for (const OperationTaskSet& s : practice::kPracticeOperationBank)
        for (Text line : s.lines) EXPECT_LE(columns(line), 83u) << line;
}

TEST(OperationBank, OnlyTheTwoNamedPairsShareAHint) {
    auto& bank = practice::kPracticeOperationBank;
    EXPECT_EQ(bank[18].hints[0], bank[19].hints[0]);  // line 1 of the second and third query sets
    EXPECT_EQ(bank[28].hints[3], bank[29].hints[4]);  // saving and previewing a grouped or columned report
    EXPECT_NE(bank[17].hints[0], bank[18].hints[0]);
    std::map<Text, int> seen;
    for (std::size_t i = 0; i < 30; ++i)
        for (std::size_t k = 0; k < 5; ++k)
            if (!kSets[i].blanks[k]) ++seen[bank[i].hints[k]];
    int shared = 0;
    for (const auto& [text, n] : seen) shared += n - 1;
    EXPECT_EQ(shared, 2);
}

TEST(OperationBank, QuotedEntriesStandAsWritten) {
    std::span<const OperationTaskSet> bank = practice::kPracticeOperationBank;
    const OperationTaskSet* install = content::find(bank, "Visual FoxPro系统初步", "VFP的安装与启动", 0);
    ASSERT_NE(install, nullptr);
    EXPECT_EQ(install->lines[0], "1.请启动Visual FoxPro6.0程序");
    EXPECT_EQ(install->lines[1], "2.请利用菜单命令退出Visual FoxPro6.0");
    EXPECT_EQ(install->lines[2], "3.请利用QUIT命令退出Visual FoxPro6.0");
    EXPECT_EQ(install->hints[2], "  在命令窗口中键入QUIT命令，单击Enter键。");
    const OperationTaskSet* definition = content::find(bank, "关系数据库标准语言SQL", "定义功能", 0);
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->hints[4], " 在命令窗口输入命令：DROP VIEW e_w.");
    const OperationTaskSet* variables = content::find(bank, "数据与数据运算", "常量与变量", 0);
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->hints[2], "在命令窗口输入命令：\r\nSTORE 8.88 TO X1,X2");
}

// The lines that send the candidate to the pictures of "原题" name them; no other line does.
TEST(OperationBank, OnlyTheTwoSetsWithPicturesReferToThem) {
    for (const OperationTaskSet& s : practice::kPracticeOperationBank)
        for (std::size_t k = 0; k < 5; ++k) {
            const bool pictured = (s.key.section == "查询功能" && s.key.set == 0 && k == 0) ||
                                  (s.key.section == "建立数据库表" && k == 1);
            EXPECT_EQ(s.lines[k].find("原题") != Text::npos, pictured) << s.lines[k];
        }
}

}  // namespace

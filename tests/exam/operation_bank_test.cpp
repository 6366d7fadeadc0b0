// The 108 operation records of the mock sets: line counts, headings, order and ranges.
#include <gtest/gtest.h>

#include <set>

#include "content/texts.h"
#include "exam/mode_choice.h"
#include "exam/operation_bank.h"

namespace {

using content::TaskRecord;

int setOf(const TaskRecord& r) {
    for (int n = 1; n <= 36; ++n)
        if (r.key.section == exam::mockSetName(n) && r.key.chapter.empty()) return n;
    return 0;
}

std::vector<std::string> taskLines(const TaskRecord& r) {
    std::vector<std::string> out;
    for (content::Text t : content::items(r.task)) out.emplace_back(t);
    return out;
}
std::vector<std::string> answerLines(const TaskRecord& r) {
    std::vector<std::string> out;
    for (content::Text t : content::items(r.answer)) out.emplace_back(t);
    return out;
}

struct Counts {
    int task, answer;
};

// Per set 1 to 36: the number of task lines and answer lines.
const Counts kBasic[36] = {{5, 5}, {5, 5}, {5, 4}, {5, 4}, {5, 6}, {5, 4}, {5, 4},  {5, 5}, {5, 4},
                           {5, 4}, {5, 4}, {5, 5}, {5, 6}, {5, 4}, {5, 4}, {5, 4},  {5, 5}, {5, 4},
                           {6, 4}, {5, 4}, {5, 4}, {10, 4}, {5, 6}, {5, 4}, {5, 4}, {14, 4}, {5, 4},
                           {5, 4}, {12, 4}, {5, 4}, {14, 8}, {5, 4}, {5, 4}, {5, 4}, {6, 4}, {5, 4}};
const Counts kSimple[36] = {{3, 17}, {3, 20}, {9, 13}, {10, 20}, {28, 4}, {15, 4}, {7, 12}, {5, 11}, {5, 10},
                            {3, 15}, {5, 10}, {3, 25}, {3, 9},   {3, 17}, {3, 14}, {7, 12}, {5, 16}, {5, 12},
                            {5, 13}, {12, 18}, {3, 10}, {3, 11}, {3, 22}, {3, 10}, {3, 11}, {4, 21}, {3, 12},
                            {5, 9},  {3, 12}, {3, 8},  {3, 12}, {5, 14}, {5, 17}, {8, 12}, {5, 8},  {3, 20}};
const Counts kComprehensive[36] = {{9, 20}, {7, 11}, {6, 26}, {4, 23}, {6, 14}, {7, 27}, {5, 28}, {4, 15}, {5, 6},
                                   {3, 9},  {7, 11}, {6, 15}, {4, 26}, {4, 11}, {3, 7},  {4, 8},  {7, 10}, {5, 9},
                                   {4, 10}, {2, 22}, {3, 26}, {6, 29}, {4, 16}, {7, 11}, {9, 21}, {4, 25}, {5, 10},
                                   {7, 16}, {7, 7},  {8, 18}, {5, 18}, {8, 11}, {4, 8},  {5, 12}, {3, 15}, {4, 18}};

struct Section {
    const char* name;
    std::span<const TaskRecord> bank;
    const Counts* counts;
    std::size_t taskRange;  // the tab joins indices 0 to this
    std::vector<int> order;
    std::string (*heading)(int set);
};

std::vector<int> numeric() {
    std::vector<int> v;
    for (int n = 1; n <= 36; ++n) v.push_back(n);
    return v;
}

std::vector<int> comprehensiveOrder() {
    std::vector<int> v;
    for (int n = 1; n <= 15; ++n) v.push_back(n);
    for (int n = 24; n <= 36; ++n) v.push_back(n);
    for (int n = 23; n >= 16; --n) v.push_back(n);
    return v;
}

std::string basicHeading(int n) {
    std::string ending = "中完成如下操作：";
    if (n == 7) ending = "中有一数据库“客户.dbc”，请完成如下操作：";
    if (n == 12) ending = "中的order_management数据库中完成如下操作：";
    if (n == 34) ending = "中有一数据库“雇员管理.dbc”，请在其内完成如下操作：";
    return "在考生文件夹（" + exam::mockSetName(n) + "）" + ending;
}

std::string simpleHeading(int n) {
    const std::set<int> blank{3, 16, 19, 23, 29, 31, 34};
    std::string ending = blank.count(n) ? "中完成如下操作： " : "中完成如下操作：";
    if (n == 20 || n == 24 || n == 26) ending = "下完成如下操作：";
    if (n == 7 || n == 36) ending = "中完成如下简单应用：";
    if (n == 8) ending = "中完成如下简单应用： ";
    if (n == 27) ending = "中完成如下简单操作：";
    if (n == 1) ending = "中设计一个表单，完成以下功能： ";
    return "在考生文件夹（" + exam::mockSetName(n) + "）" + ending;
}

std::string comprehensiveHeading(int n) {
    const std::string name = exam::mockSetName(n);
    const std::set<int> blank{1, 4, 26, 31, 34};
    switch (n) {
        case 5: return "在考生文件夹(" + name + ")中有数据库score，请完成如下综合应用：";
        case 6: return "在考生文件夹(" + name + ")中，对数据库salary_db完成如下综合应用： ";
        case 7: return "在考生文件夹(" + name + ")中,对数据库“外汇数据.dbc”完成如下综合应用：";
        case 9: return "在考生文件夹(" + name + ")中，打开Ecommerce数据库，完成如下综合应用：";
        case 11: return "在考生文件夹(" + name + ")中，对“雇员管理”数据库完成如下综合应用：";
        case 12: return "在考生文件夹(" + name + ")中,对“职员管理”数据库staff_10完成如下综合应用：";
        case 15: return "对考生文件夹(" + name + ")中的数据库student中的表“宿舍”和“学生”完成如下设计：";
        case 17: return "在考生文件夹(" + name + ")中，对“学籍”数据库完成如下综合应用：";
        case 20: return "在考生文件夹(" + name + ")中有“雇员管理.dbc”数据库，请完成如下综合应用：";
        case 29:
            return "在考生文件夹(" + name + ")中，打开Ecommerce数据库，完成如下综合应用（所有控件的属性必须在表单设计器的属性窗口中设置）：";
        case 32: return "在考生文件夹(" + name + ")中有数据库saledb.dbc，请完成如下综合应用：";
        case 33: return "对考生文件夹(" + name + ")中表kehu和dinghuo完成如下操作：";
        case 36: return "在考生文件夹(" + name + ")中有数据库“医院管理.dbc”，请完成如下综合应用：";
        default: return "在考生文件夹(" + name + ")中完成如下综合应用：" + std::string(blank.count(n) ? " " : "");
    }
}

TEST(OperationBank, EveryRecordHasItsLinesInItsTabsOrder) {
    const Section sections[] = {
        {"basic", exam::kBasicOperationBank, kBasic, 22, numeric(), basicHeading},
        {"simple", exam::kSimpleApplicationBank, kSimple, 28, numeric(), simpleHeading},
        {"comprehensive", exam::kComprehensiveApplicationBank, kComprehensive, 22, comprehensiveOrder(),
         comprehensiveHeading}};
    for (const Section& s : sections) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.bank.size(), 36u);
        for (std::size_t i = 0; i < 36; ++i) {
            const TaskRecord& r = s.bank[i];
            int set = setOf(r);
            SCOPED_TRACE("set " + std::to_string(set));
            EXPECT_EQ(set, s.order[i]);
            ASSERT_GE(set, 1);
            const Counts& want = s.counts[set - 1];
            std::vector<std::string> task = taskLines(r), answer = answerLines(r);
            EXPECT_EQ(static_cast<int>(task.size()), want.task);
            EXPECT_EQ(static_cast<int>(answer.size()), want.answer);
            EXPECT_LE(task.size(), s.taskRange);
            EXPECT_LE(answer.size(), 35u);
            EXPECT_EQ(task[0], s.heading(set));
        }
    }
}

TEST(OperationBank, SpecialLinesStandAsTheyMust) {
    auto find = [](std::span<const TaskRecord> bank, int set) -> const TaskRecord& {
        for (const auto& r : bank)
            if (setOf(r) == set) return r;
        throw std::out_of_range("set");
    };
    EXPECT_EQ(taskLines(find(exam::kSimpleApplicationBank, 5)).back(),
              "     3、“退出”子菜单使用SET SYSMENU TO DEFAULT命令返回系统菜单。");
    EXPECT_EQ(answerLines(find(exam::kComprehensiveApplicationBank, 16))[7],
              "（4）选择“退出”菜单项的结果类型为“命令”，在命令编辑框中输入：set sysmenu to default\r\n"
              " 单击“菜单”-“生成”命令生成菜单并运行之。");
    EXPECT_EQ(answerLines(find(exam::kComprehensiveApplicationBank, 34))[8], " ");
    EXPECT_EQ(answerLines(find(exam::kComprehensiveApplicationBank, 32))[10], "");
    EXPECT_EQ(answerLines(find(exam::kBasicOperationBank, 13))[5], "");
    EXPECT_EQ(answerLines(find(exam::kBasicOperationBank, 31))[7], "");
    EXPECT_EQ(answerLines(find(exam::kBasicOperationBank, 35))[0]
                  .rfind("双击全真模拟试题（第35套）中的“零件信息.dbf”表将其打开，然后在命令窗口中输入如下命令：\r\n（1）", 0),
              0u);
}

}  // namespace

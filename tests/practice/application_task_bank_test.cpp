// The application-task bank: twenty tasks in the order the screen tests their
// keys, the line forms of the task texts, the kinds of reference answer, the
// names both sides use, and the task quoted exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/application_task_bank.h"
#include "support/candidate.h"

namespace {

using content::TaskRecord;
using content::Text;
using testing_support::splitLines;

struct TaskRow {
    const char* chapter;
    const char* section;
    int set;
    std::size_t taskLines, answerLines;
    std::vector<std::string> taskNames;    // files and names the task text mentions
    std::vector<std::string> answerNames;  // those the reference answer mentions
    bool sample;                           // the task refers to its sample sheet
};

const std::vector<TaskRow>& rows() {
    static const std::vector<TaskRow> r = {
        {"程序设计基础", "程序与程序文件", 0, 1, 16, {"test1.prg", "学生", "学生信息"}, {"学生", "学生信息"}, false},
        {"程序设计基础", "程序与程序文件", 1, 1, 9, {"test2.prg", "学生信息"}, {"学生", "学生信息"}, false},
        {"程序设计基础", "程序的基本结构", 0, 1, 18, {"test3.prg", "学生信息", "学籍"}, {"学生", "学生信息", "学籍"}, false},
        {"程序设计基础", "程序的基本结构", 1, 1, 8, {"test4.prg"}, {}, false},
        {"程序设计基础", "程序的基本结构", 2, 1, 17, {"test5.prg"}, {}, false},
        {"程序设计基础", "程序的基本结构", 3, 1, 15, {"test6.prg"}, {}, false},
        {"程序设计基础", "程序的基本结构", 4, 1, 11, {"EDN.DBF", "test7.prg", "营业员代号（C，4）"}, {"EDN", "营业员代号", "SPACE(4)"}, false},
        {"程序设计基础", "程序的基本结构", 5, 1, 15, {"STUDENT.DBF", "test8.prg"}, {"STUDENT"}, false},
        {"程序设计基础", "程序的基本结构", 6, 1, 32, {"test9.prg", "营业员", "销售", "4位字符型的“代号”"}, {"营业员", "销售", "SPACE(4)"}, false},
        {"程序设计基础", "多模块程序", 0, 1, 25, {"f1.prg", "p1", "f2.prg", "f3.prg", "p2", "p3", "test10.prg"},
         {"f1.prg", "p1", "f2.prg", "f3.prg", "p2", "p3"}, false},
        {"程序设计基础", "多模块程序", 1, 17, 3, {"test11.prg", "p5"}, {"p5"}, false},
        {"程序设计基础", "程序调试", 0, 16, 17, {"test12.prg", "LX.TXT"}, {"test12", "LX.TXT"}, false},
        {"表单设计与应用", "创建与管理表单", 0, 4, 18, {"myForm.scx", "newp"}, {"myForm", "newp"}, false},
        {"表单设计与应用", "表单设计器", 0, 9, 24, {"myProject.pjx", "lx.prg", "myForm", "newm", "newp", "myapp.app"},
         {"myProject", "lx.prg", "myForm.scx", "newm", "newp", "myapp.app"}, false},
        {"表单设计与应用", "常用表单控件", 0, 2, 19, {"abc", "4132", "“登录”"}, {"\"abc\"", "\"4132\"", "“登录”"}, true},
        {"表单设计与应用", "常用表单控件", 1, 1, 13, {"“日期时间”"}, {"MouseDown", "MouseUp", "“日期时间”"}, true},
        {"表单设计与应用", "常用表单控件", 2, 1, 19, {"“交换标题”"}, {"Label1", "Label2", "Label3", "“交换标题”"}, true},
        {"菜单设计与应用", "下拉式菜单设计", 0, 4, 10, {"wbx", "wj", "bj", "dk.prg", "xj.prg", "bc.prg"},
         {"CREATE MENU wbx", "wj", "bj", "dk.prg", "xj.prg", "bc.prg", "wbx.mnx", "wbx.mnt", "wbx.mpr"}, false},
        {"菜单设计与应用", "下拉式菜单设计", 1, 1, 8, {"mymenu"}, {"mymenu.mpr WITH THIS,.T.", "RELEASE MENU"}, true},
        {"菜单设计与应用", "快捷菜单设计", 0, 1, 33, {"kjcd", "kjcdlx"},
         {"RELEASE POPUPS kjcd", "CREATE MENU kjcdlx", "kjcdlx.mnx", "kjcdlx.mnt", "kjcdlx.mpr"}, true},
    };
    return r;
}

std::size_t codePoints(const std::string& t) {
    std::size_t n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}

std::string trimmed(const std::string& line) {
    std::size_t from = line.find_first_not_of(' ');
    return from == std::string::npos ? std::string() : line.substr(from);
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

class Tasks : public ::testing::TestWithParam<std::size_t> {
protected:
    const TaskRow& row() const { return rows()[GetParam()]; }
    const TaskRecord& task() const { return practice::kApplicationTaskBank[GetParam()]; }
};

TEST_P(Tasks, StandInOrderWithTheirLineCounts) {
    const TaskRow& r = row();
    EXPECT_EQ(task().key.chapter, r.chapter);
    EXPECT_EQ(task().key.section, r.section);
    EXPECT_EQ(task().key.set, r.set);
    EXPECT_EQ(content::checkJoinedLines(task().key, "task", task().task, r.taskLines), std::vector<std::string>{});
    EXPECT_EQ(content::checkJoinedLines(task().key, "answer", task().answer, r.answerLines),
              std::vector<std::string>{});
}

TEST_P(Tasks, NameTheSameFilesOnBothSides) {
    const TaskRow& r = row();
    const std::string text(task().task), answer(task().answer);
    for (const std::string& n : r.taskNames) EXPECT_NE(text.find(n), std::string::npos) << n;
    for (const std::string& n : r.answerNames) EXPECT_NE(answer.find(n), std::string::npos) << n;
    const std::size_t no = GetParam() + 1;
    if (no <= 12) {
        EXPECT_NE(text.find("test" + std::to_string(no) + ".prg"), std::string::npos);
    }
    const bool refers = text.find("见图示") != std::string::npos || text.find("效果如图示") != std::string::npos ||
                        text.find("图示中的表单") != std::string::npos;
    EXPECT_EQ(refers, r.sample);
    if (!r.sample) {
        EXPECT_EQ(text.find("图示"), std::string::npos);
    }
}

// Leading blanks of the task lines: three blanks, a full-width blank and a blank,
// or a full-width blank to begin; two blanks to go on, save the listed exceptions.
TEST_P(Tasks, TaskLinesKeepTheirLeadingBlanks) {
    const std::size_t no = GetParam() + 1;
    auto lines = splitLines(std::string(task().task));
    const std::string first = lines[0];
    if (no == 6) {
        EXPECT_TRUE(startsWith(first, "　 ") && first[4] != ' ');
    } else if (no <= 10) {
        EXPECT_TRUE(startsWith(first, "   ") && first[3] != ' ');
    } else {
        EXPECT_TRUE(startsWith(first, "　") && first[3] != ' ' && !startsWith(first, "　　"));
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        if (no == 11 || no == 12) {
            const std::size_t blanks = line.find_first_not_of(' ');
            EXPECT_GE(blanks, 1u);
            EXPECT_LE(blanks, 7u);
        } else if (no == 13 && i + 1 == lines.size()) {
            EXPECT_TRUE(startsWith(line, "　") && !startsWith(line, "　　"));
        } else if (no == 14 && i >= 3 && i <= 7) {
            EXPECT_TRUE(startsWith(line, i == 3 ? "  　　－" : "  　　＿"));
        } else if (no == 14) {
            EXPECT_TRUE(startsWith(line, "  （" + std::to_string(i == 1 ? 1 : i == 2 ? 2 : 3) + "）"));
        } else if (no == 18) {
            EXPECT_TRUE(startsWith(line, "  －－"));
        } else {
            EXPECT_TRUE(startsWith(line, "  ") && line[2] != ' ');
        }
    }
}

// Every IF, DO WHILE, FOR and SCAN of an answer's code is closed.
TEST_P(Tasks, AnswerCodeClosesEveryStructure) {
    int ifs = 0, loops = 0, fors = 0, scans = 0;
    for (const std::string& line : splitLines(std::string(task().answer))) {
        const std::string t = trimmed(line);
        ifs += startsWith(t, "IF ") - (t == "ENDIF");
        loops += startsWith(t, "DO WHILE ") - (t == "ENDDO");
        fors += startsWith(t, "FOR ") - (t == "ENDFOR");
        scans += (t == "SCAN" || startsWith(t, "SCAN ")) - (t == "ENDSCAN");
    }
    EXPECT_EQ(ifs, 0);
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(fors, 0);
    EXPECT_EQ(scans, 0);
}

INSTANTIATE_TEST_SUITE_P(ApplicationBank, Tasks, ::testing::Range<std::size_t>(0, 20),
                         [](const auto& info) { return "Row" + std::to_string(info.param + 1); });

std::vector<std::string> answer(std::size_t no) {
    return splitLines(std::string(practice::kApplicationTaskBank[no - 1].answer));
}

// The numbered steps of a design answer, "（1）" upwards in order.
std::size_t steps(std::size_t no) {
    std::size_t n = 0;
    for (const std::string& line : answer(no))
        if (startsWith(line, "（" + std::to_string(n + 1) + "）")) {
            ++n;
        } else {
            EXPECT_FALSE(startsWith(line, "（")) << "row " << no << ": " << line;
        }
    return n;
}

TEST(ApplicationBank, AnswersHaveTheirKinds) {
    for (std::size_t no = 1; no <= 9; ++no) EXPECT_EQ(answer(no)[0], "SET TALK OFF") << no;
    // Three files and the procedure of the main program, each opened by a comment line.
    std::vector<std::string> comments;
    for (const std::string& line : answer(10))
        if (startsWith(line, "*")) comments.push_back(line);
    ASSERT_EQ(comments.size(), 4u);
    EXPECT_NE(comments[0].find("f1.prg"), std::string::npos);
    EXPECT_NE(comments[1].find("p1"), std::string::npos);
    EXPECT_NE(comments[2].find("f2.prg"), std::string::npos);
    EXPECT_NE(comments[3].find("f3.prg"), std::string::npos);
    EXPECT_EQ(answer(12)[0], "正确程序如下：");
    const struct {
        std::size_t no, steps;
        bool heading;
    } design[] = {{13, 17, true}, {14, 9, true}, {15, 6, true}, {16, 6, true}, {17, 4, false},
                  {18, 8, false}, {19, 6, false}, {20, 6, false}};
    for (const auto& d : design) {
        EXPECT_EQ(answer(d.no)[0] == "编程步骤如下：", d.heading) << d.no;
        EXPECT_EQ(steps(d.no), d.steps) << d.no;
    }
}

// The table of the shortcut menu: rules of 69 hyphens around the header and
// closing each item's group, every other row split in two columns.
TEST(ApplicationBank, TheShortcutMenuTableFollowsItsFirstStep) {
    auto lines = answer(20);
    const std::string rule(69, '-');
    ASSERT_TRUE(startsWith(lines[0], "（1）"));
    EXPECT_TRUE(startsWith(lines[24], "（2）"));
    EXPECT_EQ(lines[1], rule);
    EXPECT_EQ(lines[3], rule);
    EXPECT_EQ(lines[23], rule);
    int groups = 0;
    for (std::size_t i = 2; i <= 23; ++i) {
        if (lines[i] == rule) {
            ++groups;
            continue;
        }
        EXPECT_NE(lines[i].find(" | "), std::string::npos) << lines[i];
    }
    EXPECT_EQ(groups, 6);  // under the header, then after each of the five items
    EXPECT_NE(lines[2].find("菜单名称"), std::string::npos);
    EXPECT_NE(lines[2].find("结果"), std::string::npos);
}

// The prose of the debugging answer is the longest line of all answers: 232 characters.
TEST(ApplicationBank, TheDebuggingStepsAreTheLongestLine) {
    EXPECT_EQ(codePoints(answer(12).back()), 232u);
    for (std::size_t no = 1; no <= 20; ++no) {
        auto lines = answer(no);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (no != 12 || i + 1 != lines.size()) {
                EXPECT_LT(codePoints(lines[i]), 232u) << no;
            }
    }
}

// Inline comments use the ASCII marker the language knows, in the programs of rows 8, 16 and 20.
TEST(ApplicationBank, InlineCommentsAreRealComments) {
    for (std::size_t no = 1; no <= 20; ++no) {
        const std::string text(practice::kApplicationTaskBank[no - 1].answer);
        EXPECT_EQ(text.find("&&") != std::string::npos, no == 8 || no == 16 || no == 20) << no;
        EXPECT_EQ(text.find("＆＆"), std::string::npos) << no;
    }
}

TEST(ApplicationBank, ParameterPassingTaskIsQuotedExactly) {
    const TaskRecord* r =
        content::find<TaskRecord>(practice::kApplicationTaskBank, "程序设计基础", "多模块程序", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->task,
              "　请分析下列参数传递程序实例test11.prg：\r\n"
              "  DIMENSION s(10)\r\n"
              "  FOR i=1 TO 10\r\n"
              "  s(i)=i\r\n"
              "  ENDFOR\r\n"
              "  DO p5 WITH s\r\n"
              "  ?s(1),s(2),s(3),s(4),s(5)\r\n"
              "  ?s(6),s(7),s(8),s(9),s(10)\r\n"
              "  RETURN\r\n"
              " PROCEDURE p5\r\n"
              " PARAMETERS x\r\n"
              " FOR i=1 TO 5\r\n"
              "   t=x(i)\r\n"
              "   x(i)=x(11-i)\r\n"
              "   x(11-i)=t\r\n"
              " ENDFOR\r\n"
              " RETURN");
    // The reversed array, as "?" shows whole numbers: ten columns each, one blank between.
    auto lines = answer(11);
    EXPECT_EQ(lines[1], "        10          9          8          7          6");
    EXPECT_EQ(lines[2], "         5          4          3          2          1");
}

}  // namespace

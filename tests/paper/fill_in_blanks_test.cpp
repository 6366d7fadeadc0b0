// The fill-in analyses of the older written paper: lookup by set name, the
// numbered line, answer line and line count of every member, the blank markers
// of each set, the questions shared by several blanks, the sample tables and the
// listings whose content can be checked.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/legacy_bank.h"
#include "support/candidate.h"

namespace {

using testing_support::splitLines;

std::string setName(int set) { return "第" + std::to_string(set) + "套"; }

std::string text(int blank, int set) {
    std::optional<std::string> t = paper::fillInAnalysis(blank, setName(set));
    return t ? *t : std::string("<none>");
}

std::vector<std::string> lines(int blank, int set) { return splitLines(text(blank, set)); }

std::string prefix(int blank) { return "[" + std::to_string(blank) + "]题正确答案："; }

// Code points of a UTF-8 text.
std::vector<char32_t> decode(const std::string& s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Display columns at which each run of non-blank characters begins; a CJK or
// full-width character takes two columns.
std::vector<int> runStarts(const std::string& line) {
    std::vector<int> starts;
    int col = 0;
    bool inRun = false;
    for (char32_t cp : decode(line)) {
        if (cp == U' ') {
            inRun = false;
        } else if (!inRun) {
            starts.push_back(col);
            inRun = true;
        }
        col += cp >= 0x1100 ? 2 : 1;
    }
    return starts;
}

// Every member as the Parts give it: the number that opens the numbered line,
// the lines in all and what follows the answer prefix.
struct Member {
    int blank, set, number, lines;
    const char* answer;  // nullptr: the last line carries no answer prefix
};

const Member kMembers[] = {
    {1, 1, 1, 2, "属性"},
    {1, 2, 1, 2, "关系模型"},
    {1, 3, 1, 2, "存储结构"},
    {1, 4, 1, 2, "软件外部功能"},
    {1, 5, 1, 2, "关系模型"},
    {1, 6, 1, 2, "下溢"},
    {1, 7, 1, 2, "读栈顶元素"},
    {1, 8, 1, 2, "事物之间的联系"},
    {1, 9, 1, 2, "DBS包括DB和DBMS"},
    {1, 10, 1, 2, "4"},
    {2, 1, 2, 2, "存储结构（物理结构）"},
    {2, 2, 2, 2, "数据"},
    {2, 3, 2, 2, "15"},
    {2, 4, 2, 2, "继承"},
    {2, 5, 2, 2, "m"},
    {2, 6, 2, 2, "n(n-1)/2"},
    {2, 7, 2, 2, "350"},
    {2, 8, 2, 2, "度"},
    {2, 9, 2, 2, "内聚"},
    {2, 10, 2, 2, "先进后出或后进先出"},
    {3, 1, 3, 2, "封装"},
    {3, 2, 2, 2, "操作系统"},
    {3, 3, 3, 2, "循环结构或重复结构"},
    {3, 4, 3, 2, "数据字典"},
    {3, 5, 3, 2, "12"},
    {3, 6, 3, 2, "封装"},
    {3, 7, 3, 2, "验收测试"},
    {3, 8, 3, 2, "[log2n]+1"},
    {3, 9, 3, 2, "数据字典"},
    {3, 10, 3, 2, "过程设计"},
    {4, 1, 4, 2, nullptr},
    {4, 2, 3, 2, "m=n+1"},
    {4, 3, 4, 2, "调试"},
    {4, 4, 4, 2, "0"},
    {4, 5, 4, 2, "强"},
    {4, 6, 4, 2, "动态分析方法"},
    {4, 7, 4, 2, "逻辑数据模型"},
    {4, 8, 4, 2, "过程"},
    {4, 9, 4, 2, "数据约束"},
    {4, 10, 4, 2, "E－R图"},
    {5, 2, 4, 2, "事务分析设计"},
    {5, 3, 5, 2, "正确"},
    {5, 4, 5, 2, "数据加载"},
    {5, 5, 4, 2, "高内聚、低耦合"},
    {5, 6, 5, 2, "128"},
    {5, 7, 5, 2, "数据库管理系统"},
    {5, 8, 5, 10, "LOOP"},
    {5, 9, 5, 2, "算法的控制结构"},
    {5, 10, 5, 2, "模块化"},
    {6, 1, 5, 4, "SELECT COUNT(DISTINCT 地址) FROM 供应商"},
    {6, 2, 5, 10, "NOT EOF()"},
    {6, 3, 5, 2, "域完整性"},
    {6, 4, 6, 2, ".CDX"},
    {6, 5, 5, 2, "MODIFY"},
    {6, 6, 5, 2, "64"},
    {6, 7, 6, 2, "SUM"},
    {6, 8, 6, 2, "选择"},
    {6, 9, 6, 2, "建立一个存放屏幕显示内容的文本文件"},
    {6, 10, 6, 2, ".CDX(或CDX)"},
    {7, 1, 6, 6, "FROM 职工"},
    {7, 2, 5, 10, "学号=XH"},
    {7, 3, 6, 2, "逻辑"},
    {7, 4, 6, 2, "结构复合索引"},
    {7, 5, 6, 2, "CHECK"},
    {7, 6, 6, 2, ".T."},
    {7, 7, 6, 2, "AVG"},
    {7, 8, 6, 2, "连接"},
    {7, 9, 6, 2, "打开上述的文本文件，开始存放屏幕的显示内容"},
    {7, 10, 6, 2, "结构复合索引（或结构索引）"},
    {8, 1, 6, 6, "WHERE 仓库号 IN"},
    {8, 2, 5, 10, "PACK"},
    {8, 3, 6, 2, ".T."},
    {8, 4, 7, 2, "Value"},
    {8, 5, 7, 2, "DELETE"},
    {8, 6, 7, 2, "2"},
    {8, 7, 7, 2, "主索引"},
    {8, 8, 7, 2, "从项目中移去"},
    {8, 9, 7, 2, "层次模型"},
    {8, 10, 7, 2, "value"},
    {9, 1, 7, 5, "JOIN"},
    {9, 2, 6, 2, "ORDER BY"},
    {9, 3, 7, 6, "MAX(成绩)"},
    {9, 4, 7, 2, "Caption"},
    {9, 5, 7, 2, "UPDATE"},
    {9, 6, 7, 2, "Init"},
    {9, 7, 7, 2, "普通索引"},
    {9, 8, 7, 2, "移去并删除"},
    {9, 9, 7, 2, "网状模型"},
    {9, 10, 7, 2, "caption"},
    {10, 1, 8, 4, "TOP 50 PERCENT"},
    {10, 2, 7, 8, "3"},
    {10, 3, 7, 6, "课程名称"},
    {10, 4, 8, 18, "into"},
    {10, 5, 8, 2, "SOME"},
    {10, 6, 8, 18, "INDEX ON 学号 TO ISC"},
    {10, 7, 8, 21, "INTO"},
    {10, 8, 8, 18, "学生.科目号"},
    {10, 9, 8, 21, "系名 IN;"},
    {10, 10, 8, 18, "系名=;"},
    {11, 1, 9, 2, "两"},
    {11, 2, 7, 8, "1"},
    {11, 3, 8, 8, "课程名称"},
    {11, 4, 8, 18, "VALUES"},
    {11, 5, 8, 2, "WHERE"},
    {11, 6, 8, 18, "SUM 成绩 TO DKH"},
    {11, 7, 8, 21, "VALUES"},
    {11, 8, 8, 18, "选修课.科目号"},
    {11, 9, 8, 21, "姓名='顾晓岚'"},
    {11, 10, 8, 18, "姓名='方景行'"},
    {12, 1, 10, 14, "K<10 "},
    {12, 2, 8, 2, "可以修改表中某些列的内容"},
    {12, 3, 8, 8, "成绩"},
    {12, 4, 9, 18, "SUM"},
    {12, 5, 9, 2, "SUM(工资)"},
    {12, 6, 9, 18, "COUNT TO HOFW FOR 性别='女'"},
    {12, 7, 9, 20, "SUM"},
    {12, 8, 9, 19, "SUM"},
    {12, 9, 9, 21, "S1.系名=S2.系名"},
    {12, 10, 9, 18, "<ANY"},
    {13, 1, 10, 14, "Y=X  "},
    {13, 2, 9, 2, "DISTINCT"},
    {13, 3, 9, 6, "IN"},
    {13, 4, 9, 18, "学院"},
    {13, 5, 10, 2, "TO A"},
    {13, 6, 9, 18, "AVERAGE 成绩 TO DKH FOR 科目='英语'"},
    {13, 7, 9, 20, "部门"},
    {13, 8, 9, 19, "选修课"},
    {13, 9, 9, 21, "S2.姓名='顾晓岚'"},
    {13, 10, 9, 18, "系名<>'会计'"},
    {14, 1, 10, 14, "K=K+1"},
    {14, 2, 10, 23, "J=1 TO 9"},
    {14, 3, 9, 6, "课程编号"},
    {14, 4, 10, 18, "UPDATE"},
    {14, 5, 11, 2, "Visible"},
    {14, 6, 10, 18, "UPDATE"},
    {14, 7, 10, 19, "UPDATE"},
    {14, 8, 10, 18, "学生.科目号,学号,姓名,政治面貌,年龄,学分,科目名"},
    {14, 9, 10, 21, "S1.系名 IN;"},
    {14, 10, 10, 18, "MAX(年龄)"},
    {15, 1, 10, 14, "Y"},
    {15, 2, 10, 23, "K=1 TO J"},
    {15, 3, 9, 6, "TO FILE"},
    {15, 4, 10, 18, "WHERE"},
    {15, 5, 12, 2, ".T."},
    {15, 6, 10, 18, "WHERE"},
    {15, 7, 10, 19, "WHERE"},
    {15, 8, 10, 18, "学生.科目号=选修课.科目号"},
    {15, 9, 10, 21, "S2.姓名='顾晓岚'"},
    {15, 10, 10, 18, "系名<>'会计'"},
};

template <class F>
void forEachText(F f) {
    for (int blank = 1; blank <= 15; ++blank)
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE("blank " + std::to_string(blank) + " set " + std::to_string(set));
            f(blank, set, text(blank, set));
        }
}

TEST(PaperFillIn, EachBlankAnswersTheTenSetNamesExactly) {
    const paper::LegacyItem* items[] = {&paper::kPaperFillIn1,  &paper::kPaperFillIn2,  &paper::kPaperFillIn3,
                                        &paper::kPaperFillIn4,  &paper::kPaperFillIn5,  &paper::kPaperFillIn6,
                                        &paper::kPaperFillIn7,  &paper::kPaperFillIn8,  &paper::kPaperFillIn9,
                                        &paper::kPaperFillIn10, &paper::kPaperFillIn11, &paper::kPaperFillIn12,
                                        &paper::kPaperFillIn13, &paper::kPaperFillIn14, &paper::kPaperFillIn15};
    for (int blank = 1; blank <= 15; ++blank)
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE("blank " + std::to_string(blank) + " set " + std::to_string(set));
            std::optional<std::string> t = paper::fillInAnalysis(blank, setName(set));
            ASSERT_TRUE(t.has_value());
            EXPECT_EQ(*t, items[blank - 1]->sets[set - 1]);
            EXPECT_FALSE(t->empty());
        }
    // "第10套" must not fall back on set 1, nor "第1套" on set 10.
    EXPECT_NE(text(10, 10), text(10, 1));
}

TEST(PaperFillIn, NamesThatAreNoPaperSetKeyGiveNothing) {
    const char* names[] = {"第一套", "全真模拟试题（第1套）", "选择题（第1套）", " 第1套", "第1套 ",
                           "第01套", "第11套",                "第０套",         "第１套", ""};
    for (const char* name : names)
        for (int blank = 1; blank <= 15; ++blank) EXPECT_FALSE(paper::fillInAnalysis(blank, name)) << name;
    EXPECT_FALSE(paper::fillInAnalysis(0, "第1套"));
    EXPECT_FALSE(paper::fillInAnalysis(16, "第1套"));
}

TEST(PaperFillIn, EveryMemberHasItsNumberLineCountAndAnswer) {
    std::set<std::pair<int, int>> seen;
    for (const Member& m : kMembers) {
        SCOPED_TRACE("blank " + std::to_string(m.blank) + " set " + std::to_string(m.set));
        seen.insert({m.blank, m.set});
        std::vector<std::string> ls = lines(m.blank, m.set);
        EXPECT_EQ(static_cast<int>(ls.size()), m.lines);
        if (m.answer) {
            EXPECT_EQ(ls.back(), prefix(m.blank) + m.answer);
        }

        // The numbered line is the first line that opens with digits and a full stop.
        std::smatch match;
        const std::regex numbered(R"(^(\d+)\.( ?))");
        auto it = ls.begin();
        while (it != ls.end() && !std::regex_search(*it, match, numbered)) ++it;
        ASSERT_NE(it, ls.end());
        EXPECT_EQ(std::stoi(match[1]), m.number);
        const bool blankAfterStop = (m.blank == 2 && m.set == 9) || (m.set == 3 && (m.blank == 5 || m.blank == 6)) ||
                                    (m.blank == 15 && m.set == 5);
        EXPECT_EQ(match[2].length() == 1, blankAfterStop);
    }
    // Blank [5] set 1 is checked with blank [4] below; every other member is in the table.
    EXPECT_EQ(seen.size(), 149u);
}

TEST(PaperFillIn, TextsJoinTheirLinesWithCrLfAndHaveEmptyLinesOnlyInTheDutyTables) {
    forEachText([](int blank, int set, const std::string& t) {
        for (std::size_t at = 0; at < t.size(); ++at) {
            if (t[at] == '\n') {
                EXPECT_TRUE(at > 0 && t[at - 1] == '\r') << "LF alone at " << at;
            }
            if (t[at] == '\r') {
                EXPECT_TRUE(at + 1 < t.size() && t[at + 1] == '\n') << "CR alone at " << at;
            }
        }
        EXPECT_NE(t.back(), '\n');
        std::vector<std::string> ls = splitLines(t);
        std::vector<int> empty;
        for (std::size_t k = 0; k < ls.size(); ++k)
            if (ls[k].empty()) empty.push_back(static_cast<int>(k) + 1);
        const bool dutyTables = (set == 6 || set == 7) && blank >= 10;
        EXPECT_EQ(empty, dutyTables ? std::vector<int>{11} : std::vector<int>{});
    });
}

TEST(PaperFillIn, QuestionsMarkTheirBlanksInTheStyleOfTheSet) {
    const std::regex bracketed(R"(_+\[(\d+)\]_+)");
    const std::regex lenticular(R"(【(\d+)】)");
    const std::regex underlinedLenticular(R"(_+【(\d+)】_+)");
    forEachText([&](int blank, int set, const std::string& t) {
        // The answer line is left out: answers such as "[log2n]+1" are no markers.
        std::string question = t.substr(0, t.rfind("\r\n") == std::string::npos ? 0 : t.rfind("\r\n"));
        const std::regex& style = set <= 4 ? bracketed : set == 5 ? lenticular : underlinedLenticular;
        std::set<int> marked;
        for (auto it = std::sregex_iterator(question.begin(), question.end(), style); it != std::sregex_iterator();
             ++it)
            marked.insert(std::stoi((*it)[1]));
        EXPECT_TRUE(marked.count(blank)) << "own marker missing";
        if (set <= 4) {
            EXPECT_EQ(question.find("【"), std::string::npos);
        }
        if (set == 5) {
            EXPECT_EQ(question.find('_'), std::string::npos);
        }
        if (set >= 6) {
            EXPECT_FALSE(std::regex_search(question, bracketed));
        }
    });
}

TEST(PaperFillIn, BlanksOfOneQuestionDifferOnlyInTheAnswerLine) {
    struct Group {
        int set;
        std::vector<int> blanks;
    };
    const Group groups[] = {
        {1, {7, 8}},      {1, {12, 13, 14, 15}}, {2, {2, 3}},    {2, {6, 7, 8}},   {2, {10, 11}},   {2, {14, 15}},
        {3, {5, 6}},      {3, {7, 8}},           {3, {9, 10}},   {3, {11, 12}},    {3, {13, 14, 15}}, {4, {6, 7}},
        {4, {8, 9}},      {4, {10, 11}},         {4, {12, 13}},  {4, {14, 15}},    {5, {4, 5}},     {5, {8, 9}},
        {5, {10, 11}},    {6, {5, 6}},           {6, {8, 9}},    {6, {10, 11}},    {6, {12, 13}},   {6, {14, 15}},
        {7, {6, 7}},      {7, {8, 9}},           {7, {10, 11}},  {7, {12, 13}},    {7, {14, 15}},   {8, {6, 7}},
        {8, {8, 9}},      {8, {10, 11}},         {8, {12, 13}},  {8, {14, 15}},    {9, {6, 7}},     {9, {8, 9}},
        {9, {10, 11}},    {9, {12, 13}},         {9, {14, 15}},  {10, {6, 7}},     {10, {8, 9}},    {10, {10, 11}},
        {10, {12, 13}},   {10, {14, 15}},
    };
    for (const Group& g : groups) {
        std::vector<std::string> first = lines(g.blanks.front(), g.set);
        first.pop_back();
        for (int blank : g.blanks) {
            SCOPED_TRACE("set " + std::to_string(g.set) + " blank " + std::to_string(blank));
            std::vector<std::string> ls = lines(blank, g.set);
            ls.pop_back();
            EXPECT_EQ(ls, first);
        }
    }
    // Questions that stand alone are not repeated elsewhere in their set.
    EXPECT_NE(lines(12, 2).front(), lines(13, 2).front());
    EXPECT_NE(lines(13, 5).front(), lines(14, 5).front());
}

TEST(PaperFillIn, TheTreeQuestionOfSetOneEndsWithItsDerivation) {
    std::vector<std::string> four = lines(4, 1);
    std::vector<std::string> five = lines(5, 1);
    ASSERT_EQ(four.size(), 2u);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(four[0], five[0]);
    EXPECT_NE(four[1].rfind("[", 0), 0u) << "the derivation stands without an answer prefix";
    EXPECT_EQ(five[1], prefix(5) + four[1]);
    EXPECT_EQ(decode(four[1]).size(), 159u);
    EXPECT_NE(four[0].find("___[4]___"), std::string::npos);
    EXPECT_NE(four[0].find("___[5]___"), std::string::npos);
    EXPECT_NE(four[1].find("A是根"), std::string::npos);
    EXPECT_NE(four[1].find("GDBFKCA"), std::string::npos);
}

TEST(PaperFillIn, SetOneSqlQuestionsOpenWithTheSampleDatabase) {
    for (int blank = 6; blank <= 10; ++blank) {
        SCOPED_TRACE(blank);
        std::vector<std::string> ls = lines(blank, 1);
        EXPECT_EQ(ls[0], "　　****样本数据库****");
        EXPECT_EQ(ls[1].rfind("    ", 0), 0u);
        for (const char* table : {"仓库(仓库号,城市,面积)", "职工(仓库号,职工号,工资)", "供应商(供应商号,供应商名,地址)"})
            EXPECT_NE(ls[1].find(table), std::string::npos) << table;
    }
    // The later blanks of set 1 have no lead-in.
    for (int blank = 11; blank <= 15; ++blank)
        EXPECT_TRUE(std::regex_search(lines(blank, 1).front(), std::regex(R"(^\d+\.)"))) << blank;
}

// The sample tables: where they stand, their quoted lines, and rows aligned
// under their column names.
struct Preamble {
    int set;
    int blankFrom;
    int length;
    std::vector<std::pair<int, std::string>> quoted;  // line number, exact text
    std::vector<std::pair<int, int>> tables;           // column line, number of rows
};

const Preamble kPreambles[] = {
    {3,
     9,
     3,
     {{1, "假设有三个数据库，学生.DBF（学号C(8)，姓名C(12)，性别C(2)，出生日期D，院系C(8)）"},
      {2, "课程.DBF（课程编号C(4)，课程名称C(10)，开课院系C(8)）"},
      {3, "成绩.DBF（学号C(8)，课程编号C(4)，成绩I）"}},
     {}},
    {4,
     10,
     15,
     {{1, "下面各题使用如下的“教师”表和“学院”表 "},
      {2, "“教师”表 "},
      {3, "职工号       姓名    职称    年龄    工资     系号 "},
      {11, "“学院”表"},
      {12, "系号    系名 "}},
     {{3, 7}, {12, 3}}},
    {6,
     10,
     16,
     {{1, "（8）~（10）题使用如下的“值班”表和“部门”表"},
      {2, "“值班”表"},
      {3, " 值班号       姓名        职称          年龄          加班费       部门号"},
      {11, ""},
      {12, "“部门”表"},
      {13, "部门号   部门名"}},
     {{3, 7}, {13, 3}}},
    {7,
     10,
     16,
     {{1, "（8）~（10）题使用如下的“值班”表和“部门”表"},
      {2, "“值班”表"},
      {3, " 值班号       姓名        职称          年龄          加班费       部门号"},
      {11, ""},
      {12, "“部门”表"},
      {13, "部门号   部门名"}},
     {{3, 7}, {13, 3}}},
    {8,
     10,
     15,
     {{1, "（8）~（10）题使用如下的“学生”表和“选修课”表"},
      {2, "“学生”表"},
      {3, "  学号      姓名       政治面貌          年龄        学分      科目号"},
      {11, "“选修课”表"},
      {12, "科目号    科目名"}},
     {{3, 7}, {12, 3}}},
    {9,
     10,
     19,
     {{1, "（8）~（10）题使用如下的“学生”表和“成绩”表"},
      {2, "“学生”表"},
      {3, "  学号        姓名       性别       年龄       系名"},
      {11, "“成绩”表"},
      {12, " 学号        成绩"}},
     {{3, 7}, {12, 7}}},
    {10,
     10,
     15,
     {{1, "（8）~（10）题使用如下的“教师”表和“学院”表"},
      {2, "“教师”表"},
      {3, " 职工号       姓名        职称       年龄        工资         系号"},
      {11, "“学院”表"},
      {12, " 系号     系名"}},
     {{3, 7}, {12, 3}}},
};

TEST(PaperFillIn, SampleTablesStandWholeBeforeEveryQuestionThatUsesThem) {
    for (const Preamble& p : kPreambles) {
        std::vector<std::string> block = lines(p.blankFrom, p.set);
        block.resize(p.length);
        for (const auto& [line, quoted] : p.quoted)
            EXPECT_EQ(block[line - 1], quoted) << "set " << p.set << " line " << line;
        for (const auto& [columnLine, rows] : p.tables) {
            std::vector<int> columns = runStarts(block[columnLine - 1]);
            for (int r = 0; r < rows; ++r) {
                const std::string& row = block[columnLine + r];
                EXPECT_EQ(runStarts(row), columns) << "set " << p.set << ": " << row;
                EXPECT_NE(row.back(), ' ');
            }
        }
        for (int blank = p.blankFrom; blank <= 15; ++blank) {
            std::vector<std::string> ls = lines(blank, p.set);
            ls.resize(p.length);
            EXPECT_EQ(ls, block) << "set " << p.set << " blank " << blank;
        }
        // The question follows the last row directly.
        EXPECT_NE(lines(p.blankFrom, p.set)[p.length], "");
    }
    std::vector<std::string> six = lines(12, 6), seven = lines(12, 7);
    six.resize(16);
    seven.resize(16);
    EXPECT_EQ(six, seven);
    // Blanks that carry no table start with their question (or set 1's sample database).
    for (int set : {2, 5})
        for (int blank = 1; blank <= 15; ++blank)
            EXPECT_TRUE(std::regex_search(lines(blank, set).front(), std::regex(R"(^\d+\.)"))) << set << "/" << blank;
    EXPECT_EQ(lines(8, 3).front().rfind("6.", 0), 0u);
    EXPECT_EQ(lines(9, 4).front().rfind("7.", 0), 0u);
}

// The cells of the first data row of a table, split at runs of blanks.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::size_t at = row.find_first_not_of(' ');
    while (at != std::string::npos) {
        std::size_t end = row.find(' ', at);
        out.push_back(row.substr(at, end == std::string::npos ? end : end - at));
        at = end == std::string::npos ? end : row.find_first_not_of(' ', end);
    }
    return out;
}

TEST(PaperFillIn, AnswersNameThePersonAndDepartmentOfTheFirstRows) {
    const std::string student = cells(lines(10, 9)[3])[1];
    const std::string teacher = cells(lines(10, 10)[3])[1];
    const std::string department = cells(lines(10, 10)[12])[1];
    EXPECT_EQ(department, "会计");
    EXPECT_EQ(lines(11, 9).back(), prefix(11) + "姓名='" + student + "'");
    EXPECT_EQ(lines(13, 9).back(), prefix(13) + "S2.姓名='" + student + "'");
    EXPECT_EQ(lines(15, 9).back(), prefix(15) + "S2.姓名='" + student + "'");
    EXPECT_EQ(lines(11, 10).back(), prefix(11) + "姓名='" + teacher + "'");
    // The questions name the same person and department.
    EXPECT_NE(text(10, 9).find("“" + student + "”"), std::string::npos);
    EXPECT_NE(text(10, 10).find("“" + teacher + "”"), std::string::npos);
    EXPECT_NE(text(12, 10).find("“" + department + "”"), std::string::npos);
}

// Statements and code answers are meant to be typed into Visual FoxPro: no
// full-width equals sign, no full-width semicolon closing a line, and a line
// continued with ";" is followed by the rest of its statement.
TEST(PaperFillIn, StatementsAndCodeAnswersUseAsciiPunctuation) {
    auto endsWith = [](const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    };
    forEachText([&](int, int, const std::string& t) {
        EXPECT_EQ(t.find("＝"), std::string::npos);
        std::vector<std::string> ls = splitLines(t);
        for (std::size_t k = 0; k < ls.size(); ++k) {
            EXPECT_FALSE(endsWith(ls[k], "；")) << ls[k];
            if (k + 1 < ls.size() && endsWith(ls[k], ";")) {
                EXPECT_LT(k + 2, ls.size()) << "continued into the answer line: " << ls[k];
            }
        }
    });
    // Answers that end the first line of a one-line statement: the question
    // says where that statement breaks.
    for (auto [blank, set] : {std::pair{10, 9}, std::pair{14, 9}, std::pair{10, 10}}) {
        SCOPED_TRACE("blank " + std::to_string(blank) + " set " + std::to_string(set));
        EXPECT_EQ(lines(blank, set).back().back(), ';');
        EXPECT_NE(text(blank, set).find("第一个空在第一行末尾"), std::string::npos);
    }
}

// Leading blanks (ASCII or ideographic, counted as characters) of each line.
std::vector<int> indents(const std::vector<std::string>& ls, std::size_t from, std::size_t to, const std::string& blank) {
    std::vector<int> out;
    for (std::size_t k = from; k < to; ++k) {
        int n = 0;
        for (std::size_t at = 0; ls[k].compare(at, blank.size(), blank) == 0; at += blank.size()) ++n;
        out.push_back(n);
    }
    return out;
}

TEST(PaperFillIn, ListingsKeepTheirIndentation) {
    // Set 1: the largest of ten numbers, twelve lines at depths 0, 3 and 6.
    std::vector<std::string> s1 = lines(12, 1);
    EXPECT_EQ(indents(s1, 1, 13, " "), (std::vector<int>{0, 0, 0, 0, 3, 3, 6, 3, 3, 0, 0, 0}));
    EXPECT_EQ(s1[4], "DO WHILE ___[12]___");
    EXPECT_EQ(text(12, 1).find("〝"), std::string::npos);

    // Set 2: deleting repeated student numbers, ideographic blanks.
    std::vector<std::string> s2 = lines(6, 2);
    EXPECT_EQ(indents(s2, 1, 9, "　"), (std::vector<int>{0, 2, 2, 2, 3, 2, 0, 0}));
    EXPECT_EQ(s2[8], "_____[8]_____");

    // Set 8: the key loop, eight lines without indentation, the marker alone.
    std::vector<std::string> s8 = lines(5, 8);
    EXPECT_EQ(indents(s8, 1, 9, " "), std::vector<int>(8, 0));
    EXPECT_EQ(s8[1], "DO WHILE .T.");
    EXPECT_EQ(s8[4], "_____【5】_____");
    EXPECT_EQ(s8[8], "ENDDO");

    // Set 2: the multiplication-table program, depths 0, 4 and 6.
    std::vector<std::string> jjb = lines(14, 2);
    EXPECT_EQ(jjb[11], "*****JJB.PRG*****");
    EXPECT_EQ(indents(jjb, 12, 22, " "), (std::vector<int>{0, 0, 0, 4, 4, 6, 4, 0, 0, 0}));
    EXPECT_NE(jjb[14].find("[14]"), std::string::npos);
    EXPECT_NE(jjb[16].find("[15]"), std::string::npos);
}

TEST(PaperFillIn, ThePrintedMultiplicationTableHoldsTheProducts) {
    std::vector<std::string> ls = lines(14, 2);
    for (int n = 1; n <= 9; ++n) {
        std::string row = ls[n];
        const std::string label = std::to_string(n) + "）";
        if (n <= 4) {
            ASSERT_EQ(row.rfind(label, 0), 0u) << row;
            row = row.substr(label.size());
        }
        std::vector<std::string> numbers;
        for (std::size_t at = 0;;) {
            std::size_t end = row.find("　", at);
            numbers.push_back(row.substr(at, end == std::string::npos ? end : end - at));
            if (end == std::string::npos) break;
            at = end + std::string("　").size();
        }
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(n)) << row;
        for (int k = 1; k <= n; ++k) EXPECT_EQ(numbers[k - 1], std::to_string(n * k)) << row;
    }
}

TEST(PaperFillIn, RepeatedQuestionsAcrossSetsKeepTheirOwnWordingOrAnswer) {
    EXPECT_NE(lines(6, 4).front(), lines(6, 10).front());
    EXPECT_NE(lines(8, 4).front(), lines(8, 10).front());
    EXPECT_EQ(lines(3, 1).back(), lines(3, 6).back());
    EXPECT_EQ(lines(1, 2).back(), lines(1, 5).back());
    EXPECT_EQ(lines(3, 4).back(), lines(3, 9).back());
    // Set 1 and set 6 ask blank [3] in their own marker styles.
    std::string one = lines(3, 1).front(), six = lines(3, 6).front();
    EXPECT_EQ(std::regex_replace(one, std::regex(R"(_+\[3\]_+)"), "#"),
              std::regex_replace(six, std::regex(R"(_+【3】_+)"), "#"));
}

}  // namespace

// The scoring of a finished quiz: the topics it scores by, each question
// against its key, the accuracy per topic rounded down, and the conclusion.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/texts.h"
#include "quiz/scoring.h"

namespace {

using quiz::Mark;
using quiz::QuizChapterRow;

// Same text that quiz_screens_test.cpp expects on the analysis screen.
constexpr const char* kCongratulation = "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";

// Throws invalid_argument on an unknown name, so a case with a misspelt chapter fails instead of
// dereferencing null.
const QuizChapterRow& chapter(const char* name) {
    const QuizChapterRow* t = quiz::findChapter(name);
    if (!t) throw std::invalid_argument(name);
    return *t;
}

// Per chapter: the topic slot (1 to 4) of each question, and the topic names.
struct TopicRow {
    const char* chapter;
    // Character q-1 is the slot digit of question q, and the string's length must equal the
    // chapter's question count. "Visual FoxPro数据库及其操作" joins 3 + 32 + 4 + 1 = 40 digits, so topic
    // 2 holds 33 questions, question 40 among them.
    const char* slotOfQuestion;
    // A chapter with fewer than four names leaves its remaining slots free.
    std::vector<std::string> names;
};

// Listed in the order of kQuizChapters, because the test pairs the rows with the chapters by
// index.
const TopicRow kTopicRows[] = {
    {"数据结构与算法", "111122222223333444", {"算法与数据结构基本概念", "线性表、栈和队列", "树与二叉树", "查找与排序"}},
    {"程序设计基础", "12333", {"程序设计方法与风格", "结构化程序设计", "面向对象的程序设计"}},
    {"软件工程基础", "111111222223333333", {"软件工程基本概念", "结构化分析方法与设计方法", "软件测试与程序调试"}},
    {"数据库设计基础", "111122223334444", {"数据库系统的基本概念", "数据模型", "关系代数", "数据库设计与管理"}},
    {"Visual FoxPro基础", "11111122222333344",
     {"数据库基础知识", "关系数据库", "数据库设计基础", "Visual FoxPro系统概述"}},
    {"Visual FoxPro系统初步", "11223333344",
     {"VFP的安装与启动", "VFP的用户界面", "项目管理器", "VFP向导、设计器、生成器简介"}},
    {"数据与数据运算", "111111111122222222333333333333", {"常量与变量", "表达式", "常用函数"}},
    {"Visual FoxPro数据库及其操作", "111" "22222222222222222222222222222222" "3344" "2",
     {"VFP数据库及其建立", "数据库表及其操作", "自由表", "多个表的同时使用"}},
    {"关系数据库标准语言SQL", "11122222222222223333444", {"SQL 概述", "查询功能", "操作功能", "定义功能"}},
    {"查询与视图", "1111111222222", {"查询", "视图"}},
    {"程序设计", "11111223333344", {"程序与程序文件", "程序的基本结构", "多模块程序", "程序调试"}},
    {"表单设计与应用", "11111111122222333333334444444", {"对象与基类", "创建与管理表单", "表单设计器", "常用表单控件"}},
    {"菜单设计与应用", "11122233", {"VFP系统菜单", "下拉式菜单设计", "快捷菜单设计"}},
    {"报表设计", "112222233", {"创建报表", "设计报表", "数据分组和多栏报表"}},
    {"开发应用程序", "1111111122222", {"应用项目综合实践", "应用程序生成器"}},
};

TEST(QuizTopics, EveryQuestionOfEveryChapterBelongsToOneTopic) {
    // The rows are paired with the chapters by index, so the two counts must agree before any row
    // is read.
    ASSERT_EQ(quiz::kQuizChapters.size(), std::size(kTopicRows));
    for (std::size_t i = 0; i < std::size(kTopicRows); ++i) {
        const TopicRow& row = kTopicRows[i];
        const QuizChapterRow& t = quiz::kQuizChapters[i];
        SCOPED_TRACE(row.chapter);
        EXPECT_EQ(t.chapter(), row.chapter);
        // The lookup must hand back the table row itself, not a copy.
        EXPECT_EQ(quiz::findChapter(row.chapter), &t);
        const std::string_view slots = row.slotOfQuestion;
        ASSERT_EQ(static_cast<std::size_t>(t.count()), slots.size());
        // Every key is one of A to D, which the 'w' cycle in answers() relies on.
        EXPECT_EQ(content::keysOf(t.questions->questions).find_first_not_of("ABCD"), std::string::npos);
        for (std::size_t q = 1; q <= slots.size(); ++q) {
            std::string in;
            for (std::size_t s = 0; s < 4; ++s)
                if (t.topics[s].holds(static_cast<int>(q))) in += static_cast<char>('1' + s);
            EXPECT_EQ(in, std::string(1, slots[q - 1])) << "question " << q;
        }
        for (std::size_t s = 0; s < 4; ++s) {
            const quiz::TopicSlot& slot = t.topics[s];
            // Slots past the listed names must be unused and have empty names.
            const bool used = s < row.names.size();
            EXPECT_EQ(slot.used(), used) << "slot " << s + 1;
            EXPECT_EQ(slot.name, used ? row.names[s] : "") << "slot " << s + 1;
            EXPECT_EQ(slot.size(), std::count(slots.begin(), slots.end(), static_cast<char>('1' + s)));
            // No slot claims the question just past the chapter's end.
            EXPECT_FALSE(slot.holds(static_cast<int>(slots.size()) + 1));
        }
    }
    // The lookup matches names exactly: a trailing blank or a change of case finds nothing.
    EXPECT_EQ(quiz::findChapter("程序设计 "), nullptr);
    EXPECT_EQ(quiz::findChapter("visual foxpro基础"), nullptr);
}

TEST(TopicAccuracy, IsTheWholePercentageRoundedDown) {
    // Each case pairs (right, total) with the expected percentage: 2 of 3 is 66.67 and gives 66,
    // and 32 of 33 is 96.97 and gives 96.
    const std::pair<std::pair<int, int>, int> cases[] = {
        {{2, 3}, 66}, {{6, 7}, 85},  {{11, 13}, 84}, {{17, 20}, 85}, {{29, 33}, 87}, {{28, 33}, 84}, {{32, 33}, 96},
        {{1, 2}, 50}, {{4, 5}, 80},  {{7, 8}, 87},   {{8, 9}, 88},   {{6, 8}, 75},   {{7, 9}, 77},   {{0, 40}, 0},
        {{40, 40}, 100}, {{1, 1}, 100}, {{5, 13}, 38}};
    for (auto [input, expected] : cases)
        EXPECT_EQ(quiz::topicAccuracy(input.first, input.second), expected) << input.first << " of " << input.second;
}

// Letters for a chapter: all right, none answered or all wrong, then changes:
// 'r' right, 'w' a wrong letter, '-' no answer, or a letter as given.
enum class Base { AllRight, NoneAnswered, AllWrong };
using Changes = std::vector<std::pair<int, char>>;

quiz::ChosenLetters answers(const QuizChapterRow& t, Base base, const Changes& changes = {}) {
    quiz::ChosenLetters out;
    auto letter = [&](int q, char how) -> std::string {
        const char key = t.key(q);
        switch (how) {
            case 'r': return std::string(1, key);
            // Takes the next letter round the cycle, so key 'D' gives "A"; the result is always
            // wrong, because keys are A to D.
            case 'w': return std::string(1, static_cast<char>('A' + (key - 'A' + 1) % 4));
            case '-': return "";
            default: return std::string(1, how);
        }
    };
    const char all = base == Base::AllRight ? 'r' : base == Base::AllWrong ? 'w' : '-';
    for (int q = 1; q <= t.count(); ++q) out[static_cast<std::size_t>(q - 1)] = letter(q, all);
    // Changes are applied in order after the base, so a later change to the same question wins.
    for (auto [q, how] : changes) out[static_cast<std::size_t>(q - 1)] = letter(q, how);
    return out;
}

// Both ends are included: run(4, 7, 'w') changes questions 4, 5, 6 and 7.
Changes run(int from, int to, char how) {
    Changes out;
    for (int q = from; q <= to; ++q) out.push_back({q, how});
    return out;
}

Changes join(Changes a, const Changes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ScoreCase {
    const char* name;
    const char* chapter;
    Base base;
    Changes changes;
    std::vector<std::string> accuracies;  // slots 1 to 4; "" for a free slot
    std::string conclusion;
};

std::string weak(const std::vector<std::string>& topics) {
    std::string s = "   你应该加强";
    // Names are joined in the order given, with no separator other than the brackets.
    for (const std::string& t : topics) s += "[" + t + "]";
    return s + "的学习和训练";
}

class Scores : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Scores, AccuraciesAndConclusion) {
    const ScoreCase& c = GetParam();
    const QuizChapterRow& t = chapter(c.chapter);
    const quiz::QuizScore s = quiz::score(t, answers(t, c.base, c.changes));
    std::vector<std::string> shown;
    // A slot with no accuracy shows as "", which is how free slots appear in the cases.
    for (const auto& a : s.accuracies) shown.push_back(a ? std::to_string(*a) : "");
    EXPECT_EQ(shown, c.accuracies);
    EXPECT_EQ(s.conclusion, c.conclusion);
}

// The cases place the pass line between 84 and 85: 85 and above passes, and any used topic at 84
// or lower is named in slot order. For example, "SqlAnsweredAThroughout" gives topic 1 two of its
// 3 keys and topic 2 five of its 13, which score 66 and 38.
INSTANTIATE_TEST_SUITE_P(
    Quiz, Scores,
    ::testing::Values(
        ScoreCase{"FirstStepsOnlyQuestionsOneAndThreeRight", "Visual FoxPro系统初步", Base::NoneAnswered,
                  {{1, 'r'}, {3, 'r'}}, {"50", "50", "0", "0"},
                  weak({"VFP的安装与启动", "VFP的用户界面", "项目管理器", "VFP向导、设计器、生成器简介"})},
        ScoreCase{"FoundationsAllButQuestionSixUnanswered", "Visual FoxPro基础", Base::AllRight, {{6, '-'}},
                  {"83", "100", "100", "100"}, weak({"数据库基础知识"})},
        ScoreCase{"ThreeTopicsAllRight", "数据与数据运算", Base::AllRight, {}, {"100", "100", "100", ""}, kCongratulation},
        ScoreCase{"EightySevenPasses", "数据与数据运算", Base::AllRight, {{15, 'w'}}, {"100", "87", "100", ""},
                  kCongratulation},
        ScoreCase{"FortyQuestionsOneWrongAtForty", "Visual FoxPro数据库及其操作", Base::AllRight, {{40, 'w'}},
                  {"100", "96", "100", "100"}, kCongratulation},
        ScoreCase{"TwentyNineOfThirtyThreePass", "Visual FoxPro数据库及其操作", Base::AllRight, run(4, 7, 'w'),
                  {"100", "87", "100", "100"}, kCongratulation},
        ScoreCase{"TwentyEightOfThirtyThreeFail", "Visual FoxPro数据库及其操作", Base::AllRight,
                  join(run(4, 7, 'w'), {{40, '-'}}), {"100", "84", "100", "100"}, weak({"数据库表及其操作"})},
        ScoreCase{"AllWrong", "Visual FoxPro数据库及其操作", Base::AllWrong, {}, {"0", "0", "0", "0"},
                  weak({"VFP数据库及其建立", "数据库表及其操作", "自由表", "多个表的同时使用"})},
        ScoreCase{"SqlAnsweredAThroughout", "关系数据库标准语言SQL", Base::NoneAnswered, run(1, 23, 'A'),
                  {"66", "38", "75", "0"}, weak({"SQL 概述", "查询功能", "操作功能", "定义功能"})},
        ScoreCase{"SqlTwelveOfThirteen", "关系数据库标准语言SQL", Base::AllRight, {{4, 'w'}}, {"100", "92", "100", "100"},
                  kCongratulation},
        ScoreCase{"SqlElevenOfThirteen", "关系数据库标准语言SQL", Base::AllRight, {{4, 'w'}, {16, '-'}, {20, 'w'}},
                  {"100", "84", "75", "100"}, weak({"查询功能", "操作功能"})},
        ScoreCase{"TwoTopicsSixOfSevenIsEightyFive", "查询与视图", Base::AllRight, {{7, 'w'}}, {"85", "100", "", ""},
                  kCongratulation},
        ScoreCase{"TwoTopicsFiveOfSeven", "查询与视图", Base::AllRight, {{1, 'w'}, {7, '-'}}, {"71", "100", "", ""},
                  weak({"查询"})},
        ScoreCase{"TwoTopicsFiveOfSix", "查询与视图", Base::AllRight, {{13, 'w'}}, {"100", "83", "", ""}, weak({"视图"})},
        ScoreCase{"TwoTopicsNothingAnswered", "查询与视图", Base::NoneAnswered, {}, {"0", "0", "", ""},
                  weak({"查询", "视图"})},
        ScoreCase{"ProgrammingAllButFourteen", "程序设计", Base::AllRight, {{14, 'w'}}, {"100", "100", "100", "50"},
                  weak({"程序调试"})},
        ScoreCase{"FormsSixOfSevenControls", "表单设计与应用", Base::AllRight, {{29, 'w'}}, {"100", "100", "100", "85"},
                  kCongratulation},
        ScoreCase{"FormsFiveOfSevenControls", "表单设计与应用", Base::AllRight, {{23, 'w'}, {29, '-'}},
                  {"100", "100", "100", "71"}, weak({"常用表单控件"})},
        ScoreCase{"FormsEightAndNineWithOneWrong", "表单设计与应用", Base::AllRight, {{1, 'w'}, {15, 'w'}},
                  {"88", "100", "87", "100"}, kCongratulation},
        ScoreCase{"FormsEightAndNineWithTwoWrong", "表单设计与应用", Base::AllRight,
                  {{1, 'w'}, {2, 'w'}, {15, 'w'}, {16, '-'}}, {"77", "100", "75", "100"}, weak({"对象与基类", "表单设计器"})},
        ScoreCase{"MenusAllRight", "菜单设计与应用", Base::AllRight, {}, {"100", "100", "100", ""}, kCongratulation},
        ScoreCase{"MenusTwoOfThree", "菜单设计与应用", Base::AllRight, {{2, 'w'}}, {"66", "100", "100", ""},
                  weak({"VFP系统菜单"})},
        ScoreCase{"ReportsNothingAnswered", "报表设计", Base::NoneAnswered, {}, {"0", "0", "0", ""},
                  weak({"创建报表", "设计报表", "数据分组和多栏报表"})},
        ScoreCase{"ReportsFourOfFive", "报表设计", Base::AllRight, {{5, 'w'}}, {"100", "80", "100", ""}, weak({"设计报表"})},
        ScoreCase{"ApplicationsBuilderAllWrong", "开发应用程序", Base::AllRight, run(9, 13, 'w'), {"100", "0", "", ""},
                  weak({"应用程序生成器"})},
        ScoreCase{"SoftwareSixOfSevenAndFiveOfSix", "软件工程基础", Base::AllRight, {{3, 'w'}, {18, 'w'}},
                  {"83", "100", "85", ""}, weak({"软件工程基本概念"})},
        ScoreCase{"StructuresSixOfSevenAndTwoOfThree", "数据结构与算法", Base::AllRight, {{5, '-'}, {17, 'w'}},
                  {"100", "85", "100", "66"}, weak({"查找与排序"})},
        ScoreCase{"StructuresNothingAnswered", "数据结构与算法", Base::NoneAnswered, {}, {"0", "0", "0", "0"},
                  weak({"算法与数据结构基本概念", "线性表、栈和队列", "树与二叉树", "查找与排序"})},
        ScoreCase{"ProgrammingBasicsAllButQuestionTwo", "程序设计基础", Base::AllRight, {{2, 'w'}}, {"100", "0", "100", ""},
                  weak({"结构化程序设计"})},
        ScoreCase{"DatabaseDesignThreeOfFour", "数据库设计基础", Base::AllRight, {{12, 'w'}}, {"100", "100", "100", "75"},
                  weak({"数据库设计与管理"})}),
    [](const auto& info) { return std::string(info.param.name); });

// For each chapter, only the first count() questions are judged. All right gives 100 per used slot
// and the congratulation; nothing answered gives 0 per used slot and names every used topic.
TEST(Score, EveryChapterAllRightAndNothingAnswered) {
    for (const QuizChapterRow& t : quiz::kQuizChapters) {
        SCOPED_TRACE(std::string(t.chapter()));
        std::vector<std::string> names;
        for (const quiz::TopicSlot& slot : t.topics)
            if (slot.used()) names.push_back(std::string(slot.name));
        const quiz::QuizScore right = quiz::score(t, answers(t, Base::AllRight));
        const quiz::QuizScore none = quiz::score(t, answers(t, Base::NoneAnswered));
        for (int q = 1; q <= 40; ++q) {
            const std::size_t i = static_cast<std::size_t>(q - 1);
            EXPECT_EQ(right.marks[i], q <= t.count() ? Mark::Right : Mark::NotJudged) << q;
            EXPECT_EQ(none.marks[i], q <= t.count() ? Mark::Unanswered : Mark::NotJudged) << q;
        }
        for (std::size_t s = 0; s < 4; ++s) {
            EXPECT_EQ(right.accuracies[s], t.topics[s].used() ? std::optional<int>(100) : std::nullopt);
            EXPECT_EQ(none.accuracies[s], t.topics[s].used() ? std::optional<int>(0) : std::nullopt);
        }
        EXPECT_EQ(right.conclusion, kCongratulation);
        EXPECT_EQ(none.conclusion, weak(names));
    }
}

TEST(Score, EachQuestionIsRightWrongOrUnansweredAndLettersAboveKAreNotJudged) {
    const QuizChapterRow& t = chapter("程序设计基础");  // CADAA
    // Question 4's key is A, so the lowercase "a" counts as wrong: the letter is compared exactly.
    quiz::ChosenLetters chosen = answers(t, Base::NoneAnswered, {{1, 'C'}, {2, 'B'}, {4, 'a'}});
    // Index 5 is question 6, one beyond this five-question chapter, so its letter is ignored.
    chosen[5] = "A";   // question 6: beyond the chapter
    chosen[39] = "D";  // question 40
    const quiz::QuizScore s = quiz::score(t, chosen);
    const std::vector<Mark> first6(s.marks.begin(), s.marks.begin() + 6);
    EXPECT_EQ(first6, (std::vector<Mark>{Mark::Right, Mark::Wrong, Mark::Unanswered, Mark::Wrong, Mark::Unanswered,
                                         Mark::NotJudged}));
    EXPECT_EQ(s.marks[39], Mark::NotJudged);
    // Topic 1 holds only question 1, which is right.
    EXPECT_EQ(s.accuracies[0], 100);
}

}  // namespace

// The tables-and-SQL, programming and public-basics choice screens as a
// candidate works them: every section stepped, judged and explained to its end,
// the start state, the set list, headings that find nothing, the stem box, the
// sample tables and explanations of the query sets, and the trip to fill-in.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/lookup.h"
#include "content/texts.h"
#include "practice/banks/basics_choice_bank.h"
#include "practice/banks/vfp_data_choice_bank.h"
#include "practice/banks/vfp_programming_choice_bank.h"
#include "practice/choice_practice.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/choice_prompts.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// Form43 maps to the tables-and-SQL bank and Form45 to the programming bank; any other screen
// name, Form40 included, falls through to the public-basics bank, so the lookup below always has a
// bank.
std::span<const content::ChoiceBlock* const> bankOf(const std::string& form) {
    if (form == "Form43") return practice::kVfpDataChoiceBank;
    if (form == "Form45") return practice::kVfpProgrammingChoiceBank;
    return practice::kBasicsChoiceBank;
}

// A choice screen entered from the study-subject screen, driven by its own buttons.
struct Session {
    // Takes the first visible form after entering as the screen under test; every helper addresses
    // its clicks and controls by this name, so the tests assert it against the expected form
    // before relying on it.
    Session(int chapter, int section) {
        c.enterSection(chapter, section);
        name = c.visible().front();
    }
    // All three screens are reached through the shared frame type, so the option buttons,
    // judgement box, headings and lists can be read the same way whichever screen is shown.
    practice::ChoicePracticeFrame& p() { return static_cast<practice::ChoicePracticeFrame&>(c.app.form(name)); }
    // The stem box, or the stem label of the public-basics screen.
    ui::Control& stemControl() {
        // The tables and programming screens carry a Text2 box; anything else is cast by reference
        // to the public-basics type, and that cast throws std::bad_cast if the form is neither.
        if (auto* box = dynamic_cast<practice::ChoicePractice*>(&p())) return box->Text2;
        return dynamic_cast<practice::PublicBasicsChoice&>(p()).Label1;
    }
    std::string stem() {
        // Returns the box text or the label caption, so the stem of every screen compares as a
        // plain string.
        if (auto* box = dynamic_cast<practice::ChoicePractice*>(&p())) return box->Text2.text();
        return stemControl().caption();
    }
    // Each click is played on its own, so each step's prompt or bound handling happens before the
    // next click.
    void next(int times = 1) {
        for (int n = 0; n < times; ++n) c.play({click(name, "cmd", 1)});
    }
    // Index 0 of the cmd array steps back and index 1 steps forward.
    void back() { c.play({click(name, "cmd", 0)}); }
    void option(int i) { c.play({click(name, "Optbutton", i)}); }
    void analysis() { c.play({click(name, "Command1")}); }
    // The prompt window's text, closed again so the next prompt shows anew.
    std::string prompt() {
        // An empty string stands for no prompt, so a test can assert that a step showed none;
        // closing the window keeps a later check from reading a stale caption.
        if (!c.app.Form38.shown()) return "";
        std::string text = c.app.Form38.Label1.caption();
        c.play({click("Form38", "Command1")});
        return text;
    }
    // True if any of the four option buttons is set.
    bool anySelected() {
        for (int i = 0; i < 4; ++i)
            if (p().Optbutton[i].value()) return true;
        return false;
    }
    // Owns the application and the platform; all state is read through it.
    Candidate c;
    std::string name;
};

struct SectionRow {
    const char* name;
    const char* form;
    int chapter, section;
    const char* setItem;  // picked in the set list after entering; null: the entry's
    // Set index handed to content::find: 0 for a screen's first set, 1 for the second query set.
    int set;
    // Expected captions of Label3 and Label4; they are also the keys used to find the block in the
    // bank.
    const char* chapterCaption;
    const char* sectionCaption;
    content::Text keys;  // one letter per question
};

// Every section of the three screens with its literal key string.
const SectionRow kSections[] = {
    {"FreeTables", "Form43", 3, 5, nullptr, 0, "Visual FoxPro数据库及其操作", "自由表", keys::kForm43Block1},
    {"SeveralTables", "Form43", 3, 6, nullptr, 0, "Visual FoxPro数据库及其操作", "多个表的同时使用", keys::kForm43Block2},
    {"Sorting", "Form43", 3, 7, nullptr, 0, "Visual FoxPro数据库及其操作", "排序", keys::kForm43Block3},
    {"SqlOverview", "Form43", 4, 0, nullptr, 0, "关系数据库标准语言SQL", "SQL 概述", keys::kForm43Block4},
    {"QueriesFirstSet", "Form43", 4, 1, nullptr, 0, "关系数据库标准语言SQL", "查询功能",
     keys::kForm43Block5},
    {"QueriesSecondSet", "Form43", 4, 1, "第二套", 1, "关系数据库标准语言SQL", "查询功能",
     keys::kForm43Block6},
    {"Manipulation", "Form43", 4, 2, nullptr, 0, "关系数据库标准语言SQL", "操作功能", keys::kForm43Block7},
    {"Definition", "Form43", 4, 3, nullptr, 0, "关系数据库标准语言SQL", "定义功能", keys::kForm43Block8},
    {"Query", "Form43", 5, 0, nullptr, 0, "查询与视图", "查询", keys::kForm43Block9},
    {"Views", "Form43", 5, 1, nullptr, 0, "查询与视图", "视图", keys::kForm43Block10},
    {"ProgramFiles", "Form43", 6, 0, nullptr, 0, "程序设计基础", "程序与程序文件", keys::kForm43Block11},

    {"BasicStructures", "Form45", 6, 1, nullptr, 0, "程序设计基础", "程序的基本结构", keys::kForm45Block1},
    {"Modules", "Form45", 6, 2, nullptr, 0, "程序设计基础", "多模块程序", keys::kForm45Block2},
    {"ProgramDebugging", "Form45", 6, 3, nullptr, 0, "程序设计基础", "程序调试", keys::kForm45Block3},
    {"ObjectConcepts", "Form45", 7, 0, nullptr, 0, "表单设计与应用", "面向对象的概念", keys::kForm45Block4},
    {"BaseClasses", "Form45", 7, 1, nullptr, 0, "表单设计与应用", "VFP基类简介", keys::kForm45Block5},
    {"CreatingForms", "Form45", 7, 2, nullptr, 0, "表单设计与应用", "创建与管理表单", keys::kForm45Block6},
    {"FormDesigner", "Form45", 7, 3, nullptr, 0, "表单设计与应用", "表单设计器", keys::kForm45Block7},
    {"FormControls", "Form45", 7, 4, nullptr, 0, "表单设计与应用", "常用表单控件", keys::kForm45Block8},
    {"SystemMenu", "Form45", 8, 0, nullptr, 0, "菜单设计与应用", "VFP系统菜单", keys::kForm45Block9},
    {"DropDownMenus", "Form45", 8, 1, nullptr, 0, "菜单设计与应用", "下拉式菜单设计", keys::kForm45Block10},
    {"ShortcutMenus", "Form45", 8, 2, nullptr, 0, "菜单设计与应用", "快捷菜单设计", keys::kForm45Block11},
    {"CreatingReports", "Form45", 9, 0, nullptr, 0, "报表设计", "创建报表", keys::kForm45Block12},
    {"DesigningReports", "Form45", 9, 1, nullptr, 0, "报表设计", "设计报表", keys::kForm45Block13},
    {"GroupedReports", "Form45", 9, 2, nullptr, 0, "报表设计", "数据分组和多栏报表", keys::kForm45Block14},
    {"ApplicationProject", "Form45", 10, 0, nullptr, 0, "开发应用程序", "应用项目综合实践", keys::kForm45Block15},
    {"ApplicationBuilder", "Form45", 10, 1, nullptr, 0, "开发应用程序", "应用程序生成器", keys::kForm45Block16},

    {"Algorithms", "Form40", 11, 0, nullptr, 0, "数据结构与算法", "算法", keys::kForm40Block1},
    {"DataStructures", "Form40", 11, 1, nullptr, 0, "数据结构与算法", "数据结构的基本概念", keys::kForm40Block2},
    {"LinearLists", "Form40", 11, 2, nullptr, 0, "数据结构与算法", "线性表及其顺序存储结构", keys::kForm40Block3},
    {"StacksAndQueues", "Form40", 11, 3, nullptr, 0, "数据结构与算法", "栈和队列", keys::kForm40Block4},
    {"LinkedLists", "Form40", 11, 4, nullptr, 0, "数据结构与算法", "线性链表", keys::kForm40Block5},
    {"Trees", "Form40", 11, 5, nullptr, 0, "数据结构与算法", "树与二叉树", keys::kForm40Block6},
    {"Searching", "Form40", 11, 6, nullptr, 0, "数据结构与算法", "查找技术", keys::kForm40Block7},
    {"Sorts", "Form40", 11, 7, nullptr, 0, "数据结构与算法", "排序技术", keys::kForm40Block8},
    {"ProgrammingStyle", "Form40", 12, 0, nullptr, 0, "程序设计基础", "程序设计方法与风格", keys::kForm40Block9},
    {"StructuredProgramming", "Form40", 12, 1, nullptr, 0, "程序设计基础", "结构化程序设计", keys::kForm40Block10},
    {"ObjectOriented", "Form40", 12, 2, nullptr, 0, "程序设计基础", "面向对象的程序设计", keys::kForm40Block11},
    {"SoftwareEngineering", "Form40", 13, 0, nullptr, 0, "软件工程基础", "软件工程基本概念", keys::kForm40Block12},
    {"StructuredAnalysis", "Form40", 13, 1, nullptr, 0, "软件工程基础", "结构化分析方法", keys::kForm40Block13},
    {"StructuredDesign", "Form40", 13, 2, nullptr, 0, "软件工程基础", "结构化设计方法", keys::kForm40Block14},
    {"Testing", "Form40", 13, 3, nullptr, 0, "软件工程基础", "软件测试", keys::kForm40Block15},
    {"Debugging", "Form40", 13, 4, nullptr, 0, "软件工程基础", "程序调试", keys::kForm40Block16},
    {"DatabaseConcepts", "Form40", 14, 0, nullptr, 0, "数据库设计基础", "数据库系统的基本概念", keys::kForm40Block17},
    {"DataModels", "Form40", 14, 1, nullptr, 0, "数据库设计基础", "数据模型", keys::kForm40Block18},
    {"RelationalAlgebra", "Form40", 14, 2, nullptr, 0, "数据库设计基础", "关系代数", keys::kForm40Block19},
    {"DatabaseDesign", "Form40", 14, 3, nullptr, 0, "数据库设计基础", "数据库设计与管理", keys::kForm40Block20},
};

// No fixture state; each kSections row becomes one test instance.
class Sections : public ::testing::TestWithParam<SectionRow> {};

// Forward through the whole section: each question shown, judged wrong and
// right by the position of its keyed option, and explained; then the end
// prompt twice, and back to the first question and the first prompt.
TEST_P(Sections, StepJudgeExplainAndEndAtTheirBound) {
    const SectionRow& row = GetParam();
    Session s(row.chapter, row.section);
    ASSERT_EQ(s.name, row.form);
    // The set is picked before the headings are read; picking restarts the set, so stepping below
    // still begins at question 1.
    if (row.setItem) s.c.play({pick(s.name, "List1", row.setItem)});
    // The headings are the exact keys, blanks included.
    ASSERT_EQ(s.p().Label3.caption(), row.chapterCaption);
    ASSERT_EQ(s.p().Label4.caption(), row.sectionCaption);
    // ASSERT rather than EXPECT, because the loop indexes into the block and would read through a
    // null pointer otherwise.
    const content::ChoiceBlock* block = content::find(bankOf(s.name), row.chapterCaption, row.sectionCaption, row.set);
    ASSERT_NE(block, nullptr);
    // The key string's length is the question count, and the bank block must hold exactly that
    // many questions, so keys and bank cannot drift apart unnoticed.
    const int n = static_cast<int>(std::string_view(row.keys).size());
    ASSERT_EQ(static_cast<int>(block->questions.size()), n);

    std::vector<std::string> shown;
    for (int k = 1; k <= n; ++k) {
        SCOPED_TRACE("question " + std::to_string(k));
        s.next();
        ASSERT_EQ(s.c.app.CurrentQuestionNo, k);
        const content::ChoiceQuestion& q = block->questions[static_cast<std::size_t>(k - 1)];
        // The expected stem comes from shownStem rather than the raw stem, because some stems are
        // shown with a sample table before them.
        EXPECT_EQ(s.stem(), content::shownStem(*block, q));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.p().Optbutton[i].caption(), q.options[static_cast<std::size_t>(i)]);
        shown.push_back(s.stem());
        // A wrong pick always differs from the key: for key 'C', key is 2 and (2 + 3) % 4 = 1, so
        // option 1 must read 错误 before option 2 reads 正确.
        const int key = row.keys[k - 1] - 'A';
        s.option((key + 3) % 4);
        EXPECT_EQ(s.p().Text1.text(), "错误");
        s.option(key);
        EXPECT_EQ(s.p().Text1.text(), "正确");
        s.analysis();
        EXPECT_TRUE(s.c.app.Form9.shown());
        EXPECT_EQ(s.c.app.Form9.Text1.text(), q.analysis);
    }
    // No prompt appears on any forward step up to and including the last question.
    EXPECT_EQ(s.prompt(), "");
    // Two steps past the end: each shows the end prompt, leaves the counter at n and the stem
    // unchanged, but clears the judgement, the chosen option and the analysis window; repeating
    // checks that the bound does not drift.
    for (int again = 0; again < 2; ++again) {
        s.next();
        EXPECT_EQ(s.prompt(), kChoiceEndPrompt);
        EXPECT_EQ(s.c.app.CurrentQuestionNo, n);
        EXPECT_EQ(s.stem(), shown.back());
        EXPECT_EQ(s.p().Text1.text(), "");
        EXPECT_FALSE(s.anySelected());
        EXPECT_FALSE(s.c.app.Form9.shown());
    }
    // The last question is still judged and explained with its own key.
    s.option(row.keys[n - 1] - 'A');
    EXPECT_EQ(s.p().Text1.text(), "正确");
    // Each step back redisplays the stem recorded on the way forward, and no prompt appears until
    // the bottom is reached.
    for (int k = n - 1; k >= 1; --k) {
        s.back();
        ASSERT_EQ(s.c.app.CurrentQuestionNo, k);
        EXPECT_EQ(s.stem(), shown[static_cast<std::size_t>(k - 1)]);
    }
    EXPECT_EQ(s.prompt(), "");
    // An option is chosen first so the check below shows that hitting the lower bound clears the
    // selection.
    s.option(0);
    s.back();
    EXPECT_EQ(s.prompt(), kChoiceFirstPrompt);
    EXPECT_EQ(s.c.app.CurrentQuestionNo, 1);
    EXPECT_EQ(s.stem(), shown.front());
    EXPECT_EQ(s.p().Text1.text(), "");
    EXPECT_FALSE(s.anySelected());
}

// Each instance is named after its row, which is why every row name is a plain identifier.
INSTANTIATE_TEST_SUITE_P(ChoiceScreens, Sections, ::testing::ValuesIn(kSections),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the state right after entering, before any question is stepped to.
TEST(ChoiceScreens, EnteringShowsTheStartStateAndNothingIsJudgedOrExplainedBeforeTheFirstQuestion) {
    // stepSize and bold are the stem font the screen switches to once it is stepped; types and
    // sets are the expected Combo3 and List1 items.
    const struct {
        const char* form;
        int chapter, section;
        Names types, sets;
        double stepSize;
        bool bold;
    } rows[] = {
        {"Form43", 4, 0, {"选择题", "填空题"}, {"共一套"}, 13, false},
        {"Form43", 4, 1, {"选择题", "填空题", "操作题"}, {"第一套", "第二套"}, 13, false},
        {"Form45", 7, 2, {"选择题", "填空题", "应用题"}, {"共一套"}, 12, false},
        {"Form40", 13, 4, {"选择题", "填空题"}, {"第一套"}, 12, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.form) + " " + std::to_string(r.chapter) + "/" + std::to_string(r.section));
        Session s(r.chapter, r.section);
        ASSERT_EQ(s.name, r.form);
        // Entering hides the study-subject screen, leaving only the choice screen visible.
        EXPECT_EQ(s.c.visible(), Names{r.form});
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 0);
        EXPECT_EQ(s.stem(), kChoiceStartPrompt);
        EXPECT_EQ(s.stemControl().alignment(), ui::Align::Center);
        EXPECT_EQ(s.stemControl().font().size, 14.25);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.p().Optbutton[i].caption(), practice::kPlaceholderCaptions[static_cast<std::size_t>(i)]);
        EXPECT_EQ(s.p().Combo3.text(), "选择题");
        EXPECT_EQ(s.p().Combo3.items(), r.types);
        EXPECT_EQ(s.p().List1.items(), r.sets);
        EXPECT_EQ(s.p().List1.listIndex(), 0);

        // With no question current, choosing an option writes no judgement.
        s.option(2);
        EXPECT_EQ(s.p().Text1.text(), "");
        s.analysis();
        EXPECT_TRUE(s.c.app.Form9.shown());
        EXPECT_EQ(s.c.app.Form9.Text1.text(), "Text1");  // what the window held

        // "上一题" first: the prompt, no question, the start prompt now left-aligned in the step size.
        s.back();
        EXPECT_EQ(s.prompt(), kChoiceFirstPrompt);
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 0);
        EXPECT_EQ(s.stem(), kChoiceStartPrompt);
        EXPECT_EQ(s.stemControl().alignment(), ui::Align::Left);
        EXPECT_EQ(s.stemControl().font().size, r.stepSize);
        EXPECT_EQ(s.stemControl().font().bold, r.bold);
        // Stepping back at the lower bound also hides the analysis window opened above.
        EXPECT_FALSE(s.c.app.Form9.shown());
        EXPECT_FALSE(s.anySelected());
        // The option captions stay as placeholders, since no question was shown.
        EXPECT_EQ(s.p().Optbutton[0].caption(), "第一个答案");
    }
}

// Choosing a set restarts it on the tables and programming screens and keeps the
// judgement and the chosen option; only the programming screen centres the
// prompt. The public-basics set list does nothing.
TEST(ChoiceScreens, TheSetListRestartsTheSetWhereItHasAClick) {
    // restarts marks screens whose set list reacts to a pick; align and size are the stem's
    // expected alignment and font size after the pick.
    const struct {
        const char* form;
        int chapter, section;
        const char* item;
        bool restarts;
        ui::Align align;
        double size;
    } rows[] = {
        {"Form43", 4, 1, "第二套", true, ui::Align::Left, 13},
        {"Form43", 3, 7, "共一套", true, ui::Align::Left, 13},
        {"Form45", 8, 1, "共一套", true, ui::Align::Center, 12},
        {"Form40", 11, 3, "第一套", false, ui::Align::Left, 12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.form) + " " + r.item);
        Session s(r.chapter, r.section);
        ASSERT_EQ(s.name, r.form);
        // Step to question 2 and choose option 1, so a judgement and a chosen option exist to be
        // kept or lost.
        s.next(2);
        s.option(1);
        const std::string stem = s.stem();
        const std::string judgement = s.p().Text1.text();
        const std::string option = s.p().Optbutton[1].caption();
        // Picking the set that is already selected (共一套) restarts it just the same.
        s.c.play({pick(s.name, "List1", r.item)});
        // On a restart the counter returns to 0 with the start prompt and placeholder captions; on
        // the public-basics screen question 2 stays shown.
        EXPECT_EQ(s.c.app.CurrentQuestionNo, r.restarts ? 0 : 2);
        EXPECT_EQ(s.stem(), r.restarts ? std::string(kChoiceStartPrompt) : stem);
        EXPECT_EQ(s.p().Optbutton[1].caption(), r.restarts ? std::string("第二个答案") : option);
        EXPECT_EQ(s.stemControl().alignment(), r.align);
        EXPECT_EQ(s.stemControl().font().size, r.size);
        // In every row the chosen option and its judgement survive the pick.
        EXPECT_TRUE(s.p().Optbutton[1].value());
        EXPECT_EQ(s.p().Text1.text(), judgement);
    }
}

TEST(ChoiceScreens, TheSecondQuerySetIsTheOneTheListSelects) {
    Session s(4, 1);
    s.c.play({pick("Form43", "List1", "第二套")});
    // Question 1 lies outside every sample-table run of the second set, so its shown stem equals
    // the raw bank stem.
    s.next();
    const content::ChoiceBlock* second = content::find(practice::kVfpDataChoiceBank, "关系数据库标准语言SQL", "查询功能", 1);
    EXPECT_EQ(s.stem(), second->questions[0].stem);
    // Back to the first set: the same number is another question with another key.
    s.c.play({pick("Form43", "List1", "第一套")});
    s.next();
    // Re-picking a set restarts it, so this step lands on question 1 of the first set again, where
    // option 0 is the key.
    s.option(0);
    EXPECT_EQ(s.p().Text1.text(), "正确");
    s.c.play({pick("Form43", "List1", "第二套")});
    s.next();
    s.option(0);
    // Question 1 of the second set is keyed to option 2, so option 0 is now wrong.
    EXPECT_EQ(s.p().Text1.text(), "错误");
    s.option(2);
    EXPECT_EQ(s.p().Text1.text(), "正确");
}

// Headings no section has, or a set index the query section lacks: the steps
// move the counter only (never past its top), nothing is judged or explained.
TEST(ChoiceScreens, HeadingsThatMatchNoSectionMoveTheCounterOnly) {
    // Near misses: a heading without its blank, with a trailing blank, or a section paired with
    // another chapter; thirdSet instead asks for set index 2, which the query section lacks.
    const struct {
        int chapter, section;
        const char* chapterCaption;
        const char* sectionCaption;
        bool thirdSet;
    } rows[] = {
        {4, 0, "关系数据库标准语言SQL", "SQL概述", false},
        {4, 1, "关系数据库标准语言SQL", "查询", false},
        {5, 0, "查询与视图", "查询功能", false},
        {4, 1, "关系数据库标准语言SQL", "查询功能", true},
        {6, 0, "程序设计基础", "程序设计方法与风格", false},
        {6, 3, "软件工程基础", "程序调试", false},
        {8, 0, "程序设计基础", "VFP系统菜单", false},
        {12, 0, "程序设计基础", "程序与程序文件", false},
        {13, 4, "软件工程基础", "程序调试 ", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.chapterCaption) + " / " + r.sectionCaption);
        Session s(r.chapter, r.section);
        // The headings are overwritten after entering; the test relies on the screen reading them
        // when it steps.
        s.p().Label3.setCaption(r.chapterCaption);
        s.p().Label4.setCaption(r.sectionCaption);
        if (r.thirdSet) {
            // The third set exists only in the list, so picking it gives set index 2 with no block
            // behind it.
            s.p().List1.addItem("第三套");
            s.c.play({pick(s.name, "List1", "第三套")});
        }
        s.next(3);
        // Three steps raise the counter to 3, yet the stem and captions stay as they were and no
        // prompt appears.
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 3);
        EXPECT_EQ(s.stem(), kChoiceStartPrompt);
        EXPECT_EQ(s.p().Optbutton[0].caption(), "第一个答案");
        EXPECT_EQ(s.prompt(), "");
        s.option(1);
        EXPECT_EQ(s.p().Text1.text(), "");
        s.analysis();
        // The analysis window still holds its loaded text.
        EXPECT_EQ(s.c.app.Form9.Text1.text(), "Text1");  // as loaded, unchanged
        // From 32766, three steps stop at 32767, the top of a 16-bit signed integer, rather than
        // wrapping.
        s.c.app.CurrentQuestionNo = 32766;
        s.next(3);
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 32767);
    }
}

// Neither stem box has a menu of its own; the tables screen's box is locked,
// the programming screen's takes what is typed (and nothing reads it back).
TEST(ChoiceScreens, StemBoxesWithoutMenuLockedOrNot) {
    const struct {
        const char* form;
        int chapter, section;
        bool locked;
    } rows[] = {{"Form43", 5, 1, true}, {"Form45", 9, 0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.form);
        Session s(r.chapter, r.section);
        ASSERT_EQ(s.name, r.form);
        // A right-click opens no menu at all on the platform.
        s.c.play({rightClick(r.form, "Text2")});
        EXPECT_TRUE(s.c.platform.menus.empty());
        // Only the programming screen's box shows the typed text; stepping then replaces it with
        // the question stem.
        s.c.play({type(r.form, "Text2", "改动")});
        EXPECT_EQ(s.stem(), r.locked ? kChoiceStartPrompt : "改动");
        s.next();
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 1);
        EXPECT_NE(s.stem(), "改动");
    }
}

// To fill-in practice and back: the choice screen was only hidden, so it keeps
// the step's font size and the chosen option, while the hand-over writes its
// start state again.
TEST(ChoiceScreens, TheRoundTripThroughFillInReusesTheHiddenScreen) {
    const struct {
        const char* form;
        int chapter, section;
        const char* fillIn;
        double stepSize;
    } rows[] = {
        {"Form43", 4, 2, "Form5", 13},
        {"Form43", 6, 0, "Form44", 13},
        {"Form45", 7, 3, "Form44", 12},
        {"Form40", 12, 1, "Form5", 12},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.form) + " " + r.fillIn);
        Session s(r.chapter, r.section);
        ASSERT_EQ(s.name, r.form);
        s.next(2);
        s.option(3);
        // Picking 填空题 hands over to the fill-in screen and hides the choice screen, which stays
        // loaded.
        s.c.play({pick(r.form, "Combo3", "填空题")});
        EXPECT_EQ(s.c.visible(), Names{r.fillIn});
        EXPECT_TRUE(s.p().loaded());
        // Command1 index 1 is clicked on the fill-in screen before switching back to 选择题.
        s.c.play({click(r.fillIn, "Command1", 1), pick(r.fillIn, "Combo3", "选择题")});
        EXPECT_EQ(s.c.visible(), Names{r.form});
        // The hand-over writes the start state again: counter 0, centred start prompt, placeholder
        // captions and an empty judgement.
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 0);
        EXPECT_EQ(s.stem(), kChoiceStartPrompt);
        EXPECT_EQ(s.stemControl().alignment(), ui::Align::Center);
        // The stem keeps the step font size of 13 or 12 and not the 14.25 a fresh load gives.
        EXPECT_EQ(s.stemControl().font().size, r.stepSize);  // not loaded again
        EXPECT_TRUE(s.p().Optbutton[3].value());
        EXPECT_EQ(s.p().Optbutton[3].caption(), "第四个答案");
        EXPECT_EQ(s.p().Text1.text(), "");
        // The set list is rewritten to 共一套 even on the public-basics screen, whose list held 第一套
        // when entered.
        EXPECT_EQ(s.p().List1.items(), Names{"共一套"});
        s.next();
        EXPECT_EQ(s.c.app.CurrentQuestionNo, 1);
        EXPECT_NE(s.stem(), kChoiceStartPrompt);
    }
}

TEST(ChoiceScreens, BackLeavesTheAnalysisAndPromptWindowsOpen) {
    // One section from each screen: tables 3/6, programming 9/2 and public basics 14/1.
    for (auto [chapter, section] : {std::pair{3, 6}, std::pair{9, 2}, std::pair{14, 1}}) {
        Session s(chapter, section);
        SCOPED_TRACE(s.name);
        s.next();
        // Stepping back from question 1 shows the first prompt, left open because prompt() is not
        // called.
        s.back();
        s.analysis();
        // Command5 unloads the choice screen and leaves Form2 visible together with the prompt and
        // analysis windows.
        s.c.play({click(s.name, "Command5")});
        EXPECT_EQ(s.c.visible(), (Names{"Form2", "Form38", "Form9"}));
        EXPECT_EQ(s.c.app.Form38.Label1.caption(), kChoiceFirstPrompt);
        EXPECT_FALSE(s.p().loaded());
    }
}

// The query sets on screen: each sample table stands before exactly the stems
// of its run, its lines counted, the numbered line right after it, and the
// same characters again when the candidate steps back.
TEST(TablesChoiceScreen, SampleTablesStandBeforeTheirRunsOnly) {
    // A run of questions from..to that share one sample table, shown as `lines` lines before each
    // stem.
    struct Run {
        int from, to;
        std::size_t lines;
    };
    const struct {
        int section;
        const char* setItem;
        std::vector<Run> runs;
    } rows[] = {
        {1, nullptr, {{25, 29, 19}, {35, 36, 4}}},
        {1, "第二套", {{11, 16, 10}, {21, 25, 18}, {26, 29, 4}, {32, 36, 23}}},
        {3, nullptr, {{17, 20, 10}, {23, 25, 4}}},
        {2, nullptr, {}},
    };
    for (const auto& r : rows) {
        Session s(4, r.section);
        if (r.setItem) s.c.play({pick("Form43", "List1", r.setItem)});
        SCOPED_TRACE(s.p().Label4.caption() + (r.setItem ? r.setItem : ""));
        std::vector<std::string> forward;
        // Steps until the counter stops advancing, so the question count need not be known.
        for (int k = 1;; ++k) {
            s.next();
            if (s.c.app.CurrentQuestionNo != k) break;
            SCOPED_TRACE("question " + std::to_string(k));
            forward.push_back(s.stem());
            const Run* run = nullptr;
            for (const Run& x : r.runs)
                if (k >= x.from && k <= x.to) run = &x;
            const std::vector<std::string> ls = splitLines(s.stem());
            const std::size_t numbered = run ? run->lines : 0;
            ASSERT_GT(ls.size(), numbered);
            EXPECT_EQ(ls[numbered].rfind(std::to_string(k) + ".", 0), 0u) << ls[numbered];
            if (run) {
                // The table's first line names its range, for example "25题-29题".
                const std::string numbers = std::to_string(run->from) + "题-" + std::to_string(run->to) + "题";
                EXPECT_NE(ls[0].find(numbers), std::string::npos) << ls[0];
                // No empty line appears inside the table lines.
                EXPECT_TRUE(std::none_of(ls.begin(), ls.begin() + static_cast<long>(numbered),
                                         [](const std::string& l) { return l.empty(); }));
            }
        }
        // Stepping back must show the very same characters recorded on the way forward.
        for (int k = static_cast<int>(forward.size()) - 1; k >= 1; --k) {
            s.back();
            EXPECT_EQ(s.stem(), forward[static_cast<std::size_t>(k - 1)]) << "back to " << k;
        }
    }
}

TEST(TablesChoiceScreen, OptionsWithLfCrKeepThem) {
    Session s(4, 1);
    // Question 7 of the first query set.
    s.next(7);
    const std::string& a = s.p().Optbutton[0].caption();
    // The option text keeps an LF followed by CR after the semicolon, and no CR LF pair appears.
    EXPECT_NE(a.find(";\n\r"), std::string::npos) << a;
    EXPECT_EQ(a.find("\r\n"), std::string::npos) << a;
}

// "分析" on the tables screen: every set's texts begin with its blanks, two
// texts have two lines, and two questions share one text.
TEST(TablesChoiceScreen, ExplanationsKeepTheirBlanksLinesAndSharedText) {
    const struct {
        int chapter, section;
        const char* setItem;
        // `second` of 0 means every question uses `lead`; in Program Files, questions 7 on begin
        // with two blanks instead of three.
        std::string lead;           // blanks of questions from `second` on: `lead2`
        int second;
        std::string lead2;
    } rows[] = {
        {3, 5, nullptr, "  ", 0, ""},      {3, 6, nullptr, "  ", 0, ""},        {3, 7, nullptr, "   ", 0, ""},
        {4, 0, nullptr, "   ", 0, ""},     {4, 1, nullptr, "   ", 0, ""},       {4, 1, "第二套", "   ", 0, ""},
        {4, 2, nullptr, "   ", 0, ""},     {4, 3, nullptr, "   ", 0, ""},       {5, 0, nullptr, "  ", 0, ""},
        {5, 1, nullptr, "  ", 0, ""},      {6, 0, nullptr, "   ", 7, "  "},
    };
    for (const auto& r : rows) {
        Session s(r.chapter, r.section);
        if (r.setItem) s.c.play({pick("Form43", "List1", r.setItem)});
        const std::string where = s.p().Label4.caption() + (r.setItem ? r.setItem : "");
        std::vector<std::string> texts;
        for (int k = 1;; ++k) {
            s.next();
            if (s.c.app.CurrentQuestionNo != k) break;
            s.analysis();
            texts.push_back(s.c.app.Form9.Text1.text());
        }
        ASSERT_FALSE(texts.empty()) << where;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            const std::string& lead = r.second && k >= r.second ? r.lead2 : r.lead;
            const std::string& t = texts[i];
            // The text starts with exactly the lead blanks: for a lead of three, t[3] must not be
            // a blank.
            EXPECT_TRUE(t.rfind(lead, 0) == 0 && t.size() > lead.size() && t[lead.size()] != ' ')
                << where << " " << k << ": " << t;
            // Only questions 6 and 10 of the definition section span two lines; the second line is
            // indented two blanks for question 6 and none for question 10.
            const bool twoLines = where == "定义功能" && (k == 6 || k == 10);
            std::vector<std::string> ls = splitLines(t);
            ASSERT_EQ(ls.size(), twoLines ? 2u : 1u) << where << " " << k;
            // Every other text holds no CR or LF at all.
            EXPECT_EQ(t.find_first_of("\r\n") == std::string::npos, !twoLines) << where << " " << k;
            if (twoLines) {
                EXPECT_EQ(ls[1].find_first_not_of(' '), k == 6 ? 2u : 0u) << ls[1];
            }
        }
        // `where` carries the set name for the second set, so only the first query set matches
        // here; its questions 15 and 16 share one text.
        if (where == "查询功能") {
            EXPECT_EQ(texts[14], texts[15]);
        }
        // Apart from that pair, neighbouring questions never share a text.
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (!(where == "查询功能" && i == 14)) {
                EXPECT_NE(texts[i], texts[i + 1]) << where << " " << i + 1;
            }
    }
}

}  // namespace

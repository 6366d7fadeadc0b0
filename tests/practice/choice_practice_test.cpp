// Choice practice as a candidate works it: entering a section, stepping through
// its questions, judging, the analysis window, the set list and "返回".
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "content/lookup.h"
#include "content/texts.h"
#include "practice/banks/vfp_intro_choice_bank.h"
#include "practice/choice_practice.h"
#include "practice/fill_in_practice.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/choice_prompts.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

struct Practice : ::testing::Test {
    void open(int i, int k, int set = 0) {
        c.enterSection(i, k);
        if (set > 0) c.play({pick("Form6", "List1", "第二套")});
    }
    void next(int times = 1) {
        for (int n = 0; n < times; ++n) c.play({click("Form6", "cmd", 1)});
    }
    void back() { c.play({click("Form6", "cmd", 0)}); }
    practice::ChoicePractice& p() { return c.app.Form6; }
    std::string prompt() { return c.app.Form38.shown() ? c.app.Form38.Label1.caption() : ""; }
    Candidate c;
};

struct BlockRow {
    const char* name;
    int chapter, section, set;
    content::Text keys;  // one letter per question
};

// Every block of the screen with its key string, in the screen's order.
const BlockRow kBlocks[] = {
    {"DatabaseBasics", 0, 0, 0, keys::kForm6Block1},
    {"RelationalDatabases", 0, 1, 0, keys::kForm6Block2},
    {"DatabaseDesign", 0, 2, 0, keys::kForm6Block3},
    {"SystemOverview", 0, 3, 0, keys::kForm6Block4},
    {"Installation", 1, 0, 0, keys::kForm6Block5},
    {"UserInterface", 1, 1, 0, keys::kForm6Block6},
    {"ProjectManager", 1, 2, 0, keys::kForm6Block7},
    {"Wizards", 1, 3, 0, keys::kForm6Block8},
    {"ConstantsFirstSet", 2, 0, 0, keys::kForm6Block9},
    {"ConstantsSecondSet", 2, 0, 1, keys::kForm6Block10},
    {"Expressions", 2, 1, 0, keys::kForm6Block11},
    {"FunctionsFirstSet", 2, 2, 0, keys::kForm6Block12},
    {"FunctionsSecondSet", 2, 2, 1, keys::kForm6Block13},
    {"Databases", 3, 0, 0, keys::kForm6Block14},
    {"Tables", 3, 1, 0, keys::kForm6Block15},
    {"TableOperations", 3, 2, 0, keys::kForm6Block16},
    {"IndexesFirstSet", 3, 3, 0, keys::kForm6Block17},
    {"IndexesSecondSet", 3, 3, 1, keys::kForm6Block18},
    {"Integrity", 3, 4, 0, keys::kForm6Block19},
};

class Blocks : public Practice, public ::testing::WithParamInterface<BlockRow> {};

// Forward through the whole block, judging each question right and wrong, then
// the end prompt; back to the first question and the first prompt.
TEST_P(Blocks, StepJudgeAndEndAsTheirKeysSay) {
    const BlockRow& row = GetParam();
    open(row.chapter, row.section, row.set);
    const int n = static_cast<int>(std::string_view(row.keys).size());
    const content::ChoiceBlock* block =
        content::find(practice::kVfpIntroChoiceBank, p().Label3.caption(), p().Label4.caption(), row.set);
    ASSERT_NE(block, nullptr);
    for (int q = 1; q <= n; ++q) {
        next();
        SCOPED_TRACE("question " + std::to_string(q));
        ASSERT_EQ(c.app.CurrentQuestionNo, q);
        EXPECT_EQ(p().Text2.text(), content::shownStem(*block, block->questions[static_cast<std::size_t>(q - 1)]));
        int key = row.keys[q - 1] - 'A';
        c.play({click("Form6", "Optbutton", (key + 1) % 4)});
        EXPECT_EQ(p().Text1.text(), "错误");
        c.play({click("Form6", "Optbutton", key)});
        EXPECT_EQ(p().Text1.text(), "正确");
    }
    EXPECT_FALSE(c.app.Form38.shown());
    std::string last = p().Text2.text();
    next();
    EXPECT_EQ(prompt(), kChoiceEndPrompt);
    EXPECT_EQ(c.app.CurrentQuestionNo, n);
    EXPECT_EQ(p().Text2.text(), last);
    EXPECT_EQ(p().Text1.text(), "");
    c.play({click("Form38", "Command1")});
    next();  // again: the prompt once more, the counter stays
    EXPECT_EQ(prompt(), kChoiceEndPrompt);
    EXPECT_EQ(c.app.CurrentQuestionNo, n);
    for (int q = n; q > 1; --q) back();
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
    c.play({click("Form38", "Command1")});
    back();
    EXPECT_EQ(prompt(), kChoiceFirstPromptWithOperations);
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
}

INSTANTIATE_TEST_SUITE_P(Form6, Blocks, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Practice, EnteringShowsTheStartPromptAndNothingIsJudgedBeforeTheFirstQuestion) {
    open(0, 0);
    EXPECT_EQ(c.visible(), Names{"Form6"});
    EXPECT_EQ(p().Text2.text(), kChoiceStartPrompt);
    EXPECT_EQ(p().Text2.alignment(), ui::Align::Center);
    EXPECT_EQ(p().Optbutton[0].caption(), "第一个答案");
    EXPECT_EQ(p().List1.items(), Names{"共一套"});
    c.play({click("Form6", "Optbutton", 3)});
    EXPECT_EQ(p().Text1.text(), "");
    // "上一题" first: the prompt, no question, the start prompt now left-aligned at 13 points.
    back();
    EXPECT_EQ(prompt(), kChoiceFirstPromptWithOperations);
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    EXPECT_EQ(p().Text2.text(), kChoiceStartPrompt);
    EXPECT_EQ(p().Text2.alignment(), ui::Align::Left);
    EXPECT_EQ(p().Text2.font().size, 13);
    EXPECT_FALSE(p().Optbutton[3].value());
}

TEST_F(Practice, TheAnalysisWindowShowsWhatItHeldUntilAQuestionIsOnShow) {
    open(0, 0);
    c.play({click("Form6", "Command1")});
    EXPECT_TRUE(c.app.Form9.shown());
    EXPECT_EQ(c.app.Form9.Text1.text(), "Text1");  // first use in the run
    next(7);
    EXPECT_FALSE(c.app.Form9.shown());  // every step hides it
    c.play({click("Form6", "Command1")});
    EXPECT_EQ(c.app.Form9.Text1.text(), "    数据库系统（DBS）包括数据库（DB）和数据库管理系统（DBMS）");
    c.play({click("Form6", "Optbutton", 0)});
    EXPECT_TRUE(c.app.Form9.shown());  // judging leaves it open
}

TEST_F(Practice, ChoosingTheOtherSetStartsItAndKeepsTheJudgement) {
    open(3, 3);
    ASSERT_EQ(p().List1.items(), (Names{"第一套", "第二套"}));
    next(3);
    c.play({click("Form6", "Command1"), click("Form6", "Optbutton", 1)});
    std::string analysis = c.app.Form9.Text1.text();
    std::string judgement = p().Text1.text();
    c.play({pick("Form6", "List1", "第二套")});
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    EXPECT_EQ(p().Text2.text(), kChoiceStartPrompt);
    EXPECT_EQ(p().Text2.alignment(), ui::Align::Left);
    EXPECT_EQ(p().Optbutton[1].caption(), "第二个答案");
    EXPECT_TRUE(p().Optbutton[1].value());
    EXPECT_EQ(p().Text1.text(), judgement);
    c.play({click("Form6", "Command1")});  // question 0: the window keeps its text
    EXPECT_EQ(c.app.Form9.Text1.text(), analysis);
    next();
    const content::ChoiceBlock* second = content::find(practice::kVfpIntroChoiceBank, "Visual FoxPro数据库及其操作", "索引", 1);
    EXPECT_EQ(p().Text2.text(), std::string(second->questions[0].stem));
}

TEST_F(Practice, HeadingsThatMatchNoBlockMoveTheCounterOnly) {
    open(0, 0);
    p().Label4.setCaption("数据库基础知识 ");  // a trailing blank finds nothing
    next(20);
    EXPECT_EQ(c.app.CurrentQuestionNo, 20);
    EXPECT_EQ(p().Text2.text(), kChoiceStartPrompt);
    EXPECT_FALSE(c.app.Form38.shown());
}

TEST_F(Practice, TheCounterNeverOverflows) {
    open(0, 0);
    p().Label4.setCaption("无此章节");
    c.app.CurrentQuestionNo = 32766;
    next(3);
    EXPECT_EQ(c.app.CurrentQuestionNo, 32767);
}

TEST_F(Practice, TheReadOnlyMenuOnTheStem) {
    open(0, 0);
    c.play({rightClick("Form6", "Text2")});
    ASSERT_EQ(c.platform.menus.size(), 1u);
    EXPECT_EQ(c.platform.menus[0].items, Names{"内容不可更改"});
    c.play({type("Form6", "Text2", "改动")});
    EXPECT_EQ(p().Text2.text(), kChoiceStartPrompt);
}

// "返回" and the close box of every practice screen: all eight closed, the
// study-subject screen back with its choice.
TEST(BackToSubjects, FromEveryPracticeScreen) {
    const struct {
        const char* form;
        const char* button;
        int chapter, section;
        std::vector<std::string> switchTo;  // the types picked on the way there
        bool resetsCounter;
    } rows[] = {
        {"Form6", "Command5", 0, 0, {}, true},        {"Form43", "Command5", 4, 1, {}, true},
        {"Form45", "Command5", 7, 2, {}, true},       {"Form40", "Command5", 11, 0, {}, true},
        {"Form5", "Command3", 0, 0, {"填空题"}, false}, {"Form44", "Command3", 7, 2, {"填空题"}, true},
        {"Form7", "Command8", 1, 0, {"操作题"}, false}, {"Form8", "Command5", 6, 1, {"应用题"}, true},
    };
    for (const auto& r : rows)
        for (bool closeBoxInstead : {false, true}) {
            SCOPED_TRACE(std::string(r.form) + (closeBoxInstead ? " close box" : ""));
            Candidate c;
            c.enterSection(r.chapter, r.section);
            std::string from = c.visible().front();
            for (const std::string& type : r.switchTo) {
                c.play({pick(from, "Combo3", type)});
                from = c.visible().front();
            }
            ASSERT_EQ(from, r.form);
            c.app.CurrentQuestionNo = 5;
            c.play({closeBoxInstead ? closeBox(r.form) : click(r.form, r.button)});
            EXPECT_EQ(c.visible(), Names{"Form2"});
            EXPECT_EQ(c.loaded(), Names{"Form2"});
            EXPECT_EQ(c.app.CurrentQuestionNo, r.resetsCounter ? 0 : 5);
            EXPECT_EQ(c.app.Form2.List1.listIndex(), r.section);
        }
}

}  // namespace

namespace {

// The type switch: from a screen reached by the picks before the last, the last
// pick hands the section over to its target.
struct SwitchRow {
    const char* name;
    int chapter, section;
    std::vector<std::string> picks;
    const char* target;
    Names sets;    // the target's set list after the hand-over; empty: not checked
    Names loaded;  // every practice screen loaded after it, shown or hidden
    bool resetsCounter = true;
};

const SwitchRow kSwitches[] = {
    // The target is entered for the first time, or left once before.
    {"FillInToTablesScreen", 3, 6, {"填空题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form5"}},
    {"FillInToIndexesWithTwoSets", 3, 3, {"填空题", "选择题"}, "Form6", {"第一套", "第二套"}, {"Form5", "Form6"}},
    {"FillInToExpressions", 2, 1, {"填空题", "选择题"}, "Form6", {"共一套"}, {"Form5", "Form6"}},
    {"OperationToQueriesWithTwoSets", 4, 1, {"操作题", "选择题"}, "Form43", {"第一套", "第二套"}, {"Form43", "Form7"}},
    {"OperationToFillIn", 4, 1, {"操作题", "填空题"}, "Form5", {"共一套"}, {"Form43", "Form5", "Form7"}},
    {"ApplicationToProgramFiles", 6, 0, {"应用题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form8"}},
    {"ApplicationToModules", 6, 2, {"应用题", "选择题"}, "Form45", {"共一套"}, {"Form45", "Form8"}},
    {"ApplicationToProgrammingFillIn", 6, 2, {"应用题", "填空题"}, "Form44", {"共一套"}, {"Form44", "Form45", "Form8"}},
    {"ChoiceToOperation", 1, 0, {"操作题"}, "Form7", {}, {"Form6", "Form7"}},
    {"ChoiceToFillIn", 0, 1, {"填空题"}, "Form5", {"共一套"}, {"Form5", "Form6"}},
    {"PublicBasicsToFillIn", 11, 2, {"填空题"}, "Form5", {"共一套"}, {"Form40", "Form5"}},
    {"PublicBasicsBackFromFillIn", 11, 2, {"填空题", "选择题"}, "Form40", {"共一套"}, {"Form40", "Form5"}},
    {"ProgramFilesToProgrammingFillIn", 6, 0, {"填空题"}, "Form44", {"共一套"}, {"Form43", "Form44"}},
    {"FormsToApplication", 7, 2, {"应用题"}, "Form8", {}, {"Form45", "Form8"}},
    {"FormsToOperation", 7, 1, {"操作题"}, "Form7", {}, {"Form45", "Form7"}},
    {"TablesToFillIn", 4, 2, {"填空题"}, "Form5", {"共一套"}, {"Form43", "Form5"}},
    {"TablesToOperation", 5, 0, {"操作题"}, "Form7", {}, {"Form43", "Form7"}},
    {"ProgramFilesToApplication", 6, 0, {"应用题"}, "Form8", {}, {"Form43", "Form8"}},
    {"MenusToFillIn", 8, 1, {"填空题"}, "Form44", {"共一套"}, {"Form44", "Form45"}},
    {"MenusToApplication", 8, 2, {"应用题"}, "Form8", {}, {"Form45", "Form8"}},
    {"ApplicationReselected", 6, 1, {"填空题", "应用题", "应用题"}, "Form8", {}, {"Form44", "Form45", "Form8"}, false},

    // Every switch a candidate can make (not operation to application or back: see
    // kSwitchUnloads), from each practice screen to each type its sections offer,
    // after the section's other screens were visited: they stand loaded and hidden,
    // so an unload shows. A section loads only its own choice, fill-in and task
    // screens, so a switch met in sections of several choice screens comes once for
    // each where that matters, named by what it keeps ("Over"). Where Form6 is the
    // choice screen, neither Form5 nor Form7 can stand with both other screens
    // loaded: entering one unloads Form6 or the other.
    {"Form6ToForm6", 1, 0, {"填空题", "操作题", "选择题", "选择题"}, "Form6", {"共一套"}, {"Form5", "Form6", "Form7"}},
    {"Form6ToForm5", 2, 1, {"填空题", "操作题", "选择题", "填空题"}, "Form5", {"共一套"}, {"Form5", "Form6"}},
    {"Form6ToForm7", 3, 3, {"填空题", "操作题", "选择题", "操作题"}, "Form7", {}, {"Form6", "Form7"}},
    {"Form43ToForm43", 6, 0, {"填空题", "应用题", "选择题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form44", "Form8"}},
    {"Form43ToForm5", 3, 6, {"填空题", "操作题", "选择题", "填空题"}, "Form5", {"共一套"}, {"Form43", "Form5"}},
    {"Form43ToForm44", 6, 0, {"填空题", "应用题", "选择题", "填空题"}, "Form44", {"共一套"}, {"Form43", "Form44"}},
    {"Form43ToForm7", 5, 0, {"填空题", "操作题", "选择题", "操作题"}, "Form7", {}, {"Form43", "Form7"}},
    {"Form43ToForm8", 6, 0, {"填空题", "应用题", "选择题", "应用题"}, "Form8", {}, {"Form43", "Form44", "Form8"}},
    {"Form45ToForm45", 6, 1, {"填空题", "应用题", "选择题", "选择题"}, "Form45", {"共一套"}, {"Form44", "Form45", "Form8"}},
    {"Form45ToForm44", 8, 1, {"填空题", "应用题", "选择题", "填空题"}, "Form44", {"共一套"}, {"Form44", "Form45"}},
    {"Form45ToForm7", 7, 1, {"填空题", "操作题", "选择题", "操作题"}, "Form7", {}, {"Form44", "Form45", "Form7"}},
    {"Form45ToForm8", 7, 2, {"填空题", "应用题", "选择题", "应用题"}, "Form8", {}, {"Form44", "Form45", "Form8"}},
    {"Form40ToForm40", 11, 2, {"填空题", "选择题", "选择题"}, "Form40", {"共一套"}, {"Form40", "Form5"}},
    {"Form40ToForm5", 12, 0, {"填空题", "选择题", "填空题"}, "Form5", {"共一套"}, {"Form40", "Form5"}},
    {"Form5ToForm6", 1, 1, {"操作题", "填空题", "选择题"}, "Form6", {"共一套"}, {"Form5", "Form6"}},
    {"Form5ToForm43", 4, 3, {"操作题", "填空题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form5"}},
    {"Form5ToForm5OverForm43", 4, 2, {"操作题", "填空题", "填空题"}, "Form5", {"共一套"}, {"Form43", "Form5", "Form7"}},
    {"Form5ToForm5OverForm6", 0, 2, {"填空题", "填空题"}, "Form5", {"共一套"}, {"Form5", "Form6"}},
    {"Form5ToForm5OverForm40", 13, 1, {"填空题", "填空题"}, "Form5", {"共一套"}, {"Form40", "Form5"}},
    {"Form5ToForm7OverForm6", 2, 0, {"填空题", "操作题"}, "Form7", {}, {"Form5", "Form7"}},
    {"Form5ToForm7OverForm43", 5, 1, {"操作题", "填空题", "操作题"}, "Form7", {}, {"Form43", "Form5", "Form7"}},
    {"Form44ToForm43", 6, 0, {"应用题", "填空题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form44"}},
    {"Form44ToForm45", 6, 1, {"应用题", "填空题", "选择题"}, "Form45", {"共一套"}, {"Form44", "Form45"}},
    {"Form44ToForm44", 7, 3, {"应用题", "填空题", "填空题"}, "Form44", {"共一套"}, {"Form44", "Form45", "Form8"}},
    {"Form44ToForm7", 9, 0, {"操作题", "填空题", "操作题"}, "Form7", {}, {"Form44", "Form45", "Form7"}},
    {"Form44ToForm8", 8, 2, {"应用题", "填空题", "应用题"}, "Form8", {}, {"Form44", "Form45", "Form8"}},
    {"Form7ToForm6", 1, 2, {"填空题", "操作题", "选择题"}, "Form6", {"共一套"}, {"Form5", "Form6", "Form7"}},
    {"Form7ToForm43", 4, 3, {"填空题", "操作题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form5", "Form7"}},
    {"Form7ToForm45", 9, 1, {"填空题", "操作题", "选择题"}, "Form45", {"共一套"}, {"Form44", "Form45", "Form7"}},
    {"Form7ToForm5OverForm6", 3, 0, {"操作题", "填空题"}, "Form5", {"共一套"}, {"Form5", "Form7"}},
    {"Form7ToForm5OverForm43", 3, 7, {"填空题", "操作题", "填空题"}, "Form5", {"共一套"}, {"Form43", "Form5", "Form7"}},
    {"Form7ToForm44", 9, 2, {"填空题", "操作题", "填空题"}, "Form44", {"共一套"}, {"Form44", "Form45", "Form7"}},
    {"Form7ToForm7OverForm43", 5, 1, {"填空题", "操作题", "操作题"}, "Form7", {}, {"Form43", "Form5", "Form7"}},
    {"Form7ToForm7OverForm6", 2, 2, {"操作题", "操作题"}, "Form7", {}, {"Form6", "Form7"}},
    {"Form7ToForm7OverForm45", 9, 0, {"填空题", "操作题", "操作题"}, "Form7", {}, {"Form44", "Form45", "Form7"}},
    {"Form8ToForm43", 6, 0, {"填空题", "应用题", "选择题"}, "Form43", {"共一套"}, {"Form43", "Form44", "Form8"}},
    {"Form8ToForm45", 7, 4, {"填空题", "应用题", "选择题"}, "Form45", {"共一套"}, {"Form44", "Form45", "Form8"}},
    {"Form8ToForm44OverForm45", 6, 3, {"填空题", "应用题", "填空题"}, "Form44", {"共一套"}, {"Form44", "Form45", "Form8"}},
    {"Form8ToForm44OverForm43", 6, 0, {"填空题", "应用题", "填空题"}, "Form44", {"共一套"}, {"Form43", "Form44", "Form8"}},
    {"Form8ToForm8", 6, 0, {"填空题", "应用题", "应用题"}, "Form8", {}, {"Form43", "Form44", "Form8"}, false},
};

class Switches : public ::testing::TestWithParam<SwitchRow> {};

TEST_P(Switches, HandTheSectionToItsTarget) {
    const SwitchRow& r = GetParam();
    Candidate c;
    c.enterSection(r.chapter, r.section);
    const std::string chapter = c.app.Form2.Optton[r.chapter].caption();
    const std::string section = c.app.Form2.List1.text();
    std::string caller;
    for (const std::string& type : r.picks) {
        ASSERT_EQ(c.visible().size(), 1u) << "before " << type;
        caller = c.visible().front();
        c.app.CurrentQuestionNo = 7;
        c.play({pick(caller, "Combo3", type)});
    }
    EXPECT_EQ(c.visible(), Names{r.target});
    // The study-subject screen stays loaded under the practice screens.
    Names loaded = r.loaded;
    loaded.push_back("Form2");
    std::ranges::sort(loaded);
    EXPECT_EQ(c.loaded(), loaded);
    EXPECT_EQ(c.app.CurrentQuestionNo, r.resetsCounter ? 0 : 7);
    auto& target = static_cast<practice::PracticeScreen&>(c.app.form(r.target));
    EXPECT_EQ(target.chapterHeading().caption(), chapter);
    EXPECT_EQ(target.sectionHeading().caption(), section);
    EXPECT_EQ(target.typeCombo().text(), r.picks.back());
    if (!r.sets.empty()) {
        EXPECT_EQ(target.setList().items(), r.sets);
        EXPECT_EQ(target.setList().listIndex(), 0);
    }
    if (auto* choice = dynamic_cast<practice::ChoicePracticeFrame*>(&target)) {
        EXPECT_EQ(choice->Optbutton[0].caption(), "第一个答案");
        EXPECT_EQ(choice->Text1.text(), "");
    }
    if (auto* fill = dynamic_cast<practice::FillInPractice*>(&target)) {
        EXPECT_EQ(fill->Label2.caption(), "请单击“下一题”按钮开始做填空题");
        EXPECT_EQ(fill->Label2.alignment(), ui::Align::Center);
        // Only a hand-over from the public-basics screen puts the caret into the answer box.
        if (caller != r.target) {
            EXPECT_EQ(c.app.focused() == &fill->Text1, caller == "Form40");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TypeSwitch, Switches, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PracticeScreens, TheListHoldsTheEightInTheOrderReturnUnloadsThem) {
    Candidate c;
    Names all, launch;
    for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens) {
        all.push_back(c.app.practiceScreen(e.id).name());
        if (e.unloadedByLaunch) launch.push_back(all.back());
    }
    EXPECT_EQ(all, (Names{"Form7", "Form5", "Form6", "Form8", "Form40", "Form43", "Form44", "Form45"}));
    EXPECT_EQ(launch, (Names{"Form7", "Form5", "Form6", "Form8"}));

    // A practice window the list leaves out would stay loaded after "返回".
    Names windows;
    for (ui::Form* f : c.app.forms())
        if (dynamic_cast<practice::PracticeScreen*>(f)) windows.push_back(f->name());
    std::ranges::sort(windows);
    std::ranges::sort(all);
    EXPECT_EQ(all, windows);
}

// A practice screen that no row of the catalog routes to is never shown: every one is
// reached from some section of the study-subject screen, by "进入" and the type combo.
TEST(PracticeScreens, EveryOneIsReachedFromTheStudySubjectScreen) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command2")});
    auto shownScreen = [&]() -> practice::PracticeScreen* {
        for (ui::Form* f : c.app.visibleForms())
            if (auto* p = dynamic_cast<practice::PracticeScreen*>(f)) return p;
        return nullptr;
    };
    std::set<std::string> reached;
    for (int chapter = 0; chapter < c.app.Form2.Optton.size(); ++chapter) {
        c.play({click("Form2", "Optton", chapter)});
        for (int section = 0; section < c.app.Form2.List1.listCount(); ++section) {
            c.app.select(c.app.Form2.List1, section);
            c.play({click("Form2", "Command1")});
            practice::PracticeScreen* screen = shownScreen();
            ASSERT_NE(screen, nullptr) << chapter << "/" << section;
            const std::vector<std::string> types = screen->typeCombo().items();
            for (const std::string& type : types) {
                reached.insert(screen->name());
                c.app.select(screen->name(), screen->typeCombo().name(), type);
                screen = shownScreen();
                ASSERT_NE(screen, nullptr) << chapter << "/" << section << " " << type;
                reached.insert(screen->name());
            }
            c.play({closeBox(screen->name())});
            ASSERT_TRUE(c.app.Form2.shown());
        }
    }
    std::set<std::string> all;
    for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens) all.insert(c.app.practiceScreen(e.id).name());
    EXPECT_EQ(reached, all);
}

// Outside the cells marked irregular a switch unloads the first listed screen of
// each of the two types it neither leaves nor enters, and nothing on its own type.
TEST(TypeSwitch, TheUnloadTableKeepsItsRuleOutsideTheMarkedCells) {
    using practice::QuestionType;
    Candidate c;
    auto first = [&](QuestionType type) {
        for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens)
            if (c.app.practiceScreen(e.id).serves() == type) return e.id;
        throw std::logic_error("no screen of that type");
    };
    const QuestionType types[] = {QuestionType::Choice, QuestionType::FillIn, QuestionType::Operation,
                                  QuestionType::Application};
    for (QuestionType from : types)
        for (QuestionType to : types) {
            std::set<practice::PracticeScreenId> rule;
            if (from != to)
                for (QuestionType other : types)
                    if (other != from && other != to) rule.insert(first(other));
            const practice::SwitchUnloads& u = practice::switchUnloads(from, to);
            const std::set<practice::PracticeScreenId> cell(u.screens.begin(), u.screens.begin() + static_cast<long>(u.count));
            EXPECT_EQ(cell != rule, u.irregular) << static_cast<int>(from) << " to " << static_cast<int>(to);
        }
}

TEST(TypeSwitch, ReselectingTheOwnTypeOnlyStartsTheCounterAgain) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command2"), click("Form2", "Optton", 0),
            click("Form2", "Command1"), click("Form6", "cmd", 1), click("Form6", "cmd", 1), click("Form6", "Optbutton", 2)});
    std::string stem = c.app.Form6.Text2.text();
    c.play({pick("Form6", "Combo3", "选择题")});
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    EXPECT_EQ(c.app.Form6.Text2.text(), stem);
    EXPECT_TRUE(c.app.Form6.Optbutton[2].value());
    std::string judgement = c.app.Form6.Text1.text();
    c.play({click("Form6", "Optbutton", 1)});  // nothing on show to judge
    EXPECT_EQ(c.app.Form6.Text1.text(), judgement);
    c.play({click("Form6", "cmd", 1)});
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
}

// A hidden screen taken back: its set list is emptied and filled again, so
// selecting item 0 raises the list's Click even though it stood on 0 before.
// (Setting ListIndex to the index it already has raises no Click, nor does
// setting an option's Value to true when it is true already.)
TEST(TypeSwitch, AHiddenScreenTakenBackStartsItsSetAgain) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command2"), click("Form2", "Optton", 3)});
    c.play({pick("Form2", "List1", "索引"), click("Form2", "Command1"), click("Form6", "cmd", 1),
            click("Form6", "cmd", 1), click("Form6", "Optbutton", 0), pick("Form6", "Combo3", "填空题"),
            pick("Form5", "Combo3", "选择题")});
    auto& p = c.app.Form6;
    EXPECT_EQ(c.visible(), Names{"Form6"});
    EXPECT_EQ(p.Text2.text(), "请单击“下一题”按钮开始做第一套题");
    EXPECT_EQ(p.Text2.alignment(), ui::Align::Center);
    EXPECT_EQ(p.List1.listIndex(), 0);
    EXPECT_TRUE(p.Optbutton[0].value());  // the option chosen before stays chosen
    EXPECT_EQ(p.Combo3.listCount(), 3);   // not loaded again
    c.play({click("Form6", "cmd", 1)});
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
}

}  // namespace

// The operation-task and application-task screens as a candidate works them:
// the task lines, the hint window, the pictures of "原题", the application
// tasks with "提示" and "图示", and "返回".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/lookup.h"
#include "practice/banks/application_task_bank.h"
#include "practice/banks/operation_task_bank.h"
#include "shell/catalog.h"
#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// From the start window to the practice of one section, then the types picked on the way.
void enter(Candidate& c, int chapter, int section, const Names& picks) {
    c.enterSection(chapter, section);
    for (const std::string& type : picks) c.play({pick(c.visible().front(), "Combo3", type)});
}

// The windows on screen from back to front.
Names stacking(Candidate& c) {
    Names out;
    for (ui::Form* f : c.app.visibleForms()) out.push_back(f->name());
    return out;
}

struct Operation : ::testing::Test {
    void open(int chapter, int section) { enter(c, chapter, section, {"操作题"}); }
    practice::OperationPractice& p() { return c.app.Form7; }
    std::string hint() { return c.app.Form30.Label1.props().text; }
    Candidate c;
};

TEST_F(Operation, TheTaskLinesStandBetweenLoneLineFeeds) {
    open(1, 0);
    EXPECT_EQ(c.visible(), Names{"Form7"});
    EXPECT_EQ(p().Label3.caption(),
              "\n1.请启动Visual FoxPro6.0程序\n\n2.请利用菜单命令退出Visual FoxPro6.0\n\n"
              "3.请利用QUIT命令退出Visual FoxPro6.0\n\n\n\n");
    // Fewer lines leave their places empty; the nine line feeds stay.
    const struct {
        int chapter, section;
        std::size_t lines;
    } rows[] = {{7, 1, 1}, {1, 2, 2}, {2, 0, 5}};
    for (const auto& r : rows) {
        Candidate other;
        enter(other, r.chapter, r.section, {"操作题"});
        const std::string text = other.app.Form7.Label3.caption();
        SCOPED_TRACE(text);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
        EXPECT_EQ(text.find('\r'), std::string::npos);
        std::vector<std::string> parts;
        for (std::size_t from = 0, at;; from = at + 1) {
            at = text.find('\n', from);
            parts.push_back(text.substr(from, at == std::string::npos ? at : at - from));
            if (at == std::string::npos) break;
        }
        ASSERT_EQ(parts.size(), 10u);
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(parts[2 * k], "");
            EXPECT_EQ(parts[2 * k + 1].empty(), k >= r.lines);
        }
    }
}

TEST_F(Operation, TheSetListChoosesTheLinesShown) {
    open(2, 2);
    EXPECT_EQ(p().List1.items(), (Names{"第一套", "第二套"}));
    EXPECT_EQ(p().List1.listIndex(), 0);
    const std::string first = p().Label3.caption();
    c.play({pick("Form7", "List1", "第二套")});
    EXPECT_NE(p().Label3.caption(), first);
    EXPECT_NE(p().Label3.caption().find("\n1.将字符串“abcd”"), std::string::npos);
    c.play({pick("Form7", "List1", "第一套")});
    EXPECT_EQ(p().Label3.caption(), first);
    // Away and back: the first set again, the list not built twice.
    c.play({pick("Form7", "List1", "第二套"), pick("Form7", "Combo3", "填空题"), pick("Form5", "Combo3", "操作题")});
    EXPECT_EQ(p().List1.listIndex(), 0);
    EXPECT_EQ(p().Label3.caption(), first);
    EXPECT_EQ(p().List1.items(), (Names{"第一套", "第二套"}));
    // A key that matches no set empties the lines.
    p().Label4.setCaption("常用函数 ");
    c.play({pick("Form7", "List1", "第二套")});
    EXPECT_EQ(p().Label3.caption(), "");
}

// Every section that offers "操作题" lists its sets, and every set listed has its lines.
TEST(OperationSets, EverySectionThatOffersThemListsSetsWithLines) {
    const std::map<std::pair<int, int>, int> many = {{{2, 2}, 2}, {{3, 2}, 2}, {{4, 1}, 3}, {{9, 1}, 2}, {{9, 2}, 2}};
    int sets = 0;
    for (int i = 0; i < 15; ++i) {
        const auto& sections = shell::kChapterCatalog[static_cast<std::size_t>(i)].sections;
        for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
            if (sections[static_cast<std::size_t>(k)].extra != shell::ExtraType::Operation) continue;
            SCOPED_TRACE(std::string(sections[static_cast<std::size_t>(k)].name));
            Candidate c;
            enter(c, i, k, {"操作题"});
            auto& p = c.app.Form7;
            auto it = many.find({i, k});
            const int n = it == many.end() ? 1 : it->second;
            ASSERT_EQ(p.List1.listCount(), n);
            for (int s = 0; s < n; ++s) {
                c.play({pick("Form7", "List1", p.List1.list(s))});
                EXPECT_FALSE(p.Label3.caption().empty()) << s;
                ++sets;
            }
        }
    }
    EXPECT_EQ(sets, 30);
}

TEST_F(Operation, OneHintWindowShowsTheHintOfTheLastQuestionMark) {
    open(2, 0);
    EXPECT_FALSE(c.app.Form30.loaded());
    c.play({click("Form7", "Command1", 2)});
    EXPECT_EQ(c.visible(), (Names{"Form30", "Form7"}));
    EXPECT_EQ(hint(), "在命令窗口输入命令：\r\nSTORE 8.88 TO X1,X2");
    c.play({click("Form7", "Command1", 0)});
    EXPECT_EQ(hint(), "在命令窗口键入命令：\r\nKS=\"计算机等级考试\"");
    EXPECT_EQ(c.platform.raised, Names{"Form30"});  // shown again, not a second window
    // The window keeps its text when the set changes, and closes only by its close box.
    c.play({closeBox("Form30"), click("Form7", "Command1", 4)});
    EXPECT_EQ(hint(), "在命令窗口输入命令：\r\nRELEASE X1,X2");
    c.play({click("Form7", "Command8")});
    EXPECT_EQ(c.visible(), (Names{"Form2", "Form30"}));
    EXPECT_EQ(hint(), "在命令窗口输入命令：\r\nRELEASE X1,X2");
}

// Each "?" writes the entry of its own position, whether the click comes from the
// candidate or from code; positions without a line write their blank entries.
TEST_F(Operation, EachQuestionMarkWritesItsOwnPosition) {
    open(9, 0);  // two lines, an empty entry at position 3
    for (int k = 0; k < 5; ++k) {
        c.play({click("Form7", "Command1", k)});
        EXPECT_EQ(hint(), practice::kPracticeOperationBank[25].hints[static_cast<std::size_t>(k)]) << k;
        c.app.Form30.Label1.setCaption("before");
        c.app.dispatch([&] { p().Command1[k].raiseClick(); });
        EXPECT_EQ(hint(), practice::kPracticeOperationBank[25].hints[static_cast<std::size_t>(k)]) << k;
    }
    EXPECT_EQ(hint(), " ");
    c.play({click("Form7", "Command1", 2)});
    EXPECT_EQ(hint(), "");
}

TEST_F(Operation, TheHintFollowsTheSetChosen) {
    open(4, 1);
    c.play({click("Form7", "Command1", 0)});
    const std::string first = hint();
    c.play({pick("Form7", "List1", "第二套"), click("Form7", "Command1", 0)});
    EXPECT_EQ(hint(), practice::kPracticeOperationBank[18].hints[0]);
    EXPECT_NE(hint(), first);
}

TEST_F(Operation, AKeyWithoutHintsShowsTheWindowAsItWas) {
    open(1, 0);
    p().Label5.setCaption("Visual FoxPro系统初步 ");
    c.play({click("Form7", "Command1", 0)});
    EXPECT_TRUE(c.app.Form30.shown());
    EXPECT_EQ(hint(), "Label1");
}

TEST_F(Operation, OriginalPicturesOpenInTheirOrderOnce) {
    open(4, 1);
    c.play({click("Form7", "Command2")});
    EXPECT_EQ(stacking(c), (Names{"Form7", "Form52", "Form53", "Form54", "Form55"}));
    EXPECT_EQ(c.app.Form55.props().caption, "第二张");
    for (const char* f : {"Form52", "Form53", "Form54", "Form55"}) {
        EXPECT_EQ(c.app.form(f).props().left, 36) << f;
        EXPECT_EQ(c.app.form(f).props().top, 55) << f;
    }
    c.play({click("Form7", "Command2")});
    EXPECT_EQ(c.platform.raised, (Names{"Form52", "Form53", "Form54", "Form55"}));
    EXPECT_EQ(c.visible().size(), 5u);
    // The other sets of the section have no pictures; the windows stay through "返回".
    c.play({closeBox("Form53"), pick("Form7", "List1", "第二套"), click("Form7", "Command2")});
    EXPECT_FALSE(c.app.Form53.loaded());
    c.play({click("Form7", "Command8")});
    EXPECT_EQ(c.visible(), (Names{"Form2", "Form52", "Form54", "Form55"}));
}

TEST_F(Operation, TheTableTaskOpensItsTwoPictures) {
    open(3, 1);
    c.play({click("Form7", "Command2")});
    EXPECT_EQ(stacking(c), (Names{"Form7", "Form56", "Form57"}));
    EXPECT_EQ(c.app.Form56.props().caption, "");
    Candidate other;
    enter(other, 3, 2, {"操作题"});
    other.play({click("Form7", "Command2")});
    EXPECT_EQ(other.visible(), Names{"Form7"});
}

// A switch into a screen whose set list stays empty selects nothing and goes on.
TEST(TaskSwitch, AnEmptySetListSelectsNothing) {
    Candidate c;
    enter(c, 1, 0, {});
    c.app.Form2.Optton[0].setValue(true);  // a chapter without operation tasks, behind the screen's back
    c.play({pick("Form6", "Combo3", "操作题")});
    EXPECT_EQ(c.visible(), Names{"Form7"});
    EXPECT_EQ(c.app.Form7.List1.listCount(), 0);
    EXPECT_EQ(c.app.Form7.List1.listIndex(), -1);
    EXPECT_EQ(c.app.Form7.Label3.caption(), "");
    Candidate d;
    enter(d, 7, 2, {});
    d.app.Form2.Optton[0].setValue(true);
    d.play({pick("Form45", "Combo3", "应用题")});
    EXPECT_EQ(d.visible(), Names{"Form8"});
    EXPECT_EQ(d.app.Form8.List1.listCount(), 0);
    EXPECT_EQ(d.app.Form8.Text1.text(), "Text1");
}

struct Application : ::testing::Test {
    void open(int chapter, int section) { enter(c, chapter, section, {"应用题"}); }
    practice::ApplicationPractice& p() { return c.app.Form8; }
    const content::TaskRecord& task(std::size_t row) { return practice::kApplicationTaskBank[row - 1]; }
    Candidate c;
};

// The set list of every section as the screen's load builds it, and the task of each set.
TEST(ApplicationSets, EverySectionListsItsSetsAndEachSetItsTask) {
    const std::map<std::pair<int, int>, int> sets = {{{6, 0}, 2}, {{6, 1}, 7}, {{6, 2}, 2}, {{6, 3}, 1}, {{7, 2}, 1},
                                                     {{7, 3}, 1}, {{7, 4}, 3}, {{8, 1}, 2}, {{8, 2}, 1}};
    const Names names = {"第一套", "第二套", "第三套", "第四套", "第五套", "第六套", "第七套"};
    Candidate c;
    enter(c, 0, 0, {});
    int tasks = 0;
    for (int i = 0; i < 15; ++i) {
        const auto& sections = shell::kChapterCatalog[static_cast<std::size_t>(i)].sections;
        for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
            const shell::Section& s = sections[static_cast<std::size_t>(k)];
            SCOPED_TRACE(std::string(s.name));
            c.app.Form2.Optton[i].setValue(true);
            c.app.Form2.List1.setListIndex(k);
            c.app.Form8.Load();
            auto it = sets.find({i, k});
            const int n = it == sets.end() ? 0 : it->second;
            EXPECT_EQ(c.app.Form8.List1.items(), Names(names.begin(), names.begin() + n));
            EXPECT_EQ(s.extra == shell::ExtraType::Application, n > 0);
            c.app.Form8.Label3.setCaption(std::string(shell::kChapterCatalog[static_cast<std::size_t>(i)].caption));
            c.app.Form8.Label4.setCaption(std::string(s.name));
            for (int set = 0; set < n; ++set) {
                c.app.Form8.List1.setListIndex(set);
                EXPECT_EQ(c.app.Form8.Text1.text(),
                          content::find<content::TaskRecord>(practice::kApplicationTaskBank, c.app.Form8.Label3.caption(),
                                                             std::string(s.name), set)
                              ->task);
                ++tasks;
            }
            c.app.Form8.Unload();
        }
    }
    EXPECT_EQ(tasks, 20);
}

TEST_F(Application, EnteringShowsTheFirstSetAndAnyOtherOnChoice) {
    open(6, 1);
    EXPECT_EQ(c.visible(), Names{"Form8"});
    EXPECT_EQ(p().List1.listCount(), 7);
    EXPECT_EQ(p().Text1.text(), task(3).task);
    c.play({pick("Form8", "List1", "第七套")});
    EXPECT_EQ(p().Text1.text(), task(9).task);
    // Another type and back: the first set again.
    c.play({pick("Form8", "Combo3", "选择题"), pick("Form45", "Combo3", "应用题")});
    EXPECT_EQ(p().List1.listIndex(), 0);
    EXPECT_EQ(p().Text1.text(), task(3).task);
    // Locked: typing changes nothing.
    c.play({type("Form8", "Text1", "改动")});
    EXPECT_EQ(p().Text1.text(), task(3).task);
}

TEST_F(Application, HintShowsTheWindowFirstThenWritesTheReference) {
    open(6, 1);
    p().Label4.setCaption("程序调试");  // a key under the wrong set: nothing matches
    p().List1.setListIndex(6);
    c.play({click("Form8", "Command1")});
    EXPECT_TRUE(c.app.Form51.shown());
    EXPECT_EQ(c.app.Form51.Text1.text(), "Text1");
    p().Label4.setCaption("程序的基本结构");
    c.play({click("Form8", "Command1"), click("Form8", "Command1")});
    EXPECT_EQ(c.app.Form51.Text1.text(), task(9).answer);  // rebuilt, not appended
    c.play({pick("Form8", "List1", "第一套")});
    EXPECT_EQ(c.app.Form51.Text1.text(), task(9).answer);  // only "提示" writes it
    c.play({closeBox("Form51"), click("Form8", "Command1")});
    EXPECT_EQ(c.app.Form51.Text1.text(), task(3).answer);
    // The same section title under the public-basics chapter finds nothing.
    p().Label3.setCaption("软件工程基础");
    p().Label4.setCaption("程序调试");
    p().List1.setListIndex(0);
    c.play({click("Form8", "Command1")});
    EXPECT_EQ(c.app.Form51.Text1.text(), task(3).answer);
}

// "图示" opens the sample sheet of the five tasks that have one, once each.
TEST(SampleSheets, OpenForTheirFiveTasksOnly) {
    const struct {
        int chapter, section;
        const char* set;
        const char* sheet;  // null: nothing opens
    } rows[] = {
        {7, 4, "第一套", "Form31"}, {7, 4, "第二套", "Form32"}, {7, 4, "第三套", "Form33"}, {8, 1, "第二套", "Form34"},
        {8, 2, "第一套", "Form35"}, {8, 1, "第一套", nullptr},  {6, 0, "第一套", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.set) + " " + (r.sheet ? r.sheet : "none"));
        Candidate c;
        enter(c, r.chapter, r.section, {"应用题"});
        c.play({pick("Form8", "List1", r.set), click("Form8", "Command3"), click("Form8", "Command3")});
        Names shown = {"Form8"};
        if (r.sheet) shown.insert(shown.begin(), r.sheet);
        EXPECT_EQ(c.visible(), shown);
        if (!r.sheet) continue;
        EXPECT_EQ(c.platform.raised, Names{r.sheet});
        const ui::FormProps& look = c.app.form(r.sheet).props();
        EXPECT_EQ(look.caption, "样张");
        EXPECT_EQ(look.border, ui::Border::FixedDialog);
        EXPECT_FALSE(look.showInTaskbar);
    }
}

// "返回" unloads the practice screens that are loaded, in its fixed order, and
// leaves the pop-up windows open.
TEST(BackToSubjects, UnloadsInItsOrderAndLeavesThePopUps) {
    const struct {
        const char* name;
        int chapter, section;
        Names picks;
        const char* from;
        const char* button;
        Names unloads;
    } rows[] = {
        {"ApplicationAfterFillIn", 7, 4, {"填空题", "应用题"}, "Form8", "Command5", {"Form8", "Form44", "Form45"}},
        {"OperationAfterFillIn", 3, 3, {"填空题", "操作题"}, "Form7", "Command8", {"Form7", "Form5"}},
        {"OperationFromQueries", 4, 1, {"操作题"}, "Form7", "Command8", {"Form7", "Form43"}},
        {"ApplicationFromProgramFiles", 6, 0, {"应用题"}, "Form8", "Command5", {"Form8", "Form43"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Candidate c;
        enter(c, r.chapter, r.section, r.picks);
        ASSERT_EQ(c.visible(), Names{r.from});
        if (std::string(r.from) == "Form8") c.play({click("Form8", "Command1")});
        else c.play({click("Form7", "Command1", 0)});
        c.app.CurrentQuestionNo = 3;
        c.platform.unloads.clear();
        c.play({click(r.from, r.button)});
        EXPECT_EQ(c.platform.unloads, r.unloads);
        EXPECT_EQ(c.app.CurrentQuestionNo, std::string(r.from) == "Form8" ? 0 : 3);
        Names shown = {"Form2", std::string(r.from) == "Form8" ? "Form51" : "Form30"};
        EXPECT_EQ(c.visible(), shown);
    }
}

}  // namespace

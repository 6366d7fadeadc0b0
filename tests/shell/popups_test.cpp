// The shared pop-up windows and the read-only text menu.
#include <gtest/gtest.h>

#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

TEST(AnalysisWindow, IsMadeTopmostWhenFirstTouchedAndAgainAfterItsCloseBox) {
    Candidate c;
    c.app.Form9.Hide();  // the first touch loads it, hidden
    EXPECT_EQ(c.platform.topmost, Names{"Form9"});
    EXPECT_FALSE(c.app.Form9.shown());
    c.app.Form9.Text1.setText("答案：B");
    c.app.Form9.Show();
    EXPECT_TRUE(c.app.Form9.props().topmost);
    c.app.Form9.Hide();
    c.app.Form9.Show();
    EXPECT_EQ(c.app.Form9.Text1.text(), "答案：B");  // kept until the next write
    c.play({closeBox("Form9")});
    EXPECT_FALSE(c.app.Form9.loaded());
    c.app.Form9.Text1.setText("new");
    c.app.Form9.Show();
    EXPECT_EQ(c.platform.topmost, (Names{"Form9", "Form9"}));
}

struct MenuCase {
    const char* form;
    const char* box;
    const char* item;
};

class ReadOnlyMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ReadOnlyMenus, RightButtonShowsTheOneItemMenuOtherButtonsNothing) {
    const MenuCase& m = GetParam();
    Candidate c;
    ui::Form& f = c.app.form(m.form);
    f.Show();
    ui::Control& box = *f.find(m.box);
    c.app.mouseDown(box, ui::MouseButton::Left);
    c.app.mouseDown(box, ui::MouseButton::Middle);
    EXPECT_TRUE(c.platform.menus.empty());
    c.platform.menuChoices = {0};  // choosing the item does nothing
    std::string before = box.props().text;
    c.play({rightClick(m.form, m.box)});
    ASSERT_EQ(c.platform.menus.size(), 1u);
    EXPECT_EQ(c.platform.menus[0].menu, "popmenu");
    EXPECT_EQ(c.platform.menus[0].items, Names{m.item});
    EXPECT_TRUE(box.props().enabled);
    EXPECT_EQ(box.props().text, before);
}

INSTANTIATE_TEST_SUITE_P(Popups, ReadOnlyMenus,
                         ::testing::Values(MenuCase{"Form9", "Text1", "内容不可更改"},
                                           MenuCase{"Form51", "Text1", "内容不可改动"},
                                           MenuCase{"Form6", "Text2", "内容不可更改"},
                                           MenuCase{"Form8", "Text1", "内容不可见"}),
                         [](const auto& info) { return std::string(info.param.form); });

TEST(PracticePrompt, CloseUnloadsSoTheNextPromptShowsItsOwnText) {
    Candidate c;
    auto& p = c.app.Form38;
    p.Label1.setCaption("第一条");
    p.Show();
    c.play({click("Form38", "Command1")});
    EXPECT_FALSE(p.loaded());
    p.Label1.setCaption("第二条");
    p.Show();
    EXPECT_EQ(p.Label1.caption(), "第二条");
    EXPECT_FALSE(p.props().showInTaskbar);
}

TEST(PracticePrompt, DesignTextBeginsWithAnIdeographicSpace) {
    Candidate c;
    EXPECT_EQ(c.app.Form38.Label1.caption().rfind("　本套题已做完！", 0), 0u);
}

TEST(UnusedWindows, CloseThemselvesFromTheirButton) {
    for (const char* name : {"Form39", "Form58"}) {
        Candidate c;
        c.app.form(name).Show();
        c.play({click(name, "Command1")});
        EXPECT_FALSE(c.app.form(name).loaded()) << name;
        EXPECT_EQ(c.visible(), Names{"Form1"});
    }
}

}  // namespace

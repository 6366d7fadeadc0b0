// The start window, main menu, exit window and study-subject screen, driven as a
// candidate would: which windows are on screen and loaded after each road.
#include <gtest/gtest.h>

#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

struct Road {
    const char* name;
    std::vector<Act> acts;
    Names visible;
    Names loaded;
    bool ended = false;
};

const Act enter = click("Form1", "Image1");

class Roads : public ::testing::TestWithParam<Road> {};

TEST_P(Roads, EndOnTheExpectedScreens) {
    const Road& road = GetParam();
    Candidate c;
    c.play(road.acts);
    EXPECT_EQ(c.app.ended(), road.ended);
    EXPECT_EQ(c.visible(), road.visible);
    EXPECT_EQ(c.loaded(), road.loaded);
}

INSTANTIATE_TEST_SUITE_P(
    Shell, Roads,
    ::testing::Values(
        Road{"StartShowsOnlyTheStartWindow", {}, {"Form1"}, {"Form1"}},
        Road{"EnterPictureLeavesOnlyTheMainMenu", {enter}, {"Form59"}, {"Form59"}},
        Road{"QuitPictureKeepsTheStartWindowLoaded", {click("Form1", "Image4")}, {"Form20"}, {"Form1", "Form20"}},
        Road{"ExitQuitPictureEndsTheProgram", {click("Form1", "Image4"), click("Form20", "Image4")}, {}, {}, true},
        Road{"ExitCloseBoxEndsTheProgram", {click("Form1", "Image4"), closeBox("Form20")}, {}, {}, true},
        Road{"SyllabusOpensBesideTheMainMenu", {enter, click("Form59", "Command1")}, {"Form46", "Form59"},
             {"Form46", "Form59"}},
        Road{"SyllabusTwiceIsOneWindow", {enter, click("Form59", "Command1"), click("Form59", "Command1")},
             {"Form46", "Form59"}, {"Form46", "Form59"}},
        Road{"SynchronizedTraining", {enter, click("Form59", "Command2")}, {"Form2"}, {"Form2"}},
        Road{"ChapterQuiz", {enter, click("Form59", "Command3")}, {"Form4"}, {"Form4"}},
        Road{"MockExamination", {enter, click("Form59", "Command4")}, {"Form47"}, {"Form47"}},
        Road{"MainMenuQuitReturnsToTheStartWindow", {enter, click("Form59", "Command7")}, {"Form1"}, {"Form1"}},
        Road{"StartAgainOpensAFreshMainMenu", {enter, click("Form59", "Command7"), enter}, {"Form59"}, {"Form59"}},
        Road{"SyllabusOutlivesTheMainMenu", {enter, click("Form59", "Command1"), closeBox("Form59")}, {"Form46"},
             {"Form46"}},
        Road{"ClosingTheLastWindowEnds",
             {enter, click("Form59", "Command1"), closeBox("Form59"), closeBox("Form46")}, {}, {}, true},
        Road{"MainMenuCloseBoxEnds", {enter, closeBox("Form59")}, {}, {}, true},
        Road{"SubjectsBackToTheMainMenu", {enter, click("Form59", "Command2"), click("Form2", "Command3")},
             {"Form59"}, {"Form59"}},
        Road{"SubjectsCloseBoxEnds", {enter, click("Form59", "Command2"), closeBox("Form2")}, {}, {}, true},
        Road{"QuizBackToTheMainMenu", {enter, click("Form59", "Command3"), click("Form4", "Command2")}, {"Form59"},
             {"Form59"}},
        Road{"PracticeKeepsTheSubjectsHidden",
             {enter, click("Form59", "Command2"), click("Form2", "Command1")}, {"Form40"}, {"Form2", "Form40"}},
        Road{"PracticeBackShowsTheSubjects",
             {enter, click("Form59", "Command2"), click("Form2", "Command1"), click("Form40", "Command5")},
             {"Form2"}, {"Form2"}},
        // The close box of a practice screen does what its "返回" does.
        Road{"PracticeCloseBoxGoesBackToTheSubjects",
             {enter, click("Form59", "Command2"), click("Form2", "Command1"), closeBox("Form40")}, {"Form2"},
             {"Form2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Links, EachLabelOpensItsAddressAsTheShellExpects) {
    Candidate c;
    c.play({click("Form1", "Label2"), click("Form1", "Label3"), enter, click("Form59", "Label2"),
            click("Form59", "Label5")});
    const auto& o = c.platform.opened;
    ASSERT_EQ(o.size(), 4u);
    for (const auto& r : o) EXPECT_EQ(r.verb, "open");
    EXPECT_EQ(o[0].file, "http://www.example.com/");
    EXPECT_EQ(o[0].owner, "");
    EXPECT_EQ(o[0].showCommand, 3);
    EXPECT_EQ(o[1].file, "mailto:wolan@example.com");
    EXPECT_EQ(o[1].owner, "Form1");
    EXPECT_EQ(o[1].showCommand, 0);
    EXPECT_EQ(o[2].file, o[0].file);
    EXPECT_EQ(o[2].showCommand, 3);
    // The main menu's mail label shows the contact address but writes to another mailbox.
    EXPECT_EQ(c.app.Form59.Label5.caption(), "联系邮箱：wolan@example.com");
    EXPECT_EQ(o[3].file, "mailto:service@example.com");
    EXPECT_EQ(o[3].owner, "Form59");
    EXPECT_EQ(o[3].showCommand, 0);
    EXPECT_EQ(c.app.Form1.Label3.caption(), "联系邮箱：wolan@example.com");
}

TEST(Links, ExitWindowAdvertsOpenAScriptedBrowser) {
    Candidate c;
    c.play({click("Form1", "Image4"), click("Form20", "Image1"), click("Form20", "Label1")});
    ASSERT_EQ(c.platform.browsers.size(), 2u);
    EXPECT_EQ(c.platform.browsers[0].progId, "internetexplorer.Application");
    EXPECT_TRUE(c.platform.browsers[0].visible);
    EXPECT_EQ(c.platform.browsers[0].navigated, Names{"http://pictures.example.org/"});
    EXPECT_EQ(c.platform.browsers[1].navigated, Names{"http://shop.example.org/"});
    EXPECT_EQ(c.visible(), Names{"Form20"});
}

TEST(Links, WithoutAScriptedBrowserTheDesktopOpensTheAdvert) {
    Candidate c;
    c.platform.browsersAvailable = false;
    c.play({click("Form1", "Image4"), click("Form20", "Label1")});
    ASSERT_EQ(c.platform.opened.size(), 1u);
    EXPECT_EQ(c.platform.opened[0].file, "http://shop.example.org/");
}

TEST(Shell, WindowsShowTheirCaptionsAndButtons) {
    Candidate c;
    EXPECT_EQ(c.app.Form1.caption(), "duvuduzer_Visual FoxPro数据库程序设计（二级）");
    c.play({enter});
    auto& m = c.app.Form59;
    EXPECT_EQ(m.caption(), "duvuduzer_二级Visual FoxPro");
    Names captions;
    for (ui::Control* b : {static_cast<ui::Control*>(&m.Command1), static_cast<ui::Control*>(&m.Command2),
                           static_cast<ui::Control*>(&m.Command3), static_cast<ui::Control*>(&m.Command4),
                           static_cast<ui::Control*>(&m.Command7)})
        captions.push_back(b->caption());
    EXPECT_EQ(captions, (Names{"考试大纲", "同步训练", "测验评析", "模拟考试", "退出"}));
    EXPECT_EQ(m.Label1.caption(), "更多模拟考试软件请登陆沃岚软件网站下载......");
    EXPECT_EQ(m.Command1.backColor(), 0x00C0FFFFu);
    EXPECT_EQ(m.Command7.backColor(), 0x000080FFu);
}

TEST(Shell, QuizScreenOpensOnTheFirstVisualFoxProChapter) {
    Candidate c;
    c.play({enter, click("Form59", "Command3")});
    auto& q = c.app.Form4;
    EXPECT_EQ(q.Combo1.text(), "Visual FoxPro基础");
    ASSERT_EQ(q.Combo1.listCount(), 15);
    EXPECT_EQ(q.Combo1.items().front(), "数据结构与算法");
    EXPECT_EQ(q.Combo1.items()[10], "程序设计");
    EXPECT_EQ(q.Combo1.items().back(), "开发应用程序");
}

}  // namespace

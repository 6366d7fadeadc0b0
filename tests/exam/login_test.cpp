// The exam-mode login: tickets, the set draw and the screens' exits.
#include <gtest/gtest.h>

#include "exam/exam_login.h"
#include "exam/exam_support.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

const std::vector<Act> toLogin = {click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Option1", 1),
                                  click("Form47", "Command4"), click("Form12", "Image3")};

struct TicketCase {
    const char* name;
    std::string ticket;
    std::string prompt;  // empty: the right ticket's confirmation
};

class Tickets : public ::testing::TestWithParam<TicketCase> {};

TEST_P(Tickets, AreComparedExactly) {
    const TicketCase& tc = GetParam();
    Candidate c;
    c.play(toLogin);
    c.platform.answers = {ui::mb::No};  // stay on the login
    c.play({type("Form13", "Text1", tc.ticket), click("Form13", "Image2")});
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    const auto& box = c.platform.boxes[0];
    EXPECT_EQ(box.prompt, tc.prompt);
    EXPECT_EQ(box.title, "duvuduzer");
    EXPECT_EQ(box.buttons, ui::mb::YesNo);
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_EQ(c.visible(), Names{"Form13"});
    EXPECT_EQ(c.app.focused(), &c.app.Form13.Text1);
}

INSTANTIATE_TEST_SUITE_P(
    Login, Tickets,
    ::testing::Values(TicketCase{"LeadingBlank", " 385526647735", "准考证号： 385526647735不存在，退出登录系统吗？"},
                      TicketCase{"TrailingBlank", "385526647735 ", "准考证号：385526647735 不存在，退出登录系统吗？"},
                      TicketCase{"OnlyBlanks", "   ", "准考证号：   不存在，退出登录系统吗？"},
                      TicketCase{"FullWidthDigit", "３85526647735", "准考证号：３85526647735不存在，退出登录系统吗？"},
                      TicketCase{"Short", "38552664773", "准考证号：38552664773不存在，退出登录系统吗？"},
                      // Only the typed part may run right to left: it is isolated from the program's words.
                      TicketCase{"RightToLeftOverride", "\u202e123", "准考证号：\u2068\u202e123\u2069不存在，退出登录系统吗？"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Login, EmptyTicketAsksAgain) {
    Candidate c;
    c.play(toLogin);
    c.play({click("Form13", "Image2")});
    const auto& box = c.platform.boxes.back();
    EXPECT_EQ(box.prompt, "准考证号不能为空，请重新登录！");
    EXPECT_EQ(box.buttons, ui::mb::OKCancel);
    EXPECT_EQ(box.icon, ui::mb::Question);
    EXPECT_EQ(c.app.focused(), &c.app.Form13.Text1);
}

TEST(Login, YesToAnUnknownTicketLeavesForTheModeChoice) {
    Candidate c;
    c.play(toLogin);
    c.platform.answers = {ui::mb::Yes};
    c.play({type("Form13", "Text1", "123"), click("Form13", "Image2")});
    EXPECT_EQ(c.visible(), Names{"Form47"});
    EXPECT_FALSE(c.app.Form13.loaded());
    EXPECT_TRUE(c.app.Form47.Option1[1].value());  // exam mode still chosen
}

TEST(Login, NoToTheConfirmationKeepsTheTypedTicketForLater) {
    Candidate c;
    c.play(toLogin);
    c.platform.answers = {ui::mb::No};
    c.play({type("Form13", "Text1", kTicket), click("Form13", "Image2")});
    EXPECT_EQ(c.visible(), Names{"Form13"});
    EXPECT_TRUE(c.app.Form14.loaded());
    c.play({click("Form13", "Image3")});
    EXPECT_EQ(c.visible(), Names{"Form12"});
    c.play({click("Form12", "Image3")});
    EXPECT_EQ(c.app.Form13.Text1.text(), kTicket);
}

TEST(Login, ReenteringTheTicketShowsTheConfirmationAgainWithItsButtons) {
    Candidate c;
    c.play(toLogin);
    c.play({type("Form13", "Text1", kTicket), click("Form13", "Image2"), click("Form14", "Image3")});
    EXPECT_EQ(c.visible(), Names{"Form13"});
    c.play({click("Form13", "Image2")});
    EXPECT_EQ(c.visible(), Names{"Form14"});
    EXPECT_TRUE(c.app.Form14.Image2.visible());
}

TEST(Login, StartScreenBackgroundLeavesLikeItsExitButton) {
    for (const char* control : {"Image1", "Image2"}) {
        Candidate c;
        c.play({click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Option1", 1),
                click("Form47", "Command4"), click("Form12", control)});
        EXPECT_EQ(c.visible(), Names{"Form47"}) << control;
        EXPECT_FALSE(c.app.Form12.loaded());
    }
}

TEST(Draw, IsAlwaysAWholeSetFromOneToThirtySix) {
    const std::pair<double, int> cases[] = {{0.0, 1}, {0.02777, 1}, {0.02778, 2}, {0.5, 19}, {0.99999999999, 36},
                                            {1.0, 36}, {-0.1, 1}};
    for (auto [r, set] : cases) EXPECT_EQ(exam::drawnSet(r), set) << r;
}

TEST(Draw, WritesTheDrawnNameIntoTheHiddenSetChooser) {
    Candidate c;
    c.platform.randoms = {0.47};  // floor(16.92) + 1
    c.play(examMode());
    EXPECT_EQ(c.app.Form10.Combo1.text(), "全真模拟试题（第17套）");
    EXPECT_FALSE(c.app.Form10.shown());
    // Leaving the examination and choosing training later shows the drawn set.
    c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"), click("Form25", "Command1"),
            click("Form48", "Command2"), click("Form12", "Image2"), click("Form47", "Option1", 0),
            click("Form47", "Command4")});
    EXPECT_EQ(c.visible(), Names{"Form10"});
    EXPECT_EQ(c.app.Form10.Combo1.text(), "全真模拟试题（第17套）");
}

}  // namespace

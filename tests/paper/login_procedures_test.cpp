// The login screen's procedures that no control invokes, called as procedures.
#include <gtest/gtest.h>

#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// A candidate on the exam-mode login page.
struct AtLogin {
    AtLogin() {
        c.play({click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Option1", 1),
                click("Form47", "Command4"), click("Form12", "Image3")});
    }
    // Runs a procedure as a handler would, so the end-of-program rule applies after it.
    template <class F>
    void call(F&& f) {
        c.app.dispatch(std::forward<F>(f));
    }
    exam::TicketLogin& login() { return c.app.Form13; }
    Candidate c;
};

struct LoginProcedures : ::testing::Test, AtLogin {};

TEST_F(LoginProcedures, CheckTicketNumberIsTheLoginPicturesCheck) {
    c.play({type("Form13", "Text1", "385526647735")});
    c.platform.answers = {ui::mb::No};
    call([&] { login().CheckTicketNumber(); });
    EXPECT_EQ(c.platform.boxes.back().prompt,
              "您输入的准考证号是：385526647735\n您的姓名是：模拟者\n您的身份证号是：******************\n请问是否正确？");
    EXPECT_TRUE(c.app.Form14.loaded());
    EXPECT_FALSE(c.app.Form14.shown());
    EXPECT_EQ(c.app.Form14.Label4.caption(), "******************");
    EXPECT_EQ(c.app.focused(), &login().Text1);
    c.platform.answers = {ui::mb::Yes};
    call([&] { login().CheckTicketNumber(); });
    EXPECT_EQ(c.visible(), Names{"Form14"});
    EXPECT_TRUE(login().loaded());

    AtLogin other;
    other.c.play({type("Form13", "Text1", "385526647735 ")});
    other.call([&] { other.login().CheckTicketNumber(); });
    const auto& box = other.c.platform.boxes.back();
    EXPECT_EQ(box.prompt, "准考证号：385526647735 不存在，退出登录系统吗？");
    EXPECT_EQ(box.defaultButton, 2);
}

TEST_F(LoginProcedures, LeaveLoginScreenIsTheExitPicture) {
    call([&] { login().LeaveLoginScreen(); });
    EXPECT_EQ(c.visible(), Names{"Form12"});
    EXPECT_TRUE(login().loaded());
}

TEST_F(LoginProcedures, CloseLoginAndReturnGoesByTheModeFlag) {
    const struct {
        const char* first;
        const char* second;
        const char* shown;
    } rows[] = {{"笔试", "训练", "Form10"}, {"上机", "训练", "Form61"}, {"上机", "考试", "Form61"},
                {"模拟", "考试", "Form61"}};
    for (const auto& r : rows) {
        AtLogin road;
        road.c.app.Form10.Label3.setCaption(r.first);
        road.c.app.Form10.Label4.setCaption(r.second);
        road.c.app.CurrentQuestionNo = 9;
        road.call([&] { road.login().CloseLoginAndReturn(); });
        EXPECT_EQ(road.c.app.CurrentQuestionNo, 0) << r.first << r.second;
        EXPECT_TRUE(road.c.app.form(r.shown).shown()) << r.first << r.second;
        EXPECT_FALSE(road.login().loaded());
        EXPECT_FALSE(road.c.app.Form20.loaded());
        EXPECT_FALSE(road.c.app.ended());
    }
}

TEST_F(LoginProcedures, ShowAnalysisTipReplacesTheAnalysisText) {
    c.app.Form9.Text1.setText("旧内容");
    call([&] { login().ShowAnalysisTip(); });
    EXPECT_EQ(c.visible(), Names{"Form9"});
    EXPECT_EQ(c.app.Form9.Text1.text(),
              "单击试题界面上的“上一题”或“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！");
    EXPECT_FALSE(login().loaded());
}

TEST_F(LoginProcedures, TheReadOnlyGuardAnswersOnlyTheRightButton) {
    for (ui::MouseButton b : {ui::MouseButton::Left, ui::MouseButton::Middle})
        call([&] { login().TextAreaMouseDown(b, 0, 5, 5); });
    EXPECT_TRUE(c.platform.menus.empty());
    call([&] { login().TextAreaMouseDown(ui::MouseButton::Right, 0, 5, 5); });
    ASSERT_EQ(c.platform.menus.size(), 1u);
    EXPECT_EQ(c.platform.menus[0].items, Names{"内容不可改动"});
    EXPECT_EQ(c.visible(), Names{"Form13"});
}

// The older paper's texts follow the set chooser's text, whole and exact.
TEST_F(LoginProcedures, PaperTextsFollowTheSetChoosersText) {
    auto& sets = c.app.Form10.Combo1;
    sets.setText("第3套");
    auto choice = login().ShowPaperChoice(5);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->rfind("5.", 0), 0u);
    EXPECT_TRUE(login().ShowPaperFillInBlank(1));
    EXPECT_FALSE(login().ShowOfficeQuestion(36));  // office sets are named with Chinese numerals
    sets.setText("第三套");
    EXPECT_FALSE(login().ShowPaperChoice(5));
    auto office = login().ShowOfficeQuestion(36);
    ASSERT_TRUE(office);
    EXPECT_EQ(office->find('\r'), std::string::npos);
    for (const char* name : {"第10套 ", "全真模拟试题（第3套）", "第３套", ""}) {
        sets.setText(name);
        EXPECT_FALSE(login().ShowPaperChoice(1)) << name;
    }
    sets.setText("第10套");
    std::string tenth = *login().ShowPaperChoice(1);
    sets.setText("第1套");
    EXPECT_NE(*login().ShowPaperChoice(1), tenth);  // "第10套" is never taken for "第1套"
    EXPECT_FALSE(login().ShowPaperChoice(36));
    EXPECT_FALSE(login().ShowPaperFillInBlank(0));
}

}  // namespace

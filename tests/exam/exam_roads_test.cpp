// The mock examination from the main menu to its end, in both modes.
#include <gtest/gtest.h>

#include <algorithm>

#include "exam/exam_support.h"
#include "ui/text.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

TEST(ModeChoice, ExplainsTheSelectedMode) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command4")});
    auto& m = c.app.Form47;
    EXPECT_TRUE(m.Option1[0].value());
    EXPECT_EQ(m.Label2.caption(), "直接进入做题界面，不作时间限制，可随时查看试题评析。");
    c.play({click("Form47", "Option1", 1)});
    EXPECT_EQ(m.Label2.caption(), "完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
    c.play({click("Form47", "Option1", 0)});
    EXPECT_EQ(m.Label2.caption(), "直接进入做题界面，不作时间限制，可随时查看试题评析。");
    c.play({click("Form47", "Command3")});
    EXPECT_EQ(c.visible(), Names{"Form59"});
    EXPECT_FALSE(m.loaded());
}

TEST(Training, SetChooserOffersSixtyFiveSetsAndTheDescription) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Command4")});
    EXPECT_EQ(c.visible(), Names{"Form10"});
    auto& s = c.app.Form10;
    ASSERT_EQ(s.Combo1.listCount(), 65);
    EXPECT_EQ(s.Combo1.items()[0], "选择题（第1套）");
    EXPECT_EQ(s.Combo1.items()[5], "操作题（第1套）");
    EXPECT_EQ(s.Combo1.items()[29], "全真模拟试题（第1套）");
    EXPECT_EQ(s.Combo1.items()[64], "全真模拟试题（第36套）");
    EXPECT_EQ(s.Combo1.text(), "全真模拟试题（第1套）");
    EXPECT_EQ(s.Label3.caption() + s.Label4.caption(), "上机训练");
    EXPECT_EQ(std::count(s.Text1.text().begin(), s.Text1.text().end(), '\n'), 256);
}

TEST(Training, OpensTheExamWindowWithAnUntimedBar) {
    Candidate c;
    c.play(trainingWith("全真模拟试题（第3套）"));
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    auto& bar = c.app.Form42;
    EXPECT_EQ(bar.Label5.caption() + bar.Label4.caption() + bar.Label3.caption(), "时间不限");
    EXPECT_EQ(bar.Label3.font().size, 8);
    EXPECT_EQ(bar.Label6.caption(), "退出");
    EXPECT_TRUE(bar.props().topmost);
    c.play({wait(200000)});
    EXPECT_EQ(bar.Label3.caption(), "不限");
    EXPECT_FALSE(c.app.Form17.loaded());
    EXPECT_TRUE(c.app.Form16.Command4.visible());
    EXPECT_EQ(c.app.Form16.Label5.caption(), "单击“评析”按钮可查看试题答案和试题评析！");
    // "试题评析" at once: the choice tab is active, so the judgement screen.
    c.play({click("Form16", "Command4")});
    EXPECT_TRUE(c.app.Form61.shown());
    EXPECT_FALSE(c.app.Form51.loaded());
}

TEST(Training, LeavingReturnsToTheSetChooserWithTheSameSet) {
    Candidate c;
    c.play(trainingWith("全真模拟试题（第17套）"));
    c.play({click("Form42", "Label6")});
    EXPECT_EQ(c.visible(), Names{"Form10"});
    EXPECT_FALSE(c.app.Form16.loaded());
    EXPECT_FALSE(c.app.Form42.loaded());
    EXPECT_EQ(c.app.Form10.Combo1.text(), "全真模拟试题（第17套）");
    // The set chooser's "返回" unloads it: the next entry starts at set 1 again.
    c.play({click("Form10", "Command1"), click("Form47", "Command4")});
    EXPECT_EQ(c.app.Form10.Combo1.text(), "全真模拟试题（第1套）");
}

TEST(ExamMode, WalksFromLoginToTheReviewPrompt) {
    Candidate c;
    c.platform.randoms = {0.999999999};
    c.play({click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Option1", 1),
            click("Form47", "Command4")});
    EXPECT_EQ(c.visible(), Names{"Form12"});
    EXPECT_TRUE(c.app.Form10.loaded());
    EXPECT_EQ(c.app.Form10.Label3.props().text + c.app.Form10.Label4.props().text, "上机考试");
    c.play({click("Form12", "Image3"), type("Form13", "Text1", kTicket), click("Form13", "Image2")});
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    const auto& box = c.platform.boxes[0];
    EXPECT_EQ(box.prompt,
              "您输入的准考证号是：385526647735\n您的姓名是：模拟者\n您的身份证号是：******************\n请问是否正确？");
    EXPECT_EQ(box.title, "duvuduzer");
    EXPECT_EQ(box.buttons, ui::mb::YesNo);
    EXPECT_EQ(box.icon, ui::mb::Exclamation);
    EXPECT_EQ(box.defaultButton, 1);
    EXPECT_EQ(c.visible(), Names{"Form14"});
    auto& id = c.app.Form14;
    EXPECT_EQ(id.Text1.text() + id.Label3.caption() + id.Label4.caption(), kTicket + "模拟者******************");

    c.play({click("Form14", "Image2")});
    EXPECT_FALSE(id.Image2.visible());
    EXPECT_FALSE(id.Image3.visible());
    EXPECT_EQ(id.Label5.caption(), "正在抽取试题，请等待……");
    EXPECT_EQ(id.Label5.width(), 584);
    c.play({wait(7999)});
    EXPECT_EQ(c.visible(), Names{"Form14"});
    c.play({wait(1)});
    EXPECT_EQ(c.visible(), Names{"Form15"});
    EXPECT_FALSE(id.loaded());
    EXPECT_EQ(c.platform.randomized, 1);
    EXPECT_EQ(c.app.Form10.Combo1.props().text, "全真模拟试题（第36套）");  // never 37
    EXPECT_TRUE(c.app.Form13.loaded());

    c.play({click("Form15", "Image2")});
    EXPECT_EQ(c.platform.boxes.back().prompt, "只有勾选了已阅读才能进行考试！");
    EXPECT_EQ(c.platform.boxes.back().title, "duvuduzer_信息提示");
    EXPECT_EQ(c.platform.boxes.back().buttons, ui::mb::OKCancel);
    EXPECT_EQ(c.visible(), Names{"Form15"});
    c.play({click("Form15", "Check1"), click("Form15", "Image2")});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    EXPECT_FALSE(c.app.Form16.Command4.visible());
    EXPECT_EQ(c.app.Form42.Label6.caption(), "交卷");

    c.platform.answers = {ui::mb::OK};
    c.play({click("Form42", "Label6")});
    EXPECT_EQ(c.platform.boxes.back().prompt, "确认要交卷吗？若要交卷，则考生不能再次进入！");
    EXPECT_EQ(c.platform.boxes.back().title, "duvuduzer_信息提示");
    EXPECT_EQ(c.platform.boxes.back().buttons, ui::mb::OKCancel);
    EXPECT_EQ(c.platform.boxes.back().icon, ui::mb::Question);
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form25"}));
    auto& sub = c.app.Form25;
    EXPECT_EQ(sub.Label1.caption(), "系统正在进行交卷处理，请稍候！");
    EXPECT_FALSE(sub.Text1.visible());
    c.play({wait(5000)});
    EXPECT_EQ(sub.Label1.caption(), "交卷正常，请监考老师输入结束密码：");
    EXPECT_TRUE(sub.Text1.visible() && sub.Command1.visible() && sub.Label4.visible());
    EXPECT_EQ(sub.Label4.caption(), "提示：密码为：86079              真正考试时，由监考老师输入密码！");
    c.play({type("Form25", "Text1", "86079"), click("Form25", "Command1")});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42", "Form48"}));
    EXPECT_EQ(c.app.Form42.Label6.caption(), "交卷");
}

TEST(ExamMode, ReviewYesStopsTheCountdownAndOffersTheAnalyses) {
    Candidate c;
    c.play(examMode());
    c.play({wait(63000), click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"),
            click("Form25", "Command1"), click("Form48", "Command1")});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    auto& bar = c.app.Form42;
    std::string frozen = bar.Label5.caption() + ":" + bar.Label3.caption();
    EXPECT_EQ(frozen, "128:52");  // 68 s after the start: one minute step, 68 second steps
    c.play({wait(600000)});
    EXPECT_EQ(bar.Label5.caption() + ":" + bar.Label3.caption(), frozen);
    EXPECT_EQ(bar.Label6.caption(), "退出");
    EXPECT_TRUE(c.app.Form16.Command4.visible());
    EXPECT_EQ(c.app.Form16.Label5.caption(), "单击“评析”按钮可查看试题答案和试题评析！");
    c.play({click("Form42", "Label6")});
    EXPECT_EQ(c.visible(), Names{"Form12"});
}

TEST(ExamMode, ReviewNoReturnsToTheStartScreen) {
    Candidate c;
    c.play(examMode());
    c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"), click("Form25", "Command1"),
            click("Form48", "Command2")});
    EXPECT_EQ(c.visible(), Names{"Form12"});
    EXPECT_FALSE(c.app.Form16.loaded());
    EXPECT_FALSE(c.app.Form42.loaded());
    EXPECT_FALSE(c.app.Form48.loaded());
}

TEST(ExamMode, ClosingTheReviewPromptGoesOnWithTheExamination) {
    Candidate c;
    c.play(examMode());
    c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"), click("Form25", "Command1"),
            closeBox("Form48"), wait(1000)});
    EXPECT_EQ(c.app.Form42.Label6.caption(), "交卷");
    EXPECT_EQ(c.app.Form42.Label3.caption(), "54");  // still counting
    EXPECT_FALSE(c.app.Form16.Command4.visible());
}

TEST(ExamMode, CancelOnTheSubmissionBoxChangesNothing) {
    Candidate c;
    c.play(examMode());
    c.platform.answers = {ui::mb::Cancel};
    c.play({click("Form42", "Label6"), wait(3000)});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    EXPECT_EQ(c.app.Form42.Label3.caption(), "57");
}

// The five seconds of the submission screen start when it is shown, however long the
// candidate took to confirm "交卷".
TEST(ExamMode, TheEntryWaitsItsFiveSecondsAfterALongConfirmation) {
    Candidate c;
    c.play(examMode());
    c.platform.answers = {ui::mb::OK};
    c.platform.onMessageBox = [&c](const ui::MessageBox&) { c.app.advance(3000); };
    c.play({click("Form42", "Label6")});
    c.platform.onMessageBox = nullptr;
    EXPECT_EQ(c.app.Form42.Label3.caption(), "57");  // the countdown kept running meanwhile
    c.play({wait(4999)});
    EXPECT_EQ(c.app.Form25.Label1.caption(), "系统正在进行交卷处理，请稍候！");
    EXPECT_FALSE(c.app.Form25.Text1.visible());
    c.play({wait(1)});
    EXPECT_EQ(c.app.Form25.Label1.caption(), "交卷正常，请监考老师输入结束密码：");
    EXPECT_TRUE(c.app.Form25.Text1.visible());
}

TEST(ExamMode, ThePasswordIsASettingShownInTheHint) {
    Candidate c;
    c.platform.settings["exam/endPassword"] = {"24680"};
    c.play(examMode());
    c.play({click("Form42", "Label6"), wait(5000)});
    EXPECT_EQ(c.app.Form25.Label4.caption(), "提示：密码为：24680              真正考试时，由监考老师输入密码！");
    c.play({type("Form25", "Text1", "86079"), click("Form25", "Command1")});
    EXPECT_EQ(c.platform.boxes.back().prompt, "输入的密码不正确！");
    c.play({type("Form25", "Text1", "24680"), click("Form25", "Command1")});
    EXPECT_TRUE(c.app.Form48.shown());
}

// An empty password is reported with the one in force; a password no file sets is not.
TEST(ExamMode, AnEmptyOrMissingPasswordSettingFallsBackToTheDefault) {
    for (const bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        Candidate c;
        if (empty) c.platform.settings["exam/endPassword"] = {""};
        c.play(examMode());
        testing::internal::CaptureStderr();
        c.play({click("Form42", "Label6"), wait(5000)});
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(warning, empty ? "vfp-trainer: the end password in the settings is empty; using 86079\n" : "");
        EXPECT_EQ(c.app.Form25.Label4.caption(), "提示：密码为：86079              真正考试时，由监考老师输入密码！");
        c.play({click("Form25", "Command1")});
        EXPECT_EQ(c.platform.boxes.back().prompt, "输入的密码不正确！");
        EXPECT_TRUE(c.app.Form25.shown());
        c.play({type("Form25", "Text1", "86079"), click("Form25", "Command1")});
        EXPECT_TRUE(c.app.Form48.shown());
    }
}

// A password no key can type, or longer than the entry holds, would keep the candidate
// on the submission screen for good.
TEST(ExamMode, AnUntypablePasswordSettingFallsBackToTheDefault) {
    const struct {
        const char* name;
        std::string value;
    } rows[] = {
        {"control character", "860\x07" "79"},
        {"NUL", std::string("86\0" "079", 6)},
        {"line break", "86079\n1"},
        {"tab", "86\t079"},
        {"not UTF-8", "86\xff" "079"},
        {"cut UTF-8", "8607\xe5\xaf"},
        {"overlong UTF-8", "\xc0\xb8" "6079"},
        {"longer than the entry holds", std::string(ui::kOneLineLimit + 1, '7')},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Candidate c;
        c.platform.settings["exam/endPassword"] = {r.value};
        c.play(examMode());
        testing::internal::CaptureStderr();
        c.play({click("Form42", "Label6"), wait(5000)});
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
        EXPECT_EQ(c.app.Form25.Label4.caption(), "提示：密码为：86079              真正考试时，由监考老师输入密码！");
        c.play({type("Form25", "Text1", "86079"), click("Form25", "Command1")});
        EXPECT_TRUE(c.app.Form48.shown());
    }
    // Whatever a keyboard can type and the entry holds stays the password, Chinese
    // included, its length counted in characters.
    std::string longest;
    for (std::size_t i = 0; i < ui::kOneLineLimit; ++i) longest += "监";
    for (const std::string& password : {std::string("监考 86079"), longest}) {
        Candidate c;
        c.platform.settings["exam/endPassword"] = {password};
        c.play(examMode());
        testing::internal::CaptureStderr();
        c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", password), click("Form25", "Command1")});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_TRUE(c.app.Form48.shown());
    }
}

TEST(ExamMode, AReloadedExamWindowKeepsTheAnswersHiddenUntilHandedIn) {
    Candidate c;
    c.play(examMode());
    // Close box, then "隐藏窗口" loads the window again and "显示窗口" shows it.
    c.play({closeBox("Form16"), click("Form42", "Label1"), click("Form42", "Label1")});
    ASSERT_TRUE(c.app.Form16.shown());
    EXPECT_FALSE(c.app.Form16.Command4.visible());
    c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"), click("Form25", "Command1"),
            click("Form48", "Command1")});
    EXPECT_TRUE(c.app.Form16.Command4.visible());
    c.play({closeBox("Form16"), click("Form42", "Label1"), click("Form42", "Label1")});
    EXPECT_TRUE(c.app.Form16.Command4.visible());
}

TEST(ExamMode, NothingOfATrainingRunStaysOpenIntoTheExamination) {
    Candidate c;
    c.play(trainingWith("全真模拟试题（第2套）"));
    c.play({menu("Form16", "XZ"), click("Form11", "Command1"), click("Form16", "Command4"), click("Form42", "Label6"),
            click("Form10", "Command1")});
    ASSERT_TRUE(c.app.Form11.shown());
    ASSERT_TRUE(c.app.Form9.shown());
    ASSERT_TRUE(c.app.Form61.shown());
    c.play({click("Form47", "Option1", 1), click("Form47", "Command4"), click("Form12", "Image3"),
            type("Form13", "Text1", kTicket), click("Form13", "Image2"), click("Form14", "Image2"), wait(8000),
            click("Form15", "Check1"), click("Form15", "Image2")});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    for (const char* left : {"Form11", "Form9", "Form61"}) EXPECT_FALSE(c.app.form(left).loaded()) << left;
}

// A road the random walk found: "交卷" again while the review prompt is up.
TEST(ExamMode, ASecondHandInLeavesNoSubmissionScreenBehind) {
    for (int answer : {1, 2}) {  // "是", "否"
        Candidate c;
        c.play(examMode());
        c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"), click("Form25", "Command1"),
                click("Form42", "Label6")});
        ASSERT_TRUE(c.app.Form25.shown());
        c.play({click("Form48", answer == 1 ? "Command1" : "Command2")});
        EXPECT_FALSE(c.app.Form25.loaded()) << answer;
        EXPECT_EQ(c.visible(), answer == 1 ? (Names{"Form16", "Form42"}) : (Names{"Form12"}));
    }
}

// A road found by trying the trainer: nothing is left on screen while the mode
// choice is still loaded and hidden.
TEST(Training, NothingLeftOnScreenEndsTheProgram) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Command4"),
            click("Form10", "Command2"), menu("Form16", "KSGY"), click("Form42", "Label6"), closeBox("Form10"),
            click("Form64", "Command1")});
    EXPECT_TRUE(c.app.ended());
    EXPECT_TRUE(c.loaded().empty());
}

struct Password {
    const char* row;
    const char* typed;
};

class WrongPasswords : public ::testing::TestWithParam<Password> {};

TEST_P(WrongPasswords, AreRefusedAndTheEntryEmptied) {
    Candidate c;
    c.play(examMode());
    c.play({click("Form42", "Label6"), wait(5000), type("Form25", "Text1", GetParam().typed), click("Form25", "Command1")});
    const auto& box = c.platform.boxes.back();
    EXPECT_EQ(box.prompt, "输入的密码不正确！");
    EXPECT_EQ(box.buttons, ui::mb::OKOnly);
    EXPECT_EQ(box.icon, 0);
    EXPECT_EQ(box.title, c.app.title);
    EXPECT_EQ(c.app.Form25.Text1.text(), "");
    EXPECT_EQ(c.app.focused(), &c.app.Form25.Text1);
    EXPECT_TRUE(c.app.Form25.shown());
}

INSTANTIATE_TEST_SUITE_P(Submission, WrongPasswords,
                         ::testing::Values(Password{"Empty", ""}, Password{"TrailingBlank", "86079 "},
                                           Password{"LeadingBlank", " 86079"}, Password{"FullWidthDigit", "８6079"},
                                           Password{"Short", "8607"}),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace

#include "exam/exam_login.h"

#include <algorithm>
#include <cmath>

#include "app/trainer.h"
#include "exam/mode_choice.h"
#include "paper/legacy_bank.h"
#include "ui/text.h"

namespace exam {

namespace {
constexpr const char* kLoginTitle = "duvuduzer";
constexpr const char* kInfoTitle = "duvuduzer_信息提示";

void pictureButton(ui::Image& image, int left, int top, int width, int height, const char* picture, const char* words) {
    image.move(left, top, width, height);
    image.setPicture(picture);
    image.setAccessibleName(words);
}
}  // namespace

int drawnSet(double r) { return std::clamp(static_cast<int>(std::floor(36.0 * r)) + 1, 1, 36); }

LoginPage::LoginPage(Trainer& t, std::string name) : Screen(t, std::move(name)) {}

void LoginPage::designPage(const char* background, const char* caption, const char* name) {
    setCaption(caption);
    setAccessibleName(name);
    setBorder(ui::Border::None, false, false);
    setShowInTaskbar(false);
    setCentered(true);
    setSize(612, 472);
    setPicture(background);
}

StartScreen::StartScreen(Trainer& t) : LoginPage(t, "Form12") {
    Image1.onClick = [this] { backToModeChoice(); };
    Image2.onClick = [this] { backToModeChoice(); };
    Image3.onClick = [this] {
        Hide();
        Unload();
        this->t.Form13.Show();
    };
}

void StartScreen::design() {
    designPage("exam-start.png", "", "无纸化考试系统");
    pictureButton(Image1, 0, 0, 612, 472, "exam-start.png", "无纸化考试系统");
    pictureButton(Image2, 60, 396, 140, 44, "button-quit-system.png", "退出系统");
    pictureButton(Image3, 412, 396, 140, 44, "button-begin-login.png", "开始登录");
}

void StartScreen::backToModeChoice() {
    Hide();
    Unload();
    t.Form47.Show();
}

TicketLogin::TicketLogin(Trainer& t) : LoginPage(t, "Form13") {
    Image2.onClick = [this] { Image2_Click(); };
    Image3.onClick = [this] { Image3_Click(); };
    ui::readOnlyMenuItem(popmenu, "内容不可改动");
}

void TicketLogin::Image3_Click() {
    t.Form12.Show();
    Hide();
}

void TicketLogin::CloseLoginAndReturn() {
    t.CurrentQuestionNo = 0;
    Hide();
    Unload();
    const std::string& first = t.Form10.Label3.caption();
    const std::string& second = t.Form10.Label4.caption();
    if (second == "训练" && first == "笔试") t.Form10.Show();
    else t.Form61.Show();
    // The windows it was also to close do not exist: the exit window is the last.
    t.Form20.Unload();
}

void TicketLogin::ShowAnalysisTip() {
    t.Form9.Show();
    t.Form9.Text1.setText("单击试题界面上的“上一题”或“下一题”按钮，或单击答题卡上的题号可迅速查看试题分析！");
    Hide();
    Unload();
}

void TicketLogin::TextAreaMouseDown(ui::MouseButton button, int, int, int) {
    if (button == ui::MouseButton::Right) popupMenu(popmenu);
}

std::optional<std::string> TicketLogin::ShowPaperChoice(int item) {
    return paper::choiceAnalysis(item, t.Form10.Combo1.text());
}

std::optional<std::string> TicketLogin::ShowPaperFillInBlank(int blank) {
    return paper::fillInAnalysis(blank, t.Form10.Combo1.text());
}

std::optional<std::string> TicketLogin::ShowOfficeQuestion(int item) {
    return paper::officeQuestion(item, t.Form10.Combo1.text());
}

void TicketLogin::design() {
    designPage("exam-login.png", "", "考生登录");
    pictureButton(Image1, 0, 0, 612, 472, "exam-login.png", "考生登录");
    Text1.move(236, 196, 250, 30);
    Text1.setAccessibleName("准考证号");
    Text1.setBackColor(0x00C00000);
    Text1.setForeColor(0x00FFFFFF);
    Text1.setFont({"宋体", 15});
    Label5.move(60, 250, 492, 44);
    Label5.setCaption("提示：模拟准考证号为385526647735，请输入之。正式考试时，请输入你的真实考号。");
    Label5.setBackColor(0x00C0C000);
    Label5.setForeColor(0x0000FFFF);
    Label5.setFont({"宋体", 10.5, true});
    pictureButton(Image2, 236, 396, 140, 44, "button-login.png", "登 录");
    pictureButton(Image3, 412, 396, 140, 44, "button-exit.png", "退 出");
}

void TicketLogin::Image2_Click() {
    const std::string ticket = Text1.text();
    if (ticket == kTicketNumber) {
        auto& c = t.Form14;
        c.Text1.setText(kTicketNumber);
        c.Label3.setCaption(kCandidateName);
        c.Label4.setCaption(kCandidateId);
        std::string prompt = std::string("您输入的准考证号是：") + kTicketNumber + "\n您的姓名是：" + kCandidateName +
                             "\n您的身份证号是：" + kCandidateId + "\n请问是否正确？";
        if (msgBox(prompt, ui::mb::YesNo | ui::mb::Exclamation, kLoginTitle) == ui::mb::Yes) {
            c.Show();
            Hide();
        } else {
            Text1.setFocus();
        }
    } else if (!ticket.empty()) {
        std::string prompt = "准考证号：" + ui::isolated(ticket) + "不存在，退出登录系统吗？";
        if (msgBox(prompt, ui::mb::YesNo | ui::mb::Exclamation | ui::mb::DefaultButton2, kLoginTitle) == ui::mb::Yes) {
            t.Form47.Show();
            Hide();
            Unload();
        } else {
            Text1.setFocus();
        }
    } else {
        if (msgBox("准考证号不能为空，请重新登录！", ui::mb::OKCancel | ui::mb::Question, kLoginTitle) == ui::mb::OK)
            Text1.setFocus();
    }
}

IdentityConfirmation::IdentityConfirmation(Trainer& t) : LoginPage(t, "Form14") {
    Image2.onClick = [this] { Image2_Click(); };
    Image3.onClick = [this] {
        this->t.Form13.Show();
        Hide();
    };
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void IdentityConfirmation::design() {
    designPage("exam-confirm.png", "duvuduzer", "考生信息确认");
    pictureButton(Image1, 0, 0, 612, 472, "exam-confirm.png", "考生信息确认");
    Text1.move(236, 150, 250, 30);
    Text1.setAccessibleName("准考证号");
    Text1.setBackColor(0x00FFFF00);
    Text1.setFont({"宋体", 15});
    Label3.move(236, 200, 250, 28);
    Label3.setBackColor(0x00FFFF80);
    Label3.setFont({"宋体", 14.25});
    Label4.move(236, 248, 250, 28);
    Label4.setBackColor(0x00FFFF80);
    Label4.setFont({"宋体", 14.25});
    Label5.move(16, 394, 1, 49);
    Label5.setBackColor(0x00C0C000);
    pictureButton(Image2, 236, 396, 140, 44, "button-start-exam.png", "开始考试");
    pictureButton(Image3, 412, 396, 140, 44, "button-reenter.png", "重输考号");
    Timer1.setInterval(8000);
    Timer1.setEnabled(false);
}

void IdentityConfirmation::Image2_Click() {
    Image2.setVisible(false);
    Image3.setVisible(false);
    Label5.setLeft(16);
    Label5.setWidth(584);
    Label5.setForeColor(0x0000FFFF);
    Label5.setFontSize(20);
    Label5.setAlignment(ui::Align::Center);
    Label5.setCaption("正在抽取试题，请等待……");
    Timer1.setEnabled(true);
}

void IdentityConfirmation::Timer1_Timer() {
    auto& platform = app().platform();
    platform.randomize();
    t.Form10.Combo1.setText(mockSetName(drawnSet(platform.rnd())));
    Timer1.setEnabled(false);
    t.Form10.Show();
    t.Form10.Hide();
    t.Form15.Show();
    Unload();
}

ExamNotice::ExamNotice(Trainer& t) : LoginPage(t, "Form15") { Image2.onClick = [this] { Image2_Click(); }; }

void ExamNotice::design() {
    designPage("exam-notice.png", "duvuduzer", "考试须知");
    pictureButton(Image1, 0, 0, 612, 472, "exam-notice.png", "考试须知");
    Check1.move(250, 372, 17, 17);
    Check1.setCaption("已阅读");
    pictureButton(Image2, 226, 410, 160, 44, "button-start-timing.png", "开始考试并计时");
}

void ExamNotice::Image2_Click() {
    if (!Check1.value()) {
        msgBox("只有勾选了已阅读才能进行考试！", ui::mb::OKCancel | ui::mb::Question, kInfoTitle);
        return;
    }
    // Nothing of a training run stays open into the examination: its paper
    // holds another set and its analysis and judgement windows show keys.
    for (ui::Form* left : {static_cast<ui::Form*>(&t.Form11), static_cast<ui::Form*>(&t.Form9),
                           static_cast<ui::Form*>(&t.Form61)})
        left->Unload();
    t.Form42.Show();
    t.Form16.Show();
    t.Form16.Command4.setVisible(false);
    Hide();
    Unload();
}

}  // namespace exam

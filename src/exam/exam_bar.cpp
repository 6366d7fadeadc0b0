#include "exam/exam_bar.h"

#include <cstdio>

#include "app/trainer.h"
#include "ui/text.h"

namespace exam {

namespace {
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kDarkBlue = 0x00C00000;

void barLabel(ui::Label& l, const char* caption, ui::Color fore, bool bold, ui::Align align) {
    l.setCaption(caption);
    l.setForeColor(fore);
    l.setFont({"宋体", 12, bold});
    l.setAlignment(align);
}
}  // namespace

ExamBar::ExamBar(Trainer& t) : Screen(t, "Form42") {
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Label1.onClick = [this] { Label1_Click(); };
    Label6.onClick = [this] { Label6_Click(); };
}

void ExamBar::design() {
    setBorder(ui::Border::None, false, false);
    setAccessibleName("考试状态条");
    setShowInTaskbar(false);
    // A bar kept on top: the keyboard stays with the window the candidate works in.
    setTakesFocus(false);
    move(250, 0);
    setSize(479, 47);
    Frame1.move(2, 0, 90, 45);
    Label1.move(4, 14, 82, 20);
    barLabel(Label1, "隐藏窗口", kBlue, false, ui::Align::Center);
    Frame2.move(94, 0, 186, 45);
    Label2.move(4, 14, 178, 20);
    barLabel(Label2, "385526647735｜模拟", kBlue, false, ui::Align::Left);
    Frame3.move(282, 0, 110, 45);
    Label5.move(6, 14, 40, 20);
    barLabel(Label5, "129", kBlue, true, ui::Align::Right);
    Label5.setBackColor(ui::sys::WindowBackground);
    Label4.move(46, 14, 14, 20);
    barLabel(Label4, ":", kBlue, true, ui::Align::Center);
    Label4.setBackColor(ui::sys::WindowBackground);
    Label3.move(60, 14, 40, 20);
    barLabel(Label3, "60", kBlue, true, ui::Align::Left);
    Label3.setBackColor(ui::sys::WindowBackground);
    Frame4.move(394, 0, 83, 45);
    Label6.move(4, 14, 75, 20);
    barLabel(Label6, "交卷", kDarkBlue, true, ui::Align::Center);
    Timer1.setInterval(63000);
    Timer2.setInterval(1000);
}

void ExamBar::onLoad() {
    MinutesLeft = 129;
    SecondsLeft = 60;
    keepOnTop();
}

void minuteStep(Trainer& t, int& minutes, ui::Label& shown) {
    --minutes;
    shown.setCaption(std::to_string(minutes));
    if (minutes == 4) t.Form17.Show();
    else if (minutes == 0) t.Form18.Show();
}

void secondStep(int& seconds, ui::Label& shown) {
    if (seconds == 0) seconds = 60;
    --seconds;
    shown.setCaption(std::to_string(seconds));
}

void ExamBar::Timer1_Timer() { minuteStep(t, MinutesLeft, Label5); }

void ExamBar::Timer2_Timer() { secondStep(SecondsLeft, Label3); }

void ExamBar::Label1_Click() {
    if (Label1.caption() == "隐藏窗口") {
        t.Form16.Hide();
        Label1.setCaption("显示窗口");
    } else if (Label1.caption() == "显示窗口") {
        t.Form16.Show();
        Label1.setCaption("隐藏窗口");
    }
}

void ExamBar::Label6_Click() {
    if (Label6.caption() != "退出") {
        if (msgBox("确认要交卷吗？若要交卷，则考生不能再次进入！", ui::mb::OKCancel | ui::mb::Question,
                   "duvuduzer_信息提示") == ui::mb::OK) {
            Hide();
            t.Form25.Show();
        }
        return;
    }
    t.Form16.Hide();
    t.Form16.Unload();
    Hide();
    Unload();
    const std::string& first = t.Form10.Label3.caption();
    const std::string& second = t.Form10.Label4.caption();
    if (first == "上机" && second == "训练") t.Form10.Show();
    else if (first == "上机" && second == "考试") t.Form12.Show();
    else t.Form47.Show();  // no mode recorded: back to the mode choice rather than to nothing
}

CountdownNotice::CountdownNotice(Trainer& t, std::string name) : Screen(t, std::move(name)) {
    ui::closeButton(*this, Command1);
}

void AlarmWindow::design() {
    setCaption("报警");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(264, 132);
    Label1.move(12, 24, 240, 24);
    Label1.setCaption("  考试时间还有最后5分钟！");
    Label1.setFont({"宋体", 12});
    Command1.move(84, 80, 96, 30);
    Command1.setCaption("关闭窗口");
}

void TimeUpWindow::design() {
    setCaption("考试结束");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(269, 128);
    Label1.move(12, 24, 245, 24);
    Label1.setCaption("考试时间已到，请交卷！");
    Label1.setFont({"宋体", 12});
    Command1.move(96, 78, 76, 30);
    Command1.setCaption("确定");
    Command1.setFont({"宋体", 10.5});
}

SubmissionScreen::SubmissionScreen(Trainer& t) : Screen(t, "Form25") {
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Command1.onClick = [this] { Command1_Click(); };
}

void SubmissionScreen::design() {
    setBorder(ui::Border::None, false, false);
    setAccessibleName("交卷");
    setShowInTaskbar(false);
    setMaximized(true);
    setSize(1024, 768);
    Label1.move(24, 40, 560, 40);
    Label1.setCaption("系统正在进行交卷处理，请稍候！");
    Label1.setForeColor(0x00C00000);
    Label1.setFont({"宋体", 24, true});
    Text1.move(600, 40, 180, 40);
    Text1.setPasswordChar("*");
    Text1.setAccessibleName("结束密码");
    Text1.setForeColor(0x00C00000);
    Text1.setFont({"宋体", 21.75});
    Command1.move(796, 40, 90, 40);
    Command1.setCaption("结束");
    Command1.setGraphical(true);
    Command1.setFont({"宋体", 15, true});
    Label4.move(600, 90, 420, 40);
    Label4.setForeColor(0x00C00000);
    Timer2.setInterval(5000);
}

void SubmissionScreen::onLoad() {
    const ui::Setting setting = app().platform().setting(kEndPasswordSetting);
    // Whoever set the password learns which one is in force when it is not the one written.
    std::vector<std::string> why;
    for (const ui::SkippedFile& f : setting.skipped) why.push_back("the settings file " + f.file + " " + f.why);
    password_ = setting.text.value_or("");
    if (setting.text) {
        std::string what = setting.changed;
        // A password no key can type, or longer than its entry holds, would keep the
        // candidate on this screen for good.
        const bool untypable = !ui::typable(password_);
        const bool tooLong = ui::utf16Length(password_) > ui::kOneLineLimit;
        if (untypable) what = "cannot be typed";
        else if (tooLong) what = "is longer than its entry holds (" + std::to_string(ui::kOneLineLimit) + " characters)";
        else if (password_.empty() && what.empty()) what = "is empty";
        if (untypable || tooLong) password_.clear();
        if (!what.empty())
            why.push_back("the end password in " + (setting.from.empty() ? std::string("the settings") : setting.from) +
                          " " + what);
    }
    if (password_.empty()) password_ = kDefaultEndPassword;
    if (!why.empty())
        std::fprintf(stderr, "vfp-trainer: %s; using %s\n", ui::join(why, "; ").c_str(), password_.c_str());
    Label4.setCaption("提示：密码为：" + password_ + std::string(14, ' ') + "真正考试时，由监考老师输入密码！");
    Text1.setVisible(false);
    Command1.setVisible(false);
    Label4.setVisible(false);
}

void SubmissionScreen::Timer2_Timer() {
    Label1.setCaption("交卷正常，请监考老师输入结束密码：");
    Text1.setVisible(true);
    Command1.setVisible(true);
    Label4.setVisible(true);
}

void SubmissionScreen::Command1_Click() {
    if (Text1.text().empty() || Text1.text() != password_) {
        msgBox("输入的密码不正确！", ui::mb::OKOnly);
        Text1.setText("");
        Text1.setFocus();
        return;
    }
    Hide();
    Unload();
    t.Form42.Show();
    t.Form48.Show();
}

ReviewPrompt::ReviewPrompt(Trainer& t) : Screen(t, "Form48") {
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

void ReviewPrompt::design() {
    setCaption("查看试题答案和试题评析");
    setBorder(ui::Border::Sizable, true, true);
    setCentered(true);
    setSize(385, 138);
    Frame1.move(0, 0, 385, 138);
    Label1.move(10, 12, 365, 62);
    Label1.setCaption(" 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)");
    Label1.setBackColor(0x00C0E0FF);
    Label1.setBorder(true);
    Label1.setFont({"宋体", 12});
    Command1.move(90, 88, 80, 30);
    Command1.setCaption("是");
    Command2.move(214, 88, 80, 30);
    Command2.setCaption("否");
}

void ReviewPrompt::Command1_Click() {
    closeSecondSubmission();
    t.Form16.Label5.setCaption("单击“评析”按钮可查看试题答案和试题评析！");
    t.Form42.Label6.setCaption("退出");
    t.Form42.Timer1.setEnabled(false);
    t.Form42.Timer2.setEnabled(false);
    t.Form16.Command4.setVisible(true);
    Hide();
    Unload();
}

// "交卷" stays on the bar while this prompt is up: a second hand-in would leave
// its submission screen over whatever comes next.
void ReviewPrompt::closeSecondSubmission() {
    t.Form25.Unload();
    t.Form42.Show();
}

void ReviewPrompt::Command2_Click() {
    closeSecondSubmission();
    t.Form16.Hide();
    t.Form16.Unload();
    t.Form42.Hide();
    Hide();
    t.Form42.Unload();
    Unload();
    t.Form12.Show();
}

}  // namespace exam

#include "shell/popups.h"

#include "app/trainer.h"

namespace shell {

namespace {
constexpr ui::Color kLightOrange = 0x0080C0FF;
constexpr ui::Color kPaleOrange = 0x00C0E0FF;
}  // namespace

AnalysisWindow::AnalysisWindow(Trainer& t) : Screen(t, "Form9") {
    Text1.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text1, b, popmenu); };
    ui::readOnlyMenuItem(popmenu, "内容不可更改");
}

void AnalysisWindow::design() {
    setCaption("习题评析");
    setBackColor(kPaleOrange);
    setBorder(ui::Border::FixedSingle, false, false);
    move(236, 422);
    setSize(372, 212);
    Text1.move(8, 8, 353, 193);
    Text1.setAccessibleName("评析");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setFont({"宋体", 14.25});
    Text1.setText("Text1");
}

void AnalysisWindow::onLoad() { keepOnTop(); }

PracticePrompt::PracticePrompt(Trainer& t) : Screen(t, "Form38") { ui::closeButton(*this, Command1); }

void PracticePrompt::design() {
    setCaption("提示");
    setBackColor(kLightOrange);
    setPicture("prompt.png");
    setBorder(ui::Border::FixedDialog, false, false);
    setShowInTaskbar(false);
    move(236, 355);
    setSize(398, 121);
    Label2.move(0, 0, 2, 2);
    Label2.setBackColor(kLightOrange);
    Label1.move(12, 8, 374, 72);
    Label1.setTransparent(true);
    Label1.setForeColor(0x00000080);
    Label1.setFont({"宋体", 12, true});
    Label1.setCaption(
        "　本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。"
        "本软件提供了选择题、填空题、操作题、应用题四种习题类型。");
    Command1.move(167, 88, 64, 26);
    Command1.setCaption("关闭");
    Command1.setFont({"宋体", 10.5});
}

ReferenceAnswerWindow::ReferenceAnswerWindow(Trainer& t) : Screen(t, "Form51") {
    Text1.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text1, b, popmenu); };
    ui::readOnlyMenuItem(popmenu, "内容不可改动");
}

void ReferenceAnswerWindow::design() {
    setCaption("参考答案");
    setBackColor(kPaleOrange);
    setBorder(ui::Border::FixedSingle, false, false);
    move(170, 189);
    setSize(612, 323);
    Label1.move(200, 140, 200, 34);
    Label1.setCaption("提示或答案");
    Label1.setBackColor(0x00FFFFC0);
    Label1.setForeColor(0x000000FF);
    Label1.setFont({"宋体", 18, true});
    Label1.setBorder(true);
    Text1.move(0, 0, 609, 321);
    Text1.setAccessibleName("提示或答案");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    Text1.setText("Text1");
}

NoticeWindow::NoticeWindow(Trainer& t) : Screen(t, "Form39") { ui::closeButton(*this, Command1); }

void NoticeWindow::design() {
    setCaption("二级");
    setBackColor(kPaleOrange);
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(360, 150);
    Label1.move(16, 20, 328, 60);
    Label1.setAlignment(ui::Align::Center);
    Label1.setForeColor(0x00404040);
    Label1.setTransparent(true);
    Label1.setFont({"宋体", 12, true});
    Label1.setCaption("Label1");
    Command1.move(144, 100, 72, 28);
    Command1.setCaption("确定");
    Command1.setFont({"宋体", 10.5});
}

PracticeTipWindow::PracticeTipWindow(Trainer& t) : Screen(t, "Form58") { ui::closeButton(*this, Command1); }

void PracticeTipWindow::design() {
    setCaption("提示");
    setBackColor(kLightOrange);
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(420, 170);
    Label1.move(16, 14, 388, 100);
    Label1.setTransparent(true);
    Label1.setFont({"宋体", 9.75});
    Label1.setCaption(
        "提示：本软件在强化训练部分提供了选择题、填空题、操作题、应用题四种训练类型，您现在看到的是“选择题”训练界面，"
        "单击“习题类型”下拉三角按钮，可选择相应的训练类型，单击相应的习题套数，可进行该套题的训练。");
    Command1.move(170, 126, 80, 30);
    Command1.setCaption("关闭");
    Command1.setGraphical(true);
    Command1.setBackColor(kLightOrange);
    Command1.setFont({"宋体", 12});
}

}  // namespace shell

#include "exam/mode_choice.h"

#include "app/trainer.h"
#include "exam/exam_description.h"
#include "ui/text.h"

namespace exam {

namespace {
constexpr ui::Color kDarkBlue = 0x00C00000;
constexpr ui::Color kPaleYellow = 0x00C0FFFF;
constexpr ui::Color kOrange = 0x000080FF;
constexpr const char* kTrainingText = "直接进入做题界面，不作时间限制，可随时查看试题评析。";
constexpr const char* kExamText = "完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。";
}  // namespace

std::string mockSetName(int n) { return "全真模拟试题（第" + std::to_string(n) + "套）"; }

ModeChoice::ModeChoice(Trainer& t) : Screen(t, "Form47") {
    Option1.onClick([this](int) { Option1_Click(); });
    Command4.onClick = [this] { Command4_Click(); };
    Command3.onClick = [this] {
        this->t.Form59.Show();
        Hide();
        Unload();
    };
}

void ModeChoice::design() {
    setCaption("duvuduzer全真模拟考试软件_二级Visual FoxPro");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(600, 400);
    Frame2.move(12, 8, 576, 338);
    Frame3.move(12, 14, 552, 76);
    Label1.move(4, 14, 544, 22);
    Label1.setCaption("二级Visual FoxPro 采用无纸化考试，上机操作。     考试时间：130分钟。");
    Label1.setForeColor(kDarkBlue);
    Label1.setFont({"宋体", 12});
    // Two lines: the caption is wider than the frame and breaks at its run of blanks.
    Label3.move(4, 42, 544, 32);
    Label3.setCaption("系统环境：操作系统：Windows 7" + std::string(27, ' ') + "考试环境：Visual FoxPro 6.0");
    Label3.setForeColor(kDarkBlue);
    Label3.setFont({"宋体", 10.5});
    Frame1.move(12, 100, 552, 70);
    Frame1.setCaption("学习模式");
    Frame1.setFont({"宋体", 14.25});
    Option1[0].move(60, 30, 160, 26);
    Option1[0].setCaption("训练模式");
    Option1[0].setFont({"宋体", 12});
    Option1[1].move(320, 30, 160, 26);
    Option1[1].setCaption("考试模式");
    Option1[1].setFont({"宋体", 12});
    Label2.move(12, 184, 552, 60);
    Label2.setCaption("Label4");
    Label2.setBackColor(0x0080FFFF);
    Label2.setBorder(true);
    Label2.setFont({"宋体", 10.5});
    Command4.move(228, 262, 120, 44);
    Command4.setCaption("确定");
    Command4.setGraphical(true);
    Command4.setBackColor(kPaleYellow);
    Command4.setFont({"宋体", 12});
    Command3.move(528, 356, 60, 28);
    Command3.setCaption("返回");
    Command3.setGraphical(true);
    Command3.setBackColor(kOrange);
}

void ModeChoice::onLoad() { Option1[0].setValue(true); }

void ModeChoice::Option1_Click() {
    if (Option1[0].value()) Label2.setCaption(kTrainingText);
    else if (Option1[1].value()) Label2.setCaption(kExamText);
}

void ModeChoice::Command4_Click() {
    if (Option1[0].value()) {
        t.Form10.Label3.setCaption("上机");
        t.Form10.Label4.setCaption("训练");
        t.Form10.Show();
    } else if (Option1[1].value()) {
        t.Form12.Show();
        t.Form10.Label3.setCaption("上机");
        t.Form10.Label4.setCaption("考试");
    }
    Hide();
}

SetChooser::SetChooser(Trainer& t) : Screen(t, "Form10") {
    Command2.onClick = [this] { Command2_Click(); };
    Command1.onClick = [this] {
        Hide();
        Unload();
        this->t.Form47.Show();
    };
}

void SetChooser::design() {
    setCaption("duvuduzer全真模拟考试软件_二级Visual FoxPro");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(720, 540);
    Label5.move(0, 0, 720, 64);
    Label5.setCaption(
        "   模拟考试：完全按照等级考试的考试模式进行全真模拟，包括笔试和上机，目的使你熟悉考试环境、顺利过关、获得等级证书。");
    Label5.setForeColor(0x00FF0000);
    Label5.setBackColor(0x0080C0FF);
    Label5.setBorder(true);
    Label5.setFont({"宋体", 14.25, true});
    Line5.setPoints(0, 66, 720, 66);
    Line5.setLineColor(0x000000FF);
    Line5.setLineWidth(2);
    Label1.move(16, 72, 300, 30);
    Label1.setCaption("duvuduzer说明");
    Label1.setForeColor(0x00008000);
    Label1.setFont({"宋体", 18, true});
    Text1.move(16, 104, 688, 288);
    Text1.setAccessibleName("说明");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    Text1.setFont({"宋体", 12});
    Text1.setText("Text1");
    Frame1.move(200, 400, 420, 84);
    Frame3.move(12, 10, 300, 62);
    Frame3.setCaption("请选择习题套数");
    Frame3.setFont({"宋体", 12});
    Combo1.move(12, 26, 276, 24);
    Combo1.setAccessibleName("习题套数");
    Combo1.setFont({"宋体", 12});
    Command2.move(326, 30, 80, 32);
    Command2.setCaption("确定");
    Command2.setFont({"宋体", 9});
    Command1.move(648, 500, 60, 28);
    Command1.setCaption("返回");
    Command1.setGraphical(true);
    Command1.setBackColor(kOrange);
    Command1.setFont({"宋体", 9});
    Label3.move(36, 414, 100, 32);
    Label3.setCaption("模拟");
    Label3.setForeColor(0x000000FF);
    Label3.setFont({"宋体", 21.75});
    Label4.move(36, 448, 100, 32);
    Label4.setCaption("考试");
    Label4.setForeColor(0x000000FF);
    Label4.setFont({"宋体", 21.75});
    Line1.setPoints(28, 408, 140, 408);
    Line2.setPoints(28, 484, 140, 484);
    Line3.setPoints(28, 408, 28, 484);
    Line4.setPoints(140, 408, 140, 484);
}

void SetChooser::onLoad() {
    Text1.setText(ui::join(kExamDescriptionLines, ui::CRLF));
    for (int n = 1; n <= 5; ++n) Combo1.addItem("选择题（第" + std::to_string(n) + "套）");
    for (int n = 1; n <= 24; ++n) Combo1.addItem("操作题（第" + std::to_string(n) + "套）");
    for (int n = 1; n <= 36; ++n) Combo1.addItem(mockSetName(n));
    Combo1.setText(mockSetName(1));
}

void SetChooser::Command2_Click() {
    auto& bar = t.Form42;
    bar.Show();
    bar.Timer1.setEnabled(false);
    bar.Timer2.setEnabled(false);
    for (ui::Label* l : {&bar.Label3, &bar.Label4, &bar.Label5}) l->setFontSize(8);
    bar.Label3.setCaption("不限");
    bar.Label4.setCaption("");
    bar.Label5.setCaption("时间");
    bar.Label6.setCaption("退出");
    t.Form16.Show();
    t.Form16.Label5.setCaption("单击“评析”按钮可查看试题答案和试题评析！");
    Hide();
}

}  // namespace exam

#include "quiz/chapter_quiz.h"

#include "app/trainer.h"
#include "shell/popups.h"

namespace quiz {

const std::array<const char*, 15> kQuizChapters = {
    "数据结构与算法", "程序设计基础",   "软件工程基础", "数据库设计基础",        "Visual FoxPro基础",
    "Visual FoxPro系统初步", "数据与数据运算", "Visual FoxPro数据库及其操作", "关系数据库标准语言SQL", "查询与视图",
    "程序设计",       "表单设计与应用", "菜单设计与应用", "报表设计",              "开发应用程序"};

ChapterQuiz::ChapterQuiz(Trainer& t) : Screen(t, "Form4") {
    Command2.onClick = [this] {
        this->t.Form3.Unload();
        Hide();
        Unload();
        this->t.Form59.Show();
    };
}

void ChapterQuiz::design() {
    setCaption("测验");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(760, 540);
    Label85.move(0, 0, 760, 64);
    Label85.setCaption("   测验评析：对你的学习训练效果进行全面测试，并给出细致反馈意见，以便加强自己的薄弱环节。");
    Label85.setBackColor(0x0080C0FF);
    Label85.setForeColor(0x00FF0000);
    Label85.setBorder(true);
    Label85.setFont({"宋体", 14.25, true});
    Line1.setPoints(0, 66, 760, 66);
    Line1.setLineColor(0x000000FF);
    Line1.setLineWidth(2);
    Frame1.move(12, 72, 736, 44);
    Label2.move(10, 12, 190, 24);
    Label2.setCaption("请选择测验章节：");
    Label2.setBackColor(0x00C0E0FF);
    Label2.setAlignment(ui::Align::Center);
    Label2.setFont({"宋体", 15, true});
    Combo1.move(210, 12, 300, 24);
    Frame2.move(12, 120, 736, 320);
    Text1.move(10, 14, 716, 110);
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    Text1.setForeColor(0x00800000);
    Text1.setFont({"宋体", 15.75, true});
    Text1.setText("注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。");
    const char* placeholders[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
    for (int i = 0; i < 4; ++i) {
        Optbutton[i].move(10, 132 + 38 * i, 716, 32);
        Optbutton[i].setCaption(placeholders[i]);
        Optbutton[i].setBackColor(ui::sys::InactiveBorder);
    }
    cmd[0].move(260, 290, 90, 28);
    cmd[0].setCaption("上一题");
    cmd[1].move(386, 290, 90, 28);
    cmd[1].setCaption("下一题");
    Command1.move(672, 446, 76, 34);
    Command1.setCaption("评析");
    Command1.setGraphical(true);
    Command1.setBackColor(0x0000FFFF);
    Command1.setFont({"宋体", 12});
    Command2.move(672, 490, 76, 30);
    Command2.setCaption("返回");
    Command2.setGraphical(true);
    Command2.setBackColor(0x000080FF);
    Command2.setFont({"宋体", 10.5});
}

void ChapterQuiz::onLoad() {
    for (const char* name : kQuizChapters) Combo1.addItem(name);
    Combo1.setText("Visual FoxPro基础");
}

QuizPrompt::QuizPrompt(Trainer& t) : Screen(t, "Form19") { shell::closeButton(*this, Command1); }

void QuizPrompt::design() {
    setCaption("提示");
    setBackColor(0x00C0E0FF);
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(380, 150);
    Label1.move(12, 10, 356, 90);
    Label1.setBackColor(0x00C0E0FF);
    Label1.setForeColor(0x000000FF);
    Label1.setFont({"宋体", 12, true});
    Label1.setCaption("　本部分测试完毕！请单击“评析”按钮对自己的测试进行评析。");
    Command1.move(150, 110, 80, 28);
    Command1.setCaption("关闭");
}

QuizAnalysis::QuizAnalysis(Trainer& t) : Screen(t, "Form3") {}

void QuizAnalysis::design() {
    setCaption(" 评析");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(760, 540);
}

}  // namespace quiz

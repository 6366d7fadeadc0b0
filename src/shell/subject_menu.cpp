#include "shell/subject_menu.h"

#include "app/trainer.h"
#include "practice/question_type.h"
#include "practice/routing.h"

namespace shell {

namespace {
constexpr ui::Color kGrey = 0x00C0C0C0;
constexpr ui::Color kLightOrange = 0x0080C0FF;

void header(ui::Label& l, const char* caption) {
    l.setCaption(caption);
    l.setBackColor(kGrey);
    l.setAlignment(ui::Align::Center);
    l.setBorder(true);
    l.setFont({"宋体", 14.25, true});
}
}  // namespace

SubjectMenu::SubjectMenu(Trainer& t) : Screen(t, "Form2") {
    Optton.onClick([this](int) { Optton_Click(); });
    List1.onClick = [this] { List1_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
}

void SubjectMenu::design() {
    setCaption("学习科目");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(760, 580);
    Label1.move(0, 0, 760, 64);
    Label1.setCaption("   同步训练：你在学习每章节内容时，可利用本软件设计的习题进行同步训练，目的使你牢固掌握考试要求的知识和技能。");
    Label1.setForeColor(0x00FF0000);
    Label1.setBackColor(kLightOrange);
    Label1.setBorder(true);
    Label1.setFont({"宋体", 14.25, true});
    Line1.setPoints(0, 66, 760, 66);
    Line1.setLineColor(0x000000FF);
    Line1.setLineWidth(2);

    Label3.move(12, 74, 528, 32);
    header(Label3, "请选择学习章节");
    Frame3.move(12, 108, 528, 334);
    Label4.move(10, 10, 300, 18);
    Label4.setCaption("公共基础知识");
    Label4.setFont({"宋体", 10.5});
    Shape1.move(6, 30, 318, 56);
    Label5.move(10, 96, 300, 18);
    Label5.setCaption("Visual FoxPro数据库程序设计");
    Label5.setFont({"宋体", 10.5});
    Shape2.move(6, 116, 318, 156);
    for (int i = 0; i < 15; ++i) {
        int x = 12, y = 0;
        if (i >= 11) {
            x = i <= 12 ? 12 : 212;
            y = 34 + 24 * ((i - 11) % 2);
        } else {
            x = i <= 5 ? 12 : 212;
            y = 120 + 24 * (i <= 5 ? i : i - 6);
        }
        const std::string caption(practice::chapterAt(i)->caption);
        Optton[i].move(x, y, x == 12 ? 198 : 110, 22);
        Optton[i].setCaption(caption);
        Optton[i].setFont({"宋体", 9, true});
        // Two chapters share a caption: a screen reader tells them apart by the group each stands in.
        for (int j = 0; j < 15; ++j)
            if (j != i && practice::chapterAt(j)->caption == caption)
                Optton[i].setAccessibleName(caption + "（" + (i >= 11 ? Label4 : Label5).caption() + "）");
    }
    // Wider than designed, and as far left as that needs, so the longest section name shows whole.
    List1.move(329, 10, 197, 314);
    List1.setAccessibleName("本章小节");
    List1.setFont({"宋体", 10.5});

    Label2.move(552, 74, 196, 32);
    header(Label2, "本节内容概述");
    Frame1.move(552, 108, 196, 334);
    Text1.move(6, 10, 184, 316);
    Text1.setAccessibleName("本节内容概述");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setFont({"宋体", 14.25});

    Command1.move(200, 456, 360, 56);
    Command1.setCaption("本章节同步习题训练");
    Command1.setGraphical(true);
    Command1.setFont({"宋体", 18, true});
    Command3.move(680, 536, 64, 30);
    Command3.setCaption("返回");
    Command3.setGraphical(true);
    Command3.setBackColor(0x000080FF);
    Command3.setFont({"宋体", 12});
}

void SubjectMenu::onLoad() { Optton[11].setValue(true); }

int SubjectMenu::chapter() {
    for (int i = 0; i < Optton.size(); ++i)
        if (Optton[i].value()) return i;
    return -1;
}

void SubjectMenu::Optton_Click() {
    List1.clear();
    Text1.setText("");
    if (const Chapter* c = practice::chapterAt(chapter()))
        for (const Section& s : c->sections) List1.addItem(std::string(s.name));
    List1.setListIndex(0);
    Command1.setEnabled(true);
}

void SubjectMenu::List1_Click() {
    if (const Section* s = practice::sectionAt(chapter(), List1.listIndex())) Text1.setText(std::string(s->overview));
}

void SubjectMenu::Command1_Click() {
    if (Text1.text().empty()) {
        msgBox("请先选择学习章节", ui::mb::OKOnly);
        return;
    }
    int i = chapter();
    int k = List1.listIndex();
    std::optional<practice::PracticeScreenId> screen = practice::choiceScreenFor(i, k);
    if (!screen) return;
    for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens)
        if (e.unloadedByLaunch) t.practiceScreen(e.id).Unload();
    t.CurrentQuestionNo = 0;
    practice::ChoicePracticeFrame& target = t.choiceScreen(*screen);
    target.Label3.setCaption(Optton[i].caption());
    target.Label4.setCaption(List1.text());
    target.writeStartPrompt();
    target.writePlaceholders();
    target.Combo3.setText(practice::typeCaption(practice::QuestionType::Choice));
    target.List1.clear();
    for (const char* item : practice::choiceSetItems(i, k)) target.List1.addItem(item);
    target.Show();
    target.Optbutton[3].setValue(false);
    target.List1.setListIndex(0);
    Hide();
}

void SubjectMenu::Command3_Click() {
    Hide();
    Unload();
    t.Form59.Show();
}

}  // namespace shell

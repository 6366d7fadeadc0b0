#include "practice/choice_practice.h"

#include "app/trainer.h"
#include "practice/routing.h"
#include "shell/popups.h"

namespace practice {

void fillTypeCombo(Trainer& t, ui::ComboBox& combo, ui::ListBox& sets) {
    combo.clear();
    sets.clear();
    int i = t.Form2.chapter();
    if (i < 0) return;
    for (const char* type : questionTypes(i, t.Form2.List1.listIndex())) combo.addItem(type);
}

void backToSubjects(Trainer& t, ui::Form& from, bool resetQuestionNo) {
    if (resetQuestionNo) t.CurrentQuestionNo = 0;
    from.Hide();
    for (ui::Form* f : std::initializer_list<ui::Form*>{&t.Form7, &t.Form5, &t.Form6, &t.Form8, &t.Form40, &t.Form43,
                                                        &t.Form44, &t.Form45})
        f->Unload();
    t.Form2.Show();
}

ChoicePracticeFrame::ChoicePracticeFrame(Trainer& t, std::string name) : Screen(t, std::move(name)) {
    Command5.onClick = [this] { backToSubjects(this->t, *this, true); };
}

void ChoicePracticeFrame::design() {
    setCaption("选择题");
    setBorder(ui::Border::FixedSingle, false, false);
    move(136, 155);
    setSize(674, 438);
    Frame2.move(8, 0, 569, 97);
    Label3.move(16, 32, 233, 57);
    Label3.setAlignment(ui::Align::Center);
    Label3.setFont({"宋体", 18});
    Label3.setCaption("Label3");
    Line1.setPoints(264, 48, 336, 48);
    Label4.move(352, 32, 201, 57);
    Label4.setAlignment(ui::Align::Center);
    Label4.setFont({"宋体", 18});
    Label4.setCaption("Label4");
    Label2.move(592, 8, 73, 17);
    Label2.setCaption("习题类型");
    Label2.setFont({"宋体", 12, true});
    Combo3.move(584, 32, 81, 20);
    List1.move(584, 56, 81, 40);
    Command1.move(584, 168, 65, 25);
    Command1.setCaption("分析");
    Command1.setGraphical(true);
    Command1.setBackColor(0x000080FF);
    Command1.setFont({"宋体", 10.5, true});
    Frame1.move(8, 104, 657, 273);
    Text1.move(576, 16, 65, 41);
    Text1.setBackColor(0x0080C0FF);
    Text1.setAlignment(ui::Align::Center);
    Text1.setFont({"宋体", 18, true});
    Text1.setAccessibleName("判断结果");
    for (int i = 0; i < 4; ++i) {
        Optbutton[i].move(8, 104 + 40 * i, 553, 33);
        Optbutton[i].setBackColor(ui::sys::InactiveBorder);
        Optbutton[i].setCaption(kPlaceholderCaptions[static_cast<std::size_t>(i)]);
    }
    Frame3.move(240, 384, 161, 49);
    cmd[0].move(16, 16, 57, 25);
    cmd[0].setCaption("上一题");
    cmd[1].move(88, 16, 57, 25);
    cmd[1].setCaption("下一题");
    Command5.move(600, 400, 49, 25);
    Command5.setCaption("返回");
}

void ChoicePracticeFrame::onLoad() { fillTypeCombo(t, Combo3, List1); }

void ChoicePracticeFrame::writeStartPrompt() {
    centreStem();
    writeStem(kChoiceStartPrompt);
}

void ChoicePracticeFrame::writePlaceholders() {
    for (int i = 0; i < 4; ++i) Optbutton[i].setCaption(kPlaceholderCaptions[static_cast<std::size_t>(i)]);
}

ChoicePractice::ChoicePractice(Trainer& t, std::string name, bool centreOnSetChoice)
    : ChoicePracticeFrame(t, std::move(name)), centreOnSetChoice_(centreOnSetChoice) {
    List1.onClick = [this] { List1_Click(); };
    Text2.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text2, b, popmenu); };
    shell::readOnlyMenuItem(popmenu, "内容不可更改");
}

void ChoicePractice::design() {
    ChoicePracticeFrame::design();
    Text2.move(8, 16, 553, 73);
    Text2.setMultiLine(true);
    Text2.setScrollBars(ui::ScrollBars::Vertical);
    Text2.setLocked(true);
    Text2.setFont({"宋体", 14.25});
    Text2.setText("Text2");
}

void ChoicePractice::writeStem(const std::string& text) { Text2.setText(text); }
void ChoicePractice::centreStem() { Text2.setAlignment(ui::Align::Center); }

void ChoicePractice::List1_Click() {
    t.CurrentQuestionNo = 0;
    if (centreOnSetChoice_) centreStem();
    writeStem(kChoiceStartPrompt);
    writePlaceholders();
}

PublicBasicsChoice::PublicBasicsChoice(Trainer& t) : ChoicePracticeFrame(t, "Form40") {}

void PublicBasicsChoice::design() {
    ChoicePracticeFrame::design();
    Label1.move(8, 16, 553, 73);
    Label1.setFont({"宋体", 14.25});
    Label1.setBackColor(ui::sys::WindowBackground);
    Label1.setCaption("Label1");
}

void PublicBasicsChoice::writeStem(const std::string& text) { Label1.setCaption(text); }
void PublicBasicsChoice::centreStem() { Label1.setAlignment(ui::Align::Center); }

}  // namespace practice

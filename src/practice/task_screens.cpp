#include "practice/task_screens.h"

#include "app/trainer.h"

namespace practice {

namespace {
void headings(ui::Label& chapter, ui::Line& line, ui::Label& section, const char* chapterName, const char* sectionName) {
    chapter.move(16, 24, 201, 65);
    chapter.setAlignment(ui::Align::Center);
    chapter.setFont({"宋体", 18});
    chapter.setCaption(chapterName);
    line.setPoints(240, 48, 312, 48);
    section.move(320, 24, 225, 65);
    section.setAlignment(ui::Align::Center);
    section.setFont({"宋体", 18});
    section.setCaption(sectionName);
}

void typeAndSets(ui::Label& title, ui::ComboBox& combo, ui::ListBox& sets) {
    title.move(584, 8, 81, 17);
    title.setCaption("习题类型");
    title.setFont({"宋体", 12, true});
    combo.move(584, 32, 89, 20);
    sets.move(584, 56, 81, 40);
}

void backButton(ui::CommandButton& b) {
    b.move(608, 400, 49, 25);
    b.setCaption("返回");
}
}  // namespace

OperationPractice::OperationPractice(Trainer& t) : PracticeScreen(t, "Form7", QuestionType::Operation) {
    Combo3.onClick = [this] { typeSwitch(); };
    Command8.onClick = [this] { back(); };
}

void OperationPractice::design() {
    setCaption("操作题");
    setBorder(ui::Border::FixedSingle, false, false);
    move(136, 155);
    setSize(676, 440);
    Frame4.move(8, 0, 569, 97);
    headings(Label5, Line1, Label4, "Label5", "Label4");
    typeAndSets(Label2, Combo3, List1);
    backButton(Command8);
}

ApplicationPractice::ApplicationPractice(Trainer& t) : PracticeScreen(t, "Form8", QuestionType::Application) {
    Combo3.onClick = [this] { typeSwitch(); };
    Command5.onClick = [this] { back(); };
}

void ApplicationPractice::design() {
    setCaption("应用题");
    setBorder(ui::Border::FixedSingle, false, false);
    move(136, 155);
    setSize(676, 440);
    Frame1.move(8, 0, 569, 97);
    headings(Label3, Line1, Label4, "Label3", "Label4");
    typeAndSets(Label2, Combo3, List1);
    backButton(Command5);
}

}  // namespace practice

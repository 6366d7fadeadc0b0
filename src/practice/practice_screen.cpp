#include "practice/practice_screen.h"

#include <optional>

#include "app/trainer.h"
#include "practice/routing.h"

namespace practice {

namespace {

constexpr const char* kFillInStartPrompt = "请单击“下一题”按钮开始做填空题";

void unload(Trainer& t, const SwitchUnloads& u) {
    for (std::size_t i = 0; i < u.count; ++i) t.practiceScreen(u.screens[i]).Unload();
}

// The choice screen that serves the chosen chapter and section, as the type
// switch routes "选择题"; none where the routing gives none.
ChoicePracticeFrame* routedChoiceScreen(Trainer& t) {
    std::optional<PracticeScreenId> screen = choiceScreenFor(t.Form2.chapter(), t.Form2.List1.listIndex());
    return screen ? &t.choiceScreen(*screen) : nullptr;
}

void enterChoice(Trainer& t, ChoicePracticeFrame& target, PracticeScreen& from) {
    target.Show();
    target.Combo3.setText(typeCaption(QuestionType::Choice));
    target.Label3.setCaption(from.chapterHeading().caption());
    target.Label4.setCaption(from.sectionHeading().caption());
    target.writeStartPrompt();
    target.List1.clear();
    // The public-basics screen gets "共一套" here, unlike its entry from the study-subject screen.
    std::vector<const char*> sets = {"共一套"};
    if (&target != &t.Form40) sets = choiceSetItems(t.Form2.chapter(), t.Form2.List1.listIndex());
    for (const char* item : sets) target.List1.addItem(item);
    target.List1.setListIndex(0);
    // After the set choice, so the placeholders stand whatever its Click did.
    target.writePlaceholders();
    target.Text1.setText("");
}

void enterFillIn(FillInPractice& target, PracticeScreen& from, bool focus) {
    target.Show();
    target.Combo3.setText(typeCaption(QuestionType::FillIn));
    target.Label6.setCaption(from.chapterHeading().caption());
    target.Label3.setCaption(from.sectionHeading().caption());
    target.Label2.setAlignment(ui::Align::Center);
    target.Label2.setCaption(kFillInStartPrompt);
    target.List1.clear();
    target.List1.addItem("共一套");
    target.List1.setListIndex(0);
    target.Text1.setText("");
    if (focus) target.Text1.setFocus();
}

// The headings go in before the set is chosen: the task screens find their set by them.
void enterTask(PracticeScreen& target, QuestionType type, PracticeScreen& from) {
    target.Show();
    target.typeCombo().setText(typeCaption(type));
    target.chapterHeading().setCaption(from.chapterHeading().caption());
    target.sectionHeading().setCaption(from.sectionHeading().caption());
    target.setList().setListIndex(0);
}

}  // namespace

PracticeScreen::PracticeScreen(Trainer& t, std::string name, QuestionType serves)
    : Screen(t, std::move(name)), serves_(serves) {}

void PracticeScreen::nameTypeAndSets() {
    typeCombo().setAccessibleName("习题类型");
    setList().setAccessibleName("套题选择");
}

void PracticeScreen::fillTypeCombo() {
    typeCombo().clear();
    setList().clear();
    for (const char* type : questionTypes(t.Form2.chapter(), t.Form2.List1.listIndex())) typeCombo().addItem(type);
}

void PracticeScreen::backToSubjects(bool resetQuestionNo) {
    if (resetQuestionNo) t.CurrentQuestionNo = 0;
    Hide();
    for (const PracticeScreenEntry& e : kPracticeScreens) t.practiceScreen(e.id).Unload();
    t.Form2.Show();
}

void PracticeScreen::typeSwitch() {
    std::optional<QuestionType> type = typeOfCaption(typeCombo().text());
    if (!type) return;
    const SwitchUnloads& unloads = switchUnloads(serves_, *type);

    // The screen's own type starts it again; the application screen keeps the counter.
    if (*type == serves_) {
        if (serves_ != QuestionType::Application) t.CurrentQuestionNo = 0;
        Show();
        unload(t, unloads);
        return;
    }

    switch (*type) {
        case QuestionType::Choice: {
            ChoicePracticeFrame* target = routedChoiceScreen(t);
            if (!target) return;
            t.CurrentQuestionNo = 0;
            enterChoice(t, *target, *this);
            break;
        }
        case QuestionType::FillIn:
            t.CurrentQuestionNo = 0;
            enterFillIn(t.fillInScreen(fillInScreenFor(t.Form2.chapter())), *this, this == &t.Form40);
            break;
        case QuestionType::Operation:
            t.CurrentQuestionNo = 0;
            enterTask(t.Form7, QuestionType::Operation, *this);
            break;
        case QuestionType::Application:
            t.CurrentQuestionNo = 0;
            enterTask(t.Form8, QuestionType::Application, *this);
            break;
    }
    Hide();
    unload(t, unloads);
}

}  // namespace practice

#include "app/trainer.h"

Screen::Screen(Trainer& trainer, std::string name) : ui::Form(trainer, std::move(name)), t(trainer) {}

Trainer::Trainer(ui::Platform& platform) : ui::App(platform) { title = "二级Visual FoxPro"; }

void Trainer::start() {
    dispatch([&] { Form1.Show(); });
}

practice::PracticeScreen& Trainer::practiceScreen(practice::PracticeId which) {
    switch (which) {
        case practice::PracticeId::Form7: return Form7;
        case practice::PracticeId::Form5: return Form5;
        case practice::PracticeId::Form6: return Form6;
        case practice::PracticeId::Form8: return Form8;
        case practice::PracticeId::Form40: return Form40;
        case practice::PracticeId::Form43: return Form43;
        case practice::PracticeId::Form44: return Form44;
        case practice::PracticeId::Form45: break;
    }
    return Form45;
}

practice::ChoicePracticeFrame& Trainer::choiceScreen(shell::ChoiceScreen which) {
    switch (which) {
        case shell::ChoiceScreen::Form6: return Form6;
        case shell::ChoiceScreen::Form43: return Form43;
        case shell::ChoiceScreen::Form45: return Form45;
        case shell::ChoiceScreen::Form40: break;
    }
    return Form40;
}

practice::FillInPractice& Trainer::fillInScreen(shell::FillInScreen which) {
    return which == shell::FillInScreen::Form44 ? Form44 : Form5;
}

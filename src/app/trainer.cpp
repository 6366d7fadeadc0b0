#include "app/trainer.h"

#include <stdexcept>

Screen::Screen(Trainer& trainer, std::string name) : ui::Form(trainer, std::move(name)), t(trainer) {}

Trainer::Trainer(ui::Platform& platform) : ui::App(platform) { title = "二级Visual FoxPro"; }

void Trainer::start() {
    dispatch([&] { Form1.Show(); });
}

practice::PracticeScreen& Trainer::practiceScreen(practice::PracticeScreenId which) {
    // An id without its case here does not compile (-Werror=switch).
    switch (which) {
        case practice::PracticeScreenId::Form5: return Form5;
        case practice::PracticeScreenId::Form6: return Form6;
        case practice::PracticeScreenId::Form7: return Form7;
        case practice::PracticeScreenId::Form8: return Form8;
        case practice::PracticeScreenId::Form40: return Form40;
        case practice::PracticeScreenId::Form43: return Form43;
        case practice::PracticeScreenId::Form44: return Form44;
        case practice::PracticeScreenId::Form45: return Form45;
    }
    throw std::out_of_range("not a practice screen");
}

practice::ChoicePracticeFrame& Trainer::choiceScreen(practice::PracticeScreenId which) {
    return dynamic_cast<practice::ChoicePracticeFrame&>(practiceScreen(which));
}

practice::FillInPractice& Trainer::fillInScreen(practice::PracticeScreenId which) {
    return dynamic_cast<practice::FillInPractice&>(practiceScreen(which));
}

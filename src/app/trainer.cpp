#include "app/trainer.h"

Screen::Screen(Trainer& trainer, std::string name) : ui::Form(trainer, std::move(name)), t(trainer) {}

Trainer::Trainer(ui::Platform& platform) : ui::App(platform) { title = "二级Visual FoxPro"; }

void Trainer::start() {
    dispatch([&] { Form1.Show(); });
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

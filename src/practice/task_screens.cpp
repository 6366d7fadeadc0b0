#include "practice/task_screens.h"

#include "app/trainer.h"

namespace practice {

TaskScreen::TaskScreen(Trainer& t, std::string name, std::string caption)
    : Screen(t, std::move(name)), caption_(std::move(caption)) {}

void TaskScreen::design() {
    setCaption(caption_);
    setBorder(ui::Border::FixedSingle, false, false);
    move(136, 155);
    setSize(674, 438);
}

}  // namespace practice

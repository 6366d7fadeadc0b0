#include "exam/mode_choice.h"

#include "app/trainer.h"

namespace exam {

ModeChoice::ModeChoice(Trainer& t) : Screen(t, "Form47") {}

void ModeChoice::design() {
    setCaption("duvuduzer全真模拟考试软件_二级Visual FoxPro");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(600, 420);
}

}  // namespace exam

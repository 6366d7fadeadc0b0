#pragma once
// The platform of a walk: message boxes, pop-up menus and the random source are
// answered from the seed while recording, from the action's list when replaying.
#include "ui/scripted_platform.h"
#include "walk/actions.h"
#include "walk/rng.h"

namespace walk {

class WalkPlatform : public ui::ScriptedPlatform {
public:
    using ScriptedPlatform::ScriptedPlatform;
    Rng* rng = nullptr;
    Action* action = nullptr;

    void begin(Action& a, Rng* r);
    void end();

    int messageBox(const ui::MessageBox& box) override;
    int popupMenu(const ui::Form& form, const ui::Menu& menu) override;
    double rnd() override;
};

}  // namespace walk

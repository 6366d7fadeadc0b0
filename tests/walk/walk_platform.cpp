#include "walk/walk_platform.h"

#include <vector>

#include "ui/control.h"

namespace walk {

void WalkPlatform::begin(Action& a, Rng* r) {
    rng = r;
    action = &a;
    answers.assign(a.boxes.begin(), a.boxes.end());
    menuChoices.assign(a.popups.begin(), a.popups.end());
    randoms.assign(a.randoms.begin(), a.randoms.end());
    // While recording, the list keeps what was actually used.
    if (rng) {
        a.boxes.clear();
        a.popups.clear();
        a.randoms.clear();
    }
}

void WalkPlatform::end() {
    answers.clear();
    menuChoices.clear();
    randoms.clear();
    rng = nullptr;
    action = nullptr;
}

int WalkPlatform::messageBox(const ui::MessageBox& box) {
    if (rng && answers.empty()) {
        std::vector<int> buttons = ui::buttonAnswers(box.buttons);
        answers.push_back(any(*rng, buttons));
    }
    int answer = ScriptedPlatform::messageBox(box);
    if (rng) action->boxes.push_back(answer);
    return answer;
}

int WalkPlatform::popupMenu(const ui::Form& form, const ui::Menu& menu) {
    if (rng && menuChoices.empty())
        menuChoices.push_back(static_cast<int>(uniform(*rng, -1, static_cast<long long>(menu.items.size()) - 1)));
    int chosen = ScriptedPlatform::popupMenu(form, menu);
    if (rng) action->popups.push_back(chosen);
    return chosen;
}

double WalkPlatform::rnd() {
    if (rng && randoms.empty()) {
        // Now and then the ends of the range.
        int r = static_cast<int>(uniform(*rng, 0, 19));
        double v = r == 0 ? 0.0 : r == 1 ? 0x1.fffffffffffffp-1 : std::generate_canonical<double, 53>(*rng);
        randoms.push_back(v);
    }
    double v = ScriptedPlatform::rnd();
    if (rng) action->randoms.push_back(v);
    return v;
}

}  // namespace walk

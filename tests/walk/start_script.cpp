#include "walk/start_script.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/trainer.h"
#include "exam/exam_login.h"

namespace walk {

namespace {

using Kind = Action::Kind;

Action scripted(Kind k, std::string form, std::string control, int index = -1) {
    Action a;
    a.kind = k;
    a.form = std::move(form);
    a.control = std::move(control);
    a.index = index;
    return a;
}

int listCount(ui::Form& f, ui::Control& c) {
    if (!f.loaded()) return 0;
    if (c.kind() == ui::Kind::ListBox) return static_cast<ui::ListBox&>(c).listCount();
    return static_cast<ui::ComboBox&>(c).listCount();
}

}  // namespace

std::optional<Action> scriptStep(Start s, std::size_t i, Trainer& t, Rng& rng) {
    auto pick = [&](ui::Form& f, ui::Control& c, int from) -> Action {
        Action a = scripted(Kind::Pick, f.name(), c.name());
        int n = listCount(f, c);
        a.item = n > from ? static_cast<int>(uniform(rng, from, n - 1)) : 0;
        return a;
    };
    std::vector<std::function<Action()>> steps;
    steps.push_back([] { return scripted(Kind::Click, "Form1", "Image1"); });
    switch (s) {
        case Start::StartWindow: return {};
        case Start::Training:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command4"); });
            steps.push_back([] { return scripted(Kind::Click, "Form47", "Command4"); });
            // Mostly a full mock set; now and then any line of the combo.
            steps.push_back([&] { return pick(t.Form10, t.Form10.Combo1, uniform(rng, 0, 3) == 0 ? 0 : 29); });
            steps.push_back([] { return scripted(Kind::Click, "Form10", "Command2"); });
            break;
        case Start::Exam:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command4"); });
            steps.push_back([] { return scripted(Kind::Click, "Form47", "Option1", 1); });
            steps.push_back([] { return scripted(Kind::Click, "Form47", "Command4"); });
            steps.push_back([] { return scripted(Kind::Click, "Form12", "Image3"); });
            steps.push_back([] {
                Action a = scripted(Kind::Type, "Form13", "Text1");
                a.text = exam::kTicketNumber;
                return a;
            });
            steps.push_back([] {
                Action a = scripted(Kind::Click, "Form13", "Image2");
                a.boxes = {ui::mb::Yes};
                return a;
            });
            steps.push_back([] { return scripted(Kind::Click, "Form14", "Image2"); });
            steps.push_back([] {
                Action a;
                a.ms = 8000;
                return a;
            });
            steps.push_back([] { return scripted(Kind::Click, "Form15", "Check1"); });
            steps.push_back([] { return scripted(Kind::Click, "Form15", "Image2"); });
            break;
        case Start::Practice:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command2"); });
            steps.push_back([&] { return scripted(Kind::Click, "Form2", "Optton", static_cast<int>(uniform(rng, 0, 14))); });
            steps.push_back([&] { return pick(t.Form2, t.Form2.List1, 0); });
            steps.push_back([] { return scripted(Kind::Click, "Form2", "Command1"); });
            break;
        case Start::Quiz:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command3"); });
            steps.push_back([&] { return pick(t.Form4, t.Form4.Combo1, 0); });
            break;
    }
    if (i >= steps.size()) return {};
    return steps[i]();
}

const char* startName(Start s) {
    switch (s) {
        case Start::StartWindow: return "start window";
        case Start::Training: return "training exam window";
        case Start::Exam: return "exam after login";
        case Start::Practice: return "practice screen";
        case Start::Quiz: return "quiz screen";
    }
    return "?";
}

Start startFor(std::uint64_t seed) { return static_cast<Start>(seed % 5); }

}  // namespace walk

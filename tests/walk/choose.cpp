#include "walk/choose.h"

#include <utility>

#include "app/trainer.h"
#include "walk/typed_text.h"

namespace walk {

namespace {

using Kind = Action::Kind;

constexpr Weighted kWeights[] = {{Kind::Click, 30}, {Kind::DoubleClick, 4}, {Kind::Pick, 10}, {Kind::Type, 12},
                                 {Kind::RightClick, 6}, {Kind::Menu, 5},      {Kind::Close, 5}, {Kind::Wait, 12}};

bool eligible(Kind k, ui::Control& c) {
    switch (k) {
        case Kind::Click:
        case Kind::DoubleClick:
            // A list or combo is used by picking an item.
            return c.kind() != ui::Kind::ListBox && c.kind() != ui::Kind::ComboBox;
        case Kind::Pick:
            if (c.kind() == ui::Kind::ListBox) return static_cast<ui::ListBox&>(c).listCount() > 0;
            if (c.kind() == ui::Kind::ComboBox) return static_cast<ui::ComboBox&>(c).listCount() > 0;
            return false;
        case Kind::Type:
            return c.kind() == ui::Kind::TextBox ||
                   (c.kind() == ui::Kind::ComboBox &&
                    static_cast<ui::ComboBox&>(c).style() == ui::ComboBox::Style::DropDownCombo);
        case Kind::RightClick: return true;
        default: return false;
    }
}

Action onControl(Kind k, ui::Control& c) {
    Action a;
    a.kind = k;
    a.form = c.form().name();
    a.control = c.name();
    a.index = c.index();
    return a;
}

}  // namespace

Weights weightsFor(Rng& rng) {
    Weights out;
    for (Weighted w : kWeights) {
        bool keep = w.kind == Kind::Click || w.kind == Kind::Wait || uniform(rng, 0, 3) > 0;
        if (keep) out.push_back(w);
    }
    return out;
}

Action choose(Trainer& t, Rng& rng, const Weights& weights) {
    Action a;
    if (t.ended()) {
        a.kind = Kind::Restart;
        return a;
    }
    std::vector<ui::Form*> forms = t.visibleForms();
    int total = 0;
    for (const Weighted& w : weights) total += w.weight;
    while (true) {
        long long r = uniform(rng, 0, total - 1);
        Kind k = Kind::Wait;
        for (const Weighted& w : weights) {
            if (r < w.weight) {
                k = w.kind;
                break;
            }
            r -= w.weight;
        }
        switch (k) {
            case Kind::Wait:
                a.kind = Kind::Wait;
                a.ms = waitMs(rng);
                return a;
            case Kind::Close:
                a.kind = Kind::Close;
                a.form = any(rng, forms)->name();
                return a;
            case Kind::Menu: {
                std::vector<std::pair<ui::Form*, ui::Menu*>> bars;
                for (ui::Form* f : forms)
                    for (ui::Menu* m : f->menus())
                        if (m->visible && !m->items.empty()) bars.emplace_back(f, m);
                if (bars.empty()) continue;
                auto [f, m] = any(rng, bars);
                a.kind = Kind::Menu;
                a.form = f->name();
                a.control = m->name();
                a.item = static_cast<int>(uniform(rng, 0, static_cast<long long>(m->items.size()) - 1));
                return a;
            }
            default: {
                // A window first, then one of its controls: windows with many controls do not crowd out the rest.
                std::vector<std::vector<ui::Control*>> byForm;
                for (ui::Form* f : forms) {
                    std::vector<ui::Control*> cs;
                    for (ui::Control* c : t.usable(*f))
                        if (eligible(k, *c)) cs.push_back(c);
                    if (!cs.empty()) byForm.push_back(std::move(cs));
                }
                if (byForm.empty()) continue;
                ui::Control& c = *any(rng, any(rng, byForm));
                a = onControl(k, c);
                if (k == Kind::Pick) {
                    int count = c.kind() == ui::Kind::ListBox ? static_cast<ui::ListBox&>(c).listCount()
                                                              : static_cast<ui::ComboBox&>(c).listCount();
                    a.item = static_cast<int>(uniform(rng, 0, count - 1));
                }
                if (k == Kind::Type) a.text = typedText(rng);
                return a;
            }
        }
    }
}

}  // namespace walk

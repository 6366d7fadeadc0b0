#include "walk/runner.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "content/step.h"
#include "walk/utf8.h"

namespace walk {

namespace {

using Kind = Action::Kind;

std::string typeName(const std::exception& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}

std::string id(const ui::Control& c) {
    std::string s = c.form().name() + "." + c.name();
    if (c.index() >= 0) s += "(" + std::to_string(c.index()) + ")";
    return s;
}

}  // namespace

std::optional<Fault> Runner::play(Action& a, Rng* rng) {
    if (a.kind == Kind::Restart) {
        newLife();
        return check(0);
    }
    Trainer& t = app();
    if (t.ended()) return {};
    long long before = t.now();
    life_->platform.begin(a, rng);
    std::optional<Fault> thrown;
    try {
        act(a);
    } catch (const std::exception& e) {
        thrown = Fault{"exception", typeName(e) + ": " + e.what() + " after " + format(a)};
    } catch (...) {
        thrown = Fault{"exception", "unknown exception after " + format(a)};
    }
    life_->platform.end();
    if (thrown) return thrown;
    return check(t.now() - before);
}

void Runner::newLife() {
    life_.reset();
    life_ = std::make_unique<Life>();
    life_->app.start();
}

ui::Control* Runner::target(const Action& a) {
    Trainer& t = app();
    ui::Form* f = nullptr;
    for (ui::Form* x : t.forms())
        if (x->name() == a.form) f = x;
    if (!f || !f->shown()) return nullptr;
    ui::Control* c = f->find(a.control, a.index);
    return c && t.usable(*c) ? c : nullptr;
}

// Runs the action when its target is on screen; otherwise does nothing.
void Runner::act(const Action& a) {
    Trainer& t = app();
    switch (a.kind) {
        case Kind::Click:
        case Kind::DoubleClick:
            if (ui::Control* c = target(a)) {
                t.click(*c);
                // The second press of a double-click is another click, if the first left the control there.
                if (a.kind == Kind::DoubleClick && t.usable(*c)) t.click(*c);
            }
            break;
        case Kind::Pick:
            if (ui::Control* c = target(a)) {
                int count = c->kind() == ui::Kind::ListBox    ? static_cast<ui::ListBox*>(c)->listCount()
                            : c->kind() == ui::Kind::ComboBox ? static_cast<ui::ComboBox*>(c)->listCount()
                                                              : 0;
                if (a.item >= 0 && a.item < count) t.select(*c, a.item);
            }
            break;
        case Kind::Type:
            if (ui::Control* c = target(a)) {
                bool typable = c->kind() == ui::Kind::TextBox ||
                               (c->kind() == ui::Kind::ComboBox &&
                                static_cast<ui::ComboBox*>(c)->style() == ui::ComboBox::Style::DropDownCombo);
                if (typable) t.type(*c, a.text);
            }
            break;
        case Kind::RightClick:
            if (ui::Control* c = target(a)) t.mouseDown(*c, ui::MouseButton::Right);
            break;
        case Kind::Menu:
            for (ui::Form* f : t.visibleForms()) {
                if (f->name() != a.form) continue;
                for (ui::Menu* m : f->menus())
                    if (m->name() == a.control && m->visible && a.item >= 0 &&
                        static_cast<std::size_t>(a.item) < m->items.size()) {
                        t.chooseMenu(*f, *m, static_cast<std::size_t>(a.item));
                        return;
                    }
            }
            break;
        case Kind::Close:
            for (ui::Form* f : t.visibleForms())
                if (f->name() == a.form) {
                    t.close(*f);
                    return;
                }
            break;
        case Kind::Wait: t.advance(a.ms); break;
        case Kind::Restart: break;
    }
}

std::optional<std::string> Runner::badText(const std::string& where, std::string_view s) {
    std::size_t at = firstBadUtf8(s);
    if (at == std::string_view::npos) return {};
    return where + " is not valid UTF-8 at byte " + std::to_string(at) + ": " + quote(s.substr(0, at + 4));
}

std::optional<std::string> Runner::texts() {
    Trainer& t = app();
    ui::ScriptedPlatform& p = life_->platform;
    for (const ui::MessageBox& b : p.boxes) {
        if (auto bad = badText("message box of " + b.owner, b.prompt)) return bad;
        if (auto bad = badText("message box title of " + b.owner, b.title)) return bad;
    }
    for (const auto& m : p.menus)
        for (const std::string& item : m.items)
            if (auto bad = badText("pop-up menu of " + m.form, item)) return bad;
    for (const ui::ShellRequest& r : p.opened)
        if (auto bad = badText("address opened", r.file)) return bad;
    p.boxes.clear();
    p.menus.clear();
    p.opened.clear();
    p.raised.clear();
    p.topmost.clear();
    for (ui::Form* f : t.visibleForms()) {
        if (auto bad = badText(f->name() + " caption", f->props().caption)) return bad;
        if (auto bad = badText(f->name() + " name", f->props().accessibleName)) return bad;
        for (ui::Menu* m : f->menus()) {
            if (auto bad = badText(f->name() + "." + m->name(), m->caption)) return bad;
            for (const ui::MenuItem& i : m->items)
                if (auto bad = badText(f->name() + "." + m->name() + "." + i.name, i.caption)) return bad;
        }
        for (ui::Control* c : f->controls()) {
            const ui::Props& pr = c->props();
            if (auto bad = badText(id(*c), pr.text)) return bad;
            if (auto bad = badText(id(*c) + " name", pr.accessibleName)) return bad;
            const std::vector<std::string>* items = nullptr;
            if (c->kind() == ui::Kind::ListBox) items = &static_cast<ui::ListBox*>(c)->items();
            if (c->kind() == ui::Kind::ComboBox) items = &static_cast<ui::ComboBox*>(c)->items();
            if (items)
                for (const std::string& item : *items)
                    if (auto bad = badText(id(*c) + " item", item)) return bad;
        }
    }
    return {};
}

std::optional<std::string> Runner::ranges() {
    Trainer& t = app();
    int no = t.CurrentQuestionNo;
    if (no < 0 || no > content::kMaxQuestionNo) return "question number " + std::to_string(no) + " outside 0..32767";
    for (ui::Form* f : {static_cast<ui::Form*>(&t.Form11), static_cast<ui::Form*>(&t.Form61)})
        if (f->shown() && no > 40) return "question number " + std::to_string(no) + " on " + f->name() + " outside 0..40";
    return {};
}

std::optional<std::string> Runner::lists() {
    // Only loaded windows: reading a property of an unloaded one would load it.
    for (ui::Form* f : app().forms()) {
        if (!f->loaded()) continue;
        for (ui::Control* c : f->controls()) {
            int index = 0, count = 0;
            if (c->kind() == ui::Kind::ListBox) {
                auto* l = static_cast<ui::ListBox*>(c);
                index = l->listIndex();
                count = l->listCount();
            } else if (c->kind() == ui::Kind::ComboBox) {
                auto* b = static_cast<ui::ComboBox*>(c);
                index = b->listIndex();
                count = b->listCount();
            } else {
                continue;
            }
            if (index < -1 || index >= count)
                return id(*c) + " ListIndex " + std::to_string(index) + " with " + std::to_string(count) + " items";
        }
    }
    return {};
}

std::optional<Fault> Runner::check(long long elapsed) {
    Trainer& t = app();
    auto fault = [](const char* kind, std::string detail) { return Fault{kind, std::move(detail)}; };
    if (!t.ended() && t.visibleForms().empty()) return fault("no window", "the program runs on with no window on screen");
    if (auto bad = texts()) return fault("utf8", *bad);
    if (auto bad = ranges()) return fault("question number", *bad);
    if (auto bad = lists()) return fault("list index", *bad);
    CountdownParts bar{t.Form42, t.Form42.Timer1, t.Form42.Timer2, t.Form42.MinutesLeft, t.Form42.SecondsLeft,
                       t.Form42.Label5, t.Form42.Label3};
    if (auto bad = life_->bar.after(bar, elapsed)) return fault("countdown", *bad);
    CountdownParts paper{t.Form11, t.Form11.Timer1, t.Form11.Timer2, t.Form11.MinutesLeft, t.Form11.SecondsLeft,
                         t.Form11.Label48, t.Form11.Label49};
    if (auto bad = life_->paper.after(paper, elapsed)) return fault("countdown", *bad);
    if (options_.extra)
        if (auto bad = options_.extra(t)) return fault("extra", *bad);
    return {};
}

}  // namespace walk

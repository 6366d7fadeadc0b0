#include "ui/app.h"

#include <algorithm>

namespace ui {

App::App(Platform& platform) : platform_(platform) {}

Form& App::form(const std::string& name) const {
    for (Form* f : forms_)
        if (f->name() == name) return *f;
    throw std::out_of_range("no window " + name);
}

std::vector<Form*> App::visibleForms() const {
    std::vector<Form*> out;
    for (Form* f : forms_)
        if (f->shown()) out.push_back(f);
    std::stable_sort(out.begin(), out.end(), [](Form* a, Form* b) {
        if (a->props().topmost != b->props().topmost) return b->props().topmost;
        return a->zOrder() < b->zOrder();
    });
    return out;
}

std::vector<std::string> App::visibleNames() const {
    std::vector<std::string> out;
    for (Form* f : visibleForms()) out.push_back(f->name());
    std::sort(out.begin(), out.end());
    return out;
}

bool App::usable(const Control& c) const {
    if (ended_ || !c.form().shown() || c.kind() == Kind::Timer || c.kind() == Kind::Line) return false;
    for (const Control* x = &c; x; x = x->container())
        if (!x->props().visible || !x->props().enabled) return false;
    return true;
}

std::vector<Control*> App::usable(const Form& f) const {
    std::vector<Control*> out;
    for (Control* c : f.controls())
        if (usable(*c)) out.push_back(c);
    return out;
}

Control& App::control(const std::string& form, const std::string& name, int index) const {
    Control* c = this->form(form).find(name, index);
    if (!c) throw std::out_of_range("no control " + form + "." + name);
    return *c;
}

void App::require(const Control& c) const {
    if (!usable(c)) {
        std::string id = c.form().name() + "." + c.name();
        if (c.index() >= 0) id += "(" + std::to_string(c.index()) + ")";
        throw NotAvailable(id + " cannot be used now");
    }
}

void App::click(const std::string& form, const std::string& name, int index) { click(control(form, name, index)); }

void App::click(Control& c) {
    require(c);
    dispatch([&] {
        switch (c.kind()) {
            case Kind::OptionButton: static_cast<OptionButton&>(c).userClick(); break;
            case Kind::CheckBox: static_cast<CheckBox&>(c).userClick(); break;
            default: c.raiseClick(); break;
        }
    });
}

void App::select(const std::string& form, const std::string& name, const std::string& item) {
    Control& c = control(form, name, -1);
    const std::vector<std::string>* items = nullptr;
    if (c.kind() == Kind::ListBox) items = &static_cast<ListBox&>(c).items();
    else if (c.kind() == Kind::ComboBox) items = &static_cast<ComboBox&>(c).items();
    else throw std::invalid_argument(form + "." + name + " has no list");
    auto it = std::find(items->begin(), items->end(), item);
    if (it == items->end()) throw NotAvailable(form + "." + name + " has no item " + item);
    select(c, static_cast<int>(it - items->begin()));
}

void App::select(Control& c, int item) {
    require(c);
    dispatch([&] {
        if (c.kind() == Kind::ListBox) static_cast<ListBox&>(c).userSelect(item);
        else if (c.kind() == Kind::ComboBox) static_cast<ComboBox&>(c).userSelect(item);
        else throw std::invalid_argument(c.name() + " has no list");
    });
}

void App::type(const std::string& form, const std::string& name, const std::string& text) {
    type(control(form, name, -1), text);
}

void App::type(Control& c, const std::string& text) {
    require(c);
    dispatch([&] {
        if (c.kind() == Kind::TextBox) {
            auto& box = static_cast<TextBox&>(c);
            if (!box.locked()) box.setText(text);
        } else if (c.kind() == Kind::ComboBox) {
            auto& combo = static_cast<ComboBox&>(c);
            if (combo.style() == ComboBox::Style::DropDownCombo) combo.userType(text);
        } else {
            throw std::invalid_argument(c.name() + " takes no typing");
        }
    });
}

void App::mouseDown(Control& c, MouseButton button, int x, int y) {
    require(c);
    dispatch([&] { c.raiseMouseDown(button, x, y); });
}

void App::rightClick(const std::string& form, const std::string& name, int index) {
    mouseDown(control(form, name, index), MouseButton::Right);
}

void App::chooseMenu(const std::string& form, const std::string& item) {
    Form& f = this->form(form);
    for (Menu* m : f.menus())
        for (std::size_t i = 0; i < m->items.size(); ++i)
            if (m->items[i].name == item) return chooseMenu(f, *m, i);
    throw std::out_of_range("no menu item " + form + "." + item);
}

void App::chooseMenu(Form& f, Menu& menu, std::size_t item) {
    if (ended_ || !f.shown() || !menu.visible) throw NotAvailable(f.name() + "." + menu.name() + " is not on screen");
    dispatch([&] {
        if (menu.items.at(item).onClick) menu.items[item].onClick();
    });
}

void App::close(const std::string& name) { close(form(name)); }

void App::close(Form& f) {
    if (ended_ || !f.shown()) throw NotAvailable(f.name() + " is not on screen");
    dispatch([&] { f.closedByUser(); });
}

void App::afterHandler() {
    if (ended_) return;
    // Hidden windows alone would keep the program running with no way back.
    bool anyShown = std::any_of(forms_.begin(), forms_.end(), [](Form* f) { return f->shown(); });
    if (!anyShown) end();
    if (!ended_ && pending_ > 0) {
        long long ms = pending_;
        pending_ = 0;
        advance(ms);
    }
}

void App::advance(long long ms) {
    if (ended_ || ms <= 0) return;
    // Timers never fire inside a handler (a message box is up): the time is
    // caught up as soon as the handler returns.
    if (depth_ > 0) {
        pending_ += ms;
        return;
    }
    run(now_ + ms);
}

void App::run(long long target) {
    while (!ended_) {
        Timer* next = nullptr;
        for (Form* f : forms_) {
            if (!f->loaded()) continue;
            for (Control* c : f->controls()) {
                if (c->kind() != Kind::Timer) continue;
                auto* t = static_cast<Timer*>(c);
                if (t->armed() && t->due() <= target && (!next || t->due() < next->due())) next = t;
            }
        }
        if (!next) break;
        now_ = std::max(now_, next->due());
        next->fired(now_);
        dispatch([&] {
            if (next->onTimer) next->onTimer();
        });
    }
    if (!ended_) now_ = std::max(now_, target);
}

void App::end() {
    ended_ = true;
    for (Form* f : forms_) f->Unload();
}

}  // namespace ui


#include "ui/form.h"

#include "ui/app.h"

namespace ui {

Form::Form(App& app, std::string name) : app_(app), name_(std::move(name)) { app_.add(this); }

void Form::touch() {
    if (!loaded_ && !loading_) Load();
}

void Form::Load() {
    if (loaded_ || loading_) return;
    loading_ = true;
    p_ = FormProps{};
    visible_ = false;
    for (Control* c : controls_) c->reset();
    for (Menu* m : menus_) m->visible = m->designVisible;
    design();
    loading_ = false;
    loaded_ = true;
    onLoad();
}

void Form::Show() {
    touch();
    if (!loaded_) return;  // its own Load unloaded it
    if (visible_) app_.platform().raise(*this);
    visible_ = true;
    z_ = app_.nextZ();
}

void Form::Hide() {
    touch();
    visible_ = false;
}

void Form::Unload() {
    if (!loaded_) return;
    app_.formUnloaded(*this);
    visible_ = false;
    loaded_ = false;
    p_.topmost = false;
    app_.platform().unloaded(*this);
}

bool Form::visible() {
    touch();
    return visible_;
}

const std::string& Form::caption() { touch(); return p_.caption; }
void Form::setCaption(std::string s) { touch(); p_.caption = std::move(s); }
int Form::left() { touch(); return p_.left; }
int Form::top() { touch(); return p_.top; }
void Form::setLeft(int v) { touch(); p_.left = v; p_.centered = false; }
void Form::setTop(int v) { touch(); p_.top = v; p_.centered = false; }
void Form::move(int l, int t) {
    touch();
    p_.left = l;
    p_.top = t;
    p_.centered = false;
}
void Form::setSize(int w, int h) {
    touch();
    p_.width = w;
    p_.height = h;
}
void Form::setBackColor(Color c) { touch(); p_.backColor = c; }
void Form::setBorder(Border b, bool minButton, bool maxButton) {
    touch();
    p_.border = b;
    p_.minButton = minButton;
    p_.maxButton = maxButton;
}
void Form::setShowInTaskbar(bool v) { touch(); p_.showInTaskbar = v; }
void Form::setTakesFocus(bool v) { touch(); p_.takesFocus = v; }
void Form::setCentered(bool v) { touch(); p_.centered = v; }
void Form::setMaximized(bool v) { touch(); p_.maximized = v; }
void Form::setPicture(std::string name) { touch(); p_.picture = std::move(name); }

void Form::setAccessibleName(std::string name) { touch(); p_.accessibleName = std::move(name); }

void Form::keepOnTop() {
    touch();
    p_.topmost = true;
    app_.platform().keepOnTop(*this);
}

Control* Form::find(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

int Form::msgBox(const std::string& prompt, int style, const std::string& title) {
    MessageBox box;
    box.prompt = prompt;
    box.buttons = style & 7;
    box.icon = style & 0x70;
    box.defaultButton = 1 + ((style >> 8) & 3);
    box.title = title.empty() ? app_.title : title;
    box.owner = name_;
    return app_.platform().messageBox(box);
}

void Form::popupMenu(Menu& m) {
    int chosen = app_.platform().popupMenu(*this, m);
    if (chosen >= 0 && chosen < static_cast<int>(m.items.size()) && m.items[static_cast<std::size_t>(chosen)].onClick)
        m.items[static_cast<std::size_t>(chosen)].onClick();
}

void Form::readOnlyMenu(Control& box, MouseButton button, Menu& m) {
    if (button != MouseButton::Right) return;
    box.setEnabled(false);
    box.setEnabled(true);
    popupMenu(m);
}

void closeButton(Form& f, CommandButton& b) {
    b.onClick = [&f] {
        f.Hide();
        f.Unload();
    };
}

void readOnlyMenuItem(Menu& menu, const char* caption) { menu.items = {{"neirong", caption, {}}}; }

}  // namespace ui

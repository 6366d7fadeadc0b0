#include "ui/control.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "ui/app.h"
#include "ui/form.h"

namespace ui {

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::CommandButton: return "CommandButton";
        case Kind::OptionButton: return "OptionButton";
        case Kind::CheckBox: return "CheckBox";
        case Kind::ComboBox: return "ComboBox";
        case Kind::ListBox: return "ListBox";
        case Kind::Image: return "Image";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Frame: return "Frame";
        case Kind::Shape: return "Shape";
        case Kind::Line: return "Line";
        case Kind::Timer: return "Timer";
    }
    return "?";
}

Control::Control(Form& form, Kind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {
    form_.add(this);
    reset();
}

void Control::touch() const { form_.touch(); }

void Control::reset() {
    p_ = Props{};
    switch (kind_) {
        case Kind::TextBox:
        case Kind::ComboBox:
        case Kind::ListBox:
            p_.backColor = sys::WindowBackground;
            p_.foreColor = sys::WindowText;
            break;
        case Kind::Label:
        case Kind::Frame:
        case Kind::OptionButton:
        case Kind::CheckBox:
            p_.foreColor = sys::ButtonText;
            break;
        default: break;
    }
}

int Control::left() { touch(); return p_.left; }
int Control::top() { touch(); return p_.top; }
int Control::width() { touch(); return p_.width; }
int Control::height() { touch(); return p_.height; }
void Control::setLeft(int v) { touch(); p_.left = v; }
void Control::setTop(int v) { touch(); p_.top = v; }
void Control::setWidth(int v) { touch(); p_.width = v; }
void Control::setHeight(int v) { touch(); p_.height = v; }
void Control::move(int l, int t, int w, int h) {
    touch();
    p_.left = l;
    p_.top = t;
    p_.width = w;
    p_.height = h;
}
bool Control::visible() { touch(); return p_.visible; }
void Control::setVisible(bool v) { touch(); p_.visible = v; }
bool Control::enabled() { touch(); return p_.enabled; }
void Control::setEnabled(bool v) { touch(); p_.enabled = v; }
const std::string& Control::caption() { touch(); return p_.text; }
void Control::setCaption(std::string s) { touch(); p_.text = std::move(s); }
Color Control::foreColor() { touch(); return p_.foreColor; }
void Control::setForeColor(Color c) { touch(); p_.foreColor = c; }
Color Control::backColor() { touch(); return p_.backColor; }
void Control::setBackColor(Color c) { touch(); p_.backColor = c; }
void Control::setTransparent(bool v) { touch(); p_.transparent = v; }
const Font& Control::font() { touch(); return p_.font; }
void Control::setFont(Font f) { touch(); p_.font = std::move(f); }
void Control::setFontSize(double points) { touch(); p_.font.size = points; }
void Control::setFontBold(bool v) { touch(); p_.font.bold = v; }
Align Control::alignment() { touch(); return p_.alignment; }
void Control::setAlignment(Align a) { touch(); p_.alignment = a; }
void Control::setBorder(bool v) { touch(); p_.border = v; }
void Control::setGraphical(bool v) { touch(); p_.graphical = v; }
void Control::setLinkCursor(bool v) { touch(); p_.linkCursor = v; }
const std::string& Control::picture() { touch(); return p_.picture; }
void Control::setPicture(std::string name, bool stretch) {
    touch();
    p_.picture = std::move(name);
    p_.stretch = stretch;
}

void Control::setAccessibleName(std::string s) {
    touch();
    p_.accessibleName = std::move(s);
}

int Control::appearance() { touch(); return p_.appearance; }
void Control::setAppearance(int v) { touch(); p_.appearance = v; }
void Control::setFocus() {
    touch();
    form_.app().setFocus(this);
}

void Control::raiseClick() {
    if (onClick) onClick();
}
void Control::raiseMouseDown(MouseButton button, int x, int y) {
    if (onMouseDown) onMouseDown(button, x, y);
}

Label::Label(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::Label, std::move(name), index, container) {}
CommandButton::CommandButton(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::CommandButton, std::move(name), index, container) {}
bool CommandButton::value() { touch(); return pressed_; }
void CommandButton::raiseClick() {
    // Restored however the handler ends, a nested click of the same button included.
    struct Restore {
        bool& pressed;
        bool before;
        ~Restore() { pressed = before; }
    } restore{pressed_, pressed_};
    pressed_ = true;
    Control::raiseClick();
}
void CommandButton::reset() {
    Control::reset();
    pressed_ = false;
}
Frame::Frame(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::Frame, std::move(name), index, container) {}
Image::Image(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::Image, std::move(name), index, container) {}
PictureBox::PictureBox(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::PictureBox, std::move(name), index, container) {}
Shape::Shape(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::Shape, std::move(name), index, container) {}

Line::Line(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::Line, std::move(name), index, container) {}
void Line::setPoints(int x1, int y1, int x2, int y2) {
    touch();
    p_.x1 = x1;
    p_.y1 = y1;
    p_.x2 = x2;
    p_.y2 = y2;
    p_.left = std::min(x1, x2);
    p_.top = std::min(y1, y2);
    p_.width = std::abs(x2 - x1) + 1;
    p_.height = std::abs(y2 - y1) + 1;
}
void Line::setLineColor(Color c) { touch(); p_.borderColor = c; }
void Line::setLineWidth(int w) { touch(); p_.borderWidth = w; }

TextBox::TextBox(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::TextBox, std::move(name), index, container) {}
const std::string& TextBox::text() { touch(); return p_.text; }
void TextBox::setText(std::string s) {
    touch();
    if (s == p_.text) return;
    p_.text = std::move(s);
    if (onChange) onChange();
}
bool TextBox::locked() { touch(); return p_.locked; }
void TextBox::setLocked(bool v) { touch(); p_.locked = v; }
void TextBox::setMultiLine(bool v) { touch(); p_.multiLine = v; }
void TextBox::setScrollBars(ScrollBars s) { touch(); p_.scrollBars = s; }
void TextBox::setPasswordChar(std::string c) { touch(); p_.passwordChar = std::move(c); }

OptionButton::OptionButton(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::OptionButton, std::move(name), index, container) {}
bool OptionButton::value() { touch(); return value_; }
void OptionButton::selectInGroup() {
    for (Control* c : form().controls()) {
        if (c != this && c->kind() == Kind::OptionButton && c->container() == container())
            static_cast<OptionButton*>(c)->value_ = false;
    }
    value_ = true;
}
void OptionButton::setValue(bool v) {
    touch();
    if (!v) {
        value_ = false;
        return;
    }
    if (value_) return;
    selectInGroup();
    raiseClick();
}
void OptionButton::userClick() {
    touch();
    selectInGroup();
    raiseClick();
}
void OptionButton::reset() {
    Control::reset();
    value_ = false;
}

CheckBox::CheckBox(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::CheckBox, std::move(name), index, container) {}
bool CheckBox::value() { touch(); return value_; }
void CheckBox::setValue(bool v) {
    touch();
    if (v == value_) return;
    value_ = v;
    raiseClick();
}
void CheckBox::userClick() {
    touch();
    value_ = !value_;
    raiseClick();
}
void CheckBox::reset() {
    Control::reset();
    value_ = false;
}

ListBox::ListBox(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::ListBox, std::move(name), index, container) {}
void ListBox::clear() {
    touch();
    items_.clear();
    listIndex_ = -1;
}
void ListBox::addItem(std::string item) {
    touch();
    items_.push_back(std::move(item));
}
int ListBox::listCount() { touch(); return static_cast<int>(items_.size()); }
const std::string& ListBox::list(int i) { touch(); return items_.at(static_cast<std::size_t>(i)); }
const std::vector<std::string>& ListBox::items() { touch(); return items_; }
int ListBox::listIndex() { touch(); return listIndex_; }
void ListBox::setListIndex(int i) {
    touch();
    if (items_.empty()) return;
    if (i < -1 || i >= static_cast<int>(items_.size())) throw std::out_of_range("ListIndex " + std::to_string(i));
    if (i == listIndex_) return;
    listIndex_ = i;
    raiseClick();
}
std::string ListBox::text() {
    touch();
    return listIndex_ >= 0 ? items_[static_cast<std::size_t>(listIndex_)] : std::string{};
}
void ListBox::userSelect(int i) {
    touch();
    if (i < 0 || i >= static_cast<int>(items_.size())) throw std::out_of_range("no item " + std::to_string(i));
    listIndex_ = i;
    raiseClick();
}
void ListBox::reset() {
    Control::reset();
    items_.clear();
    listIndex_ = -1;
}

ComboBox::ComboBox(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::ComboBox, std::move(name), index, container) {}
void ComboBox::setStyle(Style s) { touch(); style_ = s; }
void ComboBox::clear() {
    touch();
    items_.clear();
    listIndex_ = -1;
    if (style_ == Style::DropDownList) p_.text.clear();
}
void ComboBox::addItem(std::string item) {
    touch();
    items_.push_back(std::move(item));
}
int ComboBox::listCount() { touch(); return static_cast<int>(items_.size()); }
const std::vector<std::string>& ComboBox::items() { touch(); return items_; }
int ComboBox::listIndex() { touch(); return listIndex_; }
const std::string& ComboBox::text() { touch(); return p_.text; }
void ComboBox::setText(std::string s) {
    touch();
    auto it = std::find(items_.begin(), items_.end(), s);
    listIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    p_.text = std::move(s);
}
void ComboBox::userSelect(int i) {
    touch();
    listIndex_ = i;
    p_.text = items_.at(static_cast<std::size_t>(i));
    raiseClick();
}
void ComboBox::userType(std::string s) {
    touch();
    setText(std::move(s));
    if (onChange) onChange();
}
void ComboBox::reset() {
    Control::reset();
    items_.clear();
    listIndex_ = -1;
    style_ = Style::DropDownCombo;
}

Timer::Timer(Form& f, std::string name, int index, Control* container)
    : Control(f, Kind::Timer, std::move(name), index, container) {}
int Timer::interval() { touch(); return interval_; }
void Timer::setInterval(int ms) {
    touch();
    interval_ = ms;
    restart();
}
void Timer::setEnabled(bool v) {
    touch();
    bool was = p_.enabled;
    p_.enabled = v;
    if (v && !was) restart();
}
bool Timer::armed() const { return form().loaded() && p_.enabled && interval_ > 0; }
void Timer::restart() { due_ = form().app().now() + interval_; }
void Timer::fired(long long now) { due_ = now + interval_; }
void Timer::reset() {
    Control::reset();
    p_.visible = false;
    interval_ = 0;
    due_ = 0;
}

Menu::Menu(Form& f, std::string name, std::string cap) : caption(std::move(cap)), name_(std::move(name)) {
    f.add(this);
}

}  // namespace ui

#pragma once
// Controls of a headless window. Every property access goes through the owner
// form, which loads itself first when it is not loaded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

class Form;

// Everything a control shows; the view reads it as a whole.
struct Props {
    int left = 0, top = 0, width = 0, height = 0;  // pixels, relative to the container
    bool visible = true;
    bool enabled = true;
    std::string text;  // caption or text
    Color foreColor = sys::ButtonText;
    Color backColor = sys::ButtonFace;
    bool transparent = false;  // label drawn without its back colour
    Font font;
    Align alignment = Align::Left;
    bool border = false;  // single border
    bool locked = false;
    bool multiLine = false;
    ScrollBars scrollBars = ScrollBars::None;
    bool graphical = false;  // button drawn with its back colour
    bool linkCursor = false;
    std::string picture;  // embedded picture name
    bool stretch = false;
    std::string accessibleName;  // what a picture button shows or does
    int appearance = 1;          // 0 flat, 1 raised; a tab picture reads 0 when active
    std::string passwordChar;    // shown instead of each typed character
    // Line
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int borderWidth = 1;
    Color borderColor = sys::WindowText;
    bool operator==(const Props&) const = default;
};

class Control {
public:
    Control(Form& form, Kind kind, std::string name, int index = -1, Control* container = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    Form& form() const { return form_; }
    Control* container() const { return container_; }
    // Raw view of the properties, without loading the form; for the view and tests.
    const Props& props() const { return p_; }

    int left();
    int top();
    int width();
    int height();
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void move(int left, int top, int width, int height);
    bool visible();
    void setVisible(bool v);
    bool enabled();
    virtual void setEnabled(bool v);
    const std::string& caption();
    void setCaption(std::string s);
    Color foreColor();
    void setForeColor(Color c);
    Color backColor();
    void setBackColor(Color c);
    void setTransparent(bool v);
    const Font& font();
    void setFont(Font f);
    void setFontSize(double points);
    void setFontBold(bool v);
    Align alignment();
    void setAlignment(Align a);
    void setBorder(bool v);
    void setGraphical(bool v);
    void setLinkCursor(bool v);
    const std::string& picture();
    void setPicture(std::string name, bool stretch = true);
    void setAccessibleName(std::string s);
    int appearance();
    void setAppearance(int v);
    // Puts the keyboard focus here.
    void setFocus();

    std::function<void()> onClick;
    std::function<void(MouseButton button, int x, int y)> onMouseDown;

    virtual void raiseClick();
    void raiseMouseDown(MouseButton button, int x, int y);

    // Back to the design defaults; the form runs this before its design().
    virtual void reset();

protected:
    void touch() const;
    Props p_;

private:
    Form& form_;
    Kind kind_;
    std::string name_;
    int index_;
    Control* container_;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, int index = -1, Control* container = nullptr);
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, int index = -1, Control* container = nullptr);
    // True while the button's own Click runs, however the click came.
    bool value();
    void raiseClick() override;
    void reset() override;

private:
    bool pressed_ = false;
};

class Frame : public Control {
public:
    Frame(Form& f, std::string name, int index = -1, Control* container = nullptr);
};

class Image : public Control {
public:
    Image(Form& f, std::string name, int index = -1, Control* container = nullptr);
};

class PictureBox : public Control {
public:
    PictureBox(Form& f, std::string name, int index = -1, Control* container = nullptr);
};

class Shape : public Control {
public:
    Shape(Form& f, std::string name, int index = -1, Control* container = nullptr);
};

class Line : public Control {
public:
    Line(Form& f, std::string name, int index = -1, Control* container = nullptr);
    void setPoints(int x1, int y1, int x2, int y2);
    void setLineColor(Color c);
    void setLineWidth(int w);
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, int index = -1, Control* container = nullptr);
    const std::string& text();
    // Raises Change when the text differs.
    void setText(std::string s);
    bool locked();
    void setLocked(bool v);
    void setMultiLine(bool v);
    void setScrollBars(ScrollBars s);
    void setPasswordChar(std::string c);
    std::function<void()> onChange;
};

class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, int index = -1, Control* container = nullptr);
    bool value();
    // True clears the rest of the group and raises Click, unless it was true already;
    // false raises nothing.
    void setValue(bool v);
    // A candidate's click: selects, then raises Click even when already selected.
    void userClick();
    void reset() override;

private:
    void selectInGroup();
    bool value_ = false;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, int index = -1, Control* container = nullptr);
    bool value();
    // Raises Click when the value changes.
    void setValue(bool v);
    void userClick();
    void reset() override;

private:
    bool value_ = false;
};

class ListBox : public Control {
public:
    ListBox(Form& f, std::string name, int index = -1, Control* container = nullptr);
    void clear();  // raises nothing
    void addItem(std::string item);
    int listCount();
    const std::string& list(int i);
    const std::vector<std::string>& items();
    int listIndex();
    // Raises Click when the selection changes; on an empty list it does nothing.
    void setListIndex(int i);
    // The selected item's text, or empty.
    std::string text();
    void userSelect(int i);
    void reset() override;

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class ComboBox : public Control {
public:
    enum class Style { DropDownCombo, DropDownList };
    ComboBox(Form& f, std::string name, int index = -1, Control* container = nullptr);
    void setStyle(Style s);
    Style style() const { return style_; }
    void clear();
    void addItem(std::string item);
    int listCount();
    const std::vector<std::string>& items();
    int listIndex();
    const std::string& text();
    // Writing the edit text raises no Click.
    void setText(std::string s);
    // A pick in the drop-down list: raises Click, also for the item already shown.
    void userSelect(int i);
    // Typing into the edit field raises Change only.
    void userType(std::string s);
    std::function<void()> onChange;
    void reset() override;

private:
    Style style_ = Style::DropDownCombo;
    std::vector<std::string> items_;
    int listIndex_ = -1;
};

class Timer : public Control {
public:
    Timer(Form& f, std::string name, int index = -1, Control* container = nullptr);
    int interval();
    // Any write restarts the wait.
    void setInterval(int ms);
    // Enabling a disabled timer restarts the wait.
    void setEnabled(bool v) override;
    std::function<void()> onTimer;
    // For the app's clock.
    long long due() const { return due_; }
    bool armed() const;
    void fired(long long now);
    void reset() override;

private:
    void restart();
    int interval_ = 0;
    long long due_ = 0;
};

struct MenuItem {
    std::string name;
    std::string caption;
    std::function<void()> onClick;
};

// A window menu: shown in the menu bar when visible, else used as a pop-up menu.
class Menu {
public:
    Menu(Form& f, std::string name, std::string caption);
    const std::string& name() const { return name_; }
    std::string caption;
    bool visible = false;
    bool designVisible = false;
    std::vector<MenuItem> items;

private:
    std::string name_;
};

}  // namespace ui

namespace ui {

// Controls sharing one name, addressed by index; their handlers receive the index.
template <class T>
class ControlArray {
public:
    ControlArray(Form& f, const std::string& name, int count, Control* container = nullptr) {
        for (int i = 0; i < count; ++i) items_.push_back(std::make_unique<T>(f, name, i, container));
    }
    T& operator[](int i) { return *items_.at(static_cast<std::size_t>(i)); }
    int size() const { return static_cast<int>(items_.size()); }
    template <class F>
    void onClick(F handler) {
        for (auto& c : items_) c->onClick = [handler, i = c->index()] { handler(i); };
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace ui

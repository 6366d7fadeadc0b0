#pragma once
// A headless window: load, show, hide, unload, and the controls it owns.
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/platform.h"

namespace ui {

class App;

struct FormProps {
    std::string caption;
    int left = 0, top = 0, width = 0, height = 0;  // pixels; size of the client area
    Color backColor = sys::ButtonFace;
    Border border = Border::Sizable;
    bool minButton = true;
    bool maxButton = true;
    bool showInTaskbar = true;
    bool centered = false;  // placed in the middle of the screen
    bool maximized = false;
    std::string picture;
    std::string accessibleName;  // for a window without caption
    bool topmost = false;
    bool takesFocus = true;  // false: showing it leaves the keyboard with the window the candidate works in
    bool operator==(const FormProps&) const = default;
};

class Form {
public:
    Form(App& app, std::string name);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    App& app() const { return app_; }

    void Load();
    void Show();
    void Hide();
    void Unload();
    bool loaded() const { return loaded_; }
    // Reading Visible loads the window, as any property access does.
    bool visible();
    // Without loading; for the view and tests.
    bool shown() const { return loaded_ && visible_; }
    const FormProps& props() const { return p_; }
    long long zOrder() const { return z_; }

    const std::string& caption();
    void setCaption(std::string s);
    int left();
    int top();
    void setLeft(int v);
    void setTop(int v);
    void move(int left, int top);
    void setSize(int width, int height);
    void setBackColor(Color c);
    void setBorder(Border b, bool minButton, bool maxButton);
    void setShowInTaskbar(bool v);
    void setTakesFocus(bool v);
    void setCentered(bool v);
    void setMaximized(bool v);
    void setPicture(std::string name);
    void setAccessibleName(std::string name);
    // Keeps the window above all others while it stays loaded.
    void keepOnTop();

    const std::vector<Control*>& controls() const { return controls_; }
    Control* find(const std::string& name, int index = -1) const;
    const std::vector<Menu*>& menus() const { return menus_; }

    // A modal message box; returns the button chosen.
    int msgBox(const std::string& prompt, int style = 0, const std::string& title = {});
    // Pops up a menu at the mouse and runs the chosen item's Click.
    void popupMenu(Menu& m);
    // Right button on a read-only text box: disable and enable it again so the
    // box's own edit menu never appears, then pop up the window's one-item menu.
    void readOnlyMenu(Control& box, MouseButton button, Menu& m);

    void touch();  // loads the window when it is not loaded

protected:
    // Puts every control into its design state.
    virtual void design() {}
    // The window's Load handler.
    virtual void onLoad() {}
    // The title-bar close box.
    virtual void closedByUser() { Unload(); }

private:
    friend class App;
    friend class Control;
    friend class Menu;
    void add(Control* c) { controls_.push_back(c); }
    void add(Menu* m) { menus_.push_back(m); }

    App& app_;
    std::string name_;
    FormProps p_;
    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    long long z_ = 0;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
};

// A button that hides its window, then unloads it.
void closeButton(Form& f, CommandButton& b);

// A window's one-item menu for read-only text: the menu and its single item.
void readOnlyMenuItem(Menu& menu, const char* caption);

}  // namespace ui

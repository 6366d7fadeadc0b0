#pragma once
// The application: its windows, its clock, its platform and the end of the program.
// A candidate's actions enter only through here.
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/platform.h"

namespace ui {

// A candidate tried to use what is not on screen or not enabled.
class NotAvailable : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class App {
public:
    explicit App(Platform& platform);
    virtual ~App() = default;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Platform& platform() { return platform_; }
    // Time passes while a handler waits on a message box, though no timer fires: a timer
    // started once the box is closed counts from then.
    long long now() const { return now_ + pending_; }
    // Shown by message boxes that give no title of their own.
    std::string title;

    const std::vector<Form*>& forms() const { return forms_; }
    Form& form(const std::string& name) const;
    // Shown windows, front last.
    std::vector<Form*> visibleForms() const;
    std::vector<std::string> visibleNames() const;
    // Visible, enabled controls of a shown window: what a candidate can use.
    std::vector<Control*> usable(const Form& f) const;
    bool usable(const Control& c) const;

    // Candidate actions.
    void click(const std::string& form, const std::string& control, int index = -1);
    void click(Control& c);
    // A pick in a list box or combo box, by item text or position.
    void select(const std::string& form, const std::string& control, const std::string& item);
    void select(Control& c, int item);
    void type(const std::string& form, const std::string& control, const std::string& text);
    void type(Control& c, const std::string& text);
    void mouseDown(Control& c, MouseButton button, int x = 0, int y = 0);
    void rightClick(const std::string& form, const std::string& control, int index = -1);
    // A menu item of a window's menu bar, by the item's name.
    void chooseMenu(const std::string& form, const std::string& item);
    void chooseMenu(Form& f, Menu& menu, std::size_t item);
    // The title-bar close box.
    void close(const std::string& form);
    void close(Form& f);
    // Moves the clock; timers fire in order of their due times.
    void advance(long long ms);

    // Runs a handler started by the candidate or a timer; afterwards the program
    // ends when no window is on screen. Nested calls run at once.
    template <class F>
    void dispatch(F&& handler) {
        ++depth_;
        try {
            handler();
        } catch (...) {
            --depth_;
            throw;
        }
        --depth_;
        if (depth_ == 0) afterHandler();
    }
    bool inHandler() const { return depth_ > 0; }

    // Ends the program at once: every window closes and no handler runs again.
    void end();
    bool ended() const { return ended_; }
    // Z-order stamps for shown windows.
    long long nextZ() { return ++z_; }
    // The control that has the keyboard focus, or null.
    Control* focused() const { return focused_; }
    void setFocus(Control* c) {
        focused_ = c;
        ++focusRequests_;
    }
    // Counts focus requests, so a repeated request for the same control is seen.
    long long focusRequests() const { return focusRequests_; }
    void formUnloaded(const Form& f) {
        if (focused_ && &focused_->form() == &f) focused_ = nullptr;
    }

private:
    friend class Form;
    void add(Form* f) { forms_.push_back(f); }
    void afterHandler();
    void run(long long target);
    Control& control(const std::string& form, const std::string& control, int index) const;
    void require(const Control& c) const;

    Platform& platform_;
    std::vector<Form*> forms_;
    long long now_ = 0;
    long long pending_ = 0;
    long long z_ = 0;
    int depth_ = 0;
    bool ended_ = false;
    Control* focused_ = nullptr;
    long long focusRequests_ = 0;
};

}  // namespace ui

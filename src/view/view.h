#pragma once
// The Qt view: one real window per shown headless window, user input passed
// back into the model, and a timer moving the model's clock with real time.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/app.h"

class QKeyEvent;
class QWidget;

namespace view {

class FormWindow;

class View : public QObject {
    Q_OBJECT
public:
    explicit View(ui::App& app);
    ~View() override;

    ui::App& app() { return app_; }
    // Brings every window in line with the model. Never raises an event in it.
    void sync();
    // Null until the window has been shown once.
    QWidget* window(const std::string& form) const;
    QWidget* widget(const std::string& form, const std::string& control, int index = -1) const;
    // Applies a form's stay-on-top state to its window at once.
    void keepOnTop(const ui::Form& form);
    // Runs a candidate's action in the model, then syncs.
    void act(ui::Control* source, const std::function<void()>& action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ControlView {
        ui::Control* control = nullptr;
        QWidget* widget = nullptr;
        bool multiLine = false;             // which text widget was made
        std::optional<ui::Props> applied;  // what the widget shows now
    };
    struct FormView {
        ui::Form* form = nullptr;
        std::unique_ptr<FormWindow> window;
        std::vector<ControlView*> controls;  // declaration order
        std::optional<ui::FormProps> applied;
        std::string menus;  // the menu bar's shape as last built
        long long z = -1;
    };

    FormView& ensure(ui::Form& f);
    void makeWidget(FormView& fv, ControlView& cv);
    QWidget* parentFor(FormView& fv, const ui::Control& c) const;
    void watch(QWidget* w, ui::Control* c);
    void syncWindow(FormView& fv);
    void applyFlags(FormView& fv);
    void syncMenus(FormView& fv);
    void syncFocus();
    void setGroupStops(FormView& fv);
    void place(FormView& fv);
    void syncControl(FormView& fv, ControlView& cv);
    void applyProps(ControlView& cv);
    void applyValue(ControlView& cv);
    void forget(FormView& fv);
    bool keyPress(QWidget* w, QKeyEvent* e);
    void nameForScreenReaders(ControlView& cv);
    void finish();
    void tick();

    ui::App& app_;
    std::map<const ui::Form*, FormView> forms_;
    std::unordered_map<const ui::Control*, ControlView> controls_;
    std::unordered_map<QObject*, ui::Control*> owners_;  // widget or viewport -> control
    QTimer clockTimer_;
    QElapsedTimer clock_;
    long long focusRequests_ = 0;  // the model's focus requests as last applied
    bool syncing_ = false;
    bool finished_ = false;
    bool destroying_ = false;
};

}  // namespace view

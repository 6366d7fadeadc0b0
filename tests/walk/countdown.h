#pragma once
// The countdown a candidate sees, against the clock.
#include <optional>
#include <string>
#include <utility>

namespace ui {
class Form;
class Label;
class Timer;
}  // namespace ui

namespace walk {

struct CountdownParts {
    ui::Form& form;
    ui::Timer& minuteTimer;
    ui::Timer& secondTimer;
    const int& minutes;
    const int& seconds;
    ui::Label& minuteLabel;
    ui::Label& secondLabel;
};

// What the countdown must show, derived from its timers' firings alone.
class CountdownModel {
public:
    explicit CountdownModel(std::string name) : name_(std::move(name)) {}

    std::optional<std::string> after(const CountdownParts& c, long long elapsed);

private:
    std::string name_;
    bool known_ = false, trusted_ = false;
    bool minuteRunning_ = false, secondRunning_ = false;
    long long minutePhase_ = 0, secondPhase_ = 0;
    int minutes_ = 0, seconds_ = 0;
};

}  // namespace walk

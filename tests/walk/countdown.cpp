#include "walk/countdown.h"

#include "ui/form.h"

namespace walk {

namespace {

constexpr long long kMinuteMs = 63000;
constexpr long long kSecondMs = 1000;

}  // namespace

std::optional<std::string> CountdownModel::after(const CountdownParts& c, long long elapsed) {
    if (!c.form.loaded()) {
        known_ = false;
        return {};
    }
    if (!known_) {
        known_ = true;
        // Loaded by a timer during a wait: when exactly is not known.
        trusted_ = elapsed == 0;
        minutes_ = trusted_ ? 129 : c.minutes;
        seconds_ = trusted_ ? 60 : c.seconds;
        minutePhase_ = secondPhase_ = 0;
    } else {
        if (minuteRunning_) {
            minutePhase_ += elapsed;
            minutes_ -= static_cast<int>(minutePhase_ / kMinuteMs);
            minutePhase_ %= kMinuteMs;
        }
        if (secondRunning_) {
            secondPhase_ += elapsed;
            long long ticks = secondPhase_ / kSecondMs;
            secondPhase_ %= kSecondMs;
            if (ticks > 0 && seconds_ == 60) {
                seconds_ = 59;
                --ticks;
            }
            if (ticks > 0) seconds_ = static_cast<int>(59 - (59 - seconds_ + ticks) % 60);
        }
    }
    bool minuteNow = c.minuteTimer.armed(), secondNow = c.secondTimer.armed();
    // A timer started during a step starts its wait from the step's end.
    if (minuteNow && !minuteRunning_) minutePhase_ = 0;
    if (secondNow && !secondRunning_) secondPhase_ = 0;
    minuteRunning_ = minuteNow;
    secondRunning_ = secondNow;

    if (c.seconds < 0 || c.seconds > 60) return name_ + " seconds " + std::to_string(c.seconds) + " outside 0..60";
    if (trusted_ && (c.minutes != minutes_ || c.seconds != seconds_))
        return name_ + " shows " + std::to_string(c.minutes) + ":" + std::to_string(c.seconds) + " but its clock says " +
               std::to_string(minutes_) + ":" + std::to_string(seconds_);
    if (minuteRunning_ && c.minuteLabel.props().text != std::to_string(c.minutes))
        return name_ + " minutes read \"" + c.minuteLabel.props().text + "\" for " + std::to_string(c.minutes);
    if (secondRunning_ && c.secondLabel.props().text != std::to_string(c.seconds))
        return name_ + " seconds read \"" + c.secondLabel.props().text + "\" for " + std::to_string(c.seconds);
    return {};
}

}  // namespace walk

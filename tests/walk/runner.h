#pragma once
// One program run after another, the actions played on it, and the checks of
// what the candidate sees after each step.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/trainer.h"
#include "support/candidate.h"
#include "walk/countdown.h"
#include "walk/walk_platform.h"
#include "walk/walker.h"

namespace walk {

class Runner {
public:
    explicit Runner(const Options& options) : options_(options) { newLife(); }
    Trainer& app() { return life_->app; }

    // Plays one action; recording when rng is given (answers are drawn and kept in a).
    std::optional<Fault> play(Action& a, Rng* rng);

private:
    struct Life {
        testing_support::TempFolder folder;
        WalkPlatform platform{folder.path()};
        Trainer app{platform};
        CountdownModel bar{"exam bar"};
        CountdownModel paper{"choice paper"};
    };

    void newLife();
    ui::Control* target(const Action& a);
    void act(const Action& a);
    static std::optional<std::string> badText(const std::string& where, std::string_view s);
    std::optional<std::string> texts();
    std::optional<std::string> ranges();
    std::optional<std::string> lists();
    std::optional<Fault> check(long long elapsed);

    const Options& options_;
    std::unique_ptr<Life> life_;
};

}  // namespace walk

#pragma once
// A seeded random walk of candidate actions over every window on screen, with
// checks of what the candidate sees after each step; exact replay of a recorded
// action list and its shrinking to a short one.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "walk/actions.h"

class Trainer;

namespace walk {

// Where a walk begins, and begins again after the program has ended.
enum class Start { StartWindow, Training, Exam, Practice, Quiz };
const char* startName(Start s);
Start startFor(std::uint64_t seed);

struct Fault {
    std::string kind;  // which check: exception, no window, utf8, question number, list index, countdown, extra
    std::string detail;
    std::size_t step = 0;  // position in the action list
};
std::string describe(const Fault& f);

struct Options {
    // One more check after every step; a returned text is a fault of kind "extra".
    std::function<std::optional<std::string>(Trainer&)> extra;
};

struct Walk {
    std::uint64_t seed = 0;
    Start start = Start::StartWindow;
    Actions actions;
    std::optional<Fault> fault;  // the walk stops at its first fault
    long long lives = 1;         // program runs, counting the first
    std::map<std::string, long long> windows;  // steps after which each window was on screen
};

// Walks `steps` actions from the seed's start point.
Walk record(std::uint64_t seed, long long steps, const Options& options = {});

// Plays a list from a fresh program; actions whose target is not on screen are skipped.
std::optional<Fault> replay(const Actions& actions, const Options& options = {});

// A short list that still ends in a fault of the same kind; gives up after
// `budget` replays and returns the shortest found so far.
Actions shrink(Actions actions, const std::string& kind, const Options& options = {}, int budget = 4000);

}  // namespace walk

#pragma once
// The eight practice screens and what a type switch between them unloads: one
// list and one table that "返回", the type switch and the study-subject screen read.
// Both are defined in type_switch.cpp, so that a change to a row rebuilds that file alone.
#include <array>
#include <cstddef>
#include <span>

#include "practice/practice_screen_id.h"
#include "practice/question_type.h"

namespace practice {

struct PracticeScreenEntry {
    PracticeScreenId id;
    // The study-subject screen unloads it before it routes; the others wait for "返回".
    bool unloadedByLaunch;
};

// Every practice screen, in the order "返回" unloads them.
extern const std::span<const PracticeScreenEntry> kPracticeScreens;

// The screens a switch unloads once the calling screen is hidden, in this order.
struct SwitchUnloads {
    std::array<PracticeScreenId, 3> screens{};
    std::size_t count = 0;
    // Not the rule that holds elsewhere: unload the first screen of each of the two
    // other types (Form6 choice, Form5 fill-in, Form7 operation, Form8 application).
    bool irregular = false;
};

// By the type the calling screen serves, then the type picked.
const SwitchUnloads& switchUnloads(QuestionType from, QuestionType to);

}  // namespace practice

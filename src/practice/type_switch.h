#pragma once
// The eight practice screens and what a type switch between them unloads: one
// list and one table that "返回", the type switch and the study-subject screen read.
#include <array>
#include <cstddef>
#include <initializer_list>

#include "practice/practice_screen_id.h"

namespace practice {

enum class QuestionType { Choice, FillIn, Operation, Application };

struct PracticeScreenEntry {
    PracticeScreenId id;
    // The study-subject screen unloads it before it routes; the others wait for "返回".
    bool unloadedByLaunch;
};

// In the order "返回" unloads them.
inline constexpr std::array<PracticeScreenEntry, 8> kPracticeScreens = {{
    {PracticeScreenId::Form7, true},
    {PracticeScreenId::Form5, true},
    {PracticeScreenId::Form6, true},
    {PracticeScreenId::Form8, true},
    {PracticeScreenId::Form40, false},
    {PracticeScreenId::Form43, false},
    {PracticeScreenId::Form44, false},
    {PracticeScreenId::Form45, false},
}};

// The screens a switch unloads once the calling screen is hidden, in this order.
struct SwitchUnloads {
    std::array<PracticeScreenId, 3> screens{};
    std::size_t count = 0;
    // Not the rule that holds elsewhere: unload the first screen of each of the two
    // other types (Form6 choice, Form5 fill-in, Form7 operation, Form8 application).
    bool irregular = false;
};

constexpr SwitchUnloads unloads(std::initializer_list<PracticeScreenId> screens, bool irregular = false) {
    SwitchUnloads u;
    for (PracticeScreenId p : screens) u.screens[u.count++] = p;
    u.irregular = irregular;
    return u;
}

// By the type the calling screen serves, then the type picked; the same type starts
// the screen again. No candidate switches between the operation and the application
// screen: a section offers at most one of those types, and their screens open only
// in a section of their own type. One section loads only its own choice, fill-in and
// task screens, so some entries unload what cannot be loaded then: Form8 in a switch
// from or to the operation screen; Form5, Form6 and Form7 in one from or to the
// application screen.
inline constexpr auto kSwitchUnloads = [] {
    using enum PracticeScreenId;
    constexpr bool irregular = true;
    return std::array<std::array<SwitchUnloads, 4>, 4>{{
        // from a choice screen, to choice, fill-in, operation, application
        {{unloads({}), unloads({Form7, Form8}), unloads({Form5, Form8}), unloads({Form5, Form7})}},
        // from a fill-in screen
        {{unloads({Form7, Form8}), unloads({}), unloads({Form6, Form8}), unloads({Form6, Form7})}},
        // from the operation screen (to application: unreachable)
        {{unloads({Form8}, irregular), unloads({Form6, Form8}), unloads({}), unloads({Form5, Form6})}},
        // from the application screen (to operation: unreachable)
        {{unloads({}, irregular), unloads({Form6}, irregular), unloads({Form5, Form6}),
          unloads({Form5, Form6, Form7}, irregular)}},
    }};
}();

constexpr const SwitchUnloads& switchUnloads(QuestionType from, QuestionType to) {
    return kSwitchUnloads[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

}  // namespace practice

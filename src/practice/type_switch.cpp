#include "practice/type_switch.h"

#include <initializer_list>

namespace practice {

namespace {

using enum PracticeScreenId;

constexpr PracticeScreenEntry kScreens[] = {
    {Form7, true}, {Form5, true}, {Form6, true}, {Form8, true},
    {Form40, false}, {Form43, false}, {Form44, false}, {Form45, false},
};

constexpr SwitchUnloads unloads(std::initializer_list<PracticeScreenId> screens, bool irregular = false) {
    SwitchUnloads u;
    for (PracticeScreenId p : screens) u.screens[u.count++] = p;
    u.irregular = irregular;
    return u;
}

constexpr bool irregular = true;

// The same type starts the screen again. No candidate switches between the operation
// and the application screen: a section offers at most one of those types, and their
// screens open only in a section of their own type. One section loads only its own
// choice, fill-in and task screens, so some entries unload what cannot be loaded then:
// Form8 in a switch from or to the operation screen; Form5, Form6 and Form7 in one
// from or to the application screen.
constexpr std::array<std::array<SwitchUnloads, 4>, 4> kSwitchUnloads = {{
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

}  // namespace

constinit const std::span<const PracticeScreenEntry> kPracticeScreens = kScreens;

const SwitchUnloads& switchUnloads(QuestionType from, QuestionType to) {
    return kSwitchUnloads[static_cast<std::size_t>(from)][static_cast<std::size_t>(to)];
}

}  // namespace practice

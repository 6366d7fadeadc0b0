#pragma once
// A candidate's action as the walk records it, with the answers the walk gave to
// what the action brought up, and a line-per-action text form that replays exactly.
#include <string>
#include <string_view>
#include <vector>

namespace walk {

struct Action {
    enum class Kind { Click, DoubleClick, Pick, Type, RightClick, Menu, Close, Wait, Restart };
    Kind kind = Kind::Wait;
    std::string form;     // window name
    std::string control;  // control name; the menu's name for Menu
    int index = -1;       // position in a control array
    int item = 0;         // list item, or the menu item's position
    std::string text;     // what is typed
    long long ms = 0;     // time let pass

    // Answers given, in order, while the action ran.
    std::vector<int> boxes;       // message-box buttons
    std::vector<int> popups;      // pop-up menu picks, -1 dismissed
    std::vector<double> randoms;  // values of the random source

    bool operator==(const Action&) const = default;
};

using Actions = std::vector<Action>;

// One line per action, e.g. `type Form13.Text1 "385526647735" => box 6`.
std::string format(const Action& a);
std::string format(const Actions& list);
// Reads what format wrote; blank lines and lines starting with '#' are skipped.
// Throws std::invalid_argument naming the line that cannot be read.
Actions parse(std::string_view text);

// A string literal with every byte that is not plainly printable escaped.
std::string quote(std::string_view s);

}  // namespace walk

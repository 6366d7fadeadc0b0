#pragma once
// Roads into the mock examination, as a candidate walks them.
#include "support/candidate.h"

namespace testing_support {

inline const std::string kTicket = "385526647735";

// Main menu → training mode → set chooser with `set` typed into its combo → "确定".
inline std::vector<Act> trainingWith(const std::string& set) {
    return {click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Command4"),
            type("Form10", "Combo1", set), click("Form10", "Command2")};
}

// Main menu → exam mode → login → confirmation (Yes) → draw → notice ticked → exam.
inline std::vector<Act> examMode() {
    return {click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Option1", 1),
            click("Form47", "Command4"), click("Form12", "Image3"), type("Form13", "Text1", kTicket),
            click("Form13", "Image2"), click("Form14", "Image2"), wait(8000), click("Form15", "Check1"),
            click("Form15", "Image2")};
}

// A string of n CR LF pairs.
inline std::string crlf(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

}  // namespace testing_support

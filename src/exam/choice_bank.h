#pragma once
// The six sets of the mock choice paper, forty questions each.
#include <string_view>
#include <vector>

namespace exam {

using Lines = std::vector<std::string_view>;

struct MockChoice {
    int preamble = -1;  // index into the set's preambles, or -1
    Lines stem;         // the question's own lines
    Lines a, b, c, d;   // each option's lines; the first begins with its letter prefix
    std::string_view answer;  // "A" to "D"
    Lines analysis;
};

struct MockChoiceSet {
    std::vector<Lines> preambles;  // sample tables set in front of some stems
    std::vector<MockChoice> questions;
};

extern const MockChoiceSet kMockChoiceSet1, kMockChoiceSet2, kMockChoiceSet3, kMockChoiceSet4, kMockChoiceSet5,
    kMockChoiceSet6;

}  // namespace exam

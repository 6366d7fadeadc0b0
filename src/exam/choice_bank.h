#pragma once
// The six choice sets of the mock paper, forty questions each, and the table
// that gives each of the 36 set names its choice set.
#include "content/records.h"

namespace exam {

extern const content::ChoiceQuestion kMockChoiceSet1[40], kMockChoiceSet2[40], kMockChoiceSet3[40],
    kMockChoiceSet4[40], kMockChoiceSet5[40], kMockChoiceSet6[40];
extern const content::Text kMockChoicePreambles2[2], kMockChoicePreambles3[2], kMockChoicePreambles4[1],
    kMockChoicePreambles5[1], kMockChoicePreambles6[2];

// Keyed by the set name ("全真模拟试题（第n套）"); set n has choice set ((n − 1) mod 6) + 1.
extern const std::span<const content::ChoiceBlock> kMockChoiceBank;

}  // namespace exam

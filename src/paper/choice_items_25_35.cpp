#include "paper/legacy_bank.h"

namespace paper {

// Placeholder: no texts yet.
constinit const LegacyItem kPaperChoice2 = {};
constinit const LegacyItem kPaperChoice25 = {};
constinit const LegacyItem kPaperChoice26 = {};
constinit const LegacyItem kPaperChoice27 = {};
constinit const LegacyItem kPaperChoice28 = {};
constinit const LegacyItem kPaperChoice29 = {};
constinit const LegacyItem kPaperChoice30 = {};
constinit const LegacyItem kPaperChoice31 = {};
constinit const LegacyItem kPaperChoice32 = {};
constinit const LegacyItem kPaperChoice33 = {};
constinit const LegacyItem kPaperChoice34 = {};
constinit const LegacyItem kPaperChoice35 = {};

}  // namespace paper

#include "paper/legacy_bank.h"

namespace paper {

// Placeholder: no texts yet.
constinit const LegacyItem kPaperFillIn1 = {};
constinit const LegacyItem kPaperFillIn2 = {};
constinit const LegacyItem kPaperFillIn3 = {};
constinit const LegacyItem kPaperFillIn4 = {};
constinit const LegacyItem kPaperFillIn5 = {};
constinit const LegacyItem kPaperFillIn6 = {};
constinit const LegacyItem kPaperFillIn7 = {};
constinit const LegacyItem kPaperFillIn8 = {};
constinit const LegacyItem kPaperFillIn9 = {};
constinit const LegacyItem kPaperFillIn10 = {};
constinit const LegacyItem kPaperFillIn11 = {};
constinit const LegacyItem kPaperFillIn12 = {};
constinit const LegacyItem kPaperFillIn13 = {};
constinit const LegacyItem kPaperFillIn14 = {};
constinit const LegacyItem kPaperFillIn15 = {};

}  // namespace paper

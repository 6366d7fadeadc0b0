#include "paper/legacy_bank.h"

namespace paper {

// Placeholder: no texts yet.
constinit const LegacyItem kPaperChoice1 = {};
constinit const LegacyItem kPaperChoice3 = {};
constinit const LegacyItem kPaperChoice4 = {};
constinit const LegacyItem kPaperChoice5 = {};
constinit const LegacyItem kPaperChoice6 = {};
constinit const LegacyItem kPaperChoice7 = {};
constinit const LegacyItem kPaperChoice8 = {};
constinit const LegacyItem kPaperChoice9 = {};
constinit const LegacyItem kPaperChoice10 = {};
constinit const LegacyItem kPaperChoice11 = {};
constinit const LegacyItem kPaperChoice12 = {};
constinit const LegacyItem kPaperChoice13 = {};
constinit const LegacyItem kPaperChoice14 = {};
constinit const LegacyItem kPaperChoice15 = {};
constinit const LegacyItem kPaperChoice16 = {};
constinit const LegacyItem kPaperChoice17 = {};
constinit const LegacyItem kPaperChoice18 = {};
constinit const LegacyItem kPaperChoice19 = {};
constinit const LegacyItem kPaperChoice20 = {};
constinit const LegacyItem kPaperChoice21 = {};
constinit const LegacyItem kPaperChoice22 = {};
constinit const LegacyItem kPaperChoice23 = {};
constinit const LegacyItem kPaperChoice24 = {};

}  // namespace paper

#include "paper/legacy_bank.h"

namespace paper {

// Placeholder: no texts yet.
constinit const LegacyItem kOfficeQuestion36 = {};
constinit const LegacyItem kOfficeQuestion37 = {};
constinit const LegacyItem kOfficeQuestion38 = {};
constinit const LegacyItem kOfficeQuestion39 = {};
constinit const LegacyItem kOfficeQuestion40 = {};
constinit const LegacyItem kOfficeQuestion41 = {};
constinit const LegacyItem kOfficeQuestion42 = {};
constinit const LegacyItem kOfficeQuestion43 = {};
constinit const LegacyItem kOfficeQuestion44 = {};
constinit const LegacyItem kOfficeQuestion45 = {};
constinit const LegacyItem kOfficeQuestion46 = {};
constinit const LegacyItem kOfficeQuestion47 = {};
constinit const LegacyItem kOfficeQuestion48 = {};
constinit const LegacyItem kOfficeQuestion49 = {};
constinit const LegacyItem kOfficeQuestion50 = {};
constinit const LegacyItem kOfficeQuestion51 = {};
constinit const LegacyItem kOfficeQuestion52 = {};
constinit const LegacyItem kOfficeQuestion53 = {};
constinit const LegacyItem kOfficeQuestion54 = {};
constinit const LegacyItem kOfficeQuestion55 = {};

}  // namespace paper

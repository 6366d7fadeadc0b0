#pragma once
// The older written paper: choice analyses of items 1 to 35, fill-in analyses of
// blanks [1] to [15] and office questions 36 to 55, each in ten sets. Every text
// is exact: lines joined by CR LF (the office questions by LF alone), no break
// after the last line.
#include <array>
#include <optional>
#include <string>

#include "content/records.h"

namespace paper {

// One item in its ten sets: set n is sets[n - 1].
struct LegacyItem {
    std::array<content::Text, 10> sets;
};

extern const LegacyItem kPaperChoice1, kPaperChoice2, kPaperChoice3, kPaperChoice4, kPaperChoice5, kPaperChoice6,
    kPaperChoice7, kPaperChoice8, kPaperChoice9, kPaperChoice10, kPaperChoice11, kPaperChoice12, kPaperChoice13,
    kPaperChoice14, kPaperChoice15, kPaperChoice16, kPaperChoice17, kPaperChoice18, kPaperChoice19, kPaperChoice20,
    kPaperChoice21, kPaperChoice22, kPaperChoice23, kPaperChoice24, kPaperChoice25, kPaperChoice26, kPaperChoice27,
    kPaperChoice28, kPaperChoice29, kPaperChoice30, kPaperChoice31, kPaperChoice32, kPaperChoice33, kPaperChoice34,
    kPaperChoice35;
extern const LegacyItem kPaperFillIn1, kPaperFillIn2, kPaperFillIn3, kPaperFillIn4, kPaperFillIn5, kPaperFillIn6,
    kPaperFillIn7, kPaperFillIn8, kPaperFillIn9, kPaperFillIn10, kPaperFillIn11, kPaperFillIn12, kPaperFillIn13,
    kPaperFillIn14, kPaperFillIn15;
extern const LegacyItem kOfficeQuestion36, kOfficeQuestion37, kOfficeQuestion38, kOfficeQuestion39, kOfficeQuestion40,
    kOfficeQuestion41, kOfficeQuestion42, kOfficeQuestion43, kOfficeQuestion44, kOfficeQuestion45, kOfficeQuestion46,
    kOfficeQuestion47, kOfficeQuestion48, kOfficeQuestion49, kOfficeQuestion50, kOfficeQuestion51, kOfficeQuestion52,
    kOfficeQuestion53, kOfficeQuestion54, kOfficeQuestion55;

// The text of choice item 1 to 35 or fill-in blank 1 to 15 for the set that
// `setName` names ("第1套" … "第10套", compared exactly), or nothing.
std::optional<std::string> choiceAnalysis(int item, content::Text setName);
std::optional<std::string> fillInAnalysis(int blank, content::Text setName);
// The office question 36 to 55 for the set "第一套" … "第十套", or nothing.
std::optional<std::string> officeQuestion(int item, content::Text setName);

}  // namespace paper

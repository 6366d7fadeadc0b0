#include "paper/legacy_bank.h"

namespace paper {

namespace {

constexpr std::array<content::Text, 10> kPaperSetKeys = {"第1套", "第2套", "第3套", "第4套", "第5套",
                                                         "第6套", "第7套", "第8套", "第9套", "第10套"};
constexpr std::array<content::Text, 10> kOfficeSetKeys = {"第一套", "第二套", "第三套", "第四套", "第五套",
                                                          "第六套", "第七套", "第八套", "第九套", "第十套"};

constinit const LegacyItem* const kChoiceItems[35] = {
    &kPaperChoice1,
    &kPaperChoice2,
    &kPaperChoice3,
    &kPaperChoice4,
    &kPaperChoice5,
    &kPaperChoice6,
    &kPaperChoice7,
    &kPaperChoice8,
    &kPaperChoice9,
    &kPaperChoice10,
    &kPaperChoice11,
    &kPaperChoice12,
    &kPaperChoice13,
    &kPaperChoice14,
    &kPaperChoice15,
    &kPaperChoice16,
    &kPaperChoice17,
    &kPaperChoice18,
    &kPaperChoice19,
    &kPaperChoice20,
    &kPaperChoice21,
    &kPaperChoice22,
    &kPaperChoice23,
    &kPaperChoice24,
    &kPaperChoice25,
    &kPaperChoice26,
    &kPaperChoice27,
    &kPaperChoice28,
    &kPaperChoice29,
    &kPaperChoice30,
    &kPaperChoice31,
    &kPaperChoice32,
    &kPaperChoice33,
    &kPaperChoice34,
    &kPaperChoice35,
};
constinit const LegacyItem* const kFillInItems[15] = {
    &kPaperFillIn1,
    &kPaperFillIn2,
    &kPaperFillIn3,
    &kPaperFillIn4,
    &kPaperFillIn5,
    &kPaperFillIn6,
    &kPaperFillIn7,
    &kPaperFillIn8,
    &kPaperFillIn9,
    &kPaperFillIn10,
    &kPaperFillIn11,
    &kPaperFillIn12,
    &kPaperFillIn13,
    &kPaperFillIn14,
    &kPaperFillIn15,
};
constinit const LegacyItem* const kOfficeItems[20] = {
    &kOfficeQuestion36,
    &kOfficeQuestion37,
    &kOfficeQuestion38,
    &kOfficeQuestion39,
    &kOfficeQuestion40,
    &kOfficeQuestion41,
    &kOfficeQuestion42,
    &kOfficeQuestion43,
    &kOfficeQuestion44,
    &kOfficeQuestion45,
    &kOfficeQuestion46,
    &kOfficeQuestion47,
    &kOfficeQuestion48,
    &kOfficeQuestion49,
    &kOfficeQuestion50,
    &kOfficeQuestion51,
    &kOfficeQuestion52,
    &kOfficeQuestion53,
    &kOfficeQuestion54,
    &kOfficeQuestion55,
};

// The sets are tried in order and the first equal key wins.
std::optional<std::string> pick(const LegacyItem& item, const std::array<content::Text, 10>& keys,
                                content::Text setName) {
    for (std::size_t n = 0; n < keys.size(); ++n)
        if (keys[n] == setName) return std::string(item.sets[n]);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> choiceAnalysis(int item, content::Text setName) {
    if (item < 1 || item > 35) return std::nullopt;
    return pick(*kChoiceItems[item - 1], kPaperSetKeys, setName);
}

std::optional<std::string> fillInAnalysis(int blank, content::Text setName) {
    if (blank < 1 || blank > 15) return std::nullopt;
    return pick(*kFillInItems[blank - 1], kPaperSetKeys, setName);
}

std::optional<std::string> officeQuestion(int item, content::Text setName) {
    if (item < 36 || item > 55) return std::nullopt;
    return pick(*kOfficeItems[item - 36], kOfficeSetKeys, setName);
}

}  // namespace paper

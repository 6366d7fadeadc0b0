#include "quiz/card.h"

#include <array>

namespace quiz {

namespace {
std::string label(int n) { return "Label" + std::to_string(n); }

// Questions 34 to 40 of the analysis screen break the runs of the others.
constexpr std::array<int, 7> kLateNumbers = {143, 147, 162, 166, 170, 174, 178};
constexpr std::array<int, 7> kLateChosen = {144, 148, 163, 167, 171, 175, 179};
constexpr std::array<int, 7> kLateKeys = {142, 146, 161, 165, 169, 173, 177};
}  // namespace

std::string quizNumberLabel(int q) {
    switch (q) {
        case 1: return label(7);
        case 2: return label(3);
        case 3: return label(5);
        case 34: return label(72);
        case 39: return label(82);
        case 40: return label(84);
        default: return label(2 * q + 3);
    }
}

std::string quizAnswerLabel(int q) {
    switch (q) {
        case 1: return label(9);
        case 2: return label(4);
        case 3: return label(6);
        case 34: return label(71);
        case 39: return label(81);
        case 40: return label(83);
        default: return label(2 * q + 4);
    }
}

std::string analysisNumberCell(int q) {
    if (q <= 3) return label(2 * q + 1);
    if (q >= 34) return label(kLateNumbers[static_cast<std::size_t>(q - 34)]);
    return label(2 * q + 3);
}

std::string analysisChosenCell(int q) {
    if (q >= 34) return label(kLateChosen[static_cast<std::size_t>(q - 34)]);
    return quizAnswerLabel(q);
}

std::string analysisKeyCell(int q) {
    if (q <= 5) return label(98 + q);
    if (q >= 34) return label(kLateKeys[static_cast<std::size_t>(q - 34)]);
    return label(104 - q);
}

CardRow::CardRow(ui::Form& form, std::string (*name)(int), ui::Control* container) {
    for (int q = 1; q <= 40; ++q) cells_.push_back(std::make_unique<ui::Label>(form, name(q), -1, container));
}

ui::Label& CardRow::operator[](int q) { return *cells_.at(static_cast<std::size_t>(q - 1)); }

}  // namespace quiz

#pragma once
// The scoring of a finished chapter quiz: each question against its key, the
// accuracy of each topic and the conclusion. Pure functions over the chapter's topics.
#include <array>
#include <optional>
#include <string>

#include "quiz/banks/quiz_bank.h"

namespace quiz {

inline constexpr int kCardSize = 40;
inline constexpr int kPassMark = 85;

// The chosen letter of questions 1 to 40 ("" when not answered).
using ChosenLetters = std::array<std::string, kCardSize>;

enum class Mark { NotJudged, Right, Wrong, Unanswered };

struct QuizScore {
    std::array<Mark, kCardSize> marks{};            // NotJudged above K
    std::array<std::optional<int>, 4> accuracies;  // none for a free slot
    std::string conclusion;
};

// Right answers times 100 over the topic's size, rounded down.
constexpr int topicAccuracy(int right, int size) { return size > 0 ? right * 100 / size : 0; }

Mark judge(const std::string& chosen, char key);

QuizScore score(const QuizChapterRow& chapter, const ChosenLetters& chosen);

// The weak topics in brackets, or the congratulation when every used topic reaches the pass mark.
std::string conclusion(const QuizChapterRow& chapter, const std::array<std::optional<int>, 4>& accuracies);

}  // namespace quiz

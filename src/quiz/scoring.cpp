#include "quiz/scoring.h"

#include <algorithm>

namespace quiz {

Mark judge(const std::string& chosen, char key) {
    if (chosen == std::string(1, key)) return Mark::Right;
    return chosen.empty() ? Mark::Unanswered : Mark::Wrong;
}

QuizScore score(const QuizChapterRow& chapter, const ChosenLetters& chosen) {
    QuizScore s;
    std::array<int, 4> right{};
    const int k = std::min(chapter.count(), kCardSize);
    for (int q = 1; q <= k; ++q) {
        Mark m = judge(chosen[static_cast<std::size_t>(q - 1)], chapter.key(q));
        s.marks[static_cast<std::size_t>(q - 1)] = m;
        if (m != Mark::Right) continue;
        for (std::size_t slot = 0; slot < 4; ++slot)
            if (chapter.topics[slot].holds(q)) ++right[slot];
    }
    for (std::size_t slot = 0; slot < 4; ++slot)
        if (chapter.topics[slot].used()) s.accuracies[slot] = topicAccuracy(right[slot], chapter.topics[slot].size());
    s.conclusion = conclusion(chapter, s.accuracies);
    return s;
}

std::string conclusion(const QuizChapterRow& chapter, const std::array<std::optional<int>, 4>& accuracies) {
    std::string weak;
    for (std::size_t slot = 0; slot < 4; ++slot)
        if (accuracies[slot] && *accuracies[slot] < kPassMark)
            weak += "[" + std::string(chapter.topics[slot].name) + "]";
    if (weak.empty()) return "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";
    return "   你应该加强" + weak + "的学习和训练";
}

}  // namespace quiz

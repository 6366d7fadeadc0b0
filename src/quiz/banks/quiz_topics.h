#pragma once
// What the quiz analysis scores a chapter by: the topics its questions fall into.
// The keys are the questions' own, read from the chapter of the quiz bank.
#include <array>
#include <span>

#include "content/records.h"

namespace quiz {

// One of a chapter's four topic slots: a run of question numbers, and for one
// topic a further question after the run. A free slot has an empty name and no run.
struct TopicSlot {
    content::Text name;
    int first = 0;
    int last = 0;
    int extra = 0;  // 0 when the run is all

    constexpr bool used() const { return first > 0; }
    constexpr int size() const { return used() ? last - first + 1 + (extra > 0 ? 1 : 0) : 0; }
    constexpr bool holds(int q) const { return used() && ((q >= first && q <= last) || q == extra); }
};

struct QuizTopicTable {
    const content::QuizChapter* questions;
    std::array<TopicSlot, 4> topics;

    constexpr content::Text chapter() const { return questions->key.chapter; }
    // K, the number of questions judged.
    constexpr int count() const { return static_cast<int>(questions->questions.size()); }
    // The key letter of question q, 1 to K.
    constexpr char key(int q) const { return questions->questions[static_cast<std::size_t>(q - 1)].key; }
};

// The fifteen chapters, in the order of the quiz chapter list.
extern const std::span<const QuizTopicTable> kQuizTopicTables;

// The chapter of that exact name, or null.
const QuizTopicTable* findTopics(content::Text chapter);

}  // namespace quiz

#pragma once
// The records every bank is made of. Banks are constant data: texts are exact
// bytes as a screen shows them, with their line breaks (CR LF, or LF alone
// where a screen shows that) written into the text, one source line per line.
#include <array>
#include <span>
#include <string_view>

namespace content {

using Text = std::string_view;

// The set of a key whose section has a single set: the set list is not read.
inline constexpr int kAnySet = -1;

// The exact key a block or record is found by: chapter and section titles (a
// mock set has its set name as section and no chapter) and, for a section with
// two sets, the set list index it answers to.
struct Key {
    Text chapter;
    Text section;
    int set = kAnySet;
};

struct ChoiceQuestion {
    Text stem;
    std::array<Text, 4> options;  // "(A)" to "(D)" prefixes are part of the texts
    char key = 0;                 // 'A' to 'D'
    Text analysis;
    int preamble = -1;  // the block's sample table set in front of the stem, or -1
};

struct FillInQuestion {
    Text stem;
    Text answer;       // what follows "正确答案是：" (may be empty)
    Text explanation;  // explanation lines joined by CR LF; empty when there are none
};

struct QuizQuestion {
    Text stem;
    std::array<Text, 4> options;
    Text review;  // review stem and option lines; reviewText() adds the answer line
    char key = 0;
};

// The questions of one section (and set), numbered 1 to N in order.
template <class Question>
struct Block {
    Key key;
    std::span<const Question> questions;
    std::span<const Text> preambles = {};
};

using ChoiceBlock = Block<ChoiceQuestion>;
using FillInBlock = Block<FillInQuestion>;
using QuizChapter = Block<QuizQuestion>;

// A task set: the task lines a screen lists and the reference answer lines.
struct TaskRecord {
    Key key;
    Text task;
    Text answer;
};

// An operation-task set: up to five numbered task lines (empty after the last)
// and, for each of the five positions, the hint its "?" shows.
struct OperationTaskSet {
    Key key;
    std::array<Text, 5> lines;
    std::array<Text, 5> hints;
};

}  // namespace content

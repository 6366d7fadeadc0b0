#pragma once
// Pure functions from records to the texts the screens show.
#include <string>
#include <vector>

#include "content/records.h"

namespace content {

// The items of a list text: it is cut at every LF that does not end a CR LF,
// so an item may itself hold CR LF line breaks.
std::vector<Text> items(Text list);

// The judgement box after an option click: `selected` is the index (0 to 3)
// of the option now selected, or -1 for none.
constexpr Text judgement(char key, int selected) { return selected >= 0 && selected == key - 'A' ? "正确" : "错误"; }

// A choice stem as shown: its block's sample table, CR LF, then the stem.
std::string shownStem(const ChoiceBlock& block, const ChoiceQuestion& q);

// "你输入的答案是：<typed>" CR LF "正确答案是：<answer>", then CR LF and each explanation line.
std::string fillInAnswerText(Text typed, const FillInQuestion& q);

// What a screen reader calls the cell of question n on an answer card: "第7题 已答".
std::string cardCellName(int n, std::string_view state);

// A quiz question's review as shown: its review lines, CR LF, then "正确答案：" and the key.
std::string reviewText(const QuizQuestion& q);

// The letter of each question of a block, in order: "DACAD…".
std::string keysOf(std::span<const ChoiceQuestion> questions);
std::string keysOf(std::span<const QuizQuestion> questions);

}  // namespace content

#include "content/texts.h"

#include "ui/text.h"

namespace content {

std::vector<Text> items(Text list) {
    std::vector<Text> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == '\n' && (i == 0 || list[i - 1] != '\r')) {
            out.push_back(list.substr(start, i - start));
            start = i + 1;
        }
    out.push_back(list.substr(start));
    return out;
}

std::string shownStem(const ChoiceBlock& block, const ChoiceQuestion& q) {
    if (q.preamble < 0 || static_cast<std::size_t>(q.preamble) >= block.preambles.size()) return std::string(q.stem);
    return std::string(block.preambles[static_cast<std::size_t>(q.preamble)]) + "\r\n" + std::string(q.stem);
}

std::string cardCellName(int n, std::string_view state) {
    return "第" + std::to_string(n) + "题 " + std::string(state);
}

std::string fillInAnswerText(Text typed, const FillInQuestion& q) {
    std::string out = "你输入的答案是：" + ui::isolated(typed) + "\r\n正确答案是：" + std::string(q.answer);
    if (!q.explanation.empty()) out += "\r\n" + std::string(q.explanation);
    return out;
}

template <class Q>
static std::string letters(std::span<const Q> questions) {
    std::string out;
    for (const Q& q : questions) out += q.key;
    return out;
}

std::string reviewText(const QuizQuestion& q) { return std::string(q.review) + "\r\n正确答案：" + q.key; }

std::string keysOf(std::span<const ChoiceQuestion> questions) { return letters(questions); }
std::string keysOf(std::span<const QuizQuestion> questions) { return letters(questions); }

}  // namespace content

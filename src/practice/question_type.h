#pragma once
// The question types of the practice screens and their captions in the type
// combo: the one table that the routing, the type switch and the study-subject
// screen read.
#include <array>
#include <optional>
#include <string_view>

namespace practice {

enum class QuestionType { Choice, FillIn, Operation, Application };

struct QuestionTypeCaption {
    QuestionType type;
    const char* caption;
};

inline constexpr std::array<QuestionTypeCaption, 4> kQuestionTypeCaptions = {{
    {QuestionType::Choice, "选择题"},
    {QuestionType::FillIn, "填空题"},
    {QuestionType::Operation, "操作题"},
    {QuestionType::Application, "应用题"},
}};

constexpr const char* typeCaption(QuestionType type) {
    for (const QuestionTypeCaption& row : kQuestionTypeCaptions)
        if (row.type == type) return row.caption;
    return "";
}

// The type a caption names; none for any other text.
constexpr std::optional<QuestionType> typeOfCaption(std::string_view caption) {
    for (const QuestionTypeCaption& row : kQuestionTypeCaptions)
        if (caption == row.caption) return row.type;
    return std::nullopt;
}

}  // namespace practice

#pragma once
// The question types of the practice screens and their captions in the type
// combo: the one table that the routing, the type switch and the study-subject
// screen read.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace practice {

enum class QuestionType { Choice, FillIn, Operation, Application };

struct QuestionTypeCaption {
    QuestionType type;
    const char* caption;
};

// In the order of QuestionType, so that a type finds its row by its value.
inline constexpr std::array<QuestionTypeCaption, 4> kQuestionTypeCaptions = {{
    {QuestionType::Choice, "选择题"},
    {QuestionType::FillIn, "填空题"},
    {QuestionType::Operation, "操作题"},
    {QuestionType::Application, "应用题"},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kQuestionTypeCaptions.size(); ++i)
            if (static_cast<std::size_t>(kQuestionTypeCaptions[i].type) != i) return false;
        return true;
    }(),
    "the caption rows stand in the order of QuestionType");

constexpr const char* typeCaption(QuestionType type) {
    return kQuestionTypeCaptions[static_cast<std::size_t>(type)].caption;
}

// The type a caption names; none for any other text.
constexpr std::optional<QuestionType> typeOfCaption(std::string_view caption) {
    for (const QuestionTypeCaption& row : kQuestionTypeCaptions)
        if (caption == row.caption) return row.type;
    return std::nullopt;
}

}  // namespace practice

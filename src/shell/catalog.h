#pragma once
// The chapters and sections of synchronized training: one overview per section and
// the routing of its practice, the one table the study-subject screen and the
// practice screens read through practice/routing.h.
#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace shell {

// Which choice-practice screen holds a section's questions.
enum class ChoiceScreen { Form6, Form43, Form45, Form40 };

// Which fill-in screen holds a chapter's fill-in questions.
enum class FillInScreen { Form5, Form44 };

// The set list that screen shows: "共一套"; "第一套" and "第二套"; or "第一套" alone.
enum class SetList { OneSet, TwoSets, FirstSet };

// The question type a section offers after "选择题" and "填空题", if any.
enum class ExtraType { None, Operation, Application };

// A section, with where its practice is routed.
struct Section {
    std::string_view name;
    std::string_view overview;  // one line, no line break
    ChoiceScreen screen;
    SetList sets;
    ExtraType extra;
    int taskSets = 0;  // how many sets of that extra type the task screen lists
};

struct Chapter {
    std::string_view caption;
    std::span<const Section> sections;
    FillInScreen fillIn;
    // When no section of the list is chosen.
    std::optional<ChoiceScreen> otherScreen;
    ExtraType otherExtra;
};

// Index 0 to 10: Visual FoxPro chapters; 11 to 14: public basics.
extern const std::array<Chapter, 15> kChapterCatalog;

}  // namespace shell

#pragma once
// The chapters and sections of synchronized training: one overview per section and
// the routing of its practice, the one table the study-subject screen and the
// practice screens read through practice/routing.h.
#include <array>
#include <span>
#include <string_view>

#include "practice/practice_screen_id.h"

namespace shell {

// The set list the choice screen shows: "共一套"; "第一套" and "第二套"; or "第一套" alone.
enum class SetList { OneSet, TwoSets, FirstSet };

// The question type a section offers after "选择题" and "填空题", if any.
enum class ExtraType { None, Operation, Application };

// A section, with where its practice is routed.
struct Section {
    std::string_view name;
    std::string_view overview;  // one line, no line break
    practice::PracticeScreenId screen;  // the choice screen that holds its questions
    SetList sets;
    ExtraType extra;
    int taskSets = 0;  // how many sets of that extra type the task screen lists
};

struct Chapter {
    std::string_view caption;
    std::span<const Section> sections;
    practice::PracticeScreenId fillIn;  // the fill-in screen that holds its questions
};

// Index 0 to 10: Visual FoxPro chapters; 11 to 14: public basics.
extern const std::array<Chapter, 15> kChapterCatalog;

}  // namespace shell

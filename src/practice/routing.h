#pragma once
// What the routing table says for the chapter and section chosen on the
// study-subject screen. Every screen asks here.
#include <optional>
#include <vector>

#include "shell/catalog.h"

namespace practice {

using shell::ExtraType;

// The chapter of the catalog, or null; its section, or null.
const shell::Chapter* chapterAt(int chapter);
const shell::Section* sectionAt(int chapter, int section);

// The choice screen of the chapter and section; none without a section.
std::optional<PracticeScreenId> choiceScreenFor(int chapter, int section);

// The set list written into the choice screen; empty without a section.
std::vector<const char*> choiceSetItems(int chapter, int section);

// The question types a practice screen offers in its type combo; none without a section.
std::vector<const char*> questionTypes(int chapter, int section);

// The fill-in screen of the chapter; "Form5" without one.
PracticeScreenId fillInScreenFor(int chapter);

// The set list of the operation or application screen: one item per task set
// the section has of that type, none for a section of another type.
std::vector<const char*> taskSetItems(int chapter, int section, ExtraType type);

inline constexpr const char* kChoiceStartPrompt = "请单击“下一题”按钮开始做第一套题";
inline constexpr std::array<const char*, 4> kPlaceholderCaptions = {"第一个答案", "第二个答案", "第三个答案",
                                                                    "第四个答案"};

}  // namespace practice

#pragma once
// What the routing table says for the chapter and section chosen on the
// study-subject screen (section -1: none chosen).
#include <vector>

#include "shell/catalog.h"

namespace practice {

using shell::ChoiceScreen;

ChoiceScreen choiceScreenFor(int chapter, int section);

// The set list written into the choice screen.
std::vector<const char*> choiceSetItems(int chapter, int section);

// The question types a practice screen offers in its type combo.
std::vector<const char*> questionTypes(int chapter, int section);

inline constexpr const char* kChoiceStartPrompt = "请单击“下一题”按钮开始做第一套题";
inline constexpr std::array<const char*, 4> kPlaceholderCaptions = {"第一个答案", "第二个答案", "第三个答案",
                                                                    "第四个答案"};

}  // namespace practice

#pragma once
// Which practice screen serves a chapter and section, what the hand-over writes
// into it, and which question types a section offers.
#include <array>
#include <vector>

namespace practice {

enum class ChoiceScreen { Form6, Form43, Form45, Form40 };

// The choice-practice screen that holds the questions of chapter i, section k.
ChoiceScreen choiceScreenFor(int chapter, int section);

// The set list written into that screen.
std::vector<const char*> choiceSetItems(int chapter, int section);

// The question types a practice screen offers in its type combo.
std::vector<const char*> questionTypes(int chapter, int section);

inline constexpr const char* kChoiceStartPrompt = "请单击“下一题”按钮开始做第一套题";
inline constexpr std::array<const char*, 4> kPlaceholderCaptions = {"第一个答案", "第二个答案", "第三个答案",
                                                                    "第四个答案"};

}  // namespace practice

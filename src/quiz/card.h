#pragma once
// The answer cards of the quiz windows and of the analysis screen: rows of forty
// labels addressed by question number. The label names follow no single rule,
// so each row has its own table.
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form.h"

namespace quiz {

// Quiz windows: the number label and the answer label of question q (1 to 40).
std::string quizNumberLabel(int q);
std::string quizAnswerLabel(int q);
// Analysis screen: the number cell, the chosen-letter cell and the key cell of question q.
std::string analysisNumberCell(int q);
std::string analysisChosenCell(int q);
std::string analysisKeyCell(int q);

class CardRow {
public:
    CardRow(ui::Form& form, std::string (*name)(int), ui::Control* container);
    ui::Label& operator[](int q);  // 1 to 40

private:
    std::vector<std::unique_ptr<ui::Label>> cells_;
};

}  // namespace quiz

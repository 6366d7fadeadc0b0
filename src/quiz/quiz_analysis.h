#pragma once
// Form3: the quiz analysis screen. "评析" of a quiz window fills it with the
// chapter, the chosen and correct letters, the topic accuracies and the
// conclusion; a click on a question number reviews that question.
#include <array>
#include <string>

#include "app/screen.h"
#include "quiz/card.h"
#include "quiz/scoring.h"

namespace quiz {

inline constexpr ui::Color kNumberCellDesignColor = 0x00FF00FF;
inline constexpr ui::Color kQuizRightColor = 0x000000FF;
inline constexpr ui::Color kQuizWrongColor = 0x0000FFFF;
inline constexpr ui::Color kQuizUnansweredColor = 0x00FF80FF;

class QuizAnalysis : public Screen {
public:
    explicit QuizAnalysis(Trainer& t);
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{*this, "Label1", -1, &Frame1};
    ui::Label Label2{*this, "Label2", -1, &Frame1};  // the chapter under analysis
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label8{*this, "Label8", -1, &Frame3};
    ui::Label Label10{*this, "Label10", -1, &Frame3};
    ui::Label Label104{*this, "Label104", -1, &Frame3};
    CardRow numbers{*this, analysisNumberCell, &Frame3};
    CardRow chosen{*this, analysisChosenCell, &Frame3};
    CardRow keys{*this, analysisKeyCell, &Frame3};
    ui::Label Label105{*this, "Label105", -1, &Frame3};
    ui::Line Line1{*this, "Line1", -1, &Frame3};
    ui::Label Label150{*this, "Label150", -1, &Frame3};
    ui::Label Label151{*this, "Label151", -1, &Frame3};
    ui::Label Label152{*this, "Label152", -1, &Frame3};
    ui::Label Label181{*this, "Label181", -1, &Frame3};
    ui::Label Label182{*this, "Label182", -1, &Frame3};
    ui::Label Label153{*this, "Label153", -1, &Frame3};
    ui::Label Label154{*this, "Label154", -1, &Frame3};
    ui::Label Label155{*this, "Label155", -1, &Frame3};
    ui::Label Label156{*this, "Label156", -1, &Frame3};
    ui::Label Label157{*this, "Label157", -1, &Frame3};
    ui::Label Label158{*this, "Label158", -1, &Frame3};
    ui::Label Label159{*this, "Label159", -1, &Frame3};
    ui::Label Label160{*this, "Label160", -1, &Frame3};
    ui::Line Line2{*this, "Line2", -1, &Frame3};
    ui::Label Label139{*this, "Label139", -1, &Frame3};
    ui::TextBox Text1{*this, "Text1", -1, &Frame3};  // the conclusion
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label140{*this, "Label140", -1, &Frame2};
    ui::TextBox Text2{*this, "Text2", -1, &Frame2};  // the review box
    ui::CommandButton Command5{*this, "Command5"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

    // Topic slot n (0 to 3): its name label and its accuracy label.
    ui::Label& topicName(int slot);
    ui::Label& topicAccuracy(int slot);

    // Shows the screen and fills it for a chapter; `table` is null for a
    // chapter text the quiz window does not score.
    void analyse(const std::string& chapter, const ChosenLetters& letters, const QuizChapterRow* table);

protected:
    void design() override;

private:
    void review(int q);
    // Screen readers hear each card cell's number and state; without a table, or without
    // a score yet, the cells have no question.
    void nameCells(const QuizChapterRow* table, const ChosenLetters& letters, const QuizScore* s);
    void Command5_Click();
};

}  // namespace quiz

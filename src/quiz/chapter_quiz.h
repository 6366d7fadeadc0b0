#pragma once
// Form4 and Form41: the chapter quiz of the Visual FoxPro chapters and of the
// public-basics chapters, one layout and one behaviour; Form19: their prompt window.
#include "app/screen.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz/card.h"

namespace quiz {

class ChapterQuiz : public Screen {
public:
    ChapterQuiz(Trainer& t, std::string name, Subject subject);
    ui::Label Label85{*this, "Label85"};
    ui::Line Line1{*this, "Line1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label2{*this, "Label2", -1, &Frame1};
    ui::ComboBox Combo1{*this, "Combo1", -1, &Frame1};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text1{*this, "Text1", -1, &Frame2};
    ui::ControlArray<ui::OptionButton> Optbutton{*this, "Optbutton", 4, &Frame2};
    ui::ControlArray<ui::CommandButton> cmd{*this, "cmd", 2, &Frame2};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label8{*this, "Label8", -1, &Frame3};
    ui::Label Label10{*this, "Label10", -1, &Frame3};
    CardRow numbers{*this, quizNumberLabel, &Frame3};
    CardRow answers{*this, quizAnswerLabel, &Frame3};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

    // The number of the question shown; 0 before the first. The window's own.
    int QuizQuestionNo = 0;

    // Whether this window asks the chapter of that exact name.
    bool asks(const std::string& chapter) const;
    // The start prompt, the placeholder captions and an empty card.
    void reset();

protected:
    void design() override;
    void onLoad() override;

private:
    ChapterQuiz& twin();
    void Combo1_Click();
    void cmd_Click(int index);
    void Optbutton_Click();
    void Command1_Click();
    void Command2_Click();
    void prompt(const char* text, bool centred);
    void nameEmptyCard();
    Subject subject_;
};

class QuizPrompt : public Screen {
public:
    explicit QuizPrompt(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void design() override;
};

// Whether a chapter text names one of the four public-basics chapters.
bool isPublicBasics(const std::string& chapter);

}  // namespace quiz

#pragma once
// Form4: the chapter quiz of the Visual FoxPro chapters; Form19: its prompt window;
// Form3: the quiz analysis screen.
#include <array>

#include "app/screen.h"

namespace quiz {

class ChapterQuiz : public Screen {
public:
    explicit ChapterQuiz(Trainer& t);
    ui::Label Label85{*this, "Label85"};
    ui::Line Line1{*this, "Line1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label2{*this, "Label2", -1, &Frame1};
    ui::ComboBox Combo1{*this, "Combo1", -1, &Frame1};
    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text1{*this, "Text1", -1, &Frame2};
    ui::ControlArray<ui::OptionButton> Optbutton{*this, "Optbutton", 4, &Frame2};
    ui::ControlArray<ui::CommandButton> cmd{*this, "cmd", 2, &Frame2};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};

protected:
    void design() override;
    void onLoad() override;
};

class QuizPrompt : public Screen {
public:
    explicit QuizPrompt(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void design() override;
};

class QuizAnalysis : public Screen {
public:
    explicit QuizAnalysis(Trainer& t);

protected:
    void design() override;
};

// The fifteen chapters the quiz combo offers, in list order.
extern const std::array<const char*, 15> kQuizChapters;

}  // namespace quiz

#pragma once
// The four choice-practice screens share one frame; Form40 shows its stem in a label.
#include "app/screen.h"

namespace practice {

class ChoicePracticeFrame : public Screen {
public:
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label3{*this, "Label3", -1, &Frame2};  // chapter heading
    ui::Line Line1{*this, "Line1", -1, &Frame2};
    ui::Label Label4{*this, "Label4", -1, &Frame2};  // section heading
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ListBox List1{*this, "List1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox Text1{*this, "Text1", -1, &Frame1};  // judgement
    ui::ControlArray<ui::OptionButton> Optbutton{*this, "Optbutton", 4, &Frame1};
    // Above the option frame, which it overlaps.
    ui::CommandButton Command1{*this, "Command1"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ControlArray<ui::CommandButton> cmd{*this, "cmd", 2, &Frame3};
    ui::CommandButton Command5{*this, "Command5"};

    // Centres the stem control and writes the start prompt into it.
    void writeStartPrompt();
    void writePlaceholders();

protected:
    ChoicePracticeFrame(Trainer& t, std::string name);
    void design() override;
    void onLoad() override;
    virtual void writeStem(const std::string& text) = 0;
    virtual void centreStem() = 0;
};

// Form6, Form43 and Form45: the stem is a locked text box.
class ChoicePractice : public ChoicePracticeFrame {
public:
    ChoicePractice(Trainer& t, std::string name, bool centreOnSetChoice);
    ui::TextBox Text2{*this, "Text2", -1, &Frame1};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

protected:
    void design() override;
    void writeStem(const std::string& text) override;
    void centreStem() override;

private:
    void List1_Click();
    bool centreOnSetChoice_;
};

// Form40: the public-basics screen; its stem is a label and its set list has no Click.
class PublicBasicsChoice : public ChoicePracticeFrame {
public:
    explicit PublicBasicsChoice(Trainer& t);
    ui::Label Label1{*this, "Label1", -1, &Frame1};

protected:
    void design() override;
    void writeStem(const std::string& text) override;
    void centreStem() override;
};

// The load every practice screen runs: its type combo from the study-subject
// screen's chapter and section, and an empty set list.
void fillTypeCombo(Trainer& t, ui::ComboBox& combo, ui::ListBox& sets);

// "返回" of a practice screen: close all eight and show the study-subject screen.
void backToSubjects(Trainer& t, ui::Form& from, bool resetQuestionNo);

}  // namespace practice

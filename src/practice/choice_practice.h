#pragma once
// The four choice-practice screens. They step, judge and explain alike over
// their own banks; Form40 shows its stem in a label.
#include <span>

#include "content/records.h"
#include "practice/practice_screen.h"

namespace practice {

// Where one screen's controls stand, in pixels, as far as the four screens differ.
struct ChoiceLayout {
    int width, height;     // client area
    int chapterLeft;       // Label3 in its frame
    int stemWidth;         // the stem in the option frame
    int optionWidth, optionHeight;  // each of the four options
    bool analysisInFrame;  // "分析" in the option frame, else on the form over its edge
    int analysisLeft, analysisTop;
    int stepsLeft;         // Frame3
    int previousLeft;      // "上一题" in Frame3
    int backLeft, backTop;  // "返回"
};

// What sets one choice screen apart from the others.
struct ChoiceScreenStyle {
    std::span<const content::ChoiceBlock* const> bank;
    const char* firstPrompt;  // "上一题" at or before the first question
    double stepFontSize;      // of the stem, set by every step
    bool centreOnSetChoice;   // the set list's Click centres the stem
    bool setListClick;        // the set list has a Click at all
    ChoiceLayout layout;
};

class ChoicePracticeFrame : public PracticeScreen {
    // First: the controls below read it while they are built.
    ChoiceScreenStyle style_;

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
    // In the option frame, or on the form above the frame's edge, which it overlaps.
    ui::CommandButton Command1{*this, "Command1", -1, style_.layout.analysisInFrame ? &Frame1 : nullptr};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ControlArray<ui::CommandButton> cmd{*this, "cmd", 2, &Frame3};
    ui::CommandButton Command5{*this, "Command5"};

    ui::Label& chapterHeading() override { return Label3; }
    ui::Label& sectionHeading() override { return Label4; }
    ui::ComboBox& typeCombo() override { return Combo3; }
    ui::ListBox& setList() override { return List1; }
    void back() override { backToSubjects(true); }

    // Centres the stem control and writes the start prompt into it.
    void writeStartPrompt();
    void writePlaceholders();
    std::span<const content::ChoiceBlock* const> bank() const { return style_.bank; }

protected:
    ChoicePracticeFrame(Trainer& t, std::string name, ChoiceScreenStyle style);
    void design() override;
    void onLoad() override { fillTypeCombo(); }
    const ChoiceLayout& layout() const { return style_.layout; }
    virtual void writeStem(const std::string& text) = 0;
    virtual void alignStem(ui::Align a) = 0;
    virtual void setStemFontSize(double points) = 0;

private:
    // The block of the headings and set on show, and its question on show.
    const content::ChoiceBlock* block();
    const content::ChoiceQuestion* current();
    void cmd_Click(int index);
    void Optbutton_Click();
    void Command1_Click();
    void List1_Click();
};

// How the stem's text box of a choice screen takes the candidate.
struct StemBox {
    bool locked;        // the candidate cannot type into it
    bool readOnlyMenu;  // its right button pops up the one-item read-only menu
};

// Form6, Form43 and Form45: the stem is a text box.
class ChoicePractice : public ChoicePracticeFrame {
public:
    ChoicePractice(Trainer& t, std::string name, ChoiceScreenStyle style, StemBox stem);
    ui::TextBox Text2{*this, "Text2", -1, &Frame1};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

protected:
    void design() override;
    void writeStem(const std::string& text) override { Text2.setText(text); }
    void alignStem(ui::Align a) override { Text2.setAlignment(a); }
    void setStemFontSize(double points) override { Text2.setFontSize(points); }

private:
    bool locked_;
};

// Form40: the public-basics screen; its stem is a label.
class PublicBasicsChoice : public ChoicePracticeFrame {
public:
    explicit PublicBasicsChoice(Trainer& t);
    ui::Label Label1{*this, "Label1", -1, &Frame1};

protected:
    void design() override;
    void writeStem(const std::string& text) override { Label1.setCaption(text); }
    void alignStem(ui::Align a) override { Label1.setAlignment(a); }
    void setStemFontSize(double points) override { Label1.setFontSize(points); }
};

ChoiceScreenStyle form6Style();
ChoiceScreenStyle form43Style();
ChoiceScreenStyle form45Style();
ChoiceScreenStyle form40Style();

}  // namespace practice

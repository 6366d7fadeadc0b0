#pragma once
// The fill-in practice screens: Form5 (chapters 0 to 5 and the public basics)
// and Form44 (chapters 6 to 10). The typed answer is never judged: "分析" sets
// it beside the stored answer.
#include <span>

#include "content/records.h"
#include "practice/practice_screen.h"

namespace practice {

// What sets one fill-in screen apart from the other.
struct FillInScreenStyle {
    std::span<const content::FillInBlock* const> bank;
    ui::Border border;
    bool minButton, maxButton;
    int left, top;      // the window
    int width, height;  // client area
    int columnShift;    // added to the left of Label1, Frame3 and Command3
    bool backResetsCounter;  // "返回" starts the question counter again
};

class FillInPractice : public PracticeScreen {
public:
    FillInPractice(Trainer& t, std::string name, FillInScreenStyle style);
    std::span<const content::FillInBlock* const> bank() const { return style_.bank; }

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label6{*this, "Label6", -1, &Frame1};  // chapter heading
    ui::Line Line1{*this, "Line1", -1, &Frame1};
    ui::Label Label3{*this, "Label3", -1, &Frame1};  // section heading
    ui::Label Label1{*this, "Label1"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ListBox List1{*this, "List1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label4{*this, "Label4", -1, &Frame2};
    ui::Label Label2{*this, "Label2", -1, &Frame2};  // stem
    ui::Label Label5{*this, "Label5", -1, &Frame2};
    ui::TextBox Text1{*this, "Text1", -1, &Frame2};  // the typed answer
    ui::CommandButton Command2{*this, "Command2", -1, &Frame2};
    ui::Frame Frame3{*this, "Frame3"};
    ui::ControlArray<ui::CommandButton> Command1{*this, "Command1", 2, &Frame3};
    ui::CommandButton Command3{*this, "Command3"};

    ui::Label& chapterHeading() override { return Label6; }
    ui::Label& sectionHeading() override { return Label3; }
    ui::ComboBox& typeCombo() override { return Combo3; }
    ui::ListBox& setList() override { return List1; }
    void back() override { backToSubjects(style_.backResetsCounter); }

protected:
    void design() override;
    void onLoad() override { fillTypeCombo(); }

private:
    const content::FillInBlock* block();
    void Command1_Click(int index);
    void Command2_Click();
    FillInScreenStyle style_;
};

FillInScreenStyle form5Style();
FillInScreenStyle form44Style();

}  // namespace practice

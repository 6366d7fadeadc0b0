#pragma once
// The fill-in practice screens: Form5 (chapters 0 to 5 and the public basics)
// and Form44 (chapters 6 to 10). The typed answer is never judged: "分析" sets
// it beside the stored answer.
#include <span>

#include "content/records.h"
#include "practice/practice_screen.h"

namespace practice {

class FillInPractice : public PracticeScreen {
public:
    // Programming: Form44, with its own bank, a sizable window and a few controls further left.
    enum class Chapters { Basics, Programming };
    FillInPractice(Trainer& t, std::string name, std::span<const content::FillInBlock* const> bank, Chapters chapters);
    std::span<const content::FillInBlock* const> bank() const { return bank_; }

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
    // Form44 starts the counter again; Form5 leaves it.
    void back() override { backToSubjects(programming_); }

protected:
    void design() override;
    void onLoad() override { fillTypeCombo(); }

private:
    const content::FillInBlock* block();
    void Command1_Click(int index);
    void Command2_Click();
    std::span<const content::FillInBlock* const> bank_;
    bool programming_;
};

}  // namespace practice

#pragma once
// The operation-task (Form7) and application-task (Form8) practice screens:
// their headings, type combo, set list and way back.
#include "practice/practice_screen.h"

namespace practice {

class OperationPractice : public PracticeScreen {
public:
    explicit OperationPractice(Trainer& t);
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label Label5{*this, "Label5", -1, &Frame4};  // chapter heading
    ui::Line Line1{*this, "Line1", -1, &Frame4};
    ui::Label Label4{*this, "Label4", -1, &Frame4};  // section heading
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command8{*this, "Command8"};

    ui::Label& chapterHeading() override { return Label5; }
    ui::Label& sectionHeading() override { return Label4; }
    ui::ComboBox& typeCombo() override { return Combo3; }
    ui::ListBox& setList() override { return List1; }
    void back() override { backToSubjects(false); }

protected:
    void design() override;
    void onLoad() override { fillTypeCombo(); }
};

class ApplicationPractice : public PracticeScreen {
public:
    explicit ApplicationPractice(Trainer& t);
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label3{*this, "Label3", -1, &Frame1};  // chapter heading
    ui::Line Line1{*this, "Line1", -1, &Frame1};
    ui::Label Label4{*this, "Label4", -1, &Frame1};  // section heading
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ListBox List1{*this, "List1"};
    ui::CommandButton Command5{*this, "Command5"};

    ui::Label& chapterHeading() override { return Label3; }
    ui::Label& sectionHeading() override { return Label4; }
    ui::ComboBox& typeCombo() override { return Combo3; }
    ui::ListBox& setList() override { return List1; }
    void back() override { backToSubjects(true); }

protected:
    void design() override;
    void onLoad() override { fillTypeCombo(); }
};

}  // namespace practice

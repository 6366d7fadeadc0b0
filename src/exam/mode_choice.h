#pragma once
// Form47: the mode choice; Form10: the set chooser, which holds the chosen set
// and the mode for every later screen of the mock examination.
#include "app/screen.h"

namespace exam {

class ModeChoice : public Screen {
public:
    explicit ModeChoice(Trainer& t);
    ui::Frame Frame2{*this, "Frame2"};
    ui::Frame Frame3{*this, "Frame3", -1, &Frame2};
    ui::Label Label1{*this, "Label1", -1, &Frame3};
    ui::Label Label3{*this, "Label3", -1, &Frame3};
    ui::Frame Frame1{*this, "Frame1", -1, &Frame2};
    ui::ControlArray<ui::OptionButton> Option1{*this, "Option1", 2, &Frame1};
    ui::Label Label2{*this, "Label2", -1, &Frame2};
    ui::CommandButton Command4{*this, "Command4", -1, &Frame2};
    ui::CommandButton Command3{*this, "Command3"};

protected:
    void design() override;
    void onLoad() override;

private:
    void Option1_Click();
    void Command4_Click();
};

class SetChooser : public Screen {
public:
    explicit SetChooser(Trainer& t);
    ui::Label Label5{*this, "Label5"};
    ui::Line Line5{*this, "Line5"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Frame Frame3{*this, "Frame3", -1, &Frame1};
    ui::ComboBox Combo1{*this, "Combo1", -1, &Frame3};
    ui::CommandButton Command2{*this, "Command2", -1, &Frame1};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"};

protected:
    void design() override;
    void onLoad() override;

private:
    void Command2_Click();
};

// The name of mock set n, as the set chooser lists it.
std::string mockSetName(int n);

}  // namespace exam

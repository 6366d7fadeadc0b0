#pragma once
// Form2: the study-subject screen, the entrance to synchronized training.
#include "app/screen.h"

namespace shell {

class SubjectMenu : public Screen {
public:
    explicit SubjectMenu(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::Line Line1{*this, "Line1"};
    ui::Label Label3{*this, "Label3"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Shape Shape1{*this, "Shape1", -1, &Frame3};
    ui::Shape Shape2{*this, "Shape2", -1, &Frame3};
    ui::Label Label4{*this, "Label4", -1, &Frame3};
    ui::Label Label5{*this, "Label5", -1, &Frame3};
    ui::ControlArray<ui::OptionButton> Optton{*this, "Optton", 15, &Frame3};
    ui::ListBox List1{*this, "List1", -1, &Frame3};
    ui::Label Label2{*this, "Label2"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::TextBox Text1{*this, "Text1", -1, &Frame1};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command3{*this, "Command3"};

    // The chosen chapter, or -1.
    int chapter();

protected:
    void design() override;
    void onLoad() override;

private:
    void Optton_Click();
    void List1_Click();
    void Command1_Click();
    void Command3_Click();
};

}  // namespace shell

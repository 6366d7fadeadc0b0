#pragma once
// The operation-task (Form7) and application-task (Form8) practice screens,
// the hint window of the operation tasks (Form30), the sample sheets of the
// application tasks (Form31 to Form35) and the pictures the operation tasks
// refer to (Form52 to Form57).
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
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label1{*this, "Label1", -1, &Frame3};
    ui::Frame Frame2{*this, "Frame2", -1, &Frame3};
    ui::ControlArray<ui::CommandButton> Command1{*this, "Command1", 5, &Frame2};  // the "?" of each line
    ui::Label Label3{*this, "Label3", -1, &Frame3};                             // the task lines
    ui::Frame Frame1{*this, "Frame1"};
    ui::CommandButton Command2{*this, "Command2", -1, &Frame1};  // "原题"
    ui::CommandButton Command8{*this, "Command8"};

    ui::Label& chapterHeading() override { return Label5; }
    ui::Label& sectionHeading() override { return Label4; }
    ui::ComboBox& typeCombo() override { return Combo3; }
    ui::ListBox& setList() override { return List1; }
    void back() override { backToSubjects(false); }

protected:
    void design() override;
    void onLoad() override;

private:
    void List1_Click();
    void Command1_Click();
    void Command2_Click();
};

class ApplicationPractice : public PracticeScreen {
public:
    explicit ApplicationPractice(Trainer& t);
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label3{*this, "Label3", -1, &Frame2};  // chapter heading
    ui::Line Line1{*this, "Line1", -1, &Frame2};
    ui::Label Label4{*this, "Label4", -1, &Frame2};  // section heading
    ui::Label Label2{*this, "Label2"};
    ui::ComboBox Combo3{*this, "Combo3"};
    ui::ListBox List1{*this, "List1"};
    ui::TextBox Text1{*this, "Text1"};  // the task
    ui::Frame Frame3{*this, "Frame3"};
    ui::CommandButton Command3{*this, "Command3", -1, &Frame3};  // "图示"
    ui::CommandButton Command1{*this, "Command1", -1, &Frame3};  // "提示"
    ui::CommandButton Command5{*this, "Command5"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

    ui::Label& chapterHeading() override { return Label3; }
    ui::Label& sectionHeading() override { return Label4; }
    ui::ComboBox& typeCombo() override { return Combo3; }
    ui::ListBox& setList() override { return List1; }
    void back() override { backToSubjects(true); }

protected:
    void design() override;
    void onLoad() override;

private:
    void List1_Click();
    void Command1_Click();
    void Command3_Click();
};

// Form30: the hint of one operation task line.
class HintWindow : public Screen {
public:
    explicit HintWindow(Trainer& t);
    ui::Label Label1{*this, "Label1"};

protected:
    void design() override;
};

// A window that only shows one picture from its top-left corner, clipped by its
// client area.
struct PictureWindowLook {
    const char* caption;
    const char* accessibleName;  // for a window without caption
    const char* picture;
    int width, height;  // client area
    bool sampleSheet;   // a sample sheet: dialog border, out of the taskbar
};

class PictureWindow : public Screen {
public:
    PictureWindow(Trainer& t, std::string name, PictureWindowLook look);

protected:
    void design() override;

private:
    PictureWindowLook look_;
};

// The pictures of Form31 to Form35 and Form52 to Form57.
PictureWindowLook sampleSheet(int form);
PictureWindowLook screenshot(int form);

}  // namespace practice

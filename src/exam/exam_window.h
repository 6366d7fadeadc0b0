#pragma once
// Form16: the exam window with its section tabs, task box and reference answers;
// Form64: the notes on operation practice.
#include <array>
#include <string>

#include "app/screen.h"

namespace exam {

class ExamWindow : public Screen {
public:
    explicit ExamWindow(Trainer& t);
    ui::Line Line1{*this, "Line1"};
    ui::Image Image1{*this, "Image1"};
    ui::Label Label1{*this, "Label1"};
    ui::Image Image2{*this, "Image2"};
    ui::Image Image3{*this, "Image3"};
    ui::Image Image4{*this, "Image4"};
    ui::Image Image5{*this, "Image5"};
    ui::Image Image6{*this, "Image6"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label5{*this, "Label5"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::Menu KSXM{*this, "KSXM", "答题(&T)"};
    ui::Menu HELP{*this, "HELP", "帮助（&H)"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

    // The task text of the active operation section, index 0 to 28.
    std::array<std::string, 29> TaskLines;
    // The reference answer of "试题评析", index 1 to 50 (slot 0 unused).
    std::array<std::string, 51> AnswerLines;

protected:
    void design() override;
    void onLoad() override;

private:
    void enterCandidateFolder();
    void closeReferenceAnswers();
    void Image3_Click();
    void operationTab(ui::Image& tab);
    void Command4_Click();
    void XZ_Click();
    void showNotes();
};

class NotesWindow : public Screen {
public:
    explicit NotesWindow(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void design() override;
};

// The candidate folder and how the exam window shows it.
inline constexpr const char* kCandidateFolder = "c:\\wexam\\38557735";
inline constexpr const char* kChoiceSectionNotice =
    "   请在【答题】菜单上选择【选择题】命令，启动选择题测试程序，按照题目上的内容进行答题。\r\n"
    "   作答选择题时键盘被封锁，使用键盘无效，考生须使用鼠标答题。\r\n"
    "   选择题部分只能进入一次，退出后不能再次进入。\r\n"
    "   选择题部分不单独计时。";
inline constexpr const char* kDownloadPageUrl = "http://download.example.org/vfp6/";

}  // namespace exam

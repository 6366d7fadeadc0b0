#pragma once
// The exam-mode login: start screen, ticket login, identity confirmation with the
// set draw, and the exam notice.
#include <optional>
#include <string>

#include "app/screen.h"

namespace exam {

inline constexpr const char* kTicketNumber = "385526647735";
inline constexpr const char* kCandidateName = "模拟者";
inline constexpr const char* kCandidateId = "******************";

// A borderless page of the login, all at one place on the screen.
class LoginPage : public Screen {
protected:
    LoginPage(Trainer& t, std::string name);
    // `name` tells a screen reader what the captionless page is.
    void designPage(const char* background, const char* caption, const char* name);
    void closedByUser() override {}  // the pages have no close box
};

class StartScreen : public LoginPage {
public:
    explicit StartScreen(Trainer& t);
    ui::Image Image1{*this, "Image1"};
    ui::Image Image2{*this, "Image2"};
    ui::Image Image3{*this, "Image3"};

protected:
    void design() override;

private:
    void backToModeChoice();
};

class TicketLogin : public LoginPage {
public:
    explicit TicketLogin(Trainer& t);
    ui::Image Image1{*this, "Image1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label5{*this, "Label5"};
    ui::Image Image2{*this, "Image2"};
    ui::Image Image3{*this, "Image3"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

    // Procedures of the login screen that no control invokes.
    void CheckTicketNumber() { Image2_Click(); }
    void LeaveLoginScreen() { Image3_Click(); }
    void CloseLoginAndReturn();
    void ShowAnalysisTip();
    // The screen holds no read-only text area: the right button only pops up the menu.
    void TextAreaMouseDown(ui::MouseButton button, int shift, int x, int y);
    // The older written paper's texts for the set that the set chooser names
    // ("第1套" … "第10套"; the office questions "第一套" … "第十套"), or nothing.
    std::optional<std::string> ShowPaperChoice(int item);
    std::optional<std::string> ShowPaperFillInBlank(int blank);
    std::optional<std::string> ShowOfficeQuestion(int item);

protected:
    void design() override;

private:
    void Image2_Click();
    void Image3_Click();
};

class IdentityConfirmation : public LoginPage {
public:
    explicit IdentityConfirmation(Trainer& t);
    ui::Image Image1{*this, "Image1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Image Image2{*this, "Image2"};
    ui::Image Image3{*this, "Image3"};
    ui::Timer Timer1{*this, "Timer1"};

protected:
    void design() override;

private:
    void Image2_Click();
    void Timer1_Timer();
};

class ExamNotice : public LoginPage {
public:
    explicit ExamNotice(Trainer& t);
    ui::Image Image1{*this, "Image1"};
    ui::CheckBox Check1{*this, "Check1"};
    ui::Image Image2{*this, "Image2"};

protected:
    void design() override;

private:
    void Image2_Click();
};

// The set a draw r in [0, 1) picks: a whole number from 1 to 36.
int drawnSet(double r);

}  // namespace exam

#pragma once
// Form42: the always-on-top exam bar with its countdown; Form17 and Form18: the
// alarm and time-up notices; Form25: the submission screen; Form48: the review prompt.
#include "app/screen.h"

namespace exam {

class ExamBar : public Screen {
public:
    explicit ExamBar(Trainer& t);
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{*this, "Label1", -1, &Frame1};
    ui::Frame Frame2{*this, "Frame2"};
    ui::Label Label2{*this, "Label2", -1, &Frame2};
    ui::Frame Frame3{*this, "Frame3"};
    ui::Label Label5{*this, "Label5", -1, &Frame3};
    ui::Label Label4{*this, "Label4", -1, &Frame3};
    ui::Label Label3{*this, "Label3", -1, &Frame3};
    ui::Frame Frame4{*this, "Frame4"};
    ui::Label Label6{*this, "Label6", -1, &Frame4};
    ui::Timer Timer1{*this, "Timer1"};
    ui::Timer Timer2{*this, "Timer2"};

    int MinutesLeft = 129;
    int SecondsLeft = 60;

protected:
    void design() override;
    void onLoad() override;
    void closedByUser() override {}  // the bar has no close box

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void Label1_Click();
    void Label6_Click();
};

// A small notice with one button that closes it.
class CountdownNotice : public Screen {
public:
    CountdownNotice(Trainer& t, std::string name);
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};
};

class AlarmWindow : public CountdownNotice {
public:
    explicit AlarmWindow(Trainer& t) : CountdownNotice(t, "Form17") {}

protected:
    void design() override;
};

class TimeUpWindow : public CountdownNotice {
public:
    explicit TimeUpWindow(Trainer& t) : CountdownNotice(t, "Form18") {}

protected:
    void design() override;
};

class SubmissionScreen : public Screen {
public:
    explicit SubmissionScreen(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Label Label4{*this, "Label4"};
    ui::Timer Timer2{*this, "Timer2"};

protected:
    void design() override;
    void onLoad() override;
    void closedByUser() override {}  // no close box: the password is the only way out

private:
    void Timer2_Timer();
    void Command1_Click();
    std::string password_;
};

class ReviewPrompt : public Screen {
public:
    explicit ReviewPrompt(Trainer& t);
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{*this, "Label1", -1, &Frame1};
    ui::CommandButton Command1{*this, "Command1", -1, &Frame1};
    ui::CommandButton Command2{*this, "Command2", -1, &Frame1};

protected:
    void design() override;

private:
    void Command1_Click();
    void Command2_Click();
    void closeSecondSubmission();
};

// One step of a countdown pair, as the exam bar and the choice paper both run it:
// the minutes show the alarm at 4 and the time-up notice at 0 and go on below zero;
// the seconds run 59 down to 0 and again.
void minuteStep(Trainer& t, int& minutes, ui::Label& shown);
void secondStep(int& seconds, ui::Label& shown);

// The invigilator's end password: a setting, this value unless set otherwise.
inline constexpr const char* kEndPasswordSetting = "exam/endPassword";
inline constexpr const char* kDefaultEndPassword = "86079";

}  // namespace exam

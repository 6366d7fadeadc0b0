#pragma once
// Small shared windows that other screens fill and show.
#include "app/screen.h"

namespace shell {

// Form9: the analysis of a question; stays above every window.
class AnalysisWindow : public Screen {
public:
    explicit AnalysisWindow(Trainer& t);
    ui::TextBox Text1{*this, "Text1"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

protected:
    void design() override;
    void onLoad() override;
};

// Form38: the practice prompt.
class PracticePrompt : public Screen {
public:
    explicit PracticePrompt(Trainer& t);
    ui::Label Label2{*this, "Label2"};
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void design() override;
};

// Form51: reference answers and reference programs.
class ReferenceAnswerWindow : public Screen {
public:
    explicit ReferenceAnswerWindow(Trainer& t);
    ui::Label Label1{*this, "Label1"};  // lies under the text box
    ui::TextBox Text1{*this, "Text1"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

protected:
    void design() override;
};

// Form39: a notice window no screen opens.
class NoticeWindow : public Screen {
public:
    explicit NoticeWindow(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void design() override;
};

// Form58: a tip on the practice types that no screen opens.
class PracticeTipWindow : public Screen {
public:
    explicit PracticeTipWindow(Trainer& t);
    ui::Label Label1{*this, "Label1"};
    ui::CommandButton Command1{*this, "Command1"};

protected:
    void design() override;
};

}  // namespace shell

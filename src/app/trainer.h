#pragma once
// The trainer: every window's default instance, under its window name, and the
// state the screens share.
#include "exam/mode_choice.h"
#include "practice/choice_practice.h"
#include "practice/routing.h"
#include "practice/task_screens.h"
#include "quiz/chapter_quiz.h"
#include "shell/popups.h"
#include "shell/shell_windows.h"
#include "shell/subject_menu.h"
#include "shell/syllabus_window.h"
#include "ui/app.h"

class Trainer : public ui::App {
public:
    explicit Trainer(ui::Platform& platform);
    // Shows the start window.
    void start();

    // The number of the question shown on the practice screens, the choice paper
    // and the judgement screen; 0 before the first.
    int CurrentQuestionNo = 0;

    shell::StartWindow Form1{*this};
    shell::MainMenu Form59{*this};
    shell::ExitWindow Form20{*this};
    shell::SubjectMenu Form2{*this};
    shell::SyllabusWindow Form46{*this};
    shell::AnalysisWindow Form9{*this};
    shell::PracticePrompt Form38{*this};
    shell::ReferenceAnswerWindow Form51{*this};
    shell::NoticeWindow Form39{*this};
    shell::PracticeTipWindow Form58{*this};

    practice::ChoicePractice Form6{*this, "Form6", false};
    practice::ChoicePractice Form43{*this, "Form43", false};
    practice::ChoicePractice Form45{*this, "Form45", true};
    practice::PublicBasicsChoice Form40{*this};
    practice::TaskScreen Form5{*this, "Form5", "填空题"};
    practice::TaskScreen Form44{*this, "Form44", "填空题"};
    practice::TaskScreen Form7{*this, "Form7", "操作题"};
    practice::TaskScreen Form8{*this, "Form8", "应用题"};

    quiz::ChapterQuiz Form4{*this};
    quiz::QuizPrompt Form19{*this};
    quiz::QuizAnalysis Form3{*this};

    exam::ModeChoice Form47{*this};

    practice::ChoicePracticeFrame& choiceScreen(practice::ChoiceScreen which);
};

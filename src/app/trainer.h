#pragma once
// The trainer: every window's default instance, under its window name, and the
// state the screens share.
#include <array>
#include <string>

#include "exam/choice_paper.h"
#include "exam/exam_bar.h"
#include "exam/exam_login.h"
#include "exam/exam_window.h"
#include "exam/mode_choice.h"
#include "practice/choice_practice.h"
#include "practice/fill_in_practice.h"
#include "practice/routing.h"
#include "practice/task_screens.h"
#include "quiz/chapter_quiz.h"
#include "quiz/quiz_analysis.h"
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

    // The mock choice set the paper loaded last; null before the first load.
    const content::ChoiceBlock* LoadedChoiceSet = nullptr;
    // The letter of the option picked last on the choice paper.
    std::string ChosenLetter;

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

    practice::ChoicePractice Form6{*this, "Form6", practice::form6Style(), {.locked = true, .readOnlyMenu = true}};
    practice::ChoicePractice Form43{*this, "Form43", practice::form43Style(), {.locked = true, .readOnlyMenu = false}};
    practice::ChoicePractice Form45{*this, "Form45", practice::form45Style(), {.locked = false, .readOnlyMenu = false}};
    practice::PublicBasicsChoice Form40{*this};
    practice::FillInPractice Form5{*this, "Form5", practice::form5Style()};
    practice::FillInPractice Form44{*this, "Form44", practice::form44Style()};
    practice::OperationPractice Form7{*this};
    practice::ApplicationPractice Form8{*this};
    practice::HintWindow Form30{*this};
    practice::PictureWindow Form31{*this, "Form31", practice::sampleSheet(31)};
    practice::PictureWindow Form32{*this, "Form32", practice::sampleSheet(32)};
    practice::PictureWindow Form33{*this, "Form33", practice::sampleSheet(33)};
    practice::PictureWindow Form34{*this, "Form34", practice::sampleSheet(34)};
    practice::PictureWindow Form35{*this, "Form35", practice::sampleSheet(35)};
    practice::PictureWindow Form52{*this, "Form52", practice::screenshot(52)};
    practice::PictureWindow Form53{*this, "Form53", practice::screenshot(53)};
    practice::PictureWindow Form54{*this, "Form54", practice::screenshot(54)};
    practice::PictureWindow Form55{*this, "Form55", practice::screenshot(55)};
    practice::PictureWindow Form56{*this, "Form56", practice::screenshot(56)};
    practice::PictureWindow Form57{*this, "Form57", practice::screenshot(57)};

    quiz::ChapterQuiz Form4{*this, "Form4", quiz::Subject::VisualFoxPro};
    quiz::ChapterQuiz Form41{*this, "Form41", quiz::Subject::PublicBasics};
    quiz::QuizPrompt Form19{*this};
    quiz::QuizAnalysis Form3{*this};

    exam::ModeChoice Form47{*this};
    exam::SetChooser Form10{*this};
    exam::StartScreen Form12{*this};
    exam::TicketLogin Form13{*this};
    exam::IdentityConfirmation Form14{*this};
    exam::ExamNotice Form15{*this};
    exam::ExamWindow Form16{*this};
    exam::NotesWindow Form64{*this};
    exam::ExamBar Form42{*this};
    exam::AlarmWindow Form17{*this};
    exam::TimeUpWindow Form18{*this};
    exam::SubmissionScreen Form25{*this};
    exam::ReviewPrompt Form48{*this};
    exam::ChoicePaper Form11{*this};
    exam::JudgementScreen Form61{*this};

    // The window of a practice screen; the typed screen where a caller needs one,
    // from the same mapping (std::bad_cast for a screen of another type).
    practice::PracticeScreen& practiceScreen(practice::PracticeScreenId which);
    practice::ChoicePracticeFrame& choiceScreen(practice::PracticeScreenId which);
    practice::FillInPractice& fillInScreen(practice::PracticeScreenId which);
};

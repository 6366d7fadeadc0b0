// Every text of every bank, shown in the control that shows it on its real
// screen through the offscreen view, in the real face: none is cut off, and
// every option caption is drawn and named exactly as the bank holds it.
// Text boxes with a scroll bar are left out: they show any text whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "app/trainer.h"
#include "content/lookup.h"
#include "exam/choice_bank.h"
#include "exam/mode_choice.h"
#include "practice/banks/operation_task_bank.h"
#include "practice/type_switch.h"
#include "quiz/banks/quiz_bank.h"
#include "ui/scripted_platform.h"
#include "view/fit.h"
#include "view/qt_environment.h"
#include "view/view.h"
#include "view/widgets.h"

namespace {

using shell::kChapterCatalog;

// The trainer on its start window, seen through the view; every action is followed by a sync.
struct Session {
    Session() {
        trainer.start();
        view.sync();
    }
    void click(const std::string& form, const std::string& control, int index = -1) {
        trainer.click(form, control, index);
        view.sync();
    }
    void select(const std::string& form, const std::string& control, const std::string& item) {
        trainer.select(form, control, item);
        view.sync();
    }
    void select(ui::Control& c, int item) {
        trainer.select(c, item);
        view.sync();
    }
    QWidget* widget(const std::string& form, const std::string& control, int index = -1) {
        QWidget* w = view.widget(form, control, index);
        EXPECT_TRUE(w && w->isVisible()) << form << "." << control << "(" << index << ") is not on screen";
        return w && w->isVisible() ? w : nullptr;
    }
    // The control shows all of its text.
    void expectWhole(const std::string& form, const std::string& control, int index = -1) {
        if (QWidget* w = widget(form, control, index)) {
            const std::string why = view_support::cutOff(w);
            EXPECT_TRUE(why.empty()) << w->objectName().toStdString() << ": " << why;
        }
    }
    // Every control of the window shows all of its text.
    void expectWindowWhole(const std::string& form) {
        QWidget* win = view.window(form);
        ASSERT_TRUE(win && win->isVisible()) << form << " is not on screen";
        for (const std::string& cut : view_support::cutsIn(win)) ADD_FAILURE() << cut;
    }
    // An option shows its caption whole, drawn as the bank holds it and named so for
    // screen readers.
    void expectOption(const std::string& form, const std::string& control, int index, content::Text caption) {
        expectWhole(form, control, index);
        auto* b = qobject_cast<QAbstractButton*>(widget(form, control, index));
        ASSERT_NE(b, nullptr);
        const std::string want = view::displayText(std::string(caption)).toStdString();
        const std::string drawn = view_support::drawnCaption(b->text()).toStdString();
        EXPECT_TRUE(drawn == want) << b->objectName().toStdString() << " draws \"" << drawn << "\" for \"" << want << "\"";
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        ASSERT_NE(a, nullptr);
        const std::string named = a->text(QAccessible::Name).toStdString();
        EXPECT_TRUE(named == want) << b->objectName().toStdString() << " is named \"" << named << "\" for \"" << want << "\"";
    }

    ui::ScriptedPlatform platform{view_support::scratch()};
    Trainer trainer{platform};
    view::View view{trainer};
};

// Every section of the catalog, routed from the study-subject screen to its
// choice screen; `visit` runs there with the section, then the shown practice
// screen's close box leads back.
template <class F>
void eachSection(Session& s, F visit) {
    s.click("Form1", "Image1");
    s.click("Form59", "Command2");
    for (std::size_t i = 0; i < kChapterCatalog.size(); ++i) {
        s.click("Form2", "Optton", static_cast<int>(i));
        s.expectWhole("Form2", "List1");
        for (std::size_t k = 0; k < kChapterCatalog[i].sections.size(); ++k) {
            const shell::Section& section = kChapterCatalog[i].sections[k];
            SCOPED_TRACE(std::string(kChapterCatalog[i].caption) + " / " + std::string(section.name));
            s.select(s.trainer.Form2.List1, static_cast<int>(k));
            s.click("Form2", "Command1");
            visit(s.trainer.choiceScreen(section.screen), section);
            for (ui::Form* f : s.trainer.visibleForms())
                if (dynamic_cast<practice::PracticeScreen*>(f)) {
                    s.trainer.close(*f);
                    break;
                }
            s.view.sync();
            ASSERT_TRUE(s.trainer.Form2.shown());
        }
    }
}

template <class T>
const T* record(const T* p) {
    return p;
}
template <class T>
const T* record(const T& r) {
    return &r;
}

// Every block or set of a bank, held by pointer or in place, was shown.
template <class Bank>
void expectEveryRecordShown(const Bank& bank, const std::set<const void*>& shown) {
    for (const auto& entry : bank) {
        const auto* r = record(entry);
        EXPECT_TRUE(shown.count(r)) << std::string(r->key.chapter) << " / " << std::string(r->key.section) << " set "
                                    << r->key.set << " was never shown";
    }
}

void choicePractice(Session& s, practice::PracticeScreenId which) {
    const std::span<const content::ChoiceBlock* const> bank = s.trainer.choiceScreen(which).bank();
    std::set<const void*> shown;
    eachSection(s, [&](practice::ChoicePracticeFrame& screen, const shell::Section& section) {
        if (section.screen != which) return;
        const std::string form = screen.name();
        s.expectWindowWhole(form);
        s.click(form, "cmd", 0);
        s.expectWhole("Form38", "Label1");  // the first prompt
        for (int set = 0; set < static_cast<int>(screen.List1.items().size()); ++set) {
            s.select(screen.List1, set);
            const content::ChoiceBlock* block =
                content::find(bank, screen.Label3.caption(), screen.Label4.caption(), set);
            ASSERT_NE(block, nullptr) << "set " << set;
            ASSERT_EQ(s.trainer.CurrentQuestionNo, 0);
            shown.insert(block);
            for (const content::ChoiceQuestion& q : block->questions) {
                s.click(form, "cmd", 1);
                SCOPED_TRACE("question " + std::to_string(s.trainer.CurrentQuestionNo));
                if (form == "Form40") s.expectWhole(form, "Label1");  // the stem
                for (std::size_t o = 0; o < 4; ++o) s.expectOption(form, "Optbutton", int(o), q.options[o]);
            }
            s.click(form, "cmd", 1);
            s.expectWhole("Form38", "Label1");  // the end prompt
        }
    });
    expectEveryRecordShown(bank, shown);
}

void fillInPractice(Session& s, practice::PracticeScreenId which) {
    std::set<const void*> shown;
    practice::FillInPractice& f = s.trainer.fillInScreen(which);
    const std::span<const content::FillInBlock* const> bank = f.bank();
    const std::string form = f.name();
    eachSection(s, [&](practice::ChoicePracticeFrame& choice, const shell::Section&) {
        s.select(choice.name(), "Combo3", "填空题");
        if (!f.shown()) return;  // the other fill-in screen serves this chapter
        s.expectWindowWhole(form);
        s.click(form, "Command1", 0);
        s.expectWhole("Form38", "Label1");
        const content::FillInBlock* block = content::find(bank, f.Label6.caption(), f.Label3.caption());
        ASSERT_NE(block, nullptr);
        shown.insert(block);
        for (std::size_t q = 1; q <= block->questions.size(); ++q) {
            s.click(form, "Command1", 1);
            SCOPED_TRACE("question " + std::to_string(q));
            s.expectWhole(form, "Label2");
        }
        s.click(form, "Command1", 1);
        s.expectWhole("Form38", "Label1");
    });
    expectEveryRecordShown(bank, shown);
}

// The task lines of every operation set and the hint of each "?".
void operationTasks(Session& s, practice::OperationPractice& f) {
    std::set<const void*> shown;
    const std::string form = f.name();
    eachSection(s, [&](practice::ChoicePracticeFrame& choice, const shell::Section& section) {
        if (section.extra != shell::ExtraType::Operation) return;
        s.select(choice.name(), "Combo3", "操作题");
        s.expectWindowWhole(form);
        for (int set = 0; set < static_cast<int>(f.List1.items().size()); ++set) {
            SCOPED_TRACE("set " + std::to_string(set));
            s.select(f.List1, set);
            shown.insert(content::find<content::OperationTaskSet>(practice::kPracticeOperationBank, f.Label5.caption(),
                                                                  f.Label4.caption(), set));
            s.expectWhole(form, "Label3");
            for (int k = 0; k < f.Command1.size(); ++k) {
                s.click(form, "Command1", k);
                s.expectWhole("Form30", "Label1");
            }
        }
    });
    expectEveryRecordShown(practice::kPracticeOperationBank, shown);
}

// The task texts are in a box with a scroll bar; their set lists are not.
void applicationTasks(Session& s, practice::ApplicationPractice& f) {
    eachSection(s, [&](practice::ChoicePracticeFrame& choice, const shell::Section& section) {
        if (section.extra != shell::ExtraType::Application) return;
        s.select(choice.name(), "Combo3", "应用题");
        s.expectWindowWhole(f.name());
    });
}

// The walk over a practice screen's texts, by the kind of screen it is.
void practiceScreen(practice::PracticeScreenId which) {
    Session s;
    practice::PracticeScreen& screen = s.trainer.practiceScreen(which);
    if (dynamic_cast<practice::ChoicePracticeFrame*>(&screen)) return choicePractice(s, which);
    if (dynamic_cast<practice::FillInPractice*>(&screen)) return fillInPractice(s, which);
    if (auto* f = dynamic_cast<practice::OperationPractice*>(&screen)) return operationTasks(s, *f);
    if (auto* f = dynamic_cast<practice::ApplicationPractice*>(&screen)) return applicationTasks(s, *f);
    FAIL() << screen.name() << " is a kind of practice screen no walk shows";
}

// Both quiz screens over their chapters, with the prompts and each chapter's analysis.
void quizzes(bool publicBasics) {
    Session s;
    std::set<const void*> shown;
    s.click("Form1", "Image1");
    s.click("Form59", "Command3");
    for (const quiz::QuizChapterRow& row : quiz::kQuizChapters) {
        const std::string chapter(row.chapter());
        if (quiz::isPublicBasics(chapter) != publicBasics) continue;
        SCOPED_TRACE(chapter);
        s.select(s.trainer.Form4.shown() ? "Form4" : "Form41", "Combo1", chapter);
        const std::string form = publicBasics ? "Form41" : "Form4";
        s.expectWindowWhole(form);
        s.click(form, "cmd", 0);
        s.expectWhole("Form19", "Label1");
        const content::QuizChapter* block = quiz::chapterQuestions(chapter);
        ASSERT_NE(block, nullptr);
        shown.insert(block);
        for (const content::QuizQuestion& q : block->questions) {
            s.click(form, "cmd", 1);
            SCOPED_TRACE("question " + std::to_string(&q - block->questions.data() + 1));
            for (std::size_t o = 0; o < 4; ++o) s.expectOption(form, "Optbutton", int(o), q.options[o]);
        }
        s.click(form, "cmd", 1);
        s.expectWhole("Form19", "Label1");
        s.click(form, "Command1");  // 评析
        s.expectWindowWhole("Form3");
        s.click("Form3", "Command5");
    }
    s.trainer.type(publicBasics ? "Form41" : "Form4", "Combo1", "");
    s.click(publicBasics ? "Form41" : "Form4", "cmd", 1);
    s.expectWhole("Form19", "Label1");  // no chapter chosen
    for (const quiz::QuizChapterRow& row : quiz::kQuizChapters) {
        const content::QuizChapter* c = row.questions;
        if (quiz::isPublicBasics(std::string(c->key.chapter)) != publicBasics) continue;
        EXPECT_TRUE(shown.count(c)) << std::string(c->key.chapter) << " was never shown";
    }
}

// The six choice sets of the mock paper, each in training mode from a fresh start.
void mockPaper() {
    std::set<const void*> shown;
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(exam::mockSetName(n));
        Session s;
        s.click("Form1", "Image1");
        s.click("Form59", "Command4");
        s.click("Form47", "Command4");
        s.trainer.type("Form10", "Combo1", exam::mockSetName(n));
        s.click("Form10", "Command2");
        s.trainer.chooseMenu("Form16", "XZ");
        s.view.sync();
        s.expectWindowWhole("Form11");
        const content::ChoiceBlock* set = s.trainer.LoadedChoiceSet;
        ASSERT_NE(set, nullptr);
        shown.insert(set->questions.data());
        for (const content::ChoiceQuestion& q : set->questions) {
            SCOPED_TRACE("question " + std::to_string(s.trainer.CurrentQuestionNo));
            for (int o = 0; o < 4; ++o) {
                s.expectOption("Form11", "Option1", o, q.options[static_cast<std::size_t>(o)]);
            }
            if (s.trainer.CurrentQuestionNo < 40) s.click("Form11", "Image1", 1);
        }
    }
    for (const content::ChoiceQuestion* set : {exam::kMockChoiceSet1, exam::kMockChoiceSet2, exam::kMockChoiceSet3,
                                               exam::kMockChoiceSet4, exam::kMockChoiceSet5, exam::kMockChoiceSet6})
        EXPECT_TRUE(shown.count(set)) << "a mock choice set was never shown";
}

struct Walk {
    std::string name;
    std::function<void()> run;
};

// One walk for every practice screen of the list, named by its window, then the quizzes and the paper.
std::vector<Walk> walks() {
    ui::ScriptedPlatform platform{view_support::scratch()};
    Trainer names{platform};
    std::vector<Walk> out;
    for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens)
        out.push_back({"Practice" + names.practiceScreen(e.id).name(), [id = e.id] { practiceScreen(id); }});
    out.push_back({"QuizForm4", [] { quizzes(false); }});
    out.push_back({"QuizForm41", [] { quizzes(true); }});
    out.push_back({"MockChoicePaperForm11", mockPaper});
    return out;
}

void PrintTo(const Walk& w, std::ostream* os) { *os << w.name; }

class BankTexts : public ::testing::TestWithParam<Walk> {};

TEST_P(BankTexts, AreShownWhole) { GetParam().run(); }

INSTANTIATE_TEST_SUITE_P(EveryBank, BankTexts, ::testing::ValuesIn(walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) { return info.param.name; });

}  // namespace

// Keys as on the desktop the screens come from: Enter, Tab out of multi-line boxes,
// arrows in option groups, and which window takes the keyboard.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <deque>
#include <map>
#include <set>

#include "support/candidate.h"
#include "view/road.h"

namespace {

using namespace view_road;

// Keys as on the desktop the screens come from.
class ViewKeys : public ViewRoad {
protected:
    // Tab leaves the box and Shift+Tab comes back; neither types into it. A box that
    // is the only stop of its window keeps the keyboard.
    void tabLeaves(const char* form, const char* control, bool alone = false) {
        const std::string at = std::string(form) + "." + control;
        auto* box = as<QPlainTextEdit>(widget(form, control));
        ASSERT_NE(box, nullptr) << at;
        const QString text = box->toPlainText();
        focus(box);
        ASSERT_EQ(QApplication::focusWidget(), box) << at;
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr) << at;
        EXPECT_EQ(next == box, alone) << at;
        QTest::keyClick(next, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), box) << at;
        QTest::keyClick(box, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget() == box, alone) << at;
        EXPECT_EQ(box->toPlainText(), text) << at;
        EXPECT_EQ(box->toPlainText().count('\t'), 0) << at;
    }
    // Makes a window the one that takes the keys, as a click on it would.
    static void activate(QWidget* window) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    // Gives the keyboard to a widget as a candidate's click would.
    static void focus(QWidget* w) {
        activate(w->window());
        w->setFocus(Qt::MouseFocusReason);
    }
    // Where the keyboard enters the option group of an option: the checked option of the
    // group, else its first one a candidate can reach.
    static ui::Control* groupStop(ui::Control& option) {
        ui::Control* first = nullptr;
        for (ui::Control* c : option.form().controls()) {
            if (c->kind() != ui::Kind::OptionButton || c->container() != option.container()) continue;
            if (static_cast<ui::OptionButton*>(c)->value()) return c;
            if (!first && c->props().visible && c->props().enabled) first = c;
        }
        return first;
    }

    // The model's control that has the keyboard of a window, or null. A combo box's edit
    // field or a list's viewport stands for its control.
    ui::Control* keyboardControl(const std::string& form) {
        QWidget* win = view.window(form);
        for (QWidget* w = win ? win->focusWidget() : nullptr; w && w != win; w = w->parentWidget())
            if (ui::Control* c = view_support::controlOf(trainer, view, form, w)) return c;
        return nullptr;
    }
};


TEST_F(ViewKeys, EnterAndKeypadEnterPressTheFocusedButton) {
    toPractice();
    QWidget* next = widget("Form6", "cmd", 1);  // 下一题
    auto* stem = as<QPlainTextEdit>(widget("Form6", "Text2"));
    ASSERT_TRUE(next && stem);
    const struct {
        const char* name;
        Qt::Key key;
        const char* shows;
    } rows[] = {{"Enter", Qt::Key_Return, "1."}, {"keypad Enter", Qt::Key_Enter, "2."}};
    for (const auto& r : rows) {
        focus(next);
        QTest::keyClick(next, r.key);
        EXPECT_TRUE(stem->toPlainText().startsWith(r.shows)) << r.name;
    }

    // In a multi-line box that takes typing, Enter is a line break and presses nothing.
    trainer.click("Form6", "Command1");  // 分析
    view.sync();
    auto* analysis = as<QPlainTextEdit>(widget("Form9", "Text1"));
    ASSERT_NE(analysis, nullptr);
    focus(analysis);
    analysis->moveCursor(QTextCursor::End);
    const std::string before = trainer.Form9.Text1.props().text;
    QTest::keyClick(analysis, Qt::Key_Return);
    EXPECT_EQ(trainer.Form9.Text1.props().text, before + "\r\n");
    EXPECT_TRUE(stem->toPlainText().startsWith("2."));
}

TEST_F(ViewKeys, TabAndShiftTabLeaveTheExamsMultiLineBoxesWithoutTyping) {
    toExam();
    trainer.chooseMenu("Form16", "XZ");  // the choice paper
    view.sync();
    tabLeaves("Form11", "Text1");
    tabLeaves("Form16", "Text1", true);  // "试题评析" is hidden in exam mode
}

TEST_F(ViewKeys, TabAndShiftTabLeaveThePracticeMultiLineBoxesWithoutTyping) {
    toPractice();
    trainer.click("Form6", "Command1");  // 分析
    view.sync();
    tabLeaves("Form6", "Text2");
    tabLeaves("Form9", "Text1", true);
}

TEST_F(ViewKeys, AnArrowChoosesTheNextOptionEvenWhenNoneWasChosen) {
    toPractice();
    trainer.click("Form6", "cmd", 1);  // question 1, keyed D
    view.sync();
    auto* result = as<QLineEdit>(widget("Form6", "Text1"));
    ASSERT_NE(result, nullptr);
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        int chosen;
        const char* judged;
    } rows[] = {
        {"down from an empty group", 2, Qt::Key_Down, 3, "正确"},
        {"right wraps to the first", 3, Qt::Key_Right, 0, "错误"},
        {"up wraps to the last", 0, Qt::Key_Up, 3, "正确"},
        {"left", 3, Qt::Key_Left, 2, "错误"},
    };
    for (const auto& r : rows) {
        auto* from = as<QRadioButton>(widget("Form6", "Optbutton", r.from));
        focus(from);
        QTest::keyClick(from, r.key);
        EXPECT_TRUE(trainer.Form6.Optbutton[r.chosen].value()) << r.name;
        EXPECT_TRUE(as<QRadioButton>(widget("Form6", "Optbutton", r.chosen))->isChecked()) << r.name;
        EXPECT_EQ(QApplication::focusWidget(), widget("Form6", "Optbutton", r.chosen)) << r.name;
        EXPECT_EQ(result->text().toStdString(), r.judged) << r.name;
    }

}

TEST_F(ViewKeys, AnArrowOnTheChoicePaperIsAnAnswer) {
    toExam();
    trainer.chooseMenu("Form16", "XZ");
    view.sync();
    auto* first = as<QRadioButton>(widget("Form11", "Option1", 0));
    focus(first);
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(trainer.Form11.Option1[1].value());
    EXPECT_EQ(trainer.Form11.cells[1].props().backColor, 0x00C0C000u);
}

TEST_F(ViewKeys, TheExamBarNeverTakesTheKeyboard) {
    toExam();
    QWidget* bar = view.window("Form42");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QApplication::processEvents();
    EXPECT_NE(QApplication::activeWindow(), bar);
    EXPECT_EQ(QApplication::activeWindow(), view.window("Form16"));

    // After the right end password the review prompt has the keyboard, not the bar shown again.
    trainer.click("Form42", "Label6");
    trainer.advance(5000);
    trainer.type("Form25", "Text1", "86079");
    view.sync();
    click(widget("Form25", "Command1"));
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), view.window("Form48"));
    // A click on the bar's own words still works.
    click(widget("Form48", "Command1"));  // 是
    EXPECT_EQ(as<QLabel>(widget("Form42", "Label6"))->text(), "退出");
}

// Within one load, Tab and Shift+Tab enter an option group at the option clicked last,
// and at the first option once the model has cleared them all for the next question.
struct GroupEntry {
    const char* name;
    std::vector<testing_support::Act> to;  // the window, with its options on screen
    const char* form;
    const char* group;
    int clicked;
    std::vector<testing_support::Act> clearing = {};  // the model clears every option
};

class OptionGroupEntry : public ViewKeys, public ::testing::WithParamInterface<GroupEntry> {
protected:
    // Presses the key until the keyboard leaves the group, then until it is back in it;
    // the control it lands on.
    ui::Control* reenter(Qt::Key key) {
        const GroupEntry& r = GetParam();
        auto inGroup = [&] {
            ui::Control* c = keyboardControl(r.form);
            return c && c->name() == r.group;
        };
        for (bool wanted : {false, true})
            for (int i = 0; i < 60 && inGroup() != wanted; ++i) QTest::keyClick(QApplication::focusWidget(), key);
        return inGroup() ? keyboardControl(r.form) : nullptr;
    }
    void expectEntryAt(int index, const char* when) {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            ui::Control* c = reenter(key);
            ASSERT_NE(c, nullptr) << when << ": " << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab") << " never enters";
            EXPECT_EQ(c->index(), index) << when << ": " << (key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        }
    }
};

TEST_P(OptionGroupEntry, AtTheCheckedOptionElseTheFirst) {
    const GroupEntry& r = GetParam();
    for (const auto& a : r.to) testing_support::play(trainer, a);
    view.sync();
    activate(view.window(r.form));
    clickRadio(widget(r.form, r.group, r.clicked));
    ASSERT_EQ(QApplication::focusWidget(), widget(r.form, r.group, r.clicked));
    expectEntryAt(r.clicked, "after a click");
    if (r.clearing.empty()) return;
    for (const auto& a : r.clearing) testing_support::play(trainer, a);
    view.sync();
    ui::Control* stop = groupStop(*trainer.form(r.form).find(r.group, r.clicked));
    ASSERT_NE(stop, nullptr);
    ASSERT_FALSE(static_cast<ui::OptionButton*>(stop)->value()) << "the model cleared no option";
    expectEntryAt(0, "after the next question");
}

const GroupEntry kGroupEntries[] = {
    {"StudySubjects", {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command2")},
     "Form2", "Optton", 5},
    {"ModeChoice", {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command4")},
     "Form47", "Option1", 1},
    {"ChoicePractice",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command2"),
      testing_support::click("Form2", "Optton", 0), testing_support::click("Form2", "Command1"),
      testing_support::click("Form6", "cmd", 1)},
     "Form6", "Optbutton", 2, {testing_support::click("Form6", "cmd", 1)}},
    {"SqlChoicePractice",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command2"),
      testing_support::click("Form2", "Optton", 4), testing_support::pick("Form2", "List1", "查询功能"),
      testing_support::click("Form2", "Command1"), testing_support::click("Form43", "cmd", 1)},
     "Form43", "Optbutton", 3, {testing_support::click("Form43", "cmd", 1)}},
    {"FormsChoicePractice",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command2"),
      testing_support::click("Form2", "Optton", 7), testing_support::pick("Form2", "List1", "常用表单控件"),
      testing_support::click("Form2", "Command1"), testing_support::click("Form45", "cmd", 1)},
     "Form45", "Optbutton", 1, {testing_support::click("Form45", "cmd", 1)}},
    {"PublicBasicsPractice",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command2"),
      testing_support::click("Form2", "Optton", 11), testing_support::click("Form2", "Command1"),
      testing_support::click("Form40", "cmd", 1)},
     "Form40", "Optbutton", 2, {testing_support::click("Form40", "cmd", 1)}},
    {"Quiz",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command3"),
      testing_support::click("Form4", "cmd", 1)},
     "Form4", "Optbutton", 3, {testing_support::click("Form4", "cmd", 1)}},
    {"PublicBasicsQuiz",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command3"),
      testing_support::pick("Form4", "Combo1", "数据结构与算法"), testing_support::click("Form41", "cmd", 1)},
     "Form41", "Optbutton", 1, {testing_support::click("Form41", "cmd", 1)}},
    {"ChoicePaper",
     {testing_support::click("Form1", "Image1"), testing_support::click("Form59", "Command4"),
      testing_support::click("Form47", "Command4"), testing_support::click("Form10", "Command2"),
      testing_support::menu("Form16", "XZ")},
     "Form11", "Option1", 1, {testing_support::click("Form11", "Image1", 1)}},
};

INSTANTIATE_TEST_SUITE_P(Windows, OptionGroupEntry, ::testing::ValuesIn(kGroupEntries),
                         [](const auto& info) { return std::string(info.param.name); });

// A window loaded again takes the keyboard where its first load put it, with the same
// focus mark, wherever the candidate left the keyboard before it was unloaded; a window
// only hidden and shown again keeps it where it was. Each road loads its windows more
// than once; before every step the keyboard moves back one stop (Shift+Tab) in every
// window that has it, as a candidate tabbing about leaves it. A click on an option is a
// real mouse click, which gives that option the keyboard; an arrow step then presses an
// arrow on it. Whenever a window shown after a load has its keyboard in an option group,
// it is on the checked option, on the first when none is checked.
struct Step {
    Step(testing_support::Act a) : act(std::move(a)) {}  // implicit: a road reads as its actions
    testing_support::Act act;
    Qt::Key arrow = Qt::Key_unknown;
};

// A real click on an option, then an arrow pressed on it.
Step arrow(std::string form, std::string control, int index, Qt::Key key) {
    Step s = testing_support::click(std::move(form), std::move(control), index);
    s.arrow = key;
    return s;
}

struct ReloadRoad {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> reloaded;  // every window the road shows after more than one load
    std::deque<int> answers = {};       // of the message boxes, in turn; then each box's default
};

class WindowsLoadedAgain : public ViewKeys, public ::testing::WithParamInterface<ReloadRoad> {
protected:
    // The control that has the window's keyboard, and whether the window draws focus marks.
    std::string keyboard(const std::string& form) {
        QWidget* win = view.window(form);
        QWidget* w = win ? win->focusWidget() : nullptr;
        if (!w) return "nothing";
        const std::string mark = win->testAttribute(Qt::WA_KeyboardFocusChange) ? ", marked" : "";
        if (ui::Control* c = keyboardControl(form)) return c->name() + "(" + std::to_string(c->index()) + ")" + mark;
        return "a widget of no control" + mark;
    }

    static std::string control(const std::string& keyboard) { return keyboard.substr(0, keyboard.find(',')); }

    // The keyboard of a window just shown, when it is in an option group, is on the group's stop.
    void expectKeyboardAtTheGroupStop(const std::string& form, const std::string& step) {
        ui::Control* c = keyboardControl(form);
        if (!c || c->kind() != ui::Kind::OptionButton) return;
        const ui::Control* stop = groupStop(*c);
        EXPECT_EQ(c, stop) << form << " shown by " << step << " has the keyboard on " << c->name() << "("
                           << c->index() << "), not on " << (stop ? stop->name() : "") << "("
                           << (stop ? stop->index() : -1) << ")";
    }

    // Plays a step as a candidate: a click on an option with the mouse, the rest in the model.
    void play(const Step& s) {
        const testing_support::Act& a = s.act;
        ui::Control* c = a.kind == testing_support::Act::Kind::Click ? trainer.form(a.form).find(a.control, a.index)
                                                                      : nullptr;
        if (!c || c->kind() != ui::Kind::OptionButton) return testing_support::play(trainer, a);
        activate(view.window(a.form));
        clickRadio(widget(a.form, a.control, a.index));
        ASSERT_EQ(QApplication::focusWidget(), widget(a.form, a.control, a.index)) << a.form << "." << a.control;
        if (s.arrow != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), s.arrow);
    }

    void shiftTabEverywhere() {
        for (ui::Form* f : trainer.visibleForms()) {
            QWidget* win = view.window(f->name());
            QWidget* w = win ? win->focusWidget() : nullptr;
            if (!w || !f->props().takesFocus) continue;
            activate(win);
            QTest::keyClick(w, Qt::Key_Backtab);
        }
    }
};

TEST_P(WindowsLoadedAgain, TakeTheKeyboardAsOnTheirFirstLoadAndKeepItWhenOnlyHidden) {
    std::map<std::string, std::string> firstLoad;  // window -> where its keyboard was when first shown
    std::map<std::string, int> shownLoads;         // window -> loads it was shown in
    std::set<std::string> notYetShown;             // loaded, and not shown since
    auto checkShown = [&](const std::string& step) {
        QApplication::processEvents();
        for (ui::Form* f : trainer.visibleForms()) {
            const std::string& name = f->name();
            if (!notYetShown.erase(name)) continue;
            ++shownLoads[name];
            const std::string now = keyboard(name);
            const auto [first, added] = firstLoad.emplace(name, now);
            EXPECT_EQ(now, first->second) << name << " loaded again, shown by " << step;
            expectKeyboardAtTheGroupStop(name, step);
        }
    };
    platform.answers = GetParam().answers;
    for (ui::Form* f : trainer.visibleForms()) notYetShown.insert(f->name());
    checkShown("the start");
    for (const Step& s : GetParam().steps) {
        const testing_support::Act& a = s.act;
        const std::string step = a.form + "." + a.control + "(" + std::to_string(a.index) + ") " + a.text;
        shiftTabEverywhere();
        std::set<std::string> loadedBefore;
        std::map<std::string, std::string> hiddenBefore;  // hidden window -> where its keyboard is
        for (ui::Form* f : trainer.forms()) {
            if (f->loaded()) loadedBefore.insert(f->name());
            if (f->loaded() && !f->shown() && !notYetShown.count(f->name())) hiddenBefore[f->name()] = keyboard(f->name());
        }
        const auto unloadsBefore = static_cast<std::ptrdiff_t>(platform.unloads.size());
        const long long focusRequests = trainer.focusRequests();
        play(s);
        view.sync();
        std::set<std::string> loadedNow;
        for (ui::Form* f : trainer.forms()) {
            const bool unloaded = std::find(platform.unloads.begin() + unloadsBefore, platform.unloads.end(),
                                            f->name()) != platform.unloads.end();
            if (f->loaded() && (unloaded || !loadedBefore.count(f->name()))) loadedNow.insert(f->name());
        }
        notYetShown.insert(loadedNow.begin(), loadedNow.end());
        checkShown(step);
        // Unless the step itself put the keyboard somewhere.
        if (trainer.focusRequests() != focusRequests) continue;
        for (const auto& [name, before] : hiddenBefore)
            if (trainer.form(name).shown() && !loadedNow.count(name)) {
                EXPECT_EQ(control(keyboard(name)), control(before)) << name << " shown again by " << step;
            }
    }
    std::vector<std::string> reloaded;
    for (const auto& [name, count] : shownLoads)
        if (count > 1) reloaded.push_back(name);
    std::vector<std::string> want = GetParam().reloaded;
    std::ranges::sort(want);
    EXPECT_EQ(reloaded, want);
}

using testing_support::Act;
using testing_support::click;
using testing_support::closeBox;
using testing_support::menu;
using testing_support::pick;
using testing_support::type;
using testing_support::wait;

const std::vector<Step> kToStudySubjects = {click("Form1", "Image1"), click("Form59", "Command2")};

// From the start screen of the examination in exam mode to the exam window, through
// the five-minute alarm and the time-up notice to the review prompt.
const std::vector<Step> kExamRound = {
    click("Form12", "Image3"), type("Form13", "Text1", "385526647735"), click("Form13", "Image2"),
    click("Form14", "Image2"), wait(8000), click("Form15", "Check1"), click("Form15", "Image2"),
    wait(125 * 63000), click("Form17", "Command1"), wait(4 * 63000), click("Form18", "Command1"),
    click("Form42", "Label6"), wait(5000), type("Form25", "Text1", "86079"), click("Form25", "Command1")};

std::vector<Step> road(std::initializer_list<std::vector<Step>> parts) {
    std::vector<Step> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const ReloadRoad kReloadRoads[] = {
    {"MenusAndSubjects",
     {click("Form1", "Image1"), click("Form59", "Command1"), closeBox("Form46"), click("Form59", "Command1"),
      click("Form59", "Command2"), click("Form2", "Optton", 3), click("Form2", "Command3"), click("Form59", "Command2"),
      arrow("Form2", "Optton", 5, Qt::Key_Down), click("Form2", "Command3"), click("Form59", "Command2"),
      click("Form2", "Command3"), click("Form59", "Command4"), click("Form47", "Option1", 1), click("Form47", "Command3"),
      click("Form59", "Command4"), arrow("Form47", "Option1", 0, Qt::Key_Down), click("Form47", "Command3"),
      click("Form59", "Command4"), click("Form47", "Command3"), click("Form59", "Command7"), click("Form1", "Image1")},
     {"Form1", "Form2", "Form46", "Form47", "Form59"}},
    {"ChoiceFillInAndOperationPractice",
     road({kToStudySubjects,
           {click("Form2", "Optton", 1), pick("Form2", "List1", "项目管理器"), click("Form2", "Command1"),
            click("Form6", "cmd", 1), arrow("Form6", "Optbutton", 1, Qt::Key_Down), click("Form6", "Command1"),
            closeBox("Form9"), click("Form6", "Command1"),
            click("Form6", "cmd", 0), click("Form38", "Command1"), click("Form6", "cmd", 0), click("Form38", "Command1"),
            pick("Form6", "Combo3", "填空题"), pick("Form5", "Combo3", "操作题"), click("Form7", "Command1", 0),
            closeBox("Form30"), click("Form7", "Command1", 0), closeBox("Form30"), click("Form7", "Command8"),
            click("Form2", "Command1"), click("Form6", "cmd", 1), click("Form6", "Optbutton", 0),
            pick("Form6", "Combo3", "填空题"), pick("Form5", "Combo3", "操作题"), click("Form7", "Command8"),
            click("Form2", "Command1")}}),
     {"Form30", "Form38", "Form5", "Form6", "Form7", "Form9"}},
    {"SqlFormsAndTheirTasks",
     road({kToStudySubjects,
           {click("Form2", "Optton", 4), pick("Form2", "List1", "查询功能"), click("Form2", "Command1"),
            click("Form43", "cmd", 1), arrow("Form43", "Optbutton", 2, Qt::Key_Down), pick("Form43", "Combo3", "操作题"),
            click("Form7", "Command2"), closeBox("Form52"), click("Form7", "Command2"),
            click("Form7", "Command8"), click("Form2", "Command1"), click("Form43", "Command5"),
            click("Form2", "Optton", 7), pick("Form2", "List1", "常用表单控件"), click("Form2", "Command1"),
            click("Form45", "cmd", 1), arrow("Form45", "Optbutton", 0, Qt::Key_Up), pick("Form45", "Combo3", "应用题"), click("Form8", "Command3"), closeBox("Form31"), click("Form8", "Command3"),
            click("Form8", "Command1"), closeBox("Form51"), click("Form8", "Command1"), pick("Form8", "Combo3", "填空题"),
            click("Form44", "Command3"), click("Form2", "Command1"), pick("Form45", "Combo3", "填空题"),
            pick("Form44", "Combo3", "应用题")}}),
     {"Form31", "Form43", "Form44", "Form45", "Form51", "Form52", "Form8"}},
    {"PublicBasicsPractice",
     road({kToStudySubjects,
           {click("Form2", "Optton", 11), click("Form2", "Command1"), click("Form40", "cmd", 1),
            arrow("Form40", "Optbutton", 3, Qt::Key_Left), pick("Form40", "Combo3", "填空题"),
            pick("Form5", "Combo3", "选择题"), click("Form40", "Command5"), click("Form2", "Command1"),
            pick("Form40", "Combo3", "填空题")}}),
     {"Form40", "Form5"}},
    {"QuizAndAnalysis",
     {click("Form1", "Image1"), click("Form59", "Command3"), click("Form4", "cmd", 0), click("Form19", "Command1"),
      click("Form4", "cmd", 0), click("Form19", "Command1"), click("Form4", "cmd", 1), click("Form4", "Optbutton", 2),
      click("Form4", "Command1"), click("Form3", "Command5"), click("Form4", "cmd", 1),
      arrow("Form4", "Optbutton", 3, Qt::Key_Right), click("Form4", "Command1"), click("Form3", "Command5"),
      pick("Form4", "Combo1", "数据结构与算法"), click("Form41", "cmd", 1), arrow("Form41", "Optbutton", 1, Qt::Key_Down),
      click("Form41", "Command1"), click("Form3", "Command5"), click("Form41", "Command2"), click("Form59", "Command3"),
      click("Form4", "Command1")},
     {"Form19", "Form3", "Form4", "Form41", "Form59"}},
    {"TrainingMode",
     {click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Command4"), click("Form10", "Command2"),
      menu("Form16", "XZ"), click("Form11", "Option1", 2), click("Form11", "Image3"), menu("Form16", "XZ"),
      arrow("Form11", "Option1", 0, Qt::Key_Down), click("Form11", "Image3"), menu("Form16", "XZ"),
      click("Form11", "Image3"),
      click("Form16", "Image3"), click("Form16", "Command4"), click("Form61", "Command2"), click("Form16", "Command4"),
      click("Form61", "Command2"), menu("Form16", "DZYJ"), click("Form64", "Command1"), menu("Form16", "DZYJ"),
      click("Form64", "Command1"), click("Form16", "Image4"), click("Form16", "Command4"), closeBox("Form51"),
      click("Form16", "Command4"), closeBox("Form16"), click("Form42", "Label1"), click("Form42", "Label1"),
      click("Form42", "Label6"), click("Form10", "Command1"), click("Form47", "Command4"), click("Form10", "Command2")},
     {"Form10", "Form11", "Form16", "Form42", "Form51", "Form61", "Form64"}},
    {"ExamModeTwice",
     road({{click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Option1", 1),
            click("Form47", "Command4"), click("Form12", "Image3"), type("Form13", "Text1", "1"),
            click("Form13", "Image2"), click("Form47", "Command4")},
           kExamRound,
           {click("Form48", "Command2")},
           kExamRound,
           {click("Form48", "Command1")}}),
     {"Form12", "Form13", "Form14", "Form15", "Form16", "Form17", "Form18", "Form25", "Form42", "Form48"},
     {ui::mb::Yes}},  // leaves the login after a ticket that does not exist
};

INSTANTIATE_TEST_SUITE_P(Roads, WindowsLoadedAgain, ::testing::ValuesIn(kReloadRoads),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

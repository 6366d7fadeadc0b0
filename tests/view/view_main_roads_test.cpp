// The real Qt view over the real trainer, offscreen, driven through real widgets.
// The platform is the scripted one: a real QMessageBox or QMenu would wait for a
// person, and the scripted platform records every menu the model pops up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAccessible>
#include <QComboBox>
#include <QScreen>
#include <QRawFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QClipboard>
#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>

#include "app/trainer.h"
#include "exam/choice_paper.h"
#include "content/texts.h"
#include "practice/task_screens.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz/card.h"
#include "quiz/chapter_quiz.h"
#include "shell/catalog.h"
#include "shell/syllabus.h"
#include "ui/scripted_platform.h"
#include "view/fit.h"
#include "view/qt_environment.h"
#include "view/qt_platform.h"
#include "view/view.h"
#include "view/widgets.h"

namespace {

using view_support::scratch;

// Clicks with the left button at the given point, or at the widget's centre when none is given;
// since a default QPoint is (0, 0) and counts as null, a click at the exact top-left corner cannot
// be asked for and lands on the centre instead. The ASSERT ends only this helper, not the calling
// test.
void click(QWidget* w, QPoint at = {}) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at);
}

// A radio button only takes clicks on its indicator and caption.
void clickRadio(QWidget* w) {
    ASSERT_NE(w, nullptr);
    // Clicks six pixels in from the left at half the height, on the indicator: for a 150 by 20
    // option that is (6, 10), where the centre (75, 10) could fall on blank space past a short
    // caption.
    click(w, QPoint(6, w->height() / 2));
}

// Casts to the expected widget class. On a mismatch it records a non-fatal failure naming the
// object, or "no widget" for null, and returns null, so callers still ASSERT before using the
// result.
template <class W>
W* as(QWidget* w) {
    auto* typed = qobject_cast<W*>(w);
    EXPECT_NE(typed, nullptr) << (w ? w->objectName().toStdString() : "no widget");
    return typed;
}

// Members are built in declaration order, platform, then trainer on that platform, then view on
// that trainer, so the view can find the trainer's forms when it is built; reordering them would
// hand a constructor a member not yet built.
class ViewRoad : public ::testing::Test {
protected:
    void SetUp() override {
        // The trainer starts first so its opening window is loaded and shown; only then does sync
        // give the view a Qt window for it to check.
        trainer.start();
        view.sync();
    }

    // Looks a Qt widget up by model form, control name and control index, where -1 is the index a
    // control without one carries. A missing widget records a failure but still returns null.
    QWidget* widget(const std::string& form, const std::string& control, int index = -1) {
        QWidget* w = view.widget(form, control, index);
        EXPECT_NE(w, nullptr) << form << "." << control;
        return w;
    }

    // Walks every descendant of the form's Qt window and returns the first visible one whose
    // accessible name is exactly the given text. Hidden widgets are skipped, so a button of the
    // same name on a hidden page is never clicked; with no window the result is null.
    QWidget* byAccessibleName(const std::string& form, const QString& name) {
        QWidget* win = view.window(form);
        if (!win) return nullptr;
        for (QWidget* w : win->findChildren<QWidget*>())
            if (w->accessibleName() == name && w->isVisible()) return w;
        return nullptr;
    }

    // Lists the model forms whose Qt windows are visible, sorted by name, so the list compares
    // with the model's list whatever order the forms come in.
    std::vector<std::string> qtVisible() {
        std::vector<std::string> out;
        for (ui::Form* f : trainer.forms()) {
            QWidget* w = view.window(f->name());
            if (w && w->isVisible()) out.push_back(f->name());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    // Every label, button, option, list and one-line box on a window shows its
    // whole text in the font the view gave it.
    void expectNothingCutOff(const std::string& form) {
        // Each cut the shared check reports on the window becomes its own failure, so one run
        // lists every clipped caption rather than stopping at the first.
        if (QWidget* win = view.window(form))
            for (const std::string& cut : view_support::cutsIn(win)) ADD_FAILURE() << form << " " << cut;
    }

    // Every control paints the back colour the model gives it: the colour most of its
    // inside shows (text and borders take the rest).
    void expectModelBackColours(const std::string& form) {
        // Goes through every model control of the form and renders its widget alone into an image,
        // then takes the most common colour inside it as the colour painted behind its text.
        for (ui::Control* c : trainer.form(form).controls()) {
            const ui::Props& p = c->props();
            QWidget* w = view.widget(form, c->name(), c->index());
            // Skips controls with no widget, hidden ones, and ones under 8 pixels either way:
            // after the 3 pixel margin trimmed below from each side, an 8 pixel widget leaves only
            // a 2 pixel strip to count.
            if (!w || !w->isVisibleTo(view.window(form)) || w->width() < 8 || w->height() < 8) continue;
            bool container = false;
            switch (c->kind()) {
                case ui::Kind::Label:
                    if (p.transparent) continue;
                    break;
                case ui::Kind::CommandButton:
                    if (!p.graphical) continue;  // a plain button is drawn in the desktop's button face
                    break;
                case ui::Kind::PictureBox:
                    if (!p.picture.empty()) continue;
                    container = true;
                    break;
                case ui::Kind::OptionButton: case ui::Kind::CheckBox:
                    if (w->width() <= 24) continue;  // only its box shows: its words are in the picture behind it
                    break;
                case ui::Kind::Frame: container = true; break;
                case ui::Kind::TextBox: case ui::Kind::ListBox: case ui::Kind::ComboBox: break;
                default: continue;
            }
            // A container alone: what it holds paints over it with colours of its own.
            QImage image(w->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            // A container draws its background only, since children paint their own colours over
            // it; any other control draws its children too, so an inner part such as a combo's
            // edit line counts toward its colour.
            w->render(&image, QPoint(), QRegion(),
                      container ? QWidget::DrawWindowBackground : QWidget::DrawWindowBackground | QWidget::DrawChildren);
            std::map<QRgb, int> count;
            // The 3 pixel border is left out so frames and bevels do not count. Forcing the alpha
            // byte to full makes a pixel left transparent count as black and merges colours that
            // differ only in alpha.
            for (int y = 3; y < image.height() - 3; ++y)
                for (int x = 3; x < image.width() - 3; ++x) ++count[image.pixel(x, y) | 0xFF000000u];
            // std::max_element returns the first of equal maxima, and the map runs in ascending
            // QRgb order, so a tie goes to the smallest colour value.
            const auto most = std::max_element(count.begin(), count.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            // Colours are compared as #rrggbb names, which leaves alpha out; the message names the
            // control, its index and its kind.
            EXPECT_EQ(QColor(most->first).name().toStdString(), view::toColor(p.backColor).name().toStdString())
                << form << "." << c->name() << "(" << c->index() << ") " << ui::kindName(c->kind());
        }
    }

    // The model control a widget shows, if any.
    ui::Control* controlOf(const std::string& form, QObject* o) {
        // Linear search for the model control whose widget is this Qt object; Qt's own inner
        // parts, such as viewports and scroll bars, match none and give null.
        for (ui::Control* c : trainer.form(form).controls())
            if (view.widget(form, c->name(), c->index()) == o) return c;
        return nullptr;
    }

    // Read as a screen reader reads it, every window names everything a candidate reads or
    // acts on, and no two things it acts on alike; frames without a caption, lines and
    // shapes are not in the tree at all, and the items of a list lie where they are drawn.
    void expectEverythingNamed(const std::string& form) {
        // Walks the window's accessibility tree depth first with an explicit stack, pushing every
        // child not marked invisible, so an invisible node's whole subtree is left out of every
        // check below.
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(view.window(form));
        ASSERT_NE(root, nullptr) << form;
        EXPECT_FALSE(root->text(QAccessible::Name).isEmpty()) << form;
        std::map<QString, std::string> actedOn;  // name -> the first control of that name
        std::vector<QAccessibleInterface*> todo{root};
        while (!todo.empty()) {
            QAccessibleInterface* node = todo.back();
            todo.pop_back();
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (!child || child->state().invisible) continue;
                todo.push_back(child);
                const QAccessible::Role role = child->role();
                const bool named = !child->text(QAccessible::Name).trimmed().isEmpty();
                // Null for nodes that are not model controls, such as list items or Qt's parts;
                // the message then names the Qt class, or "item" when the node has no object.
                ui::Control* c = controlOf(form, child->object());
                const std::string at = form + " " + (c ? c->name() + "(" + std::to_string(c->index()) + ")"
                                                       : child->object() ? child->object()->metaObject()->className()
                                                                         : "item") +
                                       " role " + std::to_string(int(role));
                if (c) {
                    const ui::Kind k = c->kind();
                    // Lines, shapes and frames without a caption have nothing to read, so their
                    // mere presence in the tree is a failure.
                    EXPECT_FALSE(k == ui::Kind::Line || k == ui::Kind::Shape || (k == ui::Kind::Frame && !named)) << at;
                    // A control the model reacts to on a click or a mouse-down must carry a name a
                    // screen reader can speak.
                    if (c->onClick || c->onMouseDown) {
                        EXPECT_TRUE(named) << at;
                    }
                }
                // A node counts as acted on when it offers at least one action, can take the
                // focus, or is a list item; each of these must be named.
                const bool acts = (child->actionInterface() && !child->actionInterface()->actionNames().isEmpty()) ||
                                  child->state().focusable || role == QAccessible::ListItem;
                if (acts) {
                    EXPECT_TRUE(named) << at;
                    // A combo box's edit field goes by the combo's name.
                    const bool comboPart = child->parent() && child->parent()->role() == QAccessible::ComboBox;
                    // Names must be unique among acted-on nodes only, apart from list items, which
                    // may repeat, and a combo's edit part, which shares the combo's name. Unnamed
                    // nodes have already failed above and are not entered.
                    if (role != QAccessible::ListItem && !comboPart && named) {
                        // On a repeated name emplace keeps the earlier entry and returns it, so
                        // the message names both the new node and the one that had the name first.
                        auto [first, added] = actedOn.emplace(child->text(QAccessible::Name), at);
                        EXPECT_TRUE(added) << at << " is named as " << first->second << ": "
                                           << child->text(QAccessible::Name).toStdString();
                    }
                }
                // An item of a list must lie where it is drawn: a non-empty rectangle whose centre
                // is inside the list's own rectangle.
                if (role == QAccessible::ListItem && child->parent() && child->parent()->role() == QAccessible::List) {
                    const QRect list = child->parent()->rect();
                    EXPECT_FALSE(child->rect().isEmpty()) << at;
                    EXPECT_TRUE(list.contains(child->rect().center())) << at;
                }
            }
        }
    }

    // An empty caption shows an empty title bar: a blank, which no platform replaces with the program's name.
    void expectTitleAsTheModelHoldsIt(const std::string& form) {
        // The model's caption is compared as is; when it is empty the Qt title must be a single
        // blank, which keeps the title bar blank.
        const std::string caption = trainer.form(form).props().caption;
        const QString title = view.window(form)->windowTitle();
        if (caption.empty()) EXPECT_EQ(title, " ") << form;
        else EXPECT_EQ(title.toStdString(), caption) << form;
    }

    // What the candidate cannot see is nothing a screen reader can land on: an unloaded
    // window is not in the program's tree, a hidden one holds nothing, and a closed
    // drop-down list offers no items.
    void expectNothingUnseenInTheTree() {
        // Starts from the application's accessible root; each of its children is a top-level
        // window, matched to a model form by object name. Windows whose name matches no form are
        // not checked.
        QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
        ASSERT_NE(program, nullptr);
        for (int i = 0; i < program->childCount(); ++i) {
            QAccessibleInterface* window = program->child(i);
            if (!window || !window->object()) continue;
            const std::string name = window->object()->objectName().toStdString();
            const ui::Form* form = nullptr;
            // No break: if two forms shared a name the last would win; the names are expected to
            // be unique.
            for (const ui::Form* f : trainer.forms())
                if (f->name() == name) form = f;
            if (!form) continue;
            EXPECT_TRUE(form->loaded()) << name << " is unloaded but in the tree";
            // A window Qt still lists for a hidden form must expose no children at all.
            if (!form->shown()) {
                EXPECT_EQ(window->childCount(), 0) << name << " is hidden";
            }
        }
        // For each combo box on a visible form whose drop-down is closed, none of the combo's
        // accessible children may be a list.
        for (ui::Form* f : trainer.visibleForms())
            for (ui::Control* c : f->controls()) {
                if (c->kind() != ui::Kind::ComboBox) continue;
                auto* box = qobject_cast<QComboBox*>(view.widget(f->name(), c->name(), c->index()));
                QAccessibleInterface* a = box ? QAccessible::queryAccessibleInterface(box) : nullptr;
                // Also skips combos whose drop-down is open, where a list is expected.
                if (!a || box->view()->isVisible()) continue;
                for (int k = 0; k < a->childCount(); ++k)
                    EXPECT_NE(a->child(k)->role(), QAccessible::List) << f->name() << "." << c->name();
            }
    }

    // The windows on screen, in the model and in Qt; on the main road every one is saved for review.
    void expectWindows(const std::vector<std::string>& names) {
        // Both the model's list and the Qt list must equal the given names, and qtVisible sorts by
        // string, so callers give names in that order: "Form46" before "Form6", "Form16" before
        // "Form42".
        EXPECT_EQ(trainer.visibleNames(), names);
        EXPECT_EQ(qtVisible(), names);
        expectNothingUnseenInTheTree();
        for (const std::string& n : names) {
            expectNothingCutOff(n);
            expectTitleAsTheModelHoldsIt(n);
            expectModelBackColours(n);
            expectEverythingNamed(n);
        }
        // The step counts every call, saved or not, so a grab's number is the step where it was
        // taken, e.g. the third call of the exam road.
        ++step_;
        // qEnvironmentVariable falls back to the build's directory only when TRAINER_SCREENS is
        // unset; set to an empty value it turns saving off through the check below.
        QString dir = qEnvironmentVariable("TRAINER_SCREENS", TRAINER_SCREENS_DIR);
        if (!saveGrabs || dir.isEmpty()) return;
        QDir().mkpath(dir);
        for (const std::string& n : qtVisible()) {
            // Two-digit, zero-padded steps: prefix "exam-", step 3 and form Form47 give
            // "exam-03-Form47.png" in the directory, so files sort in road order.
            QString file =
                QString("%1/%2%3-%4.png")
                    .arg(dir, QString::fromStdString(prefix))
                    .arg(step_, 2, 10, QChar('0'))
                    .arg(QString::fromStdString(n));
            EXPECT_TRUE(view.window(n)->grab().save(file)) << file.toStdString();
        }
    }

    // A scripted platform on a scratch location: its menus and message boxes answer without a
    // person, and the test reads what it recorded.
    ui::ScriptedPlatform platform{scratch()};
    Trainer trainer{platform};
    view::View view{trainer};
    // Grabs are saved only by roads that set this, the ones meant for review.
    bool saveGrabs = false;
    std::string prefix;  // of the saved grabs' file names

private:
    // Private so only expectWindows moves it, keeping file numbers in step with the checks.
    int step_ = 0;
};

TEST_F(ViewRoad, FromTheStartWindowToPracticeAndBack) {
    saveGrabs = true;
    expectWindows({"Form1"});
    // The opening window is 640 by 440 and its title is the model's caption unchanged.
    EXPECT_EQ(view.window("Form1")->size(), QSize(640, 440));
    EXPECT_EQ(view.window("Form1")->windowTitle().toStdString(), trainer.Form1.props().caption);

    // The entry control is found by its spoken name rather than by a control name.
    click(byAccessibleName("Form1", "进入"));
    expectWindows({"Form59"});
    EXPECT_EQ(as<QPushButton>(widget("Form59", "Command2"))->text(), "同步训练");

    click(widget("Form59", "Command1"));  // 考试大纲
    expectWindows({"Form46", "Form59"});
    auto* syllabus = as<QPlainTextEdit>(widget("Form46", "Text1"));
    ASSERT_NE(syllabus, nullptr);
    // Each CR LF is one line break, and showing it never wrote into the model.
    EXPECT_EQ(syllabus->document()->blockCount(), static_cast<int>(shell::kSyllabusLines.size()));
    EXPECT_TRUE(syllabus->isReadOnly());
    EXPECT_NE(trainer.Form46.Text1.props().text.find("\r\n"), std::string::npos);

    click(widget("Form59", "Command2"));  // 同步训练
    expectWindows({"Form2", "Form46"});

    // Option 0 chooses the first chapter; the list then offers its sections.
    clickRadio(widget("Form2", "Optton", 0));
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "关系数据库");
    // visualItemRect is in viewport coordinates, so the click goes to the viewport, not the list
    // widget, landing on row 1's centre.
    click(list->viewport(), list->visualItemRect(list->item(1)).center());
    // The chapter stays the first (0) and the list index follows the click to row 1.
    EXPECT_EQ(trainer.Form2.chapter(), 0);
    EXPECT_EQ(trainer.Form2.List1.listIndex(), 1);
    // Built from the catalog text's bytes and length, so the expected overview is that section's
    // text as UTF-8.
    const auto overview = QString::fromUtf8(shell::kChapterCatalog[0].sections[1].overview.data(),
                                            static_cast<int>(shell::kChapterCatalog[0].sections[1].overview.size()));
    EXPECT_EQ(as<QPlainTextEdit>(widget("Form2", "Text1"))->toPlainText(), overview);
    expectWindows({"Form2", "Form46"});

    click(widget("Form2", "Command1"));  // 本章节同步习题训练
    expectWindows({"Form46", "Form6"});
    EXPECT_EQ(as<QLabel>(widget("Form6", "Label3"))->text(), "Visual FoxPro基础");
    EXPECT_EQ(as<QLabel>(widget("Form6", "Label4"))->text(), "关系数据库");
    // The label is a Qt child of the frame, so it moves and hides with it.
    EXPECT_EQ(widget("Form6", "Label3")->parentWidget(), widget("Form6", "Frame2"));

    click(widget("Form6", "Command5"));  // 返回
    expectWindows({"Form2", "Form46"});
    // Coming back restores the chapter option, the selected row and the overview text rather than
    // resetting them.
    EXPECT_TRUE(as<QRadioButton>(widget("Form2", "Optton", 0))->isChecked());
    EXPECT_FALSE(as<QRadioButton>(widget("Form2", "Optton", 11))->isChecked());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(as<QPlainTextEdit>(widget("Form2", "Text1"))->toPlainText(), overview);
}

TEST_F(ViewRoad, PublicBasicsPracticeFromTheSubjectScreenAndBack) {
    saveGrabs = true;
    prefix = "basics-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    clickRadio(widget("Form2", "Optton", 13));  // 软件工程基础
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    // Row 4 of chapter 13 must be this section before it is clicked; the ASSERT stops the road if
    // the catalog order differs.
    ASSERT_EQ(list->item(4)->text(), "程序调试");
    click(list->viewport(), list->visualItemRect(list->item(4)).center());
    click(widget("Form2", "Command1"));
    expectWindows({"Form40"});
    auto* stem = as<QLabel>(widget("Form40", "Label1"));
    ASSERT_NE(stem, nullptr);
    EXPECT_EQ(stem->text(), "请单击“下一题”按钮开始做第一套题");
    // The prompt's bold, blue ink and grey back come through from the model's properties.
    EXPECT_TRUE(stem->font().bold());
    EXPECT_EQ(stem->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(stem->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    auto* result = as<QLineEdit>(widget("Form40", "Text1"));
    ASSERT_NE(result, nullptr);

    // Every question of the section: the right option, then its analysis.
    const std::string keys = "DACDBCDA";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        SCOPED_TRACE("question " + std::to_string(k + 1));
        // Index 1 of cmd advances to the next question, whose stem starts with its number and a
        // dot.
        click(widget("Form40", "cmd", 1));
        EXPECT_TRUE(stem->text().startsWith(QString::number(k + 1) + "."));
        clickRadio(widget("Form40", "Optbutton", keys[k] - 'A'));
        EXPECT_EQ(result->text(), "正确");
        // The analysis button opens Form9 beside the practice screen each time.
        click(widget("Form40", "Command1"));
        expectWindows({"Form40", "Form9"});
    }
    // One more step after the eighth question brings Form38 up, while the stem still shows
    // question 8.
    click(widget("Form40", "cmd", 1));
    expectWindows({"Form38", "Form40"});
    EXPECT_TRUE(stem->text().startsWith("8."));
    click(widget("Form38", "Command1"));

    // To fill-in practice and back to the hidden screen.
    auto* types = as<QComboBox>(widget("Form40", "Combo3"));
    ASSERT_NE(types, nullptr);
    // Emitting activated does what a pick in the drop-down list does, with no popup to open and
    // close.
    emit types->activated(types->findText("填空题"));
    expectWindows({"Form5"});
    auto* fillInTypes = as<QComboBox>(widget("Form5", "Combo3"));
    ASSERT_NE(fillInTypes, nullptr);
    emit fillInTypes->activated(fillInTypes->findText("选择题"));
    expectWindows({"Form40"});
    // Back on the hidden choice screen, it starts again from its opening prompt.
    EXPECT_EQ(stem->text(), "请单击“下一题”按钮开始做第一套题");

    click(widget("Form40", "Command5"));  // 返回
    expectWindows({"Form2"});
    EXPECT_EQ(list->currentRow(), 4);
}

// The sample tables of the choice screens line up in the stem box's font: each
// character a blank's width or two, so a cell's display column is its place.
TEST_F(ViewRoad, SampleTablesLineUpInTheStemBoxFont) {
    // Each row names the screen, the chapter option, the section row, the set, and the first
    // question of each run of questions whose stems hold a table.
    const struct {
        const char* form;
        int chapter, section, set;
        std::vector<int> questions;  // the first of each run
    } rows[] = {
        {"Form43", 4, 1, 0, {25, 35}},
        {"Form43", 4, 1, 1, {11, 21, 26, 32}},
        {"Form43", 4, 3, 0, {17, 23}},
        {"Form45", 6, 1, 0, {3, 5}},
    };
    // The model is driven directly here; the view sees nothing until sync is called below.
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    for (const auto& r : rows) {
        trainer.click("Form2", "Optton", r.chapter);
        trainer.select(trainer.Form2.List1, r.section);
        trainer.click("Form2", "Command1");
        // Set 0 is already selected, so only a later set is picked in the set list.
        if (r.set) trainer.select(trainer.Form43.List1, r.set);
        // The count of questions shown carries over between runs of a row: for {25, 35} it steps
        // 25 times, then 10 more.
        int at = 0;
        for (int question : r.questions) {
            for (; at < question; ++at) trainer.click(r.form, "cmd", 1);
            view.sync();
            auto* box = as<QPlainTextEdit>(widget(r.form, "Text2"));
            ASSERT_NE(box, nullptr);
            const QFontMetricsF fm(box->font());
            const qreal blank = fm.horizontalAdvance(' ');
            const QStringList lines = box->toPlainText().split('\n');
            // Finds the line that starts with the question's number; the lines between the first
            // and that one hold the table, and there must be at least one.
            int numbered = 0;
            while (numbered < lines.size() && !lines[numbered].startsWith(QString::number(question) + ".")) ++numbered;
            ASSERT_LT(numbered, lines.size()) << question;
            ASSERT_GT(numbered, 1) << question;
            for (int i = 1; i < numbered; ++i) {
                const QString& line = lines[i];
                int columns = 0;
                for (int c = 0; c < line.size(); ++c) {
                    // At the first character of each word, its pixel offset must match its display
                    // column times a blank's width to within one pixel.
                    if (line[c] != ' ' && (c == 0 || line[c - 1] == ' ')) {
                        EXPECT_NEAR(fm.horizontalAdvance(line.left(c)), columns * blank, 1.0)
                            << r.form << " " << question << ": " << line.toStdString();
                    }
                    // A code unit below 0x80 takes one column, anything else two: in "中文 ab" the
                    // word "ab" starts at column 2 + 2 + 1 = 5, so five blanks' width in.
                    columns += line[c].unicode() < 0x80 ? 1 : 2;
                }
            }
        }
        trainer.click(r.form, "Command5");
    }
}

// Moves the model's clock as the view's timer would, then shows the result.
void wait(Trainer& trainer, view::View& view, long long ms) {
    // Moves the model's clock by the given milliseconds, then brings the Qt widgets up to date.
    trainer.advance(ms);
    view.sync();
}

// The first action anywhere under the window whose text matches exactly, menus included; null if
// none does.
QAction* menuItem(QWidget* window, const QString& text) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == text) return a;
    return nullptr;
}

TEST_F(ViewRoad, ExamModeFromTheMainMenuToTheJudgementScreen) {
    saveGrabs = true;
    prefix = "exam-";
    platform.randoms = {0.01};  // set 1, which has its choice questions
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command4"));  // 模拟考试
    expectWindows({"Form47"});
    // Too wide for one line, the two columns break at the run of blanks between them, not inside one.
    EXPECT_EQ(as<QLabel>(widget("Form47", "Label3"))->text(), "系统环境：操作系统：Windows 7\n考试环境：Visual FoxPro 6.0");
    // The spoken name keeps the model's text as is, while the shown text has the line break.
    EXPECT_EQ(widget("Form47", "Label3")->accessibleName().toStdString(), trainer.Form47.Label3.props().text);
    clickRadio(widget("Form47", "Option1", 1));
    EXPECT_EQ(as<QLabel>(widget("Form47", "Label2"))->text(),
              "完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
    click(widget("Form47", "Command4"));
    expectWindows({"Form12"});
    click(byAccessibleName("Form12", "开始登录"));
    expectWindows({"Form13"});
    // Typed keys reach the model's text box unchanged.
    QTest::keyClicks(widget("Form13", "Text1"), "385526647735");
    EXPECT_EQ(trainer.Form13.Text1.text(), "385526647735");
    click(byAccessibleName("Form13", "登 录"));  // the scripted box answers Yes
    expectWindows({"Form14"});
    click(byAccessibleName("Form14", "开始考试"));
    // Starting the exam keeps Form14 with its waiting message; only after 8000 ms on the clock
    // does Form15 take its place.
    expectWindows({"Form14"});
    EXPECT_EQ(as<QLabel>(widget("Form14", "Label5"))->text(), "正在抽取试题，请等待……");
    wait(trainer, view, 8000);
    expectWindows({"Form15"});
    EXPECT_EQ(trainer.Form10.Combo1.text(), "全真模拟试题（第1套）");
    click(widget("Form15", "Check1"));
    click(byAccessibleName("Form15", "开始考试并计时"));
    expectWindows({"Form16", "Form42"});
    // The status bar window is kept above the others.
    EXPECT_TRUE(view.window("Form42")->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(widget("Form16", "Command4")->isVisible());
    // After 63000 ms the bar's Label5 reads "128".
    wait(trainer, view, 63000);
    EXPECT_EQ(as<QLabel>(widget("Form42", "Label5"))->text(), "128");

    click(byAccessibleName("Form16", "基本操作题"));
    EXPECT_EQ(as<QPlainTextEdit>(widget("Form16", "Text1"))->document()->blockCount(), 23);
    // The choice paper is opened through the window's menu action, found by its text.
    QAction* choice = menuItem(view.window("Form16"), "选择题");
    ASSERT_NE(choice, nullptr);
    choice->trigger();
    expectWindows({"Form11", "Form16", "Form42"});
    EXPECT_FALSE(widget("Form11", "Command1")->isVisible());  // no "评析" in exam mode
    clickRadio(widget("Form11", "Option1", 0));
    click(byAccessibleName("Form11", "下一题"));
    // The next question's number label reads "2)".
    EXPECT_EQ(as<QLabel>(widget("Form11", "Label3"))->text(), "2)");
    clickRadio(widget("Form11", "Option1", 1));
    expectWindows({"Form11", "Form16", "Form42"});
    // Screen readers hear each card cell's number and state.
    EXPECT_EQ(widget("Form11", exam::cellName(2))->accessibleName(), "第2题 已答");
    EXPECT_EQ(widget("Form11", exam::cellName(33))->accessibleName(), "第33题 未答");
    click(byAccessibleName("Form11", "保存并退出"));

    click(widget("Form42", "Label6"));  // 交卷, confirmed by the scripted box
    expectWindows({"Form16", "Form25"});
    // The 5000 ms wait leaves the same two windows up.
    wait(trainer, view, 5000);
    expectWindows({"Form16", "Form25"});
    QTest::keyClicks(widget("Form25", "Text1"), "86079");
    click(widget("Form25", "Command1"));
    // The right password brings back the status bar and adds Form48.
    expectWindows({"Form16", "Form42", "Form48"});
    click(widget("Form48", "Command1"));  // 是
    expectWindows({"Form16", "Form42"});
    // After the review prompt's 是 the bar's label reads 退出.
    EXPECT_EQ(as<QLabel>(widget("Form42", "Label6"))->text(), "退出");
    click(byAccessibleName("Form16", "选择题"));
    click(widget("Form16", "Command4"));  // 试题评析 on the choice tab
    expectWindows({"Form16", "Form42", "Form61"});
    click(widget("Form61", "Command3", 1));
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form61", "Text1"))->toPlainText().startsWith("1."));
    for (int q : {1, 2}) {
        // Whether a question was judged right is read from the model cell's colour, so the
        // expected name follows the judgement rather than fixing it.
        const bool right = trainer.Form61.cells[q].props().backColor == exam::kJudgementRightColor;
        EXPECT_EQ(widget("Form61", exam::cellName(q))->accessibleName().toStdString(),
                  "第" + std::to_string(q) + "题 " + (right ? "答对" : "答错"));
    }
    // Question 40 was never answered on the paper, and its cell says so.
    EXPECT_EQ(widget("Form61", exam::cellName(40))->accessibleName(), "第40题 未答");
    expectWindows({"Form16", "Form42", "Form61"});
}

TEST_F(ViewRoad, ChapterQuizFromTheMainMenuToTheAnalysis) {
    saveGrabs = true;
    prefix = "quiz-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command3"));  // 测验评析
    expectWindows({"Form4"});
    auto* chapters = as<QComboBox>(widget("Form4", "Combo1"));
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->currentText(), "Visual FoxPro基础");
    // The chapter combo offers 15 chapters and opens on the first.
    EXPECT_EQ(chapters->count(), 15);
    // A cell past the chapter's last question holds none, and a screen reader says so.
    auto cell = [this](const char* form, int q) { return widget(form, quiz::quizAnswerLabel(q))->accessibleName(); };
    EXPECT_EQ(cell("Form4", 17), "第17题 未答");
    EXPECT_EQ(cell("Form4", 18), "第18题 无题");
    emit chapters->activated(chapters->findText("数据与数据运算"));
    EXPECT_EQ(cell("Form4", 30), "第30题 未答");
    EXPECT_EQ(cell("Form4", 31), "第31题 无题");
    EXPECT_EQ(cell("Form4", 40), "第40题 无题");

    // A public-basics chapter moves the quiz to the twin window.
    emit chapters->activated(chapters->findText("数据结构与算法"));
    expectWindows({"Form41"});
    EXPECT_EQ(as<QComboBox>(widget("Form41", "Combo1"))->currentText(), "数据结构与算法");
    EXPECT_EQ(cell("Form41", 18), "第18题 未答");
    EXPECT_EQ(cell("Form41", 19), "第19题 无题");

    // Back on the Visual FoxPro window, the database chapter fills the whole card.
    auto* basics = as<QComboBox>(widget("Form41", "Combo1"));
    emit basics->activated(basics->findText("Visual FoxPro数据库及其操作"));
    expectWindows({"Form4"});
    EXPECT_EQ(cell("Form4", 40), "第40题 未答");
    // One key letter per question of the database chapter, in order.
    const std::string keys = content::keysOf(quiz::findChapter("Visual FoxPro数据库及其操作")->questions->questions);
    for (int q = 1; q <= 40; ++q) {
        click(widget("Form4", "cmd", 1));
        const int key = keys[static_cast<std::size_t>(q - 1)] - 'A';
        // Every fifth question gets the option after the key, wrapping from D to A, so 8 of the 40
        // are answered wrong; key C (2) gives option 3, key D (3) gives (3 + 1) % 4 = 0.
        clickRadio(widget("Form4", "Optbutton", q % 5 == 0 ? (key + 1) % 4 : key));
        // The full window checks, with their grabs, run only at questions 3 and 38 to keep the
        // loop quick.
        if (q == 3 || q == 38) expectWindows({"Form4"});
    }
    // The letter given for question 40, which is one of the deliberately wrong answers.
    const std::string last(1, static_cast<char>('A' + (keys[39] - 'A' + 1) % 4));
    EXPECT_EQ(as<QLabel>(widget("Form4", quiz::quizAnswerLabel(40)))->text().toStdString(), last);
    EXPECT_EQ(widget("Form4", quiz::quizAnswerLabel(40))->accessibleName().toStdString(), "第40题 已答 " + last);
    // One step past the last question brings Form19 up, which its Command1 then closes.
    click(widget("Form4", "cmd", 1));  // past the last question
    expectWindows({"Form19", "Form4"});
    click(widget("Form19", "Command1"));

    click(widget("Form4", "Command1"));  // 评析
    expectWindows({"Form3"});
    EXPECT_EQ(as<QLabel>(widget("Form3", "Label2"))->text(), "Visual FoxPro数据库及其操作");
    EXPECT_EQ(as<QLabel>(widget("Form3", "Label157"))->text(), "100");
    EXPECT_EQ(as<QLabel>(widget("Form3", "Label158"))->text(), "75");
    EXPECT_EQ(widget("Form3", quiz::analysisNumberCell(38))->accessibleName(), "第38题 答对");
    EXPECT_EQ(widget("Form3", quiz::analysisNumberCell(40))->accessibleName(), "第40题 答错");
    EXPECT_EQ(widget("Form3", quiz::analysisChosenCell(40))->accessibleName().toStdString(), "第40题 你的答案 " + last);
    EXPECT_EQ(widget("Form3", quiz::analysisKeyCell(40))->accessibleName().toStdString(),
              "第40题 正确答案 " + std::string(1, keys[39]));
    // Clicking a question's number cell fills the review box; question 38's review has 5 blocks
    // and ends with its key.
    click(widget("Form3", quiz::analysisNumberCell(38)));
    auto* review = as<QPlainTextEdit>(widget("Form3", "Text2"));
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->document()->blockCount(), 5);
    EXPECT_TRUE(review->toPlainText().endsWith("正确答案：C"));
    expectWindows({"Form3"});

    click(widget("Form3", "Command5"));  // 返回
    expectWindows({"Form4"});
    click(widget("Form4", "Command2"));
    expectWindows({"Form59"});
}

// Every stem and option caption of the quiz fits the window that asks it.
TEST_F(ViewRoad, EveryQuizQuestionFitsItsWindow) {
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command3");
    for (const quiz::QuizChapterRow& row : quiz::kQuizChapters) {
        const std::string chapter(row.chapter());
        // Which window holds the combo depends on the previous chapter, since a public-basics
        // chapter moves the quiz to Form41.
        const std::string form = trainer.Form4.shown() ? "Form4" : "Form41";
        trainer.select(form, "Combo1", chapter);
        const std::string asking = quiz::isPublicBasics(chapter) ? "Form41" : "Form4";
        const int k = row.count();
        for (int q = 1; q <= k; ++q) {
            // Each step shows the next question; the view is synced before the cut-off check so it
            // sees that question.
            trainer.click(asking, "cmd", 1);
            view.sync();
            SCOPED_TRACE(std::string(chapter) + " " + std::to_string(q));
            expectNothingCutOff(asking);
        }
    }
}

// Picks an item of a practice screen's type combo as the drop-down list would.
void pickType(QWidget* w, const QString& type) {
    // Picks by text, so the type's place in the list does not matter; a missing type fails this
    // helper before anything is emitted.
    auto* combo = qobject_cast<QComboBox*>(w);
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(type);
    ASSERT_GE(i, 0) << type.toStdString();
    emit combo->activated(i);
}

TEST_F(ViewRoad, OperationAndApplicationTasksWithTheirHintsAndPictures) {
    saveGrabs = true;
    prefix = "tasks-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    clickRadio(widget("Form2", "Optton", 4));
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    // Row 1's centre in viewport coordinates, as for any click on a list row.
    click(list->viewport(), list->visualItemRect(list->item(1)).center());  // 查询功能
    click(widget("Form2", "Command1"));
    expectWindows({"Form43"});

    pickType(widget("Form43", "Combo3"), "操作题");
    expectWindows({"Form7"});
    const QString lines = as<QLabel>(widget("Form7", "Label3"))->text();
    // Nine line breaks make ten lines; the first is empty, so the text begins with a break and
    // then "1.".
    EXPECT_EQ(lines.count('\n'), 9);
    EXPECT_TRUE(lines.startsWith("\n1."));

    click(widget("Form7", "Command1", 1));  // the "?" of line 2
    expectWindows({"Form30", "Form7"});
    EXPECT_EQ(as<QLabel>(widget("Form30", "Label1"))->text().toStdString(),
              std::string(trainer.Form30.Label1.props().text));

    click(widget("Form7", "Command2"));  // 原题
    // 原题 opens four picture windows, and the hint window stays up.
    expectWindows({"Form30", "Form52", "Form53", "Form54", "Form55", "Form7"});
    EXPECT_EQ(view.window("Form55")->windowTitle(), "第二张");
    // Each window is about the size of its picture, shown from its top-left corner.
    const struct {
        practice::PictureWindowLook look;
        QSize size;
    } pictures[] = {
        {practice::screenshot(52), {467, 213}},  {practice::screenshot(53), {586, 297}},
        {practice::screenshot(54), {385, 227}},  {practice::screenshot(55), {359, 206}},
        {practice::screenshot(56), {217, 320}},  {practice::screenshot(57), {289, 296}},
        {practice::sampleSheet(31), {451, 368}}, {practice::sampleSheet(32), {419, 406}},
        {practice::sampleSheet(33), {497, 417}}, {practice::sampleSheet(34), {1024, 768}},
        {practice::sampleSheet(35), {1024, 768}},
    };
    for (const auto& p : pictures) EXPECT_EQ(view::picture(p.look.picture).size(), p.size) << p.look.picture;
    // The window is a little wider than its picture: the back colour shows beside it, unstretched.
    EXPECT_EQ(view.window("Form52")->size(), QSize(470, 218));
    // Column 469 lies past the picture's 467 pixels, so it must show the back colour, which is
    // neither white nor black, rather than a stretched picture.
    const QColor beside = view.window("Form52")->grab().toImage().pixelColor(469, 100);
    EXPECT_NE(beside, QColor(Qt::white));
    EXPECT_NE(beside, QColor(Qt::black));

    click(widget("Form7", "Command8"));  // 返回: the pop-ups stay
    expectWindows({"Form2", "Form30", "Form52", "Form53", "Form54", "Form55"});

    // Another chapter's section opens Form45, and the task screen replaces it while the earlier
    // pop-ups stay.
    clickRadio(widget("Form2", "Optton", 7));
    click(list->viewport(), list->visualItemRect(list->item(4)).center());  // 常用表单控件
    click(widget("Form2", "Command1"));
    pickType(widget("Form45", "Combo3"), "应用题");
    expectWindows({"Form30", "Form52", "Form53", "Form54", "Form55", "Form8"});
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form8", "Text1"))->toPlainText().startsWith("　设计一个用户登录表单"));
    click(widget("Form8", "Command3"));  // 图示
    click(widget("Form8", "Command1"));  // 提示
    // 图示 and 提示 add two more windows to the six already up.
    expectWindows({"Form30", "Form31", "Form51", "Form52", "Form53", "Form54", "Form55", "Form8"});
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form51", "Text1"))->toPlainText().startsWith("编程步骤如下："));
}

TEST_F(ViewRoad, PickingTheSelectedSectionAgainRunsItsClick) {
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    // The overview box is overwritten in the model first, so only a fresh Click on the list can
    // bring the catalog text back.
    trainer.Form2.Text1.setText("笔记");
    view.sync();
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    // Row 0 is already selected; clicking it again must still run the Click and restore the
    // overview from catalog entry 11.
    click(list->viewport(), list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(trainer.Form2.Text1.text(), std::string(shell::kChapterCatalog[11].sections[0].overview));
}

TEST_F(ViewRoad, CloseBoxAsksTheModel) {
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command1"));
    expectWindows({"Form46", "Form59"});

    // Closing the Qt window asks the model, which unloads the syllabus window but does not end the
    // program.
    view.window("Form46")->close();
    expectWindows({"Form59"});
    EXPECT_FALSE(trainer.Form46.loaded());
    EXPECT_FALSE(trainer.ended());
}

TEST_F(ViewRoad, TheExitWindowsQuitPictureClosesEveryWindow) {
    click(byAccessibleName("Form1", "退出"));
    expectWindows({"Form20"});
    click(byAccessibleName("Form20", "退出"));
    // Quitting ends the trainer, and no Qt window is left visible.
    EXPECT_TRUE(trainer.ended());
    EXPECT_TRUE(qtVisible().empty());
}

TEST_F(ViewRoad, RightButtonOnTheLockedStemPopsUpTheModelsMenuOnly) {
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    trainer.click("Form2", "Optton", 0);
    trainer.click("Form2", "Command1");
    view.sync();
    // The model road reaches the first chapter's practice screen with no clicks through Qt.
    ASSERT_TRUE(trainer.Form6.shown());

    auto* stem = as<QPlainTextEdit>(widget("Form6", "Text2"));
    ASSERT_NE(stem, nullptr);
    QWidget* area = stem->viewport();
    const QPoint at = area->rect().center();
    QTest::mouseClick(area, Qt::RightButton, {}, at);
    // The model's own menu goes through the platform, which records its items instead of showing
    // anything.
    ASSERT_EQ(platform.menus.size(), 1u);
    EXPECT_EQ(platform.menus[0].items, std::vector<std::string>{"内容不可更改"});

    // The box's own edit menu must not come up; if it does, close it and fail.
    bool ownMenu = false;
    // A zero timer runs at the next event processing, including inside the nested loop a menu's
    // exec would run, so any popup that comes up is seen and closed rather than left waiting.
    QTimer::singleShot(0, [&ownMenu] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ownMenu = true;
            popup->close();
        }
    });
    // The context-menu event is sent by hand at the same point, as the desktop would send it after
    // a right click.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &menuEvent);
    QApplication::processEvents();
    EXPECT_FALSE(ownMenu);
}

TEST_F(ViewRoad, PracticeFromTheStudySubjectsThroughChoiceAndFillInAndBack) {
    saveGrabs = true;
    prefix = "practice-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    clickRadio(widget("Form2", "Optton", 0));
    click(widget("Form2", "Command1"));
    expectWindows({"Form6"});
    click(widget("Form6", "cmd", 1));  // 下一题
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form6", "Text2"))->toPlainText().startsWith("1."));
    clickRadio(widget("Form6", "Optbutton", 0));  // question 1 is keyed D: wrong
    EXPECT_EQ(as<QLineEdit>(widget("Form6", "Text1"))->text(), "错误");
    // Option 3 is D, question 1's key, so the judgement turns to 正确.
    clickRadio(widget("Form6", "Optbutton", 3));
    EXPECT_EQ(as<QLineEdit>(widget("Form6", "Text1"))->text(), "正确");
    expectWindows({"Form6"});
    click(widget("Form6", "Command1"));  // 分析
    expectWindows({"Form6", "Form9"});
    EXPECT_FALSE(as<QPlainTextEdit>(widget("Form9", "Text1"))->toPlainText().isEmpty());

    auto* types = as<QComboBox>(widget("Form6", "Combo3"));
    ASSERT_NE(types, nullptr);
    emit types->activated(types->findText("填空题"));
    expectWindows({"Form5", "Form9"});
    // Index 1 of Command1 is a step on the fill-in screen.
    click(widget("Form5", "Command1", 1));
    expectWindows({"Form5"});  // a step hides the analysis
    QTest::keyClicks(widget("Form5", "Text1"), "DBMS");
    click(widget("Form5", "Command2"));
    // The analysis box opens with the answer typed, then the right one.
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form9", "Text1"))->toPlainText().startsWith("你输入的答案是：DBMS\n正确答案是："));
    expectWindows({"Form5", "Form9"});
    click(widget("Form5", "Command3"));  // 返回
    expectWindows({"Form2", "Form9"});
    // Returning from fill-in goes to the subject screen and leaves the choice screen unloaded.
    EXPECT_FALSE(trainer.Form6.loaded());
}

// Practice screens: "分析" takes the click itself, in the option frame or over it.
TEST_F(ViewRoad, AnalysisButtonsOfThePracticeScreensAreOnTop) {
    const struct {
        int chapter, section;
        const char* form;
    } screens[] = {{0, 0, "Form6"}, {4, 0, "Form43"}, {7, 0, "Form45"}, {11, 0, "Form40"}};
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    for (const auto& s : screens) {
        trainer.click("Form2", "Optton", s.chapter);
        trainer.select(trainer.Form2.List1, s.section);
        trainer.click("Form2", "Command1");
        view.sync();
        QWidget* button = widget(s.form, "Command1");
        ASSERT_NE(button, nullptr);
        QWidget* win = view.window(s.form);
        // The button's centre in window coordinates; childAt there must be the button itself, not
        // a sibling painted over it.
        QPoint centre = button->mapTo(win, button->rect().center());
        EXPECT_EQ(win->childAt(centre), button) << s.form;
        // Only the first screen's button stands on the form, over the option frame's edge.
        QWidget* frame = widget(s.form, "Frame1");
        EXPECT_EQ(button->parentWidget(), std::string(s.form) == "Form6" ? frame->parentWidget() : frame) << s.form;
        expectNothingCutOff(s.form);
        // Returning before the next row leaves the subject screen to choose from.
        trainer.click(s.form, "Command5");
    }
}

TEST_F(ViewRoad, ScreenReadersFindNamesAndRadioButtons) {
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    trainer.click("Form2", "Optton", 0);
    trainer.click("Form2", "Command1");
    view.sync();
    // The judgement box carries a spoken name of its own.
    EXPECT_EQ(widget("Form6", "Text1")->accessibleName(), "判断结果");
    // A combo box is named by its label, a set list by what it chooses.
    auto name = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(widget("Form6", control))->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name("Combo3"), "习题类型");
    // A combo's value is its current text, here the choice type.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget("Form6", "Combo3"))->text(QAccessible::Value), "选择题");
    EXPECT_EQ(name("List1"), "套题选择");
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(widget("Form6", "Optbutton", 0));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    // A group may still show none selected.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(as<QRadioButton>(widget("Form6", "Optbutton", i))->isChecked());
}

TEST_F(ViewRoad, ExamPagesAreNamedKeptOutOfTheTaskbarAndKeepTheFocusOnTheEntry) {
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command4"));
    clickRadio(widget("Form47", "Option1", 1));
    click(widget("Form47", "Command4"));
    EXPECT_EQ(view.window("Form12")->accessibleName(), "无纸化考试系统");
    click(byAccessibleName("Form12", "开始登录"));
    EXPECT_EQ(widget("Form13", "Text1")->accessibleName(), "准考证号");
    QTest::keyClicks(widget("Form13", "Text1"), "385526647735");
    click(byAccessibleName("Form13", "登 录"));
    click(byAccessibleName("Form14", "开始考试"));
    wait(trainer, view, 8000);
    click(widget("Form15", "Check1"));
    click(byAccessibleName("Form15", "开始考试并计时"));
    EXPECT_EQ(view.window("Form42")->accessibleName(), "考试状态条");
    for (const char* name : {"Form12", "Form13", "Form14", "Form15", "Form42"})
        EXPECT_EQ(view.window(name)->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << name;
    EXPECT_EQ(view.window("Form16")->windowFlags() & Qt::WindowType_Mask, Qt::Window);

    click(widget("Form42", "Label6"));
    wait(trainer, view, 5000);
    QWidget* entry = widget("Form25", "Text1");
    QWidget* end = widget("Form25", "Command1");
    // Each wrong password is typed after the last; the focus is moved to the end button and
    // clicked, yet after the events run it must be back in the entry.
    for (const char* wrong : {"1", "2"}) {
        QTest::keyClicks(entry, wrong);
        EXPECT_TRUE(entry->accessibleName() == "结束密码");  // never the typed text
        end->setFocus();
        click(end);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), entry) << "after the wrong password " << wrong;
    }
}

// Keys as on the desktop the screens come from.
class ViewKeys : public ViewRoad {
protected:
    // The same road as the practice tests, through the model, with one sync at the end.
    void toPractice() {
        trainer.click("Form1", "Image1");
        trainer.click("Form59", "Command2");
        trainer.click("Form2", "Optton", 0);
        trainer.click("Form2", "Command1");
        view.sync();
    }
    // The whole login and start of the exam, driven through the model, with random draw 0.01 and
    // 8000 ms for the drawing of questions.
    void toExam() {
        platform.randoms = {0.01};
        trainer.click("Form1", "Image1");
        trainer.click("Form59", "Command4");
        trainer.click("Form47", "Option1", 1);
        trainer.click("Form47", "Command4");
        trainer.click("Form12", "Image3");
        trainer.type("Form13", "Text1", "385526647735");
        trainer.click("Form13", "Image2");
        trainer.click("Form14", "Image2");
        trainer.advance(8000);
        trainer.click("Form15", "Check1");
        trainer.click("Form15", "Image2");
        view.sync();
    }
    // Tab leaves the box and Shift+Tab comes back; neither types into it. A box that
    // is the only stop of its window keeps the keyboard.
    void tabLeaves(const char* form, const char* control, bool alone = false) {
        const std::string at = std::string(form) + "." + control;
        auto* box = as<QPlainTextEdit>(widget(form, control));
        ASSERT_NE(box, nullptr) << at;
        // The text is kept to prove below that neither key typed into the box.
        const QString text = box->toPlainText();
        focus(box);
        ASSERT_EQ(QApplication::focusWidget(), box) << at;
        QTest::keyClick(box, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr) << at;
        // Tab must move the focus away unless the box is the window's only stop.
        EXPECT_EQ(next == box, alone) << at;
        QTest::keyClick(next, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), box) << at;
        // Shift+Tab from the box leaves it too, again unless it is alone.
        QTest::keyClick(box, Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget() == box, alone) << at;
        EXPECT_EQ(box->toPlainText(), text) << at;
        // No tab character may end up in the box, even as a replacement of text.
        EXPECT_EQ(box->toPlainText().count('\t'), 0) << at;
    }
    // Gives the keyboard to a widget as a candidate's click would.
    static void focus(QWidget* w) {
        // The window is made active and the focus given with the mouse reason, as a candidate's
        // click would, so keys go to this widget.
        w->window()->activateWindow();
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::MouseFocusReason);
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
    // Each press advances one question: Enter shows question 1, keypad Enter then question 2.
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
    // With the caret at the end, Return appends exactly one CR LF to the model's text, and the
    // stem still on question 2 shows no button was pressed.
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
    // The second box is the only focus stop of its window.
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
    // Rows run in order, each starting from where the last left off; the first starts with no
    // option chosen and focuses option 2, which Down moves to 3, key D, so 正确.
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
    // Down from option 0 answers option 1, and the card cell for question 1 takes the colour value
    // 0x00C0C000.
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
    // The bar never becomes the active window; the exam window stays active.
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
    // Showing the bar again must not take the keyboard from the review prompt.
    EXPECT_EQ(QApplication::activeWindow(), view.window("Form48"));
    // A click on the bar's own words still works.
    click(widget("Form48", "Command1"));  // 是
    EXPECT_EQ(as<QLabel>(widget("Form42", "Label6"))->text(), "退出");
}

// The real platform: message boxes and settings.
TEST(QtPlatform, ALongUnbrokenMessageWrapsInsideItsBox) {
    view::QtPlatform platform;
    const QString digits = QString(500, '7');
    int width = 0;
    // The zero timer runs inside the modal box's loop: it reads the box's width, then closes it so
    // messageBox returns.
    QTimer::singleShot(0, [&width] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->done(0);
        }
    });
    platform.messageBox({"准考证号" + digits.toStdString() + "不存在！", ui::mb::OKOnly, 0, 1, "提示", ""});
    // Five hundred digits with no break point must wrap and keep the box at most 800 pixels wide.
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 800);
}

// The box never grows past the screen: the middle of the typed ticket gives way to "…",
// the program's words and the buttons stay in view.
TEST(QtPlatform, AHugeTypedTicketLeavesTheBoxOnTheScreenWithItsButtons) {
    view::QtPlatform platform;
    const std::string ticket(100000, '7');
    QRect box, screen;
    QString shown;
    std::vector<QRect> buttons;
    // Records the box's frame, its screen's free area, its text and each button's rectangle in the
    // box's coordinates, then closes it.
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m) return;
        box = m->frameGeometry();
        screen = m->screen()->availableGeometry();
        shown = m->text();
        for (QAbstractButton* b : m->buttons()) buttons.push_back(QRect(b->mapTo(m, QPoint(0, 0)), b->size()));
        m->done(0);
    });
    platform.messageBox({"准考证号：" + ticket + "不存在，退出登录系统吗？", ui::mb::YesNo, 0, 2, "duvuduzer", ""});
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_LE(box.height(), screen.height());
    EXPECT_LE(box.width(), screen.width());
    // Both ends of the text remain, with an ellipsis (U+2026) where the middle of the digits gave
    // way.
    EXPECT_TRUE(shown.startsWith("准考证号：777"));
    EXPECT_TRUE(shown.endsWith("777不存在，退出登录系统吗？"));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    ASSERT_EQ(buttons.size(), 2u);
    // Each button lies within a rectangle the size of the box's frame, so none is pushed off it.
    for (const QRect& b : buttons) EXPECT_TRUE(QRect(QPoint(0, 0), box.size()).contains(b)) << b.y();
}

// A short prompt under a long title: the box is wide enough for the title and the manager's buttons.
TEST(QtPlatform, AMessageBoxIsAtLeastAsWideAsItsTitle) {
    view::QtPlatform platform;
    int width = 0;
    QString title;
    QTimer::singleShot(0, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = m->width();
            title = m->windowTitle();
            m->done(0);
        }
    });
    platform.messageBox({"输入的密码不正确！", ui::mb::OKOnly, 0, 1, "二级Visual FoxPro", ""});
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics fm(bold);
    EXPECT_EQ(title, "二级Visual FoxPro");
    // At least the bold title's width plus three line heights, to leave room for the window
    // manager's buttons beside it.
    EXPECT_GE(width, fm.horizontalAdvance(title) + 3 * fm.height());
}

TEST(QtPlatform, SettingsAreReadAsPlainTextAndEmptyFallsBack) {
    const std::pair<const char*, const char*> rows[] = {
        {"endPassword=86,079", "86,079"}, {"endPassword=", "86079"}, {"other=1", "86079"}, {"endPassword=24680", "24680"}};
    for (auto [line, want] : rows) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the platform reads it.
        std::ofstream(view_support::settingsFile()) << "[exam]\n" << line << "\n";
        view::QtPlatform platform;
        EXPECT_EQ(platform.setting("exam/endPassword", "86079"), want) << line;
    }
}

// The settings file as the real platform reads it. Qt turns bytes that are not text into
// U+FFFD and escapes into control characters: whatever it made of them, a password no
// key can type would keep the candidate on the submission screen, so it leaves 86079.
struct SettingsLine {
    const char* name;
    std::string line;
    const char* password;  // the one the screen asks for
    // How many lines the submission step must print on stderr: one for a value rejected, none for
    // a typable one.
    int warnings;
};

class EndPasswordFile : public ViewKeys, public ::testing::WithParamInterface<SettingsLine> {};

TEST_P(EndPasswordFile, WhatNoKeyCanTypeLeavesTheDefaultWithOneWarning) {
    const SettingsLine& r = GetParam();
    // Written in binary mode so the bytes go to the file exactly as given.
    std::ofstream(view_support::settingsFile(), std::ios::binary) << "[exam]\nendPassword=" << r.line << "\n";
    // The real platform reads the file, and its answer is handed to the scripted platform, so the
    // trainer sees what the real one would give.
    platform.settings["exam/endPassword"] = view::QtPlatform().setting("exam/endPassword", "86079");
    toExam();
    // Only output from the submission step is captured, so each warning line is counted once.
    testing::internal::CaptureStderr();
    trainer.click("Form42", "Label6");  // 交卷, confirmed by the scripted box
    trainer.advance(5000);
    view.sync();
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), r.warnings) << warning;
    // The hint shows the password the screen accepts, then a run of blanks and the note.
    EXPECT_EQ(as<QLabel>(widget("Form25", "Label4"))->text().toStdString(),
              std::string("提示：密码为：") + r.password + "              真正考试时，由监考老师输入密码！");
    QTest::keyClicks(widget("Form25", "Text1"), r.password);
    click(widget("Form25", "Command1"));
    expectWindows({"Form16", "Form42", "Form48"});
}

// "12\xff\xfe" "34" is split so the hex escape stops at fe rather than taking in the digits 34.
// Each row's name becomes its test's suffix.
INSTANTIATE_TEST_SUITE_P(
    QtPlatform, EndPasswordFile,
    ::testing::Values(SettingsLine{"BytesThatAreNotText", "12\xff\xfe" "34", "86079", 1},
                      SettingsLine{"EscapedTab", "86\\t079", "86079", 1},
                      SettingsLine{"EscapedNul", "86\\0" "079", "86079", 1},
                      SettingsLine{"Typable", "24680", "24680", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A small window of our own for what the trainer's screens do not show directly.
class Sampler : public ui::Form {
public:
    // The menu item only counts its choices, so a test can see that a Qt trigger reached the
    // model.
    explicit Sampler(ui::App& app) : ui::Form(app, "Sampler") {
        Menu1.items = {{"Open", "打开", [this] { ++menuChoices; }}};
        Menu1.designVisible = true;
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
    // Both options sit in Frame1, with no index, so they form one group.
    ui::OptionButton Option1{*this, "Option1", -1, &Frame1};
    ui::OptionButton Option2{*this, "Option2", -1, &Frame1};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::Menu Menu1{*this, "Menu1", "文件(&F)"};
    int menuChoices = 0;

protected:
    void design() override {
        setCaption("Sampler");
        setSize(320, 240);
        Text1.move(0, 0, 200, 100);
        Text1.setMultiLine(true);
        // CR LF, a bare LF and LF CR together, to show each as one break.
        Text1.setText("one\r\ntwo\nthree\n\rfour");
        Label1.move(210, 0, 100, 20);
        Label1.setCaption("label");
        Label1.setBackColor(ui::rgb(0x12, 0x34, 0x56));
        Frame1.move(0, 110, 200, 80);
        Option1.move(10, 20, 150, 20);
        Option1.setCaption("first");
        Option2.move(10, 44, 150, 20);
        Option2.setCaption("second");
        Combo1.move(210, 30, 100, 20);
        Combo1.addItem("甲");
        Combo1.addItem("乙");
    }
};

// Members are built in order: platform, app, the form in that app, then the view over the app,
// which needs the form to exist.
class ViewSampler : public ::testing::Test {
protected:
    void SetUp() override {
        Text1Changes = 0;
        // The callbacks count events; the count is zeroed again after showing, so changes made
        // while showing are left out and tests see only later ones.
        form.Text1.onChange = [this] { ++Text1Changes; };
        Option2Clicks = 0;
        form.Option2.onClick = [this] { ++Option2Clicks; };
        app.dispatch([&] { form.Show(); });
        Text1Changes = 0;
        view.sync();
    }
    ui::ScriptedPlatform platform{scratch()};
    ui::App app{platform};
    Sampler form{app};
    view::View view{app};
    int Text1Changes = 0;
    int Option2Clicks = 0;
};

TEST_F(ViewSampler, LineBreaksShowAsOneBreakAndSyncNeverWritesBack) {
    auto* box = as<QPlainTextEdit>(view.widget("Sampler", "Text1"));
    ASSERT_NE(box, nullptr);
    // Each of CR LF, LF and LF CR shows as one break.
    EXPECT_EQ(box->toPlainText(), "one\ntwo\nthree\nfour");
    view.sync();
    // A sync leaves the model's text exactly as it was and fires no change.
    EXPECT_EQ(form.Text1.props().text, "one\r\ntwo\nthree\n\rfour");
    EXPECT_EQ(Text1Changes, 0);

    // What a candidate types goes back with CR LF between the lines.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "!");
    // Typing rewrites the model's text with CR LF between every line, the LF CR pair included, and
    // fires one change.
    EXPECT_EQ(form.Text1.props().text, "one\r\ntwo\r\nthree\r\nfour!");
    EXPECT_EQ(Text1Changes, 1);
}

// Pasting from another program: the box takes at most what a desktop text box holds,
// never half a character, and the rest stays out.
TEST_F(ViewSampler, APasteTakesNoMoreThanATextBoxHolds) {
    auto* box = as<QPlainTextEdit>(view.widget("Sampler", "Text1"));
    ASSERT_NE(box, nullptr);
    const int limit = view::TextEdit::kLimit;
    // n characters in lines of 80, so that laying them out stays quick.
    auto text = [](int n, char c) {
        QString s(n, c);
        // A line break at every 80th character (indexes 79, 159, ...), so no line is longer than
        // 80.
        for (int i = 79; i < n; i += 80) s[i] = '\n';
        return s;
    };
    const QString emoji = QString::fromUtf8("👍");
    // The first row keeps "ab" plus limit - 2 x's; the second takes 3 of the 6 pasted characters;
    // the third would take half of an emoji's two code units, so takes nothing.
    const struct {
        const char* name;
        QString before;  // the box's text; the caret at its end
        QString pasted;
        QString after;
    } rows[] = {
        {"2 MB into a short text", "ab", text(2000000, 'x'), "ab" + text(limit - 2, 'x')},
        {"into a nearly full box", text(limit - 3, 'a'), "123456", text(limit - 3, 'a') + "123"},
        {"a character cut in two stays out", text(limit - 1, 'a'), emoji + emoji, text(limit - 1, 'a')},
        {"a small paste as it is", "中", "文" + emoji, "中文" + emoji},
    };
    for (const auto& r : rows) {
        box->setPlainText(r.before);
        box->moveCursor(QTextCursor::End);
        QApplication::clipboard()->setText(r.pasted);
        box->paste();
        // The sizes are compared first so a mismatch reports two numbers rather than two texts
        // millions of characters long.
        EXPECT_EQ(box->toPlainText().size(), r.after.size()) << r.name;
        EXPECT_TRUE(box->toPlainText() == r.after) << r.name;
        // The model receives the same text with each line break as CR LF.
        EXPECT_EQ(form.Text1.props().text, QString(r.after).replace("\n", "\r\n").toStdString()) << r.name;
    }
}

// The cut-off check measures a caption where its widget paints it: every pixel of the
// caption lies in the room the widget gives for it, and a caption too big for that room
// counts as cut, although the style's own room for a push button would hold it.
TEST(ViewText, CaptionsArePaintedInTheRoomTheCutOffCheckMeasures) {
    QWidget window;
    window.resize(400, 200);
    view::Button graphical(&window), plain(&window);
    graphical.graphical = true;
    view::OptionWidget option(&window);
    view::CheckWidget check(&window);
    view::FrameWidget frame(&window);
    const struct {
        const char* name;
        QWidget* widget;
        std::function<void(const QString&)> setText;
        std::function<view::TextPlace()> place;
    } rows[] = {
        {"graphical button", &graphical, [&](const QString& t) { graphical.setText(t); },
         [&] { return graphical.textPlace(); }},
        {"push button", &plain, [&](const QString& t) { plain.setText(t); }, [&] { return plain.textPlace(); }},
        {"option", &option, [&](const QString& t) { option.setText(t); }, [&] { return option.textPlace(); }},
        {"check box", &check, [&](const QString& t) { check.setText(t); }, [&] { return check.textPlace(); }},
        {"frame", &frame, [&](const QString& t) { frame.caption = t; }, [&] { return frame.textPlace(); }},
    };
    const QColor ink(255, 0, 0);
    frame.fore = ink;
    frame.back = Qt::white;
    for (const auto& r : rows) {
        QWidget* w = r.widget;
        // Each kind of captioned widget gets the same 120 by 40 box, a 9 point Song face, red ink
        // and a white button face.
        w->setGeometry(10, 10, 120, 40);
        w->setFont(view::toFont({"宋体", 9}));
        QPalette pal = w->palette();
        for (auto role : {QPalette::ButtonText, QPalette::WindowText}) pal.setColor(role, ink);
        pal.setColor(QPalette::Button, Qt::white);
        w->setPalette(pal);
        r.setText("返回 Wg");
        const QImage image = w->grab().toImage();
        QRect drawn;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) - qGreen(image.pixel(x, y)) > 60) drawn |= QRect(x, y, 1, 1);
        ASSERT_FALSE(drawn.isEmpty()) << r.name;
        // The painted caption must lie inside the room the widget reports, and the cut-off check
        // must find nothing.
        EXPECT_TRUE(r.place().room.contains(drawn)) << r.name;
        EXPECT_EQ(view_support::cutOff(w), "") << r.name;
    }
    // 64 x 30: the style would give a push button's caption 62 x 28; the bevel leaves 58 x 24,
    // too narrow for three characters of 20 px.
    graphical.setGeometry(10, 10, 64, 30);
    graphical.setFont(view::toFont({"宋体", 15}));
    graphical.setText("交试卷");
    // The 60 pixel caption is wider than the 58 pixels the bevel leaves, so it counts as cut only
    // while the button is graphical.
    ASSERT_EQ(QFontMetrics(graphical.font()).horizontalAdvance("交试卷"), 60);
    EXPECT_NE(view_support::cutOff(&graphical), "");
    graphical.graphical = false;
    EXPECT_EQ(view_support::cutOff(&graphical), "");
}

// The Song face has no bold of its own: what asks for bold must still look bold.
TEST(ViewFonts, BoldTextLooksBoldInTheSongFace) {
    // Counts the pixels darker than mid grey in one line of text drawn black on white.
    auto ink = [](const ui::Font& f) {
        QImage image(400, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(view::toFont(f));
        p.setPen(Qt::black);
        p.drawText(4, 30, QString::fromUtf8("提示：模拟准考证号为385526647735"));
        p.end();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    for (double points : {9.0, 10.5, 12.0, 15.0}) {
        const int regular = ink({"宋体", points, false}), bold = ink({"宋体", points, true});
        // Bold must paint more than one and a half times as many dark pixels: with 1000 for
        // regular, more than 1500.
        EXPECT_GT(bold, regular * 3 / 2) << points << " pt: " << regular << " and " << bold;
    }
}

// What a candidate types beyond the CJK faces, an emoji with its skin tone, is drawn with glyphs, not boxes.
TEST(ViewFonts, TypedEmojiAreDrawnWithGlyphs) {
    QTextLayout layout(QString::fromUtf8("答案👍🏽"), view::toFont({"宋体", 9}));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool emojiFace = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        // Glyph index 0 is a font's missing-glyph box, so every run must map every character to a
        // real glyph.
        for (quint32 glyph : run.glyphIndexes()) EXPECT_NE(glyph, 0u) << run.rawFont().familyName().toStdString();
        // At least one run must come from a face whose family name contains "Emoji".
        emojiFace = emojiFace || run.rawFont().familyName().contains("Emoji");
    }
    EXPECT_TRUE(emojiFace);
}

TEST_F(ViewSampler, LineBreakKinds) {
    struct Case {
        const char* model;
        const char* shown;
    } cases[] = {
        {"a\r\nb", "a\nb"},       {"a\nb", "a\nb"},         {"a\n\rb", "a\nb"},
        {"a\r\n\r\nb", "a\n\nb"}, {"a\n\n\rb", "a\n\nb"},   {"a\rb", "ab"},
        {"\r\n", "\n"},           {"中文\r\n第二行", "中文\n第二行"},
    };
    // CR LF, LF and LF CR each become one break; a lone CR between characters is dropped, so
    // "a\rb" shows as "ab".
    for (const Case& c : cases) EXPECT_EQ(view::displayText(c.model), QString::fromUtf8(c.shown)) << c.model;
}

TEST_F(ViewSampler, OptionButtonsFollowTheModel) {
    auto* first = as<QRadioButton>(view.widget("Sampler", "Option1"));
    auto* second = as<QRadioButton>(view.widget("Sampler", "Option2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->parentWidget(), view.widget("Sampler", "Frame1"));
    // The option keeps the model's geometry relative to its frame.
    EXPECT_EQ(second->geometry(), QRect(10, 44, 150, 20));
    // None selected is a state of its own.
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());

    clickRadio(second);
    EXPECT_TRUE(form.Option2.value());
    EXPECT_TRUE(second->isChecked());
    // A second click neither unchecks it (Qt would toggle) nor loses the Click.
    clickRadio(second);
    EXPECT_TRUE(second->isChecked());
    EXPECT_EQ(Option2Clicks, 2);

    // Choosing the first option in the model clears the second in the same group once synced.
    app.dispatch([&] { form.Option1.setValue(true); });
    view.sync();
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
}

TEST_F(ViewSampler, ColoursAreBlueGreenRed) {
    auto* label = as<QLabel>(view.widget("Sampler", "Label1"));
    ASSERT_NE(label, nullptr);
    // The model's colour value is taken as blue, green and red from high byte to low: 0x00FF0000
    // shows as pure blue.
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(view::toColor(0x00FF0000), QColor(0, 0, 255));
    // The system window background maps to the palette's Base colour, not its Window colour.
    EXPECT_EQ(view::toColor(ui::sys::WindowBackground), QApplication::palette().color(QPalette::Base));
}

TEST_F(ViewSampler, AShownMenuSitsInABarAboveTheClientArea) {
    QWidget* window = view.window("Sampler");
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions()[0]->text(), "文件(&F)");
    // The model's client area keeps its size and its origin below the bar.
    EXPECT_EQ(window->size(), QSize(320, 240 + bar->height()));
    EXPECT_EQ(view.widget("Sampler", "Text1")->mapTo(window, QPoint(0, 0)), QPoint(0, bar->height()));

    bar->actions()[0]->menu()->actions()[0]->trigger();
    EXPECT_EQ(form.menuChoices, 1);

    // Hiding the menu in the model hides the bar on sync and shrinks the window back to the client
    // area.
    form.Menu1.visible = false;
    view.sync();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window->size(), QSize(320, 240));
}

TEST_F(ViewSampler, ComboPickAndTypingReachTheModel) {
    auto* combo = as<QComboBox>(view.widget("Sampler", "Combo1"));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEditable());
    // A pick sets the model's list index and shows that item's text.
    emit combo->activated(1);  // what a pick in the drop-down list sends
    EXPECT_EQ(form.Combo1.listIndex(), 1);
    EXPECT_EQ(combo->currentText(), "乙");

    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "abc");
    // Typing sets the model's text to what was typed, and the list index to -1, since no item is
    // picked.
    EXPECT_EQ(form.Combo1.props().text, "abc");
    EXPECT_EQ(form.Combo1.listIndex(), -1);
}

}  // namespace

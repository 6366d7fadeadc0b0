// The view's widgets over a small window of our own: line breaks, pastes, option
// groups, colours, the menu bar and the combo box follow the model.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "view/road.h"

namespace {

using namespace view_road;

// A small window of our own for what the trainer's screens do not show directly.
class Sampler : public ui::Form {
public:
    explicit Sampler(ui::App& app) : ui::Form(app, "Sampler") {
        Menu1.items = {{"Open", "打开", [this] { ++menuChoices; }}};
        Menu1.designVisible = true;
    }
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label1{*this, "Label1"};
    ui::Frame Frame1{*this, "Frame1"};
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

class ViewSampler : public ::testing::Test {
protected:
    void SetUp() override {
        Text1Changes = 0;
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
    EXPECT_EQ(box->toPlainText(), "one\ntwo\nthree\nfour");
    view.sync();
    EXPECT_EQ(form.Text1.props().text, "one\r\ntwo\nthree\n\rfour");
    EXPECT_EQ(Text1Changes, 0);

    // What a candidate types goes back with CR LF between the lines.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "!");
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
        for (int i = 79; i < n; i += 80) s[i] = '\n';
        return s;
    };
    const QString emoji = QString::fromUtf8("👍");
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
        EXPECT_EQ(box->toPlainText().size(), r.after.size()) << r.name;
        EXPECT_TRUE(box->toPlainText() == r.after) << r.name;
        EXPECT_EQ(form.Text1.props().text, QString(r.after).replace("\n", "\r\n").toStdString()) << r.name;
    }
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
    for (const Case& c : cases) EXPECT_EQ(view::displayText(c.model), QString::fromUtf8(c.shown)) << c.model;
}

TEST_F(ViewSampler, OptionButtonsFollowTheModel) {
    auto* first = as<QRadioButton>(view.widget("Sampler", "Option1"));
    auto* second = as<QRadioButton>(view.widget("Sampler", "Option2"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->parentWidget(), view.widget("Sampler", "Frame1"));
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

    app.dispatch([&] { form.Option1.setValue(true); });
    view.sync();
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
}

TEST_F(ViewSampler, ColoursAreBlueGreenRed) {
    auto* label = as<QLabel>(view.widget("Sampler", "Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(view::toColor(0x00FF0000), QColor(0, 0, 255));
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

    form.Menu1.visible = false;
    view.sync();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window->size(), QSize(320, 240));
}

TEST_F(ViewSampler, ComboPickAndTypingReachTheModel) {
    auto* combo = as<QComboBox>(view.widget("Sampler", "Combo1"));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEditable());
    emit combo->activated(1);  // what a pick in the drop-down list sends
    EXPECT_EQ(form.Combo1.listIndex(), 1);
    EXPECT_EQ(combo->currentText(), "乙");

    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), "abc");
    EXPECT_EQ(form.Combo1.props().text, "abc");
    EXPECT_EQ(form.Combo1.listIndex(), -1);
}

}  // namespace

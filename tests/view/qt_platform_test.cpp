// The real platform: message boxes that stay on the screen, and the settings file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <fstream>

#include "view/qt_platform.h"

#include "view/road.h"

namespace {

using namespace view_road;

// The real platform: message boxes and settings.
TEST(QtPlatform, ALongUnbrokenMessageWrapsInsideItsBox) {
    view::QtPlatform platform;
    const QString digits = QString(500, '7');
    int width = 0;
    QTimer::singleShot(0, [&width] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            width = box->width();
            box->done(0);
        }
    });
    platform.messageBox({"准考证号" + digits.toStdString() + "不存在！", ui::mb::OKOnly, 0, 1, "提示", ""});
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
    EXPECT_TRUE(shown.startsWith("准考证号：777"));
    EXPECT_TRUE(shown.endsWith("777不存在，退出登录系统吗？"));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    ASSERT_EQ(buttons.size(), 2u);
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
    EXPECT_GE(width, fm.horizontalAdvance(title) + 3 * fm.height());
}

// The settings file as the real platform reads it, up to the submission screen. Qt's reader
// makes a list of a value with commas, a value of its own kind of one that begins with "@",
// U+FFFD of bytes that are not text and control characters of escapes. The hint shows the
// password in force and the entry takes it; what no key can type leaves 86079, and whenever
// the password in force is not the text as written, one warning line names it.
struct SettingsLine {
    const char* name;
    std::string line;      // under "[exam]"
    const char* password;  // the one the screen asks for
    int warnings;
};

class EndPasswordFile : public ViewRoad, public ::testing::WithParamInterface<SettingsLine> {};

TEST_P(EndPasswordFile, TheHintShowsThePasswordInForceAndWhatTheReaderChangedIsReported) {
    const SettingsLine& r = GetParam();
    std::ofstream(view_support::settingsFile(), std::ios::binary) << "[exam]\n" << r.line << "\n";
    platform.settings["exam/endPassword"] = view::QtPlatform().setting("exam/endPassword");
    toExam();
    testing::internal::CaptureStderr();
    trainer.click("Form42", "Label6");  // 交卷, confirmed by the scripted box
    trainer.advance(5000);
    view.sync();
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), r.warnings) << warning;
    if (r.warnings) {
        EXPECT_NE(warning.find(std::string("; using ") + r.password + "\n"), std::string::npos) << warning;
    }
    EXPECT_EQ(as<QLabel>(widget("Form25", "Label4"))->text().toStdString(),
              std::string("提示：密码为：") + r.password + "              真正考试时，由监考老师输入密码！");
    QTest::keyClicks(widget("Form25", "Text1"), r.password);
    click(widget("Form25", "Command1"));
    expectWindows({"Form16", "Form42", "Form48"});
}

INSTANTIATE_TEST_SUITE_P(
    QtPlatform, EndPasswordFile,
    ::testing::Values(SettingsLine{"Typable", "endPassword=24680", "24680", 0},
                      SettingsLine{"CommasReadAsWritten", "endPassword=86,079", "86,079", 0},
                      SettingsLine{"Empty", "endPassword=", "86079", 0},
                      SettingsLine{"Unset", "other=1", "86079", 0},
                      SettingsLine{"QuotedAsWritten", "endPassword=\"a, b\"", "a, b", 0},
                      SettingsLine{"ReadAsAList", "endPassword=a, b", "a,b", 1},
                      SettingsLine{"ReadAsARectangle", "endPassword=@Rect(1 2 3 4)", "86079", 1},
                      SettingsLine{"BytesThatAreNotText", "endPassword=12\xff\xfe" "34", "86079", 1},
                      SettingsLine{"EscapedTab", "endPassword=86\\t079", "86079", 1},
                      SettingsLine{"EscapedNul", "endPassword=86\\0" "079", "86079", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

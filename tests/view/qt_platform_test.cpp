// The real platform: message boxes that stay on the screen, and the settings file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sys/stat.h>

#include "ui/text.h"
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

// The settings files as the real platform reads them, up to the submission screen: the
// user's, else the system-wide one. Qt's reader makes a list of a value with commas, a
// value of its own kind of one that begins with "@", U+FFFD of bytes that are not text and
// control characters of escapes; a quoted value is read with its escapes decoded. The hint
// shows the password in force and the entry takes it. What no key can type or the entry
// cannot hold leaves 86079; whenever the password in force is not the text as written (an
// empty value, a file that cannot be read included), one warning line names the file and
// the password in force. Only a regular file of at most 1 MiB is read: anything else in its
// place is passed over, and nothing waits on it (the pipe rows run under a short time-out).
struct Put {
    enum Kind { Nothing, Line, Folder, Loop, Pipe, Device } kind = Nothing;
    std::string line = {};   // under "[exam]"
    std::size_t size = 0;    // of the whole file, filled up with a comment; 0: as it comes
};
Put line(std::string l) { return {Put::Line, std::move(l)}; }
Put sized(std::string l, std::size_t size) { return {Put::Line, std::move(l), size}; }
const Put kFolder{Put::Folder};  // a folder where the file would be
const Put kLoop{Put::Loop};      // a link to itself
const Put kPipe{Put::Pipe};      // a named pipe nobody writes to
const Put kDevice{Put::Device};  // a link to a device that never ends

enum class Named { None, User, System };

struct SettingsFiles {
    std::string name;
    Put user, system;
    std::string password;  // the one the screen asks for
    int warnings;
    Named named = Named::None;  // the file the warning names
};

// Each value, once in the user's file and once in the system-wide one.
std::vector<SettingsFiles> settingsRows() {
    const struct {
        const char* name;
        Put put;
        std::string password;
        int warnings;
    } values[] = {
        {"Typable", line("endPassword=24680"), "24680", 0},
        {"CommasReadAsWritten", line("endPassword=86,079"), "86,079", 0},
        {"Unset", line("other=1"), "86079", 0},
        {"QuotedAsWritten", line("endPassword=\"a, b\""), "a, b", 0},
        {"QuotedWithAnEscape", line("endPassword=\"a\\\"b\""), "a\"b", 0},
        {"QuotedWithALeadingAt", line("endPassword=\"@@1\""), "@1", 0},
        {"Empty", line("endPassword="), "86079", 1},
        {"ReadAsAList", line("endPassword=a, b"), "a,b", 1},
        {"CutAtASemicolon", line("endPassword=a;b"), "a", 1},
        {"ReadAsARectangle", line("endPassword=@Rect(1 2 3 4)"), "86079", 1},
        {"BytesThatAreNotText", line("endPassword=12\xff\xfe" "34"), "86079", 1},
        {"EscapedTab", line("endPassword=86\\t079"), "86079", 1},
        {"EscapedNul", line("endPassword=86\\0" "079"), "86079", 1},
        {"LongerThanTheEntry", line("endPassword=" + std::string(40000, 'a')), "86079", 1},
        {"AFolderInItsPlace", kFolder, "86079", 1},
        {"ALinkToItself", kLoop, "86079", 1},
        {"APipeInItsPlace", kPipe, "86079", 1},
        {"ALinkToADevice", kDevice, "86079", 1},
        {"OfOneMiB", sized("endPassword=24680", 1 << 20), "24680", 0},
        {"OverOneMiB", sized("endPassword=24680", (1 << 20) + 1), "86079", 1},
    };
    std::vector<SettingsFiles> rows;
    for (const auto& v : values) {
        rows.push_back({std::string("User") + v.name, v.put, {}, v.password, v.warnings, v.warnings ? Named::User : Named::None});
        rows.push_back(
            {std::string("System") + v.name, {}, v.put, v.password, v.warnings, v.warnings ? Named::System : Named::None});
    }
    rows.push_back({"TheUsersFileComesFirst", line("endPassword=24680"), line("endPassword=a;b"), "24680", 0});
    rows.push_back({"AnUnreadableUsersFileLeavesTheSystemWideOne", kFolder, line("endPassword=24680"), "24680", 1, Named::User});
    rows.push_back({"APipeForTheUsersFileLeavesTheSystemWideOne", kPipe, line("endPassword=24680"), "24680", 1, Named::User});
    return rows;
}

void put(const std::filesystem::path& file, const Put& p) {
    switch (p.kind) {
        case Put::Nothing: break;
        case Put::Line: {
            std::string text = "[exam]\n" + p.line + "\n";
            if (p.size > text.size()) text += ";" + std::string(p.size - text.size() - 2, 'x') + "\n";
            std::ofstream(file, std::ios::binary) << text;
            break;
        }
        case Put::Folder: std::filesystem::create_directories(file); break;
        case Put::Loop: std::filesystem::create_symlink(file, file); break;
        case Put::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); break;
        case Put::Device: std::filesystem::create_symlink("/dev/zero", file); break;
    }
}

class EndPasswordFile : public ViewRoad, public ::testing::WithParamInterface<SettingsFiles> {};

TEST_P(EndPasswordFile, TheHintShowsThePasswordInForceAndWhatIsNotAsWrittenIsReported) {
    const SettingsFiles& r = GetParam();
    for (const auto& file : {view_support::settingsFile(), view_support::systemSettingsFile()})
        std::filesystem::remove_all(file);
    put(view_support::settingsFile(), r.user);
    put(view_support::systemSettingsFile(), r.system);
    platform.settings["exam/endPassword"] = view::QtPlatform().setting("exam/endPassword");
    toExam();
    testing::internal::CaptureStderr();
    trainer.click("Form42", "Label6");  // 交卷, confirmed by the scripted box
    trainer.advance(5000);
    view.sync();
    const std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), r.warnings) << warning;
    if (r.warnings) {
        EXPECT_NE(warning.find("; using " + r.password + "\n"), std::string::npos) << warning;
        const auto named = r.named == Named::User ? view_support::settingsFile() : view_support::systemSettingsFile();
        EXPECT_NE(warning.find(named.string()), std::string::npos) << warning;
    }
    EXPECT_EQ(as<QLabel>(widget("Form25", "Label4"))->text().toStdString(),
              "提示：密码为：" + r.password + "              真正考试时，由监考老师输入密码！");
    auto* entry = as<QLineEdit>(widget("Form25", "Text1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->maxLength(), static_cast<int>(ui::kOneLineLimit));  // the limit the password is held to
    QTest::keyClicks(entry, QString::fromStdString(r.password));
    click(widget("Form25", "Command1"));
    expectWindows({"Form16", "Form42", "Form48"});
}

// Sets an environment variable for one test, and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A relative settings folder is ignored, as the XDG base directory rules say: once the exam
// starts the current folder is the candidate's, and a file written there must not set the
// password. The user's folder is then ~/.config.
TEST(QtPlatform, RelativeSettingsFoldersAreIgnored) {
    const auto root = view_support::scratch() / "relative";
    std::filesystem::remove_all(root);
    const auto candidate = root / "candidate", home = root / "home";
    const auto write = [](const std::filesystem::path& folder, const std::string& password) {
        std::filesystem::create_directories(folder / "vfp-trainer");
        std::ofstream(folder / "vfp-trainer" / "vfp-trainer.conf") << "[exam]\nendPassword=" << password << "\n";
    };
    write(candidate / "relcfg", "1");
    write(candidate / "relsys", "2");
    write(home / ".config", "24680");
    const auto folder = std::filesystem::current_path();
    std::filesystem::current_path(candidate);
    const ScopedEnv homeVar("HOME", home.string()), user("XDG_CONFIG_HOME", "relcfg"),
        system("XDG_CONFIG_DIRS", "relsys:" + view_support::configDirs().string());
    const ui::Setting users = view::QtPlatform().setting("exam/endPassword");
    std::filesystem::remove(home / ".config" / "vfp-trainer" / "vfp-trainer.conf");
    put(view_support::systemSettingsFile(), line("endPassword=13579"));
    const ui::Setting systemWide = view::QtPlatform().setting("exam/endPassword");
    std::filesystem::remove(view_support::systemSettingsFile());
    std::filesystem::current_path(folder);
    EXPECT_EQ(users.text, "24680");
    EXPECT_EQ(users.from, (home / ".config" / "vfp-trainer" / "vfp-trainer.conf").string());
    EXPECT_EQ(systemWide.text, "13579");
    EXPECT_EQ(systemWide.from, view_support::systemSettingsFile().string());
}

INSTANTIATE_TEST_SUITE_P(QtPlatform, EndPasswordFile, ::testing::ValuesIn(settingsRows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace

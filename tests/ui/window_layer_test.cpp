// The headless window layer: loading, events raised by code, the end of the
// program, timers and the platform services, on a small app of test windows.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "support/candidate.h"
#include "ui/app.h"
#include "ui/scripted_platform.h"
#include "ui/text.h"

namespace {

using testing_support::TempFolder;

struct Log {
    std::vector<std::string> lines;
    void operator()(std::string s) { lines.push_back(std::move(s)); }
};

class Panel : public ui::Form {
public:
    Panel(ui::App& app, std::string name, Log& log) : ui::Form(app, std::move(name)), log(log) {
        Opt.onClick([this](int i) { this->log("Opt" + std::to_string(i)); });
        Other.onClick = [this] { this->log("Other"); };
        List1.onClick = [this] { this->log("List1 " + List1.text()); };
        Combo1.onClick = [this] { this->log("Combo1 " + Combo1.text()); };
        Text1.onChange = [this] { this->log("Text1 changed"); };
        Tick.onTimer = [this] { this->log("Tick " + std::to_string(this->app().now())); };
        Slow.onTimer = [this] { this->log("Slow " + std::to_string(this->app().now())); };
        Close.onClick = [this] {
            Hide();
            Unload();
            this->log("after unload " + Caption.caption());  // reloads the window
        };
        Leave.onClick = [this] {
            Hide();
            Unload();
            if (next) next->Show();
        };
        Ask.onClick = [this] { this->log("answer " + std::to_string(msgBox("go on?", ui::mb::YesNo | ui::mb::Question))); };
    }
    Log& log;
    ui::Form* next = nullptr;
    int loads = 0;
    ui::Label Caption{*this, "Caption"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::ControlArray<ui::OptionButton> Opt{*this, "Opt", 3};
    ui::OptionButton Other{*this, "Other", -1, &Frame1};
    ui::ListBox List1{*this, "List1"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Timer Tick{*this, "Tick"};
    ui::Timer Slow{*this, "Slow"};
    ui::CommandButton Close{*this, "Close"};
    ui::CommandButton Leave{*this, "Leave"};
    ui::CommandButton Ask{*this, "Ask"};
    ui::CommandButton Hidden{*this, "Hidden", -1, &Frame1};

protected:
    void design() override {
        setCaption("Panel");
        Caption.setCaption("design");
        Combo1.addItem("one");
        Combo1.addItem("two");
        Tick.setInterval(1000);
        Slow.setInterval(2500);
        Frame1.setVisible(true);
    }
    void onLoad() override { ++loads; }
};

struct Fixture : ::testing::Test {
    TempFolder folder;
    ui::ScriptedPlatform platform{folder.path()};
    ui::App app{platform};
    Log log;
    Panel A{app, "A", log};
    Panel B{app, "B", log};
};

TEST_F(Fixture, PropertyAccessLoadsOnceAndUnloadRestoresTheDesign) {
    EXPECT_FALSE(A.loaded());
    A.Caption.setCaption("changed");  // implicit load, then the write
    EXPECT_TRUE(A.loaded());
    EXPECT_FALSE(A.shown());
    EXPECT_EQ(A.loads, 1);
    EXPECT_EQ(A.Caption.caption(), "changed");
    A.Show();
    EXPECT_EQ(A.loads, 1);
    A.Unload();
    EXPECT_FALSE(A.loaded());
    A.Unload();  // unloading an unloaded window does not load it
    EXPECT_FALSE(A.loaded());
    EXPECT_EQ(A.Caption.caption(), "design");
    EXPECT_EQ(A.loads, 2);
}

TEST_F(Fixture, OptionValuesRaiseClickOnlyWhenSelectedByCode) {
    A.Opt[1].setValue(true);
    A.Opt[1].setValue(true);  // already selected: no second Click
    A.Opt[0].setValue(false);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Opt1"}));
    A.Opt[2].setValue(true);
    EXPECT_FALSE(A.Opt[1].value());
    // A frame is a group of its own.
    A.Other.setValue(true);
    EXPECT_TRUE(A.Opt[2].value());
    A.Opt[2].setValue(false);
    EXPECT_FALSE(A.Opt[2].value() || A.Opt[0].value() || A.Opt[1].value());
}

TEST_F(Fixture, CandidateClickOnOptionSetsValuesBeforeClickAndRepeats) {
    A.Show();
    A.Opt.onClick([this](int i) { log("Opt" + std::to_string(i) + (A.Opt[i].value() ? " on" : " off")); });
    A.Opt[0].setValue(true);
    app.click("A", "Opt", 2);
    app.click("A", "Opt", 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Opt0 on", "Opt2 on", "Opt2 on"}));
    EXPECT_FALSE(A.Opt[0].value());
}

TEST_F(Fixture, ACommandButtonReadsPressedOnlyWhileItsClickRuns) {
    A.Show();
    auto state = [this](ui::CommandButton& b) { return b.name() + (b.value() ? " pressed" : " up"); };
    A.Ask.onClick = [&] { log(state(A.Ask) + ", " + state(A.Leave)); };
    EXPECT_FALSE(A.Ask.value());
    app.click("A", "Ask");  // a candidate's click
    A.Ask.raiseClick();     // a click raised by code
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Ask pressed, Leave up", "Ask pressed, Leave up"}));
    EXPECT_FALSE(A.Ask.value());
    // A handler that ends in an error leaves the button up as well.
    A.Ask.onClick = [] { throw std::runtime_error("stop"); };
    EXPECT_THROW(app.click("A", "Ask"), std::runtime_error);
    EXPECT_FALSE(A.Ask.value());
}

TEST_F(Fixture, ListAndComboEvents) {
    A.Show();
    A.List1.setListIndex(0);  // empty list: nothing
    A.List1.addItem("x");
    A.List1.addItem("y");
    A.List1.setListIndex(1);
    A.List1.setListIndex(1);
    A.List1.clear();
    EXPECT_EQ(A.List1.listIndex(), -1);
    A.Combo1.setText("two");  // edit text: no Click
    app.select("A", "Combo1", "two");  // a pick of the item already shown still clicks
    app.type("A", "Combo1", "three");
    A.Text1.setText("a");
    A.Text1.setText("a");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"List1 y", "Combo1 two", "Text1 changed"}));
    EXPECT_EQ(A.Combo1.text(), "three");
    EXPECT_EQ(A.Combo1.listIndex(), -1);
}

TEST_F(Fixture, HandlerRunsOnAfterUnloadingItsOwnWindow) {
    A.Show();
    B.Show();
    app.click("A", "Close");
    // The handler read a property after the unload, which loaded A again, hidden.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"after unload design"}));
    EXPECT_TRUE(A.loaded());
    EXPECT_FALSE(A.shown());
    EXPECT_FALSE(app.ended());
}

TEST_F(Fixture, ProgramEndsWhenNoWindowIsOnScreenAfterTheHandler) {
    A.next = &B;
    A.Show();
    app.click("A", "Leave");  // unloads A, then shows B: goes on
    EXPECT_FALSE(app.ended());
    EXPECT_EQ(app.visibleNames(), (std::vector<std::string>{"B"}));
    B.next = nullptr;
    app.click("B", "Leave");
    EXPECT_TRUE(app.ended());
    EXPECT_THROW(app.click("B", "Leave"), ui::NotAvailable);
}

TEST_F(Fixture, AHandlerThatLeavesOnlyHiddenWindowsEndsTheProgram) {
    A.next = &B;
    A.Show();
    app.click("A", "Leave");
    B.Hide();  // by code, outside a handler: nothing is checked yet
    EXPECT_FALSE(app.ended());
    A.Load();
    app.advance(1000);  // the next handler (A's timer) finds nothing on screen
    EXPECT_TRUE(app.ended());
}

TEST_F(Fixture, PicksPastTheLastItemAreRefused) {
    A.Show();
    A.List1.addItem("x");
    EXPECT_THROW(app.select(A.List1, 1), std::out_of_range);
    EXPECT_THROW(app.select(A.Combo1, A.Combo1.listCount()), std::out_of_range);
    EXPECT_EQ(A.List1.listIndex(), -1);
    EXPECT_EQ(A.List1.text(), "");
    EXPECT_TRUE(log.lines.empty());
    app.select(A.List1, 0);
    EXPECT_EQ(A.List1.text(), "x");
}

TEST_F(Fixture, CloseBoxLeavingNothingOnScreenEndsTheProgram) {
    A.Show();
    B.Load();  // loaded but hidden
    app.close("A");
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(B.loaded());
}

TEST_F(Fixture, CloseBoxWithAnotherWindowOnScreenGoesOn) {
    A.Show();
    B.Show();
    app.close("A");
    EXPECT_FALSE(app.ended());
    EXPECT_FALSE(A.loaded());
}

TEST_F(Fixture, CandidateCanUseOnlyWhatIsOnScreenAndEnabled) {
    EXPECT_THROW(app.click("A", "Close"), ui::NotAvailable);  // window not shown
    A.Show();
    A.Frame1.setVisible(false);
    EXPECT_THROW(app.click("A", "Hidden"), ui::NotAvailable);  // its frame is hidden
    A.Close.setEnabled(false);
    EXPECT_THROW(app.click("A", "Close"), ui::NotAvailable);
    auto usable = app.usable(A);
    EXPECT_EQ(std::count(usable.begin(), usable.end(), &A.Close), 0);
    EXPECT_EQ(std::count(usable.begin(), usable.end(), &A.Leave), 1);
}

TEST_F(Fixture, TimersFireInOrderOnTheClockOnlyWhileLoaded) {
    A.Show();
    app.advance(2600);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Tick 1000", "Tick 2000", "Slow 2500"}));
    log.lines.clear();
    A.Tick.setInterval(1000);  // restarts the wait from now (2600)
    A.Slow.setEnabled(false);
    app.advance(1000);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Tick 3600"}));
    log.lines.clear();
    A.Unload();
    app.advance(5000);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(Fixture, TimeArrivingDuringAMessageBoxIsCaughtUpAfterIt) {
    A.Show();
    platform.answers = {ui::mb::No};
    platform.onMessageBox = [this](const ui::MessageBox&) { app.advance(2000); };
    app.click("A", "Ask");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"answer 7", "Tick 1000", "Tick 2000"}));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].buttons, ui::mb::YesNo);
    EXPECT_EQ(platform.boxes[0].icon, ui::mb::Question);
    EXPECT_EQ(platform.boxes[0].defaultButton, 1);
}

TEST(MessageBoxTest, UnansweredBoxGivesItsDefaultButton) {
    TempFolder folder;
    ui::ScriptedPlatform platform{folder.path()};
    ui::App app{platform};
    app.title = "Trainer";
    ui::Form f{app, "F"};
    EXPECT_EQ(f.msgBox("?", ui::mb::YesNo | ui::mb::DefaultButton2), ui::mb::No);
    EXPECT_EQ(f.msgBox("?", ui::mb::OKCancel), ui::mb::OK);
    EXPECT_EQ(platform.boxes[0].title, "Trainer");
}

TEST(FileSystemTest, WindowsPathsLiveUnderTheRootAndNeverClimbOut) {
    TempFolder folder;
    ui::FileSystem fs(folder.path(), false);
    EXPECT_EQ(fs.map("c:\\wexam\\12345678"), folder.path() / "wexam" / "12345678");
    EXPECT_EQ(fs.map("D:\\..\\..\\etc"), folder.path() / "etc");
    EXPECT_FALSE(fs.folderExists("c:\\wexam"));
    EXPECT_TRUE(fs.makeFolder("c:\\wexam"));
    EXPECT_TRUE(fs.changeFolder("c:\\wexam"));
    EXPECT_EQ(fs.current(), folder.path() / "wexam");
    // A file where the folder should be.
    std::ofstream(folder.path() / "wexam" / "blocked") << "x";
    EXPECT_FALSE(fs.makeFolder("c:\\wexam\\blocked"));
    EXPECT_FALSE(fs.changeFolder("c:\\wexam\\blocked"));
    EXPECT_EQ(fs.current(), folder.path() / "wexam");
}

TEST(TextTest, CountsAndCutsByUtf16Units) {
    EXPECT_EQ(ui::utf16Length("第1套"), 3u);
    EXPECT_EQ(ui::utf16Length("a😀"), 3u);
    EXPECT_EQ(ui::utf16Left("全真模拟", 2), "全真");
    EXPECT_EQ(ui::utf16Mid("全真模拟试题", 3, 2), "模拟");
    std::vector<std::string> lines{"a", "", "b"};
    EXPECT_EQ(ui::join(lines, ui::CRLF), "a\r\n\r\nb");
}

TEST(FileSystemTest, TheHomeFolderComesFromHomeElseFromTheUserDatabase) {
    const char* saved = std::getenv("HOME");
    const std::string before = saved ? saved : "";
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const struct {
        const char* name;
        const char* home;  // null: unset
        std::filesystem::path want;
    } rows[] = {
        {"set", "/srv/candidate", "/srv/candidate"},
        {"empty", "", user->pw_dir},
        {"unset", nullptr, user->pw_dir},
    };
    for (const auto& r : rows) {
        if (r.home) setenv("HOME", r.home, 1);
        else unsetenv("HOME");
        EXPECT_EQ(ui::userHome(), r.want) << r.name;
    }
    if (saved) setenv("HOME", before.c_str(), 1);
}

TEST(FileSystemTest, WithoutARootNothingIsMadeOrEntered) {
    ui::FileSystem fs({}, false);
    EXPECT_FALSE(fs.folderExists("c:\\"));
    EXPECT_FALSE(fs.changeFolder("c:\\"));
    EXPECT_FALSE(fs.makeFolder("c:\\wexam"));
    EXPECT_NE(fs.failure().find("主文件夹"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists("wexam"));
}

TEST(TextTest, OnlyWhatAKeyboardTypesIsTypable) {
    const struct {
        const char* name;
        std::string text;
        bool typable;
    } rows[] = {
        {"digits", "86079", true},         {"Chinese and blanks", "监考 密码", true},
        {"emoji", "👍🏽", true},             {"empty", "", true},
        {"tab", "a\tb", false},            {"line break", "a\r\nb", false},
        {"NUL", std::string("a\0b", 3), false}, {"DEL", "a\x7f", false},
        {"C1 control", "a\xc2\x85", false}, {"line separator", "a\xe2\x80\xa8", false},
        {"lone continuation byte", "a\x80", false}, {"cut sequence", "\xe7\x9b", false},
        {"overlong", "\xe0\x80\xaf", false}, {"surrogate", "\xed\xa0\x80", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80", false},
        {"replacement character", "12\xef\xbf\xbd" "34", false},
    };
    for (const auto& r : rows) EXPECT_EQ(ui::typable(r.text), r.typable) << r.name;
}

TEST(TextTest, TypedTextThatCanRunRightToLeftIsIsolated) {
    const std::string fsi = "\xe2\x81\xa8", pdi = "\xe2\x81\xa9", rlo = "\xe2\x80\xae", rli = "\xe2\x81\xa7";
    const struct {
        const char* name;
        std::string typed, shown;
    } rows[] = {
        {"plain text is unchanged", "385526647735", "385526647735"},
        {"Chinese is unchanged", "准考证", "准考证"},
        {"an override", rlo + "abc", fsi + rlo + "abc" + pdi},
        {"Hebrew letters", "\xd7\x90\xd7\x91", fsi + "\xd7\x90\xd7\x91" + pdi},
        {"a pop it did not open is dropped", "a" + pdi + rlo, fsi + "a" + rlo + pdi},
        {"an isolate it left open is closed", rli + "a", fsi + rli + "a" + pdi + pdi},
        {"its own balanced isolate stays", rli + "a" + pdi, fsi + rli + "a" + pdi + pdi},
    };
    for (const auto& r : rows) EXPECT_EQ(ui::isolated(r.typed), r.shown) << r.name;
}

}  // namespace

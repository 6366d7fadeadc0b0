#pragma once
// Drives the trainer as a candidate would: a script of actions on what is on screen.
#include <filesystem>
#include <string>
#include <vector>

#include "app/trainer.h"
#include "ui/scripted_platform.h"

namespace testing_support {

// A fresh temporary folder, removed again at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct Act {
    enum class Kind { Click, Select, Type, RightClick, Close, Advance, Menu } kind;
    std::string form, control;
    int index = -1;
    std::string text;
    long long ms = 0;
};

// The lines of a text joined with CR LF.
std::vector<std::string> splitLines(const std::string& text);

Act click(std::string form, std::string control, int index = -1);
Act pick(std::string form, std::string control, std::string item);
Act type(std::string form, std::string control, std::string text);
Act rightClick(std::string form, std::string control, int index = -1);
Act closeBox(std::string form);
// A menu-bar item of a window, by the item's name.
Act menu(std::string form, std::string item);
Act wait(long long ms);

// Carries out one action on the trainer.
void play(Trainer& app, const Act& a);

// The trainer on a scripted platform, started on its start window.
struct Candidate {
    Candidate();
    void play(const std::vector<Act>& acts);
    // From the start window to the practice of a section: its chapter, the section, "进入".
    void enterSection(int chapter, int section);
    std::vector<std::string> visible() const { return app.visibleNames(); }
    std::vector<std::string> loaded() const;

    TempFolder folder;
    ui::ScriptedPlatform platform{folder.path()};
    Trainer app{platform};
};

}  // namespace testing_support

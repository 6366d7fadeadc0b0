#pragma once
// What the screens need of the machine: message boxes, menus, links, keep-on-top,
// files, a random source and settings. Tests replace it with a scripted one.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Form;
class Menu;

// Message box style: buttons + icon + default button, as one number.
namespace mb {
constexpr int OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
constexpr int Critical = 16, Question = 32, Exclamation = 48, Information = 64;
constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
// Answers.
constexpr int OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

// A settings file passed over: something is in its place, but no settings are read from it.
struct SkippedFile {
    std::string file;
    std::string why;  // "cannot be read", "is a named pipe, not a settings file", ...
};

// A setting as read: its text, the settings file it came from, why that text is not
// what the file says when the reader made it something else (a list joined, a value of
// another kind, an escape), and the settings files passed over before the one that set it.
struct Setting {
    std::optional<std::string> text;  // none: no settings file sets it
    std::string from = {};
    std::string changed = {};  // empty: the text as written
    std::vector<SkippedFile> skipped = {};
};

// The answers a box's buttons give, left to right.
std::vector<int> buttonAnswers(int buttons);

struct MessageBox {
    std::string prompt;
    int buttons = mb::OKOnly;
    int icon = 0;
    int defaultButton = 1;  // 1 to 3
    std::string title;
    std::string owner;  // the window whose handler asked
};

struct ShellRequest {
    std::string verb;
    std::string file;
    std::string owner;  // window passed as parent; empty for none
    int showCommand = 0;
};

// The scripted browser: created by a program id, made visible, sent to an address.
class BrowserObject {
public:
    virtual ~BrowserObject() = default;
    virtual void setVisible(bool v) = 0;
    virtual void navigate(const std::string& url) = 0;
};

// The user's home folder: HOME, else the user database's entry; empty when neither names one.
std::filesystem::path userHome();

// Windows drive paths ("c:\wexam\x") live under one root folder ("<root>/wexam/x").
// Without a root (no home folder) nothing can be made or entered.
class FileSystem {
public:
    explicit FileSystem(std::filesystem::path root, bool changeProcessFolder);
    std::filesystem::path map(std::string_view windowsPath) const;
    bool folderExists(std::string_view windowsPath) const;
    // False when the folder could not be made (a file in the way, no right).
    bool makeFolder(std::string_view windowsPath);
    // False when the folder could not be entered.
    bool changeFolder(std::string_view windowsPath);
    // What the last failed make or change did not find or could not do.
    const std::string& failure() const { return failure_; }
    const std::filesystem::path& current() const { return current_; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path current_;
    bool changeProcess_;
    std::string failure_;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual int messageBox(const MessageBox& box) = 0;
    // Returns the chosen item's position, or -1 when the menu was dismissed.
    virtual int popupMenu(const Form& form, const Menu& menu) = 0;
    virtual void shellOpen(const ShellRequest& request) = 0;
    // Null when no object of that id can be made.
    virtual std::unique_ptr<BrowserObject> createObject(const std::string& progId) = 0;
    virtual void keepOnTop(const Form& form) = 0;
    virtual FileSystem& files() = 0;
    // Seeds the random source from the time of day.
    virtual void randomize() = 0;
    // Uniform in [0, 1).
    virtual double rnd() = 0;
    // No text when no settings file sets it.
    virtual Setting setting(const std::string& key) = 0;
    // Brings a shown window to the front (a Show of a window already shown).
    virtual void raise(const Form&) {}
    // A window was unloaded.
    virtual void unloaded(const Form&) {}
};

}  // namespace ui

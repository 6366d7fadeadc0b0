#pragma once
// A platform that answers from a script and records every request; used by the
// tests and the benchmarks.
#include <deque>
#include <functional>
#include <map>

#include "ui/platform.h"

namespace ui {

class ScriptedPlatform : public Platform {
public:
    explicit ScriptedPlatform(std::filesystem::path root);

    // Message boxes: answered from `answers` in order, else by the default button.
    std::vector<MessageBox> boxes;
    std::deque<int> answers;
    std::function<void(const MessageBox&)> onMessageBox;  // runs while the box is up
    // Pop-up menus: the captions of each menu shown; answered from `menuChoices`, else dismissed.
    struct MenuShown {
        std::string form, menu;
        std::vector<std::string> items;
    };
    std::vector<MenuShown> menus;
    std::deque<int> menuChoices;
    std::vector<ShellRequest> opened;
    struct Browser {
        std::string progId;
        bool visible = false;
        std::vector<std::string> navigated;
    };
    std::vector<Browser> browsers;
    bool browsersAvailable = true;
    std::vector<std::string> topmost;
    std::vector<std::string> raised;
    std::vector<std::string> unloads;  // in the order the windows were unloaded
    std::deque<double> randoms;  // values of rnd(); 0 when empty
    int randomized = 0;
    std::map<std::string, Setting> settings;

    int messageBox(const MessageBox& box) override;
    int popupMenu(const Form& form, const Menu& menu) override;
    void shellOpen(const ShellRequest& request) override;
    std::unique_ptr<BrowserObject> createObject(const std::string& progId) override;
    void keepOnTop(const Form& form) override;
    FileSystem& files() override { return fs_; }
    void randomize() override { ++randomized; }
    double rnd() override;
    Setting setting(const std::string& key) override;
    void raise(const Form& form) override;
    void unloaded(const Form& form) override;

private:
    FileSystem fs_;
};

}  // namespace ui

#pragma once
// The real machine behind the screens: Qt message boxes and menus, the desktop's
// URL handler, settings, the home folder and a time-seeded random source.
#include <random>

#include "ui/platform.h"

namespace view {

class View;

class QtPlatform : public ui::Platform {
public:
    QtPlatform();
    // The view is made after the app that needs this platform; set it once it exists.
    void setView(View* view) { view_ = view; }

    int messageBox(const ui::MessageBox& box) override;
    int popupMenu(const ui::Form& form, const ui::Menu& menu) override;
    void shellOpen(const ui::ShellRequest& request) override;
    std::unique_ptr<ui::BrowserObject> createObject(const std::string& progId) override;
    void keepOnTop(const ui::Form& form) override;
    ui::FileSystem& files() override { return fs_; }
    void randomize() override;
    double rnd() override;
    ui::Setting setting(const std::string& key) override;
    void raise(const ui::Form& form) override;

    // What the desktop is asked to open for a file, address or mail link.
    static std::string urlFor(const std::string& file, const ui::FileSystem& fs);

private:
    View* view_ = nullptr;
    ui::FileSystem fs_;
    std::mt19937 random_;
};

}  // namespace view

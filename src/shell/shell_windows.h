#pragma once
// The start window, the main menu and the exit window.
#include "app/screen.h"

namespace shell {

class StartWindow : public Screen {
public:
    explicit StartWindow(Trainer& t);
    ui::Image Image1{*this, "Image1"};  // enter
    ui::Image Image4{*this, "Image4"};  // quit
    ui::Label Label2{*this, "Label2"};  // web site
    ui::Label Label3{*this, "Label3"};  // contact mail
    ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"};

protected:
    void design() override;

private:
    void Image1_Click();
    void Image4_Click();
};

class MainMenu : public Screen {
public:
    explicit MainMenu(Trainer& t);
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label5{*this, "Label5"};
    ui::Line Line1{*this, "Line1"}, Line2{*this, "Line2"}, Line3{*this, "Line3"}, Line4{*this, "Line4"};

protected:
    void design() override;
};

class ExitWindow : public Screen {
public:
    explicit ExitWindow(Trainer& t);
    ui::Image Image1{*this, "Image1"};  // banner
    ui::Label Label1{*this, "Label1"};  // web shop
    ui::Image Image4{*this, "Image4"};  // quit

protected:
    void design() override;
    void closedByUser() override;

private:
    void openAdvert(const char* url);
};

// Opens the maker's web site: no owner window, maximised.
void openSite(ui::Form& from);
// Opens a mail message from the given window, hidden.
void openMail(ui::Form& from, const std::string& address);

}  // namespace shell

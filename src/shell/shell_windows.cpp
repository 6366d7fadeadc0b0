#include "shell/shell_windows.h"

#include "app/trainer.h"
#include "shell/links.h"

namespace shell {

namespace {
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kDarkBlue = 0x00C00000;
constexpr ui::Color kLightOrange = 0x0080C0FF;
constexpr ui::Color kPaleYellow = 0x00C0FFFF;
constexpr ui::Color kOrange = 0x000080FF;

void linkLabel(ui::Label& l, std::string caption, ui::Color fore) {
    l.setCaption(std::move(caption));
    l.setForeColor(fore);
    l.setFont({"宋体", 9, false, true});
    l.setLinkCursor(true);
}

void frameLines(ui::Line& top, ui::Line& bottom, ui::Line& left, ui::Line& right, int x1, int y1, int x2, int y2) {
    top.setPoints(x1, y1, x2, y1);
    bottom.setPoints(x1, y2, x2, y2);
    left.setPoints(x1, y1, x1, y2);
    right.setPoints(x2, y1, x2, y2);
}
}  // namespace

void openSite(ui::Form& from) { from.app().platform().shellOpen({"open", kSiteUrl, "", 3}); }

void openMail(ui::Form& from, const std::string& address) {
    from.app().platform().shellOpen({"open", "mailto:" + address, from.name(), 0});
}

StartWindow::StartWindow(Trainer& t) : Screen(t, "Form1") {
    Image1.onClick = [this] { Image1_Click(); };
    Image4.onClick = [this] { Image4_Click(); };
    Label2.onClick = [this] { openSite(*this); };
    Label3.onClick = [this] { openMail(*this, kContactMail); };
}

void StartWindow::design() {
    setCaption("duvuduzer_Visual FoxPro数据库程序设计（二级）");
    setSize(640, 440);
    setCentered(true);
    setBorder(ui::Border::FixedSingle, false, false);
    setPicture("start.jpg");
    Image1.move(250, 330, 140, 44);
    Image1.setPicture("enter.png");
    Image1.setAccessibleName("进入");
    Image4.move(592, 392, 37, 37);
    Image4.setPicture("quit.png");
    Image4.setAccessibleName("退出");
    frameLines(Line1, Line2, Line3, Line4, 232, 320, 408, 384);
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4}) l->setLineColor(0x00FFFFFF);
    Label2.move(24, 410, 220, 16);
    linkLabel(Label2, std::string("沃岚网址：") + kSiteAddress, kBlue);
    Label2.setTransparent(true);
    Label3.move(256, 410, 240, 16);
    linkLabel(Label3, std::string("联系邮箱：") + kContactMail, kBlue);
    Label3.setTransparent(true);
}

void StartWindow::Image1_Click() {
    Hide();
    Unload();
    t.Form59.Show();
}

void StartWindow::Image4_Click() {
    t.Form20.Show();
    Hide();
}

MainMenu::MainMenu(Trainer& t) : Screen(t, "Form59") {
    Command1.onClick = [this] { this->t.Form46.Show(); };
    Command2.onClick = [this] {
        this->t.Form2.Show();
        Hide();
        Unload();
    };
    Command3.onClick = [this] {
        this->t.Form4.Show();
        Hide();
        Unload();
    };
    Command4.onClick = [this] {
        this->t.Form47.Show();
        Hide();
        Unload();
    };
    Command7.onClick = [this] {
        Hide();
        Unload();
        this->t.Form1.Show();
    };
    Label2.onClick = [this] { openSite(*this); };
    Label5.onClick = [this] { openMail(*this, kSecondMail); };
}

void MainMenu::design() {
    setCaption("duvuduzer_二级Visual FoxPro");
    setSize(640, 440);
    setCentered(true);
    setBorder(ui::Border::FixedSingle, false, false);
    setPicture("menu.png");
    int x = 60;
    for (auto [button, caption] : {std::pair{&Command1, "考试大纲"}, std::pair{&Command2, "同步训练"},
                                   std::pair{&Command3, "测验评析"}, std::pair{&Command4, "模拟考试"}}) {
        button->move(x, 172, 118, 46);
        button->setCaption(caption);
        button->setGraphical(true);
        button->setBackColor(kPaleYellow);
        button->setFont({"宋体", 12});
        x += 134;
    }
    frameLines(Line1, Line2, Line3, Line4, 44, 156, 596, 234);
    for (ui::Line* l : {&Line1, &Line2, &Line3, &Line4}) l->setLineColor(0x00FFFFFF);
    Command7.move(566, 396, 60, 28);
    Command7.setCaption("退出");
    Command7.setGraphical(true);
    Command7.setBackColor(kOrange);
    Label1.move(44, 300, 552, 20);
    Label1.setCaption("更多模拟考试软件请登陆沃岚软件网站下载......");
    Label1.setForeColor(kDarkBlue);
    Label1.setBackColor(kLightOrange);
    Label1.setFont({"宋体", 10.5});
    Label2.move(44, 330, 262, 18);
    linkLabel(Label2, std::string("沃岚网址：") + kSiteAddress, kDarkBlue);
    Label2.setBackColor(kLightOrange);
    Label5.move(318, 330, 278, 18);
    linkLabel(Label5, std::string("联系邮箱：") + kContactMail, kDarkBlue);
    Label5.setBackColor(kLightOrange);
}

ExitWindow::ExitWindow(Trainer& t) : Screen(t, "Form20") {
    Image1.onClick = [this] { openAdvert(kPictureSiteUrl); };
    Label1.onClick = [this] { openAdvert(kShopUrl); };
    Image4.onClick = [this] { app().end(); };
}

void ExitWindow::design() {
    setCaption("缤纷图苑：精美图片在线欣赏、分享、下载，节日、生日、祝福贺卡图片免费发送");
    setSize(600, 200);
    setCentered(true);
    setBackColor(kPaleYellow);
    setBorder(ui::Border::FixedSingle, false, false);
    Image1.move(0, 0, 600, 90);
    Image1.setPicture("banner.png");
    Image1.setAccessibleName("缤纷图苑");
    Image1.setLinkCursor(true);
    Label1.move(20, 104, 560, 26);
    Label1.setCaption("学习累了吗？到网上服饰小店逛逛吧，服装、箱包、饰品应有尽有！");
    Label1.setAlignment(ui::Align::Center);
    Label1.setFont({"华文新魏", 12.75});
    Label1.setForeColor(0x0000C000);
    Label1.setBackColor(0x0000FFFF);
    Label1.setLinkCursor(true);
    Image4.move(281, 146, 37, 37);
    Image4.setPicture("quit.png");
    Image4.setAccessibleName("退出");
}

void ExitWindow::closedByUser() { app().end(); }

void ExitWindow::openAdvert(const char* url) {
    auto browser = app().platform().createObject(kBrowserProgId);
    if (!browser) {
        // No scriptable browser here: let the desktop open the address instead.
        app().platform().shellOpen({"open", url, "", 3});
        return;
    }
    browser->setVisible(true);
    browser->navigate(url);
}

}  // namespace shell

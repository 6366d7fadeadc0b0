#include "exam/exam_window.h"

#include "app/trainer.h"
#include "content/lookup.h"
#include "content/texts.h"
#include "exam/operation_bank.h"

namespace exam {

namespace {
constexpr const char* kOperationPracticeNotes =
    "（1）上机练习要求电脑上必须安装Visual FoxPro 6.0或以上版本数据库软件，如果你的电脑上没有安装此软件，可到我们公司网站上下载！\n"
    "（2）上机题所用到的“源文件”在下载的软件安装解压包中，先将其拷贝到考生文件夹下，做题时找到相应套数中的源文件双击打开即可。\n"
    "（3）真正考试时，是随机抽取一套题，而且试题用到的源文件会自动放到考生文件夹下，考生只需在考生文件夹下找到对应的源文件双击打开即可。";

// The record of the chosen set in a section.
const content::TaskRecord* findSet(std::span<const content::TaskRecord> bank, Trainer& t) {
    return content::find(bank, "", t.Form10.Combo1.text());
}

// The list lines from index 1, as many as there are places.
template <std::size_t N>
void fill(std::array<std::string, N>& lines, content::Text list, std::size_t last) {
    std::size_t i = 1;
    for (content::Text item : content::items(list))
        if (i <= last) lines[i++] = std::string(item);
}

template <std::size_t N>
std::string joinRange(const std::array<std::string, N>& lines, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i <= to; ++i) {
        if (i > from) out += "\r\n";
        out += lines[i];
    }
    return out;
}
}  // namespace

ExamWindow::ExamWindow(Trainer& t) : Screen(t, "Form16") {
    Image3.onClick = [this] { Image3_Click(); };
    Image4.onClick = [this] { operationTab(Image4); };
    Image5.onClick = [this] { operationTab(Image5); };
    Image6.onClick = [this] { operationTab(Image6); };
    Command4.onClick = [this] { Command4_Click(); };
    Text1.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text1, b, popmenu); };
    KSXM.items = {{"XZ", "选择题", [this] { XZ_Click(); }}, {"DZYJ", "启动Visual Foxpro", [this] { showNotes(); }}};
    HELP.items = {{"KSGY", "上机练习说明", [this] { showNotes(); }}};
    KSXM.designVisible = HELP.designVisible = true;
    ui::readOnlyMenuItem(popmenu, "内容不可改动");
}

void ExamWindow::design() {
    setCaption("duvuduzer_二级 Visual FoxPro--姓名：模拟者，准考证号：385526647735");
    setBorder(ui::Border::Sizable, true, true);
    setCentered(true);
    setSize(656, 396);
    Line1.setPoints(0, 0, 656, 0);
    Image1.move(8, 6, 640, 34);
    Image1.setPicture("folder-panel.png");
    Label1.move(150, 14, 300, 20);
    Label1.setCaption("C:\\WEXAM\\38557735");
    Label1.setForeColor(0x00C00000);
    Label1.setFont({"宋体", 12});
    Label1.setTransparent(true);
    Image2.move(8, 46, 640, 34);
    Image2.setPicture("tab-strip.png");
    const std::pair<ui::Image*, const char*> tabs[] = {
        {&Image3, "选择题"}, {&Image4, "基本操作题"}, {&Image5, "简单应用题"}, {&Image6, "综合应用题"}};
    int x = 8;
    for (auto [tab, words] : tabs) {
        tab->move(x, 46, 160, 34);
        tab->setPicture(std::string("tab-") + (tab == &Image3   ? "choice"
                                                : tab == &Image4 ? "basic"
                                                : tab == &Image5 ? "simple"
                                                                 : "comprehensive") +
                        ".png");
        tab->setAccessibleName(words);
        tab->setBorder(true);
        tab->setAppearance(1);
        x += 160;
    }
    Image3.setAppearance(0);
    // The task box fills the window down to the hint line, which sits 8 pixels above the
    // bottom edge, as the other edges' margins do: no empty strip is left below it.
    Text1.move(8, 84, 640, 260);
    Text1.setAccessibleName("试题");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    Text1.setFont({"宋体", 14.25});
    Text1.setText("Text1");
    Label5.move(8, 352, 520, 36);
    Label5.setCaption("上机题所用到的“源文件”在下载的软件安装解压包中，可将其拷贝到考生文件夹下.");
    Label5.setForeColor(0x00008000);
    Label5.setBackColor(0x00FFFF80);
    Label5.setFont({"宋体", 10.5});
    Command4.move(540, 352, 108, 36);
    Command4.setCaption("试题评析");
    Command4.setGraphical(true);
    Command4.setBackColor(0x0080C0FF);
}

void ExamWindow::onLoad() {
    TaskLines.fill({});
    AnswerLines.fill({});
    enterCandidateFolder();
    closeReferenceAnswers();
    Text1.setText(kChoiceSectionNotice);
    // A reload during an examination (close box, then "显示窗口") keeps the
    // answers hidden until the candidate has handed in.
    if (t.Form42.loaded() && t.Form42.Label6.caption() == "交卷") Command4.setVisible(false);
}

void ExamWindow::enterCandidateFolder() {
    ui::FileSystem& fs = app().platform().files();
    bool ok;
    if (fs.folderExists(kCandidateFolder)) {
        ok = fs.changeFolder(kCandidateFolder);
    } else if (fs.folderExists("c:\\wexam")) {
        ok = fs.changeFolder("c:\\wexam") && fs.makeFolder(kCandidateFolder) && fs.changeFolder(kCandidateFolder);
    } else {
        ok = fs.changeFolder("c:\\") && fs.makeFolder("c:\\wexam") && fs.changeFolder("c:\\wexam") &&
             fs.makeFolder(kCandidateFolder) && fs.changeFolder(kCandidateFolder);
    }
    if (!ok)
        msgBox("无法建立或进入考生文件夹" + fs.map(kCandidateFolder).string() + "：" + fs.failure() +
                   "。考试可以继续进行，但请在其他文件夹中完成操作题。",
               ui::mb::OKOnly | ui::mb::Exclamation);
}

void ExamWindow::closeReferenceAnswers() {
    t.Form51.Hide();
    t.Form51.Unload();
}

void ExamWindow::Image3_Click() {
    Image3.setAppearance(0);
    Image4.setAppearance(1);
    Image5.setAppearance(1);
    Image6.setAppearance(1);
    Text1.setText(kChoiceSectionNotice);
}

void ExamWindow::operationTab(ui::Image& tab) {
    for (ui::Image* i : {&Image3, &Image4, &Image5, &Image6}) i->setAppearance(i == &tab ? 0 : 1);
    closeReferenceAnswers();
    const std::size_t last = &tab == &Image5 ? 28 : 22;
    for (std::size_t i = 1; i <= last; ++i) TaskLines[i].clear();
    TaskLines[0].clear();
    std::span<const content::TaskRecord> bank = &tab == &Image4   ? kBasicOperationBank
                                                : &tab == &Image5 ? kSimpleApplicationBank
                                                                  : kComprehensiveApplicationBank;
    if (const content::TaskRecord* r = findSet(bank, t)) fill(TaskLines, r->task, last);
    Text1.setText(joinRange(TaskLines, 0, last));
}

void ExamWindow::Command4_Click() {
    for (std::size_t i = 1; i <= 35; ++i) AnswerLines[i].clear();
    if (Image3.appearance() == 0) {
        t.Form61.Show();
        return;
    }
    // The active operation tab decides the section.
    const std::pair<std::span<const content::TaskRecord>, ui::Image*> sections[] = {
        {kBasicOperationBank, &Image4}, {kSimpleApplicationBank, &Image5}, {kComprehensiveApplicationBank, &Image6}};
    for (auto [bank, tab] : sections)
        if (tab->appearance() == 0) {
            if (const content::TaskRecord* r = findSet(bank, t)) fill(AnswerLines, r->answer, 35);
            break;
        }
    t.Form51.Text1.setText(joinRange(AnswerLines, 1, 50));
    t.Form51.Show();
}

void ExamWindow::XZ_Click() {
    bool examMode = t.Form47.Option1[1].value();
    t.Form11.Show();
    t.Form11.Timer1.setEnabled(false);
    t.Form11.Timer2.setEnabled(false);
    if (examMode) {
        t.Form11.Shape2.setVisible(false);
        t.Form11.Command1.setVisible(false);
        t.Form11.Command2.setVisible(false);
    }
}

void ExamWindow::showNotes() {
    t.Form64.Label1.setCaption(kOperationPracticeNotes);
    t.Form64.Show();
}

NotesWindow::NotesWindow(Trainer& t) : Screen(t, "Form64") {
    Command1.onClick = [this] { Unload(); };
    Label2.onClick = [this] { app().platform().shellOpen({"open", kDownloadPageUrl, "", 3}); };
}

void NotesWindow::design() {
    setCaption("说明");
    setBorder(ui::Border::Sizable, true, true);
    setBackColor(0x00C0E0FF);
    setCentered(true);
    setSize(466, 158);
    Label1.move(8, 8, 450, 100);
    Label1.setForeColor(0x000000FF);
    Label1.setBackColor(0x00C0E0FF);
    Label1.setFont({"宋体", 10.5});
    Label1.setCaption("Label1");
    Label2.move(8, 120, 300, 18);
    Label2.setCaption("Visual FoxPro6.0数据库软件下载页面");
    Label2.setForeColor(0x00FF0000);
    Label2.setBackColor(0x00C0E0FF);
    Label2.setFont({"宋体", 9, false, true});
    Label2.setLinkCursor(true);
    Command1.move(380, 116, 72, 28);
    Command1.setCaption("关闭");
}

}  // namespace exam

#include "exam/choice_paper.h"

#include "app/trainer.h"
#include "exam/choice_bank.h"
#include "content/lookup.h"
#include "content/step.h"
#include "content/texts.h"
#include "exam/exam_bar.h"
#include "shell/links.h"

namespace exam {

namespace {
constexpr ui::Color kWhite = 0x00FFFFFF;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kYellow = 0x0000FFFF;

// The paper's designed rows: the options, the answer card, the legend line below it.
constexpr int kOptionTop = 272, kOptionPitch = 40, kOptionHeight = 33, kOptionGap = kOptionPitch - kOptionHeight;
constexpr int kCardTop = 440, kLegendTop = 480, kPaperHeight = 518;

std::string text(content::Text t) { return std::string(t); }
}  // namespace

std::string cellName(int question) { return "Label" + std::to_string(question <= 32 ? question + 3 : question + 4); }

AnswerCardCells::AnswerCardCells(ui::Form& form, ui::Control* container) {
    for (int n = 1; n <= 40; ++n) cells_.push_back(std::make_unique<ui::Label>(form, cellName(n), -1, container));
}

ui::Label& AnswerCardCells::operator[](int question) { return *cells_.at(static_cast<std::size_t>(question - 1)); }

void AnswerCardCells::design() {
    for (int n = 1; n <= 40; ++n) {
        ui::Label& cell = (*this)[n];
        cell.move(8 + 16 * (n - 1), 8, 17, 17);
        cell.setCaption(std::to_string(n));
        cell.setAlignment(ui::Align::Center);
        cell.setBackColor(kUnansweredCellColor);
        cell.setForeColor(kWhite);
        cell.setAccessibleName(content::cardCellName(n, "未答"));
    }
}

PaperQuestion paperQuestion(const content::ChoiceBlock* set, int n) {
    const content::ChoiceQuestion* q = content::question(set, n);
    if (!q) return {};
    return {content::shownStem(*set, *q), {text(q->options[0]), text(q->options[1]), text(q->options[2]), text(q->options[3])},
            std::string(1, q->key), text(q->analysis)};
}

std::string paperAnalysisText(const PaperQuestion& q) { return "答案：" + q.key + "\r\n分析：" + q.analysis; }

OptionPlaces optionPlaces(const std::array<std::string, 4>& options) {
    constexpr int kLine = 14, kMargin = 4;  // a line of 宋体 10.5 pt
    OptionPlaces out;
    int below = 0;  // the bottom of the option above
    for (std::size_t i = 0; i < 4; ++i) {
        int lines = 1;
        for (std::size_t at = 0; (at = options[i].find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        out.height[i] = std::max(kOptionHeight, lines * kLine + kMargin);
        out.top[i] = std::max(kOptionTop + kOptionPitch * static_cast<int>(i), i ? below + kOptionGap : kOptionTop);
        below = out.top[i] + out.height[i];
    }
    out.extra = std::max(0, below - (kOptionTop + 3 * kOptionPitch + kOptionHeight));
    return out;
}

std::string judgementAnalysisText(int n, const PaperQuestion& q) {
    return std::to_string(n) + "." + q.stem + "\r\n" + q.options[0] + "\r\n" + q.options[1] + "\r\n" + q.options[2] +
           "\r\n" + q.options[3] + "\r\n试题分析：\r\n本题正确答案：" + q.key + "\r\n" + q.analysis;
}

ChoicePaper::ChoicePaper(Trainer& t) : Screen(t, "Form11") {
    Image1.onClick([this](int i) { Image1_Click(i); });
    Image3.onClick = [this] {
        this->t.CurrentQuestionNo = 0;
        Hide();
        Unload();
    };
    for (int n = 1; n <= 40; ++n)
        cells[n].onClick = [this, n] {
            this->t.CurrentQuestionNo = n;
            showQuestion(n);
        };
    Option1.onClick([this](int) { Option1_Click(); });
    Command1.onClick = [this] { this->t.Form9.Show(); };
    Timer1.onTimer = [this] { Timer1_Timer(); };
    Timer2.onTimer = [this] { Timer2_Timer(); };
    Text1.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text1, b, popmenu); };
    ui::readOnlyMenuItem(popmenu, "内容不可改动");
}

void ChoicePaper::design() {
    setCaption("NCRE无纸化_二级Visual FoxPro考试系统_[选择题]姓名：模拟1，准考证号：385526647735");
    setBorder(ui::Border::FixedSingle, false, false);
    setBackColor(kWhite);
    move(103, 62);
    setSize(748, kPaperHeight);
    Shape1.move(8, 8, 553, 41);
    Label1.move(16, 12, 400, 16);
    Label1.setCaption("选择题((1)-(40)每小题 1 分，共 40 分）");
    Label1.setBackColor(kWhite);
    Label2.move(40, 30, 500, 16);
    Label2.setCaption("下列 A)、B)、C)、D) 四个选项中，只有一个选项是正确的。");
    Label2.setBackColor(kWhite);
    Label3.move(8, 56, 25, 17);
    Label3.setCaption("1)");
    Label3.setForeColor(kBlue);
    Label3.setBackColor(kWhite);
    Text1.move(32, 56, 457, 185);
    Text1.setAccessibleName("题目");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setFont({"宋体", 10.5});
    Shape2.move(512, 96, 81, 105);
    Command2.move(528, 112, 49, 25);
    Command2.setCaption("图示");
    Command2.setGraphical(true);
    Command2.setBackColor(kYellow);
    Command1.move(528, 160, 49, 25);
    Command1.setCaption("评析");
    Command1.setGraphical(true);
    Command1.setBackColor(kYellow);
    Image1[0].move(640, 104, 95, 31);
    Image1[0].setPicture("paper-back.png");
    Image1[0].setAccessibleName("上一题");
    Image1[1].move(640, 160, 94, 34);
    Image1[1].setPicture("paper-forward.png");
    Image1[1].setAccessibleName("下一题");
    const char* letters[] = {"A)", "B)", "C)", "D)"};
    // Wider than designed where the longest line of an option needs it in the Song face;
    // the third stops short of "保存并退出".
    const int widths[] = {573, 566, 561, 657};
    for (int i = 0; i < 4; ++i) {
        Option1[i].move(32, kOptionTop + kOptionPitch * i, widths[i], kOptionHeight);
        Option1[i].setCaption(letters[i]);
        Option1[i].setBackColor(kWhite);
        Option1[i].setFont({"宋体", 10.5});
    }
    Image3.move(648, 344, 97, 33);
    Image3.setPicture("paper-save-exit.png");
    Image3.setAccessibleName("保存并退出");
    Picture3.move(32, kCardTop, 657, 33);
    Picture3.setBackColor(ui::sys::WindowBackground);
    Picture3.setForeColor(ui::sys::WindowText);
    cells.design();
    Shape3.move(32, kLegendTop, 217, 25);
    Label45.move(36, kLegendTop + 4, 104, 17);
    Label45.setCaption("红色表示此题未答 ");
    Label45.setForeColor(0x000000FF);
    Label45.setBackColor(kWhite);
    Label46.move(140, kLegendTop + 4, 104, 17);
    Label46.setCaption(" 浅蓝表示此题已答");
    Label46.setForeColor(kAnsweredCellColor);
    Label46.setBackColor(kWhite);
    Shape4.move(256, kLegendTop, 353, 25);
    Label47.move(260, kLegendTop + 4, 348, 17);
    Label47.setCaption("作答选择题时键盘被封锁，使用键盘无效，考生须使用鼠标答题。");
    Label47.setBackColor(kWhite);
    Shape5.move(616, kLegendTop, 73, 25);
    const std::pair<ui::Label*, const char*> clock[] = {{&Label48, "129"}, {&Label50, ":"}, {&Label49, "60"}};
    int x = 620;
    for (auto [label, caption] : clock) {
        label->move(x, kLegendTop + 4, label == &Label50 ? 8 : 28, 17);
        label->setCaption(caption);
        label->setForeColor(kBlue);
        label->setBackColor(ui::sys::WindowBackground);
        label->setFont({"宋体", 9, true});
        x += label == &Label50 ? 8 : 28;
    }
    Label48.setAlignment(ui::Align::Right);
    Label50.setAlignment(ui::Align::Center);
    Timer1.setInterval(63000);
    Timer2.setInterval(1000);
}

void ChoicePaper::onLoad() {
    MinutesLeft = 129;
    SecondsLeft = 60;
    // A name that finds no set keeps the set loaded before.
    if (const content::ChoiceBlock* set = content::find(kMockChoiceBank, "", t.Form10.Combo1.text()))
        t.LoadedChoiceSet = set;
    t.CurrentQuestionNo = 1;
    PaperQuestion q = paperQuestion(t.LoadedChoiceSet, 1);
    Text1.setText(q.stem);
    for (int o = 0; o < 4; ++o) Option1[o].setCaption(q.options[static_cast<std::size_t>(o)]);
    placeOptions(q.options);
    t.Form9.Text1.setText(paperAnalysisText(q));
}

void ChoicePaper::showQuestion(int n) {
    PaperQuestion q = paperQuestion(t.LoadedChoiceSet, n);
    for (int o = 0; o < 4; ++o) Option1[o].setValue(false);
    Label3.setCaption(std::to_string(n) + ")");
    for (int c = 1; c <= 40; ++c) cells[c].setForeColor(c == n ? kCurrentCellColor : kWhite);
    Text1.setText(q.stem);
    for (int o = 0; o < 4; ++o) Option1[o].setCaption(q.options[static_cast<std::size_t>(o)]);
    placeOptions(q.options);
    t.Form9.Text1.setText(paperAnalysisText(q));
}

// Options of many lines push the card and the lines below it down; the next question
// that fits puts everything back in its designed place.
void ChoicePaper::placeOptions(const std::array<std::string, 4>& options) {
    const OptionPlaces at = optionPlaces(options);
    for (int o = 0; o < 4; ++o) {
        Option1[o].setTop(at.top[static_cast<std::size_t>(o)]);
        Option1[o].setHeight(at.height[static_cast<std::size_t>(o)]);
    }
    Picture3.setTop(kCardTop + at.extra);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Shape3, &Shape4, &Shape5})
        c->setTop(kLegendTop + at.extra);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label45, &Label46, &Label47, &Label48, &Label50, &Label49})
        c->setTop(kLegendTop + 4 + at.extra);
    setSize(748, kPaperHeight + at.extra);
}

void ChoicePaper::Image1_Click(int index) {
    for (int o = 0; o < 4; ++o) Option1[o].setValue(false);
    for (int c = 1; c <= 40; ++c) cells[c].setForeColor(kWhite);
    content::Step s = content::step(t.CurrentQuestionNo, content::direction(index), 40);
    if (s.prompt == content::Prompt::First) msgBox("请单击“下一题”按钮！", ui::mb::OKOnly, "提示");
    if (s.prompt == content::Prompt::End)
        msgBox(t.Form9.visible() ? "请单击“上一题”按钮！" : "选择题到此全部完毕！", ui::mb::OKOnly, "提示");
    t.CurrentQuestionNo = s.no;
    if (s.show) showQuestion(s.no);
}

void ChoicePaper::Option1_Click() {
    t.Form9.Hide();
    const char* letters[] = {"A", "B", "C", "D"};
    for (int o = 0; o < 4; ++o)
        if (Option1[o].value()) {
            t.ChosenLetter = letters[o];
            break;
        }
    int n = t.CurrentQuestionNo;
    if (n < 1 || n > 40) return;
    cells[n].setBackColor(kAnsweredCellColor);
    cells[n].setAccessibleName(content::cardCellName(n, "已答"));
    const content::ChoiceQuestion* q = content::question(t.LoadedChoiceSet, n);
    bool right = q && t.ChosenLetter == std::string(1, q->key);
    t.Form61.cells[n].setBackColor(right ? kJudgementRightColor : kJudgementWrongColor);
    t.Form61.cells[n].setAccessibleName(content::cardCellName(n, right ? "答对" : "答错"));
}

void ChoicePaper::Timer1_Timer() { minuteStep(t, MinutesLeft, Label48); }

void ChoicePaper::Timer2_Timer() { secondStep(SecondsLeft, Label49); }

JudgementScreen::JudgementScreen(Trainer& t) : Screen(t, "Form61") {
    Command3.onClick([this](int i) { Command3_Click(i); });
    Command2.onClick = [this] {
        Hide();
        Unload();
        this->t.Form16.Show();
    };
    cells[3].onClick = [this] { app().platform().shellOpen({"open", shell::kSiteUrl, "", 3}); };
    Text1.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text1, b, popmenu); };
    ui::readOnlyMenuItem(popmenu, "内容不可改动");
}

void JudgementScreen::design() {
    setCaption("duvuduzer_二级Visual FoxPro");
    setBorder(ui::Border::Sizable, true, true);
    move(237, 256);
    setSize(689, 380);
    Frame2.move(8, 8, 673, 97);
    Frame2.setCaption("试题评判");
    Frame2.setForeColor(kBlue);
    Frame2.setFont({"宋体", 10.5});
    Picture3.move(8, 24, 657, 33);
    Picture3.setBackColor(ui::sys::WindowBackground);
    Picture3.setForeColor(ui::sys::WindowText);
    cells.design();
    Label129.move(80, 64, 489, 17);
    Label129.setCaption("说明：红色底纹---表示此题未做；绿色底纹---表示此题做对；粉色底纹---表示此题做错。");
    Label129.setBackColor(0x00FFFFC0);
    Label129.setForeColor(0x000040C0);
    Frame5[0].move(8, 112, 673, 233);
    Frame5[0].setCaption("试题分析");
    Frame5[0].setForeColor(kBlue);
    Frame5[0].setFont({"宋体", 10.5});
    Text1.move(16, 32, 641, 137);
    Text1.setAccessibleName("试题分析");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setFont({"宋体", 14.25});
    Text1.setText("Text1");
    Frame1.move(224, 176, 161, 49);
    Command3[0].move(16, 16, 57, 25);
    Command3[0].setCaption("上一题");
    Command3[1].move(88, 16, 57, 25);
    Command3[1].setCaption("下一题");
    Command2.move(632, 352, 41, 25);
    Command2.setCaption("关闭");
    Command2.setGraphical(true);
    Command2.setBackColor(0x008080FF);
}

void JudgementScreen::onLoad() {
    Text1.setFontSize(16);
    Text1.setText("单击“上一题”或“下一题”按钮可查看每道选择题评析！");
}

void JudgementScreen::Command3_Click(int index) {
    Text1.setFontSize(12);
    content::Step s = content::step(t.CurrentQuestionNo, content::direction(index), 40);
    if (s.prompt == content::Prompt::First) msgBox("请单击“下一题”按钮。", ui::mb::OKOnly, "提示");
    if (s.prompt == content::Prompt::End)
        msgBox("本套选择题试题分析到此完毕！如果想重看，请单击“上一题”按钮。", ui::mb::OKOnly, "提示");
    t.CurrentQuestionNo = s.no;
    if (s.show) Text1.setText(judgementAnalysisText(s.no, paperQuestion(t.LoadedChoiceSet, s.no)));
}

}  // namespace exam

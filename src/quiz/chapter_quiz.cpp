#include "quiz/chapter_quiz.h"

#include "app/trainer.h"
#include "content/step.h"
#include "content/texts.h"

namespace quiz {

namespace {
constexpr const char* kDesignNote = "注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。";
constexpr const char* kStartPrompt = "提示：请单击“下一题”按钮开始测验";
constexpr std::array<const char*, 4> kDesignCaptions = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
constexpr std::array<const char*, 4> kPlaceholders = {"（A）第一个答案", "（B）第二个答案", "（C）第三个答案",
                                                      "（D）第四个答案"};
constexpr std::array<const char*, 4> kLetters = {"A", "B", "C", "D"};
constexpr const char* kChooseFirst = "请先选择测验章节！";
constexpr const char* kNextFirst = "请单击“下一题”按钮！";
// "！，" as the quiz has always written it.
constexpr const char* kEndOfChapter = "本章测验完毕！，如果想重做，请单击“上一题”按钮。单击“评析”按钮可查看测验结果。";
constexpr ui::Color kGrey = 0x00C0C0C0;
constexpr ui::Color kPaleOrange = 0x00C0E0FF;
}  // namespace

bool isPublicBasics(const std::string& chapter) {
    const QuizChapterRow* c = findChapter(chapter);
    return c && c->subject == Subject::PublicBasics;
}

ChapterQuiz::ChapterQuiz(Trainer& t, std::string name, Subject subject)
    : Screen(t, std::move(name)), subject_(subject) {
    Combo1.onClick = [this] { Combo1_Click(); };
    cmd.onClick([this](int i) { cmd_Click(i); });
    Optbutton.onClick([this](int) { Optbutton_Click(); });
    Command1.onClick = [this] { Command1_Click(); };
    Command2.onClick = [this] { Command2_Click(); };
}

bool ChapterQuiz::asks(const std::string& chapter) const {
    const QuizChapterRow* c = findChapter(chapter);
    return c && c->subject == subject_;
}

ChapterQuiz& ChapterQuiz::twin() { return subject_ == Subject::VisualFoxPro ? t.Form41 : t.Form4; }

void ChapterQuiz::design() {
    const bool basics = subject_ == Subject::PublicBasics;
    setCaption("测验");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    const int width = basics ? 776 : 760;
    setSize(width, basics ? 528 : 540);
    Label85.move(0, 0, width, 64);
    Label85.setCaption("   测验评析：对你的学习训练效果进行全面测试，并给出细致反馈意见，以便加强自己的薄弱环节。");
    Label85.setBackColor(0x0080C0FF);
    Label85.setForeColor(0x00FF0000);
    Label85.setBorder(true);
    Label85.setFont({"宋体", 14.25, true});
    Line1.setPoints(0, 66, width, 66);
    Line1.setLineColor(0x000000FF);
    Line1.setLineWidth(2);
    Frame1.move(12, 72, 736, 44);
    Label2.move(10, 12, 190, 24);
    Label2.setCaption("请选择测验章节：");
    Label2.setBackColor(kPaleOrange);
    Label2.setAlignment(ui::Align::Center);
    Label2.setFont({"宋体", 15, true});
    Combo1.move(210, 12, 300, 24);
    Combo1.setAccessibleName("测验章节");
    Frame2.move(12, 120, 736, 320);
    Text1.move(10, 14, 716, 110);
    Text1.setAccessibleName("题目");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    if (basics) {
        Text1.setFont({"宋体", 14.25});
    } else {
        Text1.setForeColor(0x00800000);
        Text1.setFont({"宋体", 15.75, true});
    }
    Text1.setText(kDesignNote);
    for (int i = 0; i < 4; ++i) {
        Optbutton[i].move(10, 132 + 38 * i, 716, 32);
        Optbutton[i].setCaption(kDesignCaptions[static_cast<std::size_t>(i)]);
        Optbutton[i].setBackColor(ui::sys::InactiveBorder);
    }
    cmd[0].move(260, 290, 90, 28);
    cmd[0].setCaption("上一题");
    cmd[1].move(386, 290, 90, 28);
    cmd[1].setCaption("下一题");
    Frame3.move(12, 446, 650, 76);
    Label8.move(4, 16, 36, 17);
    Label8.setCaption("题号");
    Label10.move(4, 38, 36, 17);
    Label10.setCaption("答案");
    for (int q = 1; q <= 40; ++q) {
        const int x = 42 + 15 * (q - 1);
        ui::Label& number = numbers[q];
        number.move(x, 16, 16, 17);
        number.setCaption(std::to_string(q));
        number.setAlignment(ui::Align::Center);
        if (q > 1 || !basics) number.setBackColor(kGrey);
        ui::Label& answer = answers[q];
        answer.move(x, 38, 16, 17);
        answer.setBackColor(kPaleOrange);
        answer.setBorder(true);
        answer.setAlignment(ui::Align::Center);
    }
    Command1.move(672, 446, 76, 34);
    Command1.setCaption("评析");
    Command1.setGraphical(true);
    Command1.setBackColor(0x0000FFFF);
    Command1.setFont({"宋体", basics ? 10.5 : 12});
    Command2.move(672, 490, 76, 30);
    Command2.setCaption("返回");
    Command2.setGraphical(true);
    Command2.setBackColor(0x000080FF);
    Command2.setFont({"宋体", 10.5});
}

void ChapterQuiz::onLoad() {
    QuizQuestionNo = 0;
    for (const QuizChapterRow& c : kQuizChapters) Combo1.addItem(std::string(c.chapter()));
    if (subject_ == Subject::VisualFoxPro) Combo1.setText("Visual FoxPro基础");
    nameEmptyCard();
}

void ChapterQuiz::reset() {
    Text1.setText(kStartPrompt);
    for (int i = 0; i < 4; ++i) Optbutton[i].setCaption(kPlaceholders[static_cast<std::size_t>(i)]);
    for (int q = 1; q <= 40; ++q) answers[q].setCaption("");
    nameEmptyCard();
}

// Screen readers hear which cells wait for an answer and which hold no question of
// the chapter, as on the analysis screen.
void ChapterQuiz::nameEmptyCard() {
    const QuizChapterRow* chapter = asks(Combo1.text()) ? findChapter(Combo1.text()) : nullptr;
    for (int q = 1; q <= 40; ++q)
        answers[q].setAccessibleName(content::cardCellName(q, chapter && q > chapter->count() ? "无题" : "未答"));
}

void ChapterQuiz::Combo1_Click() {
    QuizQuestionNo = 0;
    if (asks(Combo1.text())) {
        reset();
        return;
    }
    // The twin loads on this first touch when it is not loaded, and its load runs.
    ChapterQuiz& other = twin();
    other.Combo1.setText(Combo1.text());
    other.reset();
    other.Show();
    Hide();
}

void ChapterQuiz::prompt(const char* text, bool centred) {
    t.Form19.Label1.setCaption(text);
    if (centred) t.Form19.Label1.setAlignment(ui::Align::Center);
    t.Form19.Show();
}

void ChapterQuiz::cmd_Click(int index) {
    const std::string chapter = Combo1.text();
    if (chapter.empty()) prompt(kChooseFirst, true);
    Text1.setAlignment(ui::Align::Left);
    for (int i = 0; i < 4; ++i) Optbutton[i].setValue(false);
    const content::QuizChapter* block = asks(chapter) ? chapterQuestions(chapter) : nullptr;
    // A text that names no chapter of this window moves the number without bound;
    // the step rule holds it at its top.
    const int last = block ? static_cast<int>(block->questions.size()) : -1;
    content::Step s = content::step(QuizQuestionNo, content::direction(index), last);
    if (s.prompt == content::Prompt::First) prompt(kNextFirst, true);
    QuizQuestionNo = s.no;
    if (s.show) {
        const content::QuizQuestion& q = block->questions[static_cast<std::size_t>(s.no - 1)];
        Text1.setText(std::string(q.stem));
        for (int i = 0; i < 4; ++i) Optbutton[i].setCaption(std::string(q.options[static_cast<std::size_t>(i)]));
    }
    if (s.prompt == content::Prompt::End) prompt(kEndOfChapter, false);
}

void ChapterQuiz::Optbutton_Click() {
    const int n = QuizQuestionNo;
    if (n < 1 || n > 40) return;
    for (int i = 0; i < 4; ++i)
        if (Optbutton[i].value()) {
            answers[n].setCaption(kLetters[static_cast<std::size_t>(i)]);
            answers[n].setAccessibleName(content::cardCellName(n, std::string("已答 ") + kLetters[static_cast<std::size_t>(i)]));
            return;
        }
}

void ChapterQuiz::Command1_Click() {
    const std::string chapter = Combo1.text();
    if (chapter.empty()) return;
    Hide();
    // By question number: the analysis screen names its cells for questions 34
    // to 40 otherwise than the quiz windows do.
    ChosenLetters chosen;
    for (int q = 1; q <= 40; ++q) chosen[static_cast<std::size_t>(q - 1)] = answers[q].caption();
    t.Form3.analyse(chapter, chosen, asks(chapter) ? findChapter(chapter) : nullptr);
    Unload();
}

void ChapterQuiz::Command2_Click() {
    t.Form3.Unload();
    Hide();
    Unload();
    t.Form59.Show();
}

QuizPrompt::QuizPrompt(Trainer& t) : Screen(t, "Form19") { ui::closeButton(*this, Command1); }

void QuizPrompt::design() {
    setCaption("提示");
    setBackColor(kPaleOrange);
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(380, 150);
    Label1.move(12, 10, 356, 90);
    Label1.setBackColor(kPaleOrange);
    Label1.setForeColor(0x000000FF);
    Label1.setFont({"宋体", 12, true});
    Label1.setCaption("　本部分测试完毕！请单击“评析”按钮对自己的测试进行评析。");
    Command1.move(150, 110, 80, 28);
    Command1.setCaption("关闭");
}

}  // namespace quiz

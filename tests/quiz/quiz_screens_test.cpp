// The chapter quiz as a candidate works it: the two quiz windows and their
// hand-over, stepping and the answer card, the prompt window, "评析" and the
// analysis screen with its review and "返回".
#include <gtest/gtest.h>

#include <set>

#include "content/lookup.h"
#include "content/texts.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz/chapter_quiz.h"
#include "quiz/quiz_analysis.h"
#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

// Text1 of a quiz window holds this note as designed. The tests expect it on a freshly loaded
// window, and also when the chapter name in Combo1 finds no question, because "下一题" then leaves
// Text1 untouched.
constexpr const char* kDesignNote = "注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。";
// Shown in Text1 once a chapter is picked from the list, while QuizQuestionNo is back at 0 and the
// options show kPlaceholders.
constexpr const char* kStartPrompt = "提示：请单击“下一题”按钮开始测验";
// Prompt raised by stepping forward while Combo1's text is empty; the number still moves.
constexpr const char* kChooseFirst = "请先选择测验章节！";
// Prompt raised by stepping back at question 0 or 1; at 1 the window shows question 1 again.
constexpr const char* kNextFirst = "请单击“下一题”按钮！";
// Prompt raised by stepping past the chapter's last question; QuizQuestionNo stays at the
// chapter's count.
constexpr const char* kEndOfChapter = "本章测验完毕！，如果想重做，请单击“上一题”按钮。单击“评析”按钮可查看测验结果。";
// Conclusion of the analysis screen when no topic is weak, with its three leading blanks;
// scoring_test.cpp checks the same text.
constexpr const char* kCongratulation = "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";
const Names kPlaceholders = {"（A）第一个答案", "（B）第二个答案", "（C）第三个答案", "（D）第四个答案"};
const Names kDesignCaptions = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};

// Twenty-two full-width spaces and then the instruction. Text2 shows this on a fresh analysis
// screen and after a click on any number cell above the chapter's question count.
std::string reviewPrompt() {
    std::string s;
    for (int i = 0; i < 22; ++i) s += "　";
    return s + "说明：单击题号可查看该题的试题评析！";
}

// Throws out_of_range carrying the chapter name when either lookup yields null, so a wrong name
// fails the test instead of dereferencing null.
const content::QuizQuestion& question(const std::string& chapter, int n) {
    const content::QuizQuestion* q = content::question(quiz::chapterQuestions(chapter), n);
    if (!q) throw std::out_of_range(chapter);
    return *q;
}

// Each helper plays its clicks on the one Candidate c. On the "cmd" array, index 1 steps forward
// and index 0 steps back. Optbutton indexes 0 to 3 record "A" to "D" on the card, so ticking 1
// records "B".
struct Quiz : ::testing::Test {
    // Image1 on Form1 and then Command3 on Form59 leave Form4 as the only visible window, with its
    // design texts.
    void open() { c.play({click("Form1", "Image1"), click("Form59", "Command3")}); }
    // The window that asks a chapter, reached from the Visual FoxPro window.
    std::string choose(const std::string& chapter, const std::string& on = "Form4") {
        // The window that asks a public-basics name is Form41 and the one for any other name is
        // Form4, so later steps use the returned form name.
        c.play({pick(on, "Combo1", chapter)});
        return quiz::isPublicBasics(chapter) ? "Form41" : "Form4";
    }
    // Each step is a separate play, so every step can raise its own prompt.
    void next(const std::string& form, int times = 1) {
        for (int n = 0; n < times; ++n) c.play({click(form, "cmd", 1)});
    }
    void back(const std::string& form) { c.play({click(form, "cmd", 0)}); }
    void tick(const std::string& form, int option) { c.play({click(form, "Optbutton", option)}); }
    // Any name but "Form4" maps to Form41.
    quiz::ChapterQuiz& window(const std::string& form) { return form == "Form4" ? c.app.Form4 : c.app.Form41; }
    // Returns "" while Form19 is hidden, so a test can check that no prompt came up.
    std::string prompt() { return c.app.Form19.shown() ? c.app.Form19.Label1.caption() : ""; }
    Names captions(const std::string& form) {
        Names out;
        for (int i = 0; i < 4; ++i) out.push_back(window(form).Optbutton[i].caption());
        return out;
    }
    // Cells 1 to 40 of the answer card go to indexes 0 to 39, so card(form)[2] is question 3.
    Names card(const std::string& form) {
        Names out;
        for (int q = 1; q <= 40; ++q) out.push_back(window(form).answers[q].caption());
        return out;
    }
    // Form3's copy of the chosen letters, indexed the same way as card().
    Names chosenRow() {
        Names out;
        for (int q = 1; q <= 40; ++q) out.push_back(c.app.Form3.chosen[q].caption());
        return out;
    }
    // Empty key cells add nothing. A 13-question chapter therefore gives 13 letters, such as
    // "ACBABDCADCAAA", while the 27 free cells add none.
    std::string keyRow() {
        std::string out;
        for (int q = 1; q <= 40; ++q) out += c.app.Form3.keys[q].caption();
        return out;
    }
    // Eight entries: the four topic names and then the four accuracies. A slot the chapter doesn't
    // use shows "" in both places.
    Names topicRow() {
        Names out;
        for (int s = 0; s < 4; ++s) out.push_back(c.app.Form3.topicName(s).caption());
        for (int s = 0; s < 4; ++s) out.push_back(c.app.Form3.topicAccuracy(s).caption());
        return out;
    }
    // Back colour of a number cell on the analysis screen; on a fresh screen, cells above the
    // chapter's count keep kNumberCellDesignColor.
    ui::Color numberColour(int q) { return c.app.Form3.numbers[q].backColor(); }
    // The public-basics window freshly loaded, with its empty chapter text.
    void freshPublicBasicsWindow() {
        // Going to the analysis screen and returning with Command5 brings Form41 back freshly
        // loaded, with an empty Combo1 and Form4 hidden behind it.
        open();
        choose("程序设计基础");
        c.play({click("Form41", "Command1"), click("Form3", "Command5")});
    }
    // A new Candidate for each test, so window state never carries over between tests.
    Candidate c;
};

TEST_F(Quiz, TheMainMenuOpensTheVisualFoxProWindowInItsDesignState) {
    open();
    EXPECT_EQ(c.visible(), Names{"Form4"});
    auto& w = c.app.Form4;
    EXPECT_EQ(w.caption(), "测验");
    EXPECT_EQ(w.Combo1.text(), "Visual FoxPro基础");
    // One list entry per chapter; scoring_test.cpp ties kQuizChapters to its 15 topic rows.
    EXPECT_EQ(w.Combo1.items().size(), 15u);
    EXPECT_EQ(w.Text1.text(), kDesignNote);
    EXPECT_EQ(captions("Form4"), kDesignCaptions);
    EXPECT_EQ(card("Form4"), Names(40, ""));
    EXPECT_EQ(w.numbers[1].caption(), "1");
    EXPECT_EQ(w.numbers[40].caption(), "40");
    EXPECT_EQ(w.numbers[1].backColor(), 0x00C0C0C0u);
    EXPECT_FALSE(c.app.Form41.loaded());
    // No chapter was chosen, yet the preset one is asked.
    next("Form4");
    // No chapter was picked, so the question comes from the preset "Visual FoxPro基础" in Combo1.
    EXPECT_EQ(w.Text1.text(), question("Visual FoxPro基础", 1).stem);
    EXPECT_EQ(captions("Form4"), Names(question("Visual FoxPro基础", 1).options.begin(),
                                       question("Visual FoxPro基础", 1).options.end()));
}

TEST_F(Quiz, ChoosingAChapterOfTheSameWindowStartsItAfresh) {
    open();
    next("Form4", 2);
    tick("Form4", 1);
    // "B" lands in card index 1 because QuizQuestionNo is 2 after two steps.
    EXPECT_EQ(card("Form4")[1], "B");
    choose("菜单设计与应用");
    auto& w = c.app.Form4;
    EXPECT_EQ(c.visible(), Names{"Form4"});
    // Picking a chapter of the same subject resets the number, the texts, the captions and the
    // card, and stays on Form4.
    EXPECT_EQ(w.QuizQuestionNo, 0);
    EXPECT_EQ(w.Text1.text(), kStartPrompt);
    EXPECT_EQ(captions("Form4"), kPlaceholders);
    EXPECT_EQ(card("Form4"), Names(40, ""));
    // The option stays ticked under its placeholder; it recorded nothing.
    EXPECT_TRUE(w.Optbutton[1].value());
    next("Form4");
    EXPECT_EQ(w.Text1.text(), question("菜单设计与应用", 1).stem);
    // Showing a question clears the tick that outlived the chapter change.
    EXPECT_FALSE(w.Optbutton[1].value());
    EXPECT_EQ(card("Form4"), Names(40, ""));
}

TEST_F(Quiz, AChapterOfTheOtherSubjectMovesTheQuizToTheTwinAndBack) {
    open();
    next("Form4");
    tick("Form4", 0);
    // Saved so the test can show that the hand-over leaves Form4's question text as it was.
    const std::string shownOnForm4 = c.app.Form4.Text1.text();
    choose("数据结构与算法");
    EXPECT_EQ(c.visible(), Names{"Form41"});
    auto& basics = c.app.Form41;
    EXPECT_EQ(basics.Combo1.text(), "数据结构与算法");
    EXPECT_EQ(basics.Combo1.items().size(), 15u);
    EXPECT_EQ(basics.Text1.text(), kStartPrompt);
    EXPECT_EQ(captions("Form41"), kPlaceholders);
    EXPECT_EQ(basics.QuizQuestionNo, 0);
    // The window left behind stays loaded as it was, its number at 0.
    auto& vfp = c.app.Form4;
    EXPECT_TRUE(vfp.loaded());
    EXPECT_EQ(vfp.QuizQuestionNo, 0);
    // The picked name is written into Form4's list too, which is what a later return to Form4
    // finds.
    EXPECT_EQ(vfp.Combo1.text(), "数据结构与算法");
    EXPECT_EQ(vfp.Text1.text(), shownOnForm4);
    EXPECT_EQ(card("Form4")[0], "A");

    next("Form41");
    EXPECT_EQ(basics.Text1.text(), question("数据结构与算法", 1).stem);
    // Picking a Visual FoxPro chapter on Form41 hands back to Form4. Form4 restarts with a cleared
    // card, while Form41 stays loaded at number 0.
    choose("报表设计", "Form41");
    EXPECT_EQ(c.visible(), Names{"Form4"});
    EXPECT_EQ(vfp.Combo1.text(), "报表设计");
    EXPECT_EQ(vfp.Text1.text(), kStartPrompt);
    EXPECT_EQ(card("Form4"), Names(40, ""));
    EXPECT_TRUE(basics.loaded());
    EXPECT_EQ(basics.QuizQuestionNo, 0);
    next("Form4");
    EXPECT_EQ(vfp.Text1.text(), question("报表设计", 1).stem);
}

TEST_F(Quiz, ReturnLeavesTheHiddenTwinAsItWasForTheMainMenu) {
    open();
    choose("软件工程基础");
    // Command2 on Form41 shows Form59 and unloads Form41, while Form4 stays loaded and hidden.
    c.play({click("Form41", "Command2")});
    EXPECT_EQ(c.visible(), Names{"Form59"});
    EXPECT_EQ(c.loaded(), (Names{"Form4", "Form59"}));
    c.play({click("Form59", "Command3")});
    EXPECT_EQ(c.visible(), Names{"Form4"});
    auto& w = c.app.Form4;
    EXPECT_EQ(w.Combo1.text(), "软件工程基础");
    EXPECT_EQ(w.Text1.text(), kDesignNote);  // as the hand-over left it
    // A name of the other subject finds nothing here: no question, no end prompt.
    next("Form4", 20);
    EXPECT_EQ(w.Text1.text(), kDesignNote);
    // The number moves on each step even though no question text is found.
    EXPECT_EQ(w.QuizQuestionNo, 20);
    EXPECT_EQ(prompt(), "");
}

TEST_F(Quiz, TheCloseBoxUnloadsOnlyTheQuizWindow) {
    open();
    choose("数据库设计基础");
    // Stepping back at 0 opens Form19, which then outlives the quiz window.
    back("Form41");  // the prompt window stays open
    c.play({closeBox("Form41")});
    EXPECT_EQ(c.visible(), Names{"Form19"});
    // Form41 is gone and Form4 stays loaded behind the prompt window.
    EXPECT_EQ(c.loaded(), (Names{"Form19", "Form4"}));
}

TEST_F(Quiz, StepsStopAtBothEndsWithTheirPrompts) {
    open();
    // This chapter has five questions, so step five is its last.
    choose("程序设计基础");
    auto& w = c.app.Form41;
    back("Form41");
    EXPECT_EQ(prompt(), kNextFirst);
    EXPECT_EQ(c.app.Form19.Label1.alignment(), ui::Align::Center);
    EXPECT_EQ(w.QuizQuestionNo, 0);
    EXPECT_EQ(w.Text1.text(), kStartPrompt);
    // Command1 on Form19 unloads it, so the next prompt appears in a freshly loaded Form19.
    c.play({click("Form19", "Command1")});
    EXPECT_FALSE(c.app.Form19.loaded());

    next("Form41", 5);
    EXPECT_EQ(w.Text1.text(), question("程序设计基础", 5).stem);
    tick("Form41", 2);
    next("Form41");
    // A freshly loaded prompt window shows the end prompt left-aligned.
    EXPECT_EQ(prompt(), kEndOfChapter);
    EXPECT_EQ(c.app.Form19.Label1.alignment(), ui::Align::Left);
    EXPECT_EQ(w.QuizQuestionNo, 5);
    EXPECT_EQ(w.Text1.text(), question("程序设计基础", 5).stem);
    // Stepping past the end clears the ticked option, even though question 5 is still shown.
    EXPECT_FALSE(w.Optbutton[2].value());
    // Ticking now still records into the last question's column.
    tick("Form41", 3);
    // Card index 4 is question 5, because the number stays at 5.
    EXPECT_EQ(card("Form41")[4], "D");
    next("Form41");
    EXPECT_EQ(w.QuizQuestionNo, 5);
    back("Form41");
    EXPECT_EQ(w.QuizQuestionNo, 4);
    EXPECT_EQ(w.Text1.text(), question("程序设计基础", 4).stem);
    // Three steps back take the number from 4 to 1. The end prompt stays open until Command1
    // closes it.
    for (int i = 0; i < 3; ++i) back("Form41");
    c.play({click("Form19", "Command1")});
    // At the first question "上一题" prompts and shows question 1 again.
    back("Form41");
    EXPECT_EQ(prompt(), kNextFirst);
    EXPECT_EQ(w.QuizQuestionNo, 1);
    EXPECT_EQ(w.Text1.text(), question("程序设计基础", 1).stem);
}

// "查询与视图" has 13 questions: 13 steps reach its end, and the 14th raises the end prompt.
TEST_F(Quiz, AnOpenPromptWindowIsRewrittenInPlace) {
    open();
    choose("查询与视图");
    back("Form4");
    EXPECT_EQ(prompt(), kNextFirst);
    next("Form4", 13);
    next("Form4");
    EXPECT_EQ(prompt(), kEndOfChapter);
    // Form19 was already open with kNextFirst, so it keeps the centred alignment instead of the
    // left alignment of a freshly loaded one.
    EXPECT_EQ(c.app.Form19.Label1.alignment(), ui::Align::Center);
    back("Form4");
    // The end step left the number at 13, so one step back gives 12.
    EXPECT_EQ(c.app.Form4.QuizQuestionNo, 12);
}

TEST_F(Quiz, TheCardKeepsEachLetterUntilTheNextChapterChoice) {
    open();
    choose("数据与数据运算");
    // At number 0 a tick has no card column to land in.
    tick("Form4", 0);  // before the first question: nothing recorded
    EXPECT_EQ(card("Form4"), Names(40, ""));
    next("Form4", 3);
    tick("Form4", 1);
    EXPECT_EQ(card("Form4")[2], "B");
    next("Form4");
    back("Form4");
    EXPECT_EQ(c.app.Form4.QuizQuestionNo, 3);
    // Returning to question 3 shows all four options unticked, although the card still holds its
    // letter.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(c.app.Form4.Optbutton[i].value());
    EXPECT_EQ(card("Form4")[2], "B");
    tick("Form4", 3);
    // A second tick on the same question overwrites its letter.
    EXPECT_EQ(card("Form4")[2], "D");
    // Question 3 shows four stem lines and a two-line option C.
    EXPECT_EQ(splitLines(c.app.Form4.Text1.text()).size(), 4u);
    EXPECT_EQ(splitLines(c.app.Form4.Optbutton[2].caption()).size(), 2u);
}

TEST_F(Quiz, AnEmptyChapterTextAsksForAChapterAndStillMovesTheNumber) {
    // Starts from Form41 with an empty Combo1.
    freshPublicBasicsWindow();
    EXPECT_EQ(c.visible(), Names{"Form41"});
    auto& w = c.app.Form41;
    EXPECT_EQ(w.Combo1.text(), "");
    EXPECT_EQ(w.Text1.text(), kDesignNote);
    next("Form41");
    EXPECT_EQ(prompt(), kChooseFirst);
    EXPECT_EQ(c.app.Form19.Label1.alignment(), ui::Align::Center);
    EXPECT_EQ(w.Text1.text(), kDesignNote);
    EXPECT_EQ(w.QuizQuestionNo, 1);
    tick("Form41", 1);
    // The step moved the number to 1, so this tick lands in card index 0.
    EXPECT_EQ(card("Form41")[0], "B");
    // "上一题" at 1: its own prompt follows and replaces the first.
    back("Form41");
    EXPECT_EQ(prompt(), kNextFirst);
    // "评析" ignores an empty chapter text.
    c.play({click("Form41", "Command1")});
    EXPECT_EQ(c.visible(), (Names{"Form19", "Form41"}));
    EXPECT_FALSE(c.app.Form3.shown());
}

TEST_F(Quiz, TypingAChapterChoosesNothingAndTheNumberNeverOverflows) {
    open();
    // Typing into Combo1 raises no hand-over, even for a public-basics name, so Form41 never
    // loads.
    c.play({type("Form4", "Combo1", "数据结构与算法")});
    EXPECT_EQ(c.visible(), Names{"Form4"});
    EXPECT_FALSE(c.app.Form41.loaded());
    next("Form4", 3);
    EXPECT_EQ(c.app.Form4.Text1.text(), kDesignNote);
    tick("Form4", 2);
    // Unknown questions still take ticks at numbers up to 40; here the tick is in column 3.
    EXPECT_EQ(card("Form4")[2], "C");
    c.app.Form4.QuizQuestionNo = 32766;
    next("Form4", 3);
    // 32766 plus three steps stops at 32767, the largest 16-bit signed value, instead of wrapping
    // round.
    EXPECT_EQ(c.app.Form4.QuizQuestionNo, 32767);
    // 32767 is far above the card's 40 columns.
    tick("Form4", 0);  // far beyond the card: nothing recorded
    EXPECT_EQ(card("Form4")[2], "C");
    back("Form4");
    EXPECT_EQ(c.app.Form4.QuizQuestionNo, 32766);
}

// Every chapter: ask all K questions, answer each with its key, score, review.
class EveryChapter : public Quiz, public ::testing::WithParamInterface<quiz::QuizChapterRow> {};

TEST_P(EveryChapter, IsAskedAnsweredScoredAndReviewed) {
    const std::string chapter(GetParam().chapter());
    const content::QuizChapter* bank = quiz::chapterQuestions(chapter);
    ASSERT_NE(bank, nullptr);
    // k is the chapter's question count; number cells and reviews above k behave differently from
    // the rest.
    const int k = static_cast<int>(bank->questions.size());
    open();
    const std::string form = choose(chapter);
    auto& w = window(form);
    for (int q = 1; q <= k; ++q) {
        SCOPED_TRACE("question " + std::to_string(q));
        next(form);
        const content::QuizQuestion& item = bank->questions[static_cast<std::size_t>(q - 1)];
        ASSERT_EQ(w.QuizQuestionNo, q);
        EXPECT_EQ(w.Text1.text(), item.stem);
        EXPECT_EQ(captions(form), Names(item.options.begin(), item.options.end()));
        // Subtracting 'A' from the key letter gives the Optbutton index, so key 'C' ticks option
        // 2.
        tick(form, item.key - 'A');
    }
    EXPECT_EQ(prompt(), "");
    next(form);
    EXPECT_EQ(prompt(), kEndOfChapter);
    EXPECT_EQ(w.QuizQuestionNo, k);
    // Closes the end prompt and then opens the analysis with Command1; the quiz window unloads on
    // the way.
    c.play({click("Form19", "Command1"), click(form, "Command1")});

    EXPECT_EQ(c.visible(), Names{"Form3"});
    EXPECT_FALSE(window(form).loaded());
    auto& a = c.app.Form3;
    EXPECT_EQ(a.Label2.caption(), chapter);
    EXPECT_EQ(keyRow(), content::keysOf(bank->questions));
    for (int q = 1; q <= 40; ++q)
        EXPECT_EQ(numberColour(q), q <= k ? quiz::kQuizRightColor : quiz::kNumberCellDesignColor) << q;
    EXPECT_EQ(a.Text1.text(), kCongratulation);
    // Walking down from 40 checks every cell above k before any review is shown.
    for (int q = 40; q >= 1; --q) {
        c.play({click("Form3", quiz::analysisNumberCell(q))});
        const std::string expected = q <= k ? content::reviewText(bank->questions[static_cast<std::size_t>(q - 1)])
                                            : reviewPrompt();
        EXPECT_EQ(a.Text2.text(), expected) << q;
    }
    c.play({click("Form3", "Command5")});
    EXPECT_EQ(c.visible(), Names{form});
}

INSTANTIATE_TEST_SUITE_P(Quiz, EveryChapter, ::testing::ValuesIn(quiz::kQuizChapters),
                         [](const auto& info) { return "Chapter" + std::to_string(info.index); });

TEST_F(Quiz, AnalysisCopiesTheCardByQuestionNumberAndScoresQuestionForty) {
    open();
    const std::string chapter = "Visual FoxPro数据库及其操作";
    choose(chapter);
    const std::string keys = content::keysOf(quiz::findChapter(chapter)->questions->questions);
    for (int q = 1; q <= 40; ++q) {
        next("Form4");
        const int key = keys[static_cast<std::size_t>(q - 1)] - 'A';
        // Question 40 gets the next letter round the cycle, so key 3 (D) ticks 0 (A); only
        // question 40 is wrong.
        tick("Form4", q == 40 ? (key + 1) % 4 : key);
    }
    Names letters = card("Form4");
    c.play({click("Form4", "Command1")});
    EXPECT_EQ(c.loaded(), Names{"Form3"});
    auto& a = c.app.Form3;
    EXPECT_EQ(chosenRow(), letters);
    // The cells of questions 34 to 40 carry their own names on this screen.
    EXPECT_EQ(static_cast<ui::Label*>(a.find("Label144"))->caption(), letters[33]);
    EXPECT_EQ(static_cast<ui::Label*>(a.find("Label179"))->caption(), letters[39]);
    EXPECT_EQ(static_cast<ui::Label*>(a.find("Label177"))->caption(), "D");
    for (int q = 1; q <= 39; ++q) EXPECT_EQ(numberColour(q), quiz::kQuizRightColor) << q;
    EXPECT_EQ(numberColour(40), quiz::kQuizWrongColor);
    // Question 40 falls in topic 2, which holds 33 questions. With 32 of them right, 32 * 100 / 33
    // = 96.97, rounded down to 96, and that still passes.
    EXPECT_EQ(topicRow(), (Names{"VFP数据库及其建立", "数据库表及其操作", "自由表", "多个表的同时使用", "100", "96", "100",
                                 "100"}));
    EXPECT_EQ(a.Text1.text(), kCongratulation);
    // A fresh review box shows the prompt centred, in a 20-point font.
    EXPECT_EQ(a.Text2.text(), reviewPrompt());
    EXPECT_EQ(a.Text2.alignment(), ui::Align::Center);
    EXPECT_EQ(a.Text2.font().size, 20);
    EXPECT_EQ(a.Text2.font().name, "宋体");
}

TEST_F(Quiz, FreshAndReusedAnalysisScreensColourTheCellsAboveKApart) {
    open();
    choose("查询与视图");
    next("Form4", 2);
    tick("Form4", 0);  // question 2: wrong (key C)
    c.play({click("Form4", "Command1")});
    auto& a = c.app.Form3;
    // Question 1 was never ticked, so its cell shows the unanswered colour.
    EXPECT_EQ(numberColour(1), quiz::kQuizUnansweredColor);
    EXPECT_EQ(numberColour(2), quiz::kQuizWrongColor);
    // Cell 14 is above this chapter's 13 questions.
    EXPECT_EQ(numberColour(14), quiz::kNumberCellDesignColor);
    EXPECT_EQ(keyRow(), "ACBABDCADCAAA");
    // Every question of both topics is unanswered or wrong, so both score 0 and the conclusion
    // names both topics.
    EXPECT_EQ(topicRow(), (Names{"查询", "视图", "", "", "0", "0", "", ""}));
    EXPECT_EQ(a.Text1.text(), "   你应该加强[查询][视图]的学习和训练");

    c.play({click("Form3", "Command5")});
    EXPECT_EQ(c.visible(), Names{"Form4"});
    EXPECT_TRUE(a.loaded());
    // After the return, the screen stays loaded with all 40 cells set to the unanswered colour.
    for (int q = 1; q <= 40; ++q) EXPECT_EQ(numberColour(q), quiz::kQuizUnansweredColor) << q;
    // The freshly loaded quiz window: preset chapter, design texts.
    EXPECT_EQ(c.app.Form4.Combo1.text(), "Visual FoxPro基础");
    // Form4 was unloaded on the way to the analysis, so it comes back fresh.
    EXPECT_EQ(c.app.Form4.Text1.text(), kDesignNote);

    choose("程序设计基础");
    next("Form41", 2);
    tick("Form41", 0);  // question 2: right
    c.play({click("Form41", "Command1")});
    EXPECT_EQ(numberColour(1), quiz::kQuizUnansweredColor);
    EXPECT_EQ(numberColour(2), quiz::kQuizRightColor);
    // On this reused screen, cell 6 is above k=5 but keeps the colour the return left, not the
    // design colour.
    EXPECT_EQ(numberColour(6), quiz::kQuizUnansweredColor);  // left by "返回"
    EXPECT_EQ(keyRow(), "CADAA");
    // Slots "12333": only question 2 of topic 2 was answered and right, so topic 2 scores 100 and
    // topics 1 and 3 score 0.
    EXPECT_EQ(topicRow(), (Names{"程序设计方法与风格", "结构化程序设计", "面向对象的程序设计", "", "0", "100", "0", ""}));
    c.play({click("Form3", "Command5")});
    EXPECT_EQ(c.visible(), Names{"Form41"});
    // Form41 was loaded fresh for this return, so its list is empty.
    EXPECT_EQ(c.app.Form41.Combo1.text(), "");
}

TEST_F(Quiz, AChapterTheWindowDoesNotScoreIsCopiedButNotJudged) {
    open();
    choose("开发应用程序");
    next("Form4");
    tick("Form4", 0);
    c.play({click("Form4", "Command1")});
    const std::string conclusion = c.app.Form3.Text1.text();
    // With one wrong and twelve unanswered, both topics of this chapter are named.
    ASSERT_EQ(conclusion, "   你应该加强[应用项目综合实践][应用程序生成器]的学习和训练");
    c.play({click("Form3", "Command5")});
    // A typed name of the other subject reaches the analysis as it stands.
    c.play({type("Form4", "Combo1", "数据结构与算法")});
    next("Form4", 2);
    tick("Form4", 2);
    c.play({click("Form4", "Command1")});
    auto& a = c.app.Form3;
    EXPECT_EQ(c.visible(), Names{"Form3"});
    EXPECT_FALSE(c.app.Form4.loaded());
    // The analysis takes the typed name as its caption, even though Form4 doesn't score that
    // chapter.
    EXPECT_EQ(a.Label2.caption(), "数据结构与算法");
    EXPECT_EQ(chosenRow()[1], "C");
    EXPECT_EQ(keyRow(), "");
    EXPECT_EQ(topicRow(), Names(8, ""));
    for (int q = 1; q <= 40; ++q) EXPECT_EQ(numberColour(q), quiz::kQuizUnansweredColor) << q;
    // No topic is scored for this name, so the conclusion left by the previous analysis stays.
    EXPECT_EQ(a.Text1.text(), conclusion);
    // Its review finds the chapter by the caption alone.
    c.play({click("Form3", quiz::analysisNumberCell(18))});
    EXPECT_EQ(a.Text2.text(), content::reviewText(question("数据结构与算法", 18)));
    c.play({click("Form3", "Command5")});
    // The return follows the caption's subject to Form41, whatever window opened the analysis.
    EXPECT_EQ(c.visible(), Names{"Form41"});

    // A public-basics name left on the hidden Visual FoxPro window, analysed on
    // a freshly loaded analysis screen: design colours and an empty conclusion.
    c.play({click("Form41", "Command2"), click("Form59", "Command3")});
    choose("软件工程基础");
    c.play({click("Form41", "Command2"), click("Form59", "Command3"), click("Form4", "Command1")});
    EXPECT_EQ(a.Label2.caption(), "软件工程基础");
    for (int q = 1; q <= 40; ++q) EXPECT_EQ(numberColour(q), quiz::kNumberCellDesignColor) << q;
    // The fresh screen judges nothing for a public-basics name on Form4, so the cells keep their
    // design colours and the conclusion stays empty.
    EXPECT_EQ(a.Text1.text(), "");
}

TEST_F(Quiz, ReviewClicksAboveKOnlyReformatTheReviewBox) {
    open();
    choose("程序设计基础");
    next("Form41");
    // Question 1's key is C, so this tick is right.
    tick("Form41", 2);
    c.play({click("Form41", "Command1")});
    auto& a = c.app.Form3;
    const Names topics = topicRow();
    for (int q : {6, 18, 40}) {
        c.play({click("Form3", quiz::analysisNumberCell(q))});
        EXPECT_EQ(a.Text2.text(), reviewPrompt()) << q;
    }
    // A click above k switches the box to left alignment and a 10-point font.
    EXPECT_EQ(a.Text2.alignment(), ui::Align::Left);
    EXPECT_EQ(a.Text2.font().size, 10);
    c.play({click("Form3", quiz::analysisNumberCell(3)), click("Form3", quiz::analysisNumberCell(6))});
    // The click on 6 after 3 leaves question 3's review in place.
    EXPECT_EQ(a.Text2.text(), content::reviewText(question("程序设计基础", 3)));
    EXPECT_EQ(splitLines(a.Text2.text()).size(), 6u);
    EXPECT_EQ(numberColour(1), quiz::kQuizRightColor);
    EXPECT_EQ(numberColour(6), quiz::kNumberCellDesignColor);
    // Clicks on review cells leave the colours and topic scores untouched.
    EXPECT_EQ(topicRow(), topics);
}

TEST_F(Quiz, ReturnGoesBySubjectAndTheQuizWindowsReturnUnloadsTheAnalysis) {
    open();
    choose("程序设计");
    // A Visual FoxPro chapter returns to Form4, and Form3 stays loaded behind it.
    c.play({click("Form4", "Command1"), click("Form3", "Command5")});
    EXPECT_EQ(c.visible(), Names{"Form4"});
    EXPECT_EQ(c.loaded(), (Names{"Form3", "Form4"}));
    // Command2 on Form4 unloads both the quiz window and the analysis screen and shows Form59.
    c.play({click("Form4", "Command2")});
    EXPECT_EQ(c.visible(), Names{"Form59"});
    EXPECT_EQ(c.loaded(), Names{"Form59"});
}

TEST_F(Quiz, TheReviewBoxAnswersTheRightButtonWithItsReadOnlyMenu) {
    open();
    // With no chapter picked, Command1 still opens the analysis, so the review box shows its
    // prompt.
    c.play({click("Form4", "Command1")});
    auto& box = c.app.Form3.Text2;
    // A left press opens no menu.
    c.app.mouseDown(box, ui::MouseButton::Left);
    EXPECT_TRUE(c.platform.menus.empty());
    // The platform answers the popup with its first item.
    c.platform.menuChoices = {0};
    c.play({rightClick("Form3", "Text2")});
    ASSERT_EQ(c.platform.menus.size(), 1u);
    EXPECT_EQ(c.platform.menus[0].menu, "popmenu");
    EXPECT_EQ(c.platform.menus[0].items, Names{"内容不可改动"});
    EXPECT_EQ(box.text(), reviewPrompt());
    // The menu changes nothing: the text stays and the box remains locked.
    EXPECT_TRUE(box.locked());
}

TEST(QuizCards, CellsAreNamedAsTheScreensNameThem) {
    struct Row {
        int q;
        const char *number, *answer, *analysisNumber, *analysisChosen, *analysisKey;
    };
    // Cells of questions 34 to 40 differ from the pattern of the earlier numbers, so each border
    // case of the naming is listed here.
    const Row rows[] = {
        {1, "Label7", "Label9", "Label3", "Label9", "Label99"},
        {2, "Label3", "Label4", "Label5", "Label4", "Label100"},
        {3, "Label5", "Label6", "Label7", "Label6", "Label101"},
        {5, "Label13", "Label14", "Label13", "Label14", "Label103"},
        {6, "Label15", "Label16", "Label15", "Label16", "Label98"},
        {19, "Label41", "Label42", "Label41", "Label42", "Label85"},
        {33, "Label69", "Label70", "Label69", "Label70", "Label71"},
        {34, "Label72", "Label71", "Label143", "Label144", "Label142"},
        {35, "Label73", "Label74", "Label147", "Label148", "Label146"},
        {38, "Label79", "Label80", "Label170", "Label171", "Label169"},
        {39, "Label82", "Label81", "Label174", "Label175", "Label173"},
        {40, "Label84", "Label83", "Label178", "Label179", "Label177"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.q);
        EXPECT_EQ(quiz::quizNumberLabel(r.q), r.number);
        EXPECT_EQ(quiz::quizAnswerLabel(r.q), r.answer);
        EXPECT_EQ(quiz::analysisNumberCell(r.q), r.analysisNumber);
        EXPECT_EQ(quiz::analysisChosenCell(r.q), r.analysisChosen);
        EXPECT_EQ(quiz::analysisKeyCell(r.q), r.analysisKey);
    }
    // No two cells of a window share a name.
    testing_support::Candidate c;
    for (ui::Form* f : {static_cast<ui::Form*>(&c.app.Form4), static_cast<ui::Form*>(&c.app.Form3)}) {
        std::set<std::pair<std::string, int>> names;
        // Controls are told apart by name together with index, as control arrays share a name.
        for (ui::Control* control : f->controls())
            EXPECT_TRUE(names.insert({control->name(), control->index()}).second)
                << f->name() << " " << control->name();
    }
}

}  // namespace

// Fill-in practice as a candidate works it: stepping, the typed answer set beside
// the stored one, and the way back to the choice screens.
#include <gtest/gtest.h>

#include <array>

#include "content/lookup.h"
#include "content/texts.h"
#include "practice/banks/practice_fill_in_bank.h"
#include "practice/banks/vfp_programming_fill_in_bank.h"
#include "practice/fill_in_practice.h"
#include "shell/catalog.h"
#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

constexpr const char* kFirstPrompt =
    "如果想重做，请单击“下一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。单击“返回”按钮，"
    "可选择其它章节进行训练。";
constexpr const char* kEndPrompt =
    "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。"
    "单击“返回”按钮，可选择其它章节进行训练。";

// A candidate on the road into fill-in practice.
struct Road {
    // Chapter i, section k on the study-subject screen, then "填空题" on its choice screen.
    practice::FillInPractice& open(int i, int k) {
        c.enterSection(i, k);
        c.play({pick(c.visible().front(), "Combo3", "填空题")});
        return static_cast<practice::FillInPractice&>(c.app.form(c.visible().front()));
    }
    void step(practice::FillInPractice& p, int index, int times = 1) {
        for (int n = 0; n < times; ++n) c.play({click(p.name(), "Command1", index)});
    }
    std::string prompt() { return c.app.Form38.shown() ? c.app.Form38.Label1.caption() : ""; }
    Candidate c;
};

struct FillIn : ::testing::Test, Road {};

// Every section's questions in order, then the end prompt; the first prompt at 1.
TEST_F(FillIn, EverySectionStepsToItsEnd) {
    struct Row {
        int chapter;
        std::span<const content::FillInBlock* const> bank;
        const char* form;
    };
    for (Row r : {Row{0, practice::kPracticeFillInBank, "Form5"}, Row{4, practice::kPracticeFillInBank, "Form5"},
                  Row{11, practice::kPracticeFillInBank, "Form5"}, Row{6, practice::kVfpProgrammingFillInBank, "Form44"},
                  Row{8, practice::kVfpProgrammingFillInBank, "Form44"}}) {
        const auto& sections = shell::kChapterCatalog[static_cast<std::size_t>(r.chapter)].sections;
        for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
            Road road;  // a fresh road each time
            practice::FillInPractice& p = road.open(r.chapter, k);
            SCOPED_TRACE(p.Label6.caption() + " / " + p.Label3.caption());
            ASSERT_EQ(p.name(), r.form);
            const content::FillInBlock* block = content::find(r.bank, p.Label6.caption(), p.Label3.caption());
            ASSERT_NE(block, nullptr);
            const int n = static_cast<int>(block->questions.size());
            for (int q = 1; q <= n; ++q) {
                road.step(p, 1);
                EXPECT_EQ(p.Label2.caption(), std::string(block->questions[static_cast<std::size_t>(q - 1)].stem));
            }
            EXPECT_EQ(road.prompt(), "");
            road.step(p, 1);
            EXPECT_EQ(road.prompt(), kEndPrompt);
            EXPECT_EQ(road.c.app.CurrentQuestionNo, n);
            EXPECT_EQ(p.Label2.caption(), std::string(block->questions.back().stem));
            road.step(p, 0, n - 1);
            road.c.play({click("Form38", "Command1")});
            road.step(p, 0);
            EXPECT_EQ(road.prompt(), kFirstPrompt);
            EXPECT_EQ(road.c.app.CurrentQuestionNo, 1);
        }
    }
}

TEST_F(FillIn, EnteringStepsAndClearsTheAnswerBox) {
    auto& p = open(3, 7);  // 排序: one question
    EXPECT_EQ(p.Label2.caption(), "请单击“下一题”按钮开始做填空题");
    EXPECT_EQ(p.Label2.alignment(), ui::Align::Center);
    EXPECT_EQ(p.List1.items(), Names{"共一套"});
    step(p, 0);
    EXPECT_EQ(prompt(), kFirstPrompt);
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    EXPECT_EQ(p.Label2.alignment(), ui::Align::Left);
    c.play({type("Form5", "Text1", "答案")});
    step(p, 1);
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
    EXPECT_EQ(p.Text1.text(), "");
    EXPECT_EQ(c.app.focused(), &p.Text1);
    c.play({click("Form38", "Command1"), type("Form5", "Text1", "x")});
    step(p, 1);  // the only question is also the last
    EXPECT_EQ(prompt(), kEndPrompt);
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
    EXPECT_EQ(p.Text1.text(), "");
}

// "分析": what was typed, exactly, beside the stored answer and its explanation.
TEST_F(FillIn, TheAnalysisSetsTheTypedAnswerBesideTheStoredOne) {
    auto& p = open(11, 0);  // 算法
    c.play({click("Form5", "Command2")});
    EXPECT_EQ(c.app.Form9.Text1.text(), "Text1");  // nothing on show yet
    step(p, 1, 2);
    c.play({click("Form5", "Command2")});
    EXPECT_EQ(c.app.Form9.Text1.text(), "你输入的答案是：\r\n正确答案是：时间复杂度、空间复杂度");
    for (std::string typed : {std::string("时间复杂度"), std::string(2000, 'x'), std::string("😀\x01\r\n１２"), std::string()}) {
        c.play({type("Form5", "Text1", typed), click("Form5", "Command2")});
        EXPECT_EQ(c.app.Form9.Text1.text(), "你输入的答案是：" + typed + "\r\n正确答案是：时间复杂度、空间复杂度");
    }
}

TEST_F(FillIn, ExplanationLinesAndSingleBlankLines) {
    auto& p = open(11, 1);  // 数据结构的基本概念, question 4 has one explanation line
    step(p, 1, 4);
    c.play({type("Form5", "Text1", "线性"), click("Form5", "Command2")});
    EXPECT_EQ(c.app.Form9.Text1.text(),
              "你输入的答案是：线性\r\n正确答案是：线性结构\r\n"
              "数据的逻辑结构主要是指数据元素之间的相互关系，它主要包括线性结构和非线性结构。");
    Road road;
    auto& q = road.open(10, 1);  // 应用程序生成器, question 2: a single-blank line
    road.step(q, 1, 2);
    road.c.play({click("Form44", "Command2")});
    EXPECT_EQ(road.c.app.Form9.Text1.text(), "你输入的答案是：\r\n正确答案是：.app\r\n ");
}

TEST_F(FillIn, RoundTripToTheChoiceScreenAndBack) {
    auto& p = open(3, 6);  // 多个表的同时使用
    step(p, 1, 2);
    c.play({pick("Form5", "Combo3", "选择题")});
    EXPECT_EQ(c.visible(), Names{"Form43"});
    EXPECT_TRUE(p.loaded());
    c.play({pick("Form43", "Combo3", "填空题")});
    EXPECT_EQ(c.visible(), Names{"Form5"});
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    EXPECT_EQ(p.Label2.caption(), "请单击“下一题”按钮开始做填空题");
    step(p, 1);
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
}

// Where the two screens' windows differ, and the three controls that stand
// further left on Form44.
TEST(FillInScreens, KeepTheirWindowsAndShiftedControls) {
    const struct {
        practice::PracticeScreenId screen;
        ui::Border border;
        bool minMaxButtons;
        int left, top, width, height;
        int typeLabelLeft, stepsLeft, backLeft;  // Label1, Frame3, Command3
    } rows[] = {
        {practice::PracticeScreenId::Form5, ui::Border::FixedSingle, false, 136, 155, 676, 433, 592, 256, 608},
        {practice::PracticeScreenId::Form44, ui::Border::Sizable, true, 137, 156, 674, 431, 584, 248, 600},
    };
    for (const auto& r : rows) {
        Candidate c;
        practice::FillInPractice& p = c.app.fillInScreen(r.screen);
        SCOPED_TRACE(p.name());
        p.Load();
        const ui::FormProps& window = p.props();
        EXPECT_EQ(window.border, r.border);
        EXPECT_EQ(window.minButton, r.minMaxButtons);
        EXPECT_EQ(window.maxButton, r.minMaxButtons);
        EXPECT_EQ((std::array{window.left, window.top, window.width, window.height}),
                  (std::array{r.left, r.top, r.width, r.height}));
        EXPECT_EQ((std::array{p.Label1.left(), p.Frame3.left(), p.Command3.left()}),
                  (std::array{r.typeLabelLeft, r.stepsLeft, r.backLeft}));
    }
}

}  // namespace

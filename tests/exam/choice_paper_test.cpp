// The choice paper and the judgement screen, driven from the exam window.
#include <gtest/gtest.h>

#include "exam/choice_paper.h"
#include "exam/exam_support.h"
#include "exam/mode_choice.h"

#include <algorithm>
#include <array>

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

constexpr ui::Color kRed = 0x000000FF, kTeal = 0x00C0C000, kBlue = 0x00FF0000, kWhite = 0x00FFFFFF,
                    kGreen = 0x0000C000, kMagenta = 0x00FF00FF;

struct Paper : ::testing::Test {
    // Training mode on `set`, then "选择题".
    void open(const std::string& set) {
        c.play(trainingWith(set));
        c.app.chooseMenu("Form16", "XZ");
    }
    exam::ChoicePaper& p() { return c.app.Form11; }
    // Question n of the set the paper loaded last.
    exam::PaperQuestion q(int n) { return exam::paperQuestion(c.app.LoadedChoiceSet, n); }
    // The letter option of question n that is right, or a wrong one.
    int option(int n, bool right) {
        int key = q(n).key[0] - 'A';
        return right ? key : (key + 1) % 4;
    }
    std::vector<ui::Color> fore() {
        std::vector<ui::Color> out;
        for (int n = 1; n <= 40; ++n) out.push_back(p().cells[n].props().foreColor);
        return out;
    }
    Candidate c;
};

TEST_F(Paper, LoadShowsQuestionOneOfTheSet) {
    open("全真模拟试题（第1套）");
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
    EXPECT_EQ(p().Text1.text(), q(1).stem);
    EXPECT_FALSE(p().Text1.text().empty());
    EXPECT_EQ(p().Option1[0].caption().rfind("(A) ", 0), 0u);
    EXPECT_EQ(p().Option1[3].caption().rfind("(D) ", 0), 0u);
    EXPECT_EQ(c.app.Form9.Text1.text(), "答案：A\r\n分析：数据库管理系统支持的数据模型有层次模型、网状模型、关系模型三种类型。");
    EXPECT_FALSE(c.app.Form9.shown());
    EXPECT_EQ(p().Label3.caption(), "1)");
    EXPECT_EQ(fore(), std::vector<ui::Color>(40, kWhite));  // no cell marked before the first step
    for (int n = 1; n <= 40; ++n) EXPECT_EQ(p().cells[n].props().backColor, kRed);
}

TEST_F(Paper, EveryDrawnSetHasAWholeChoiceSet) {
    // Sets 7 to 36 take the six choice sets in turn: set n has set ((n - 1) mod 6) + 1.
    for (int n : {7, 12, 17, 36}) {
        Candidate fresh;
        fresh.play(trainingWith(exam::mockSetName(n)));
        fresh.app.chooseMenu("Form16", "XZ");
        const content::ChoiceBlock* own = fresh.app.LoadedChoiceSet;
        Candidate base;
        base.play(trainingWith(exam::mockSetName((n - 1) % 6 + 1)));
        base.app.chooseMenu("Form16", "XZ");
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->questions.data(), base.app.LoadedChoiceSet->questions.data()) << n;
        EXPECT_EQ(fresh.app.Form11.Text1.text(), base.app.Form11.Text1.text()) << n;
        EXPECT_FALSE(fresh.app.Form11.Text1.text().empty()) << n;
    }
}

TEST_F(Paper, ANameWithoutContentFirstInTheRunShowsEmptyTexts) {
    c.play(trainingWith("全真模拟试题（第1套）"));
    c.app.Form10.Combo1.setText("全真模拟试题（第37套）");
    c.app.chooseMenu("Form16", "XZ");
    EXPECT_EQ(p().Text1.text(), "");
    for (int o = 0; o < 4; ++o) EXPECT_EQ(p().Option1[o].caption(), "");
    EXPECT_EQ(c.app.Form9.Text1.text(), "答案：\r\n分析：");
    c.play({click("Form11", "Label15")});  // cell 12
    EXPECT_EQ(p().Label3.caption(), "12)");
    EXPECT_EQ(c.app.CurrentQuestionNo, 12);
}

TEST_F(Paper, ALaterNameWithoutContentKeepsTheSetLoadedLast) {
    open("全真模拟试题（第2套）");
    std::string stem2 = p().Text1.text();
    c.play({click("Form11", "Image1", 1), click("Form11", "Image3")});
    EXPECT_FALSE(p().loaded());
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    c.app.Form10.Combo1.setText("第1套");
    c.app.chooseMenu("Form16", "XZ");
    EXPECT_EQ(p().Text1.text(), stem2);
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
    EXPECT_EQ(p().MinutesLeft, 129);
    EXPECT_EQ(p().SecondsLeft, 60);
}

TEST_F(Paper, NextSetReplacesEverySlot) {
    open("全真模拟试题（第1套）");
    std::vector<std::string> set1;
    for (int k = 1; k <= 40; ++k) set1.push_back(q(k).stem);
    c.play({click("Form11", "Image3")});
    c.app.Form10.Combo1.setText("全真模拟试题（第2套）");
    c.app.chooseMenu("Form16", "XZ");
    for (int k = 1; k <= 40; ++k) EXPECT_NE(q(k).stem, set1[static_cast<std::size_t>(k - 1)]) << k;
}

TEST_F(Paper, ShownAgainWhileLoadedIsNotReloaded) {
    open("全真模拟试题（第1套）");
    c.play({click("Form11", "Label8")});  // question 5
    c.app.chooseMenu("Form16", "XZ");
    EXPECT_EQ(c.app.CurrentQuestionNo, 5);
    EXPECT_EQ(p().Label3.caption(), "5)");
}

TEST_F(Paper, SteppingAtBothEnds) {
    open("全真模拟试题（第1套）");
    c.play({click("Form11", "Image1", 0)});
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    EXPECT_EQ(c.platform.boxes[0].prompt, "请单击“下一题”按钮！");
    EXPECT_EQ(c.platform.boxes[0].title, "提示");
    EXPECT_EQ(c.platform.boxes[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(c.app.CurrentQuestionNo, 1);
    EXPECT_EQ(p().cells[1].props().foreColor, kBlue);
    c.play({click("Form11", "Label44"), click("Form11", "Image1", 1)});  // jump to 40, forward
    EXPECT_EQ(c.platform.boxes.back().prompt, "选择题到此全部完毕！");
    EXPECT_EQ(c.app.CurrentQuestionNo, 40);
    EXPECT_EQ(p().Text1.text(), q(40).stem);  // question 40 stays
    EXPECT_EQ(fore(), std::vector<ui::Color>(40, kWhite));
    c.play({click("Form11", "Command1")});  // "评析" shows the analysis window
    EXPECT_TRUE(c.app.Form9.shown());
    c.play({click("Form11", "Image1", 1), click("Form11", "Image1", 1)});
    EXPECT_EQ(c.platform.boxes.back().prompt, "请单击“上一题”按钮！");
    EXPECT_EQ(c.platform.boxes[c.platform.boxes.size() - 2].prompt, "请单击“上一题”按钮！");
    EXPECT_EQ(c.app.CurrentQuestionNo, 40);
    c.play({click("Form11", "Image1", 0)});
    EXPECT_EQ(p().Label3.caption(), "39)");
    EXPECT_EQ(c.app.Form9.Text1.text(), exam::paperAnalysisText(q(39)));
    EXPECT_TRUE(c.app.Form9.shown());  // a step rewrites the analysis but leaves it shown
}

TEST_F(Paper, ForwardAtTheEndWithTheAnalysisWindowClosedCountsItAsHidden) {
    open("全真模拟试题（第1套）");
    c.play({click("Form11", "Command1"), closeBox("Form9"), click("Form11", "Label44"), click("Form11", "Image1", 1)});
    EXPECT_EQ(c.platform.boxes.back().prompt, "选择题到此全部完毕！");
    EXPECT_TRUE(c.app.Form9.loaded());
    EXPECT_FALSE(c.app.Form9.shown());
}

TEST_F(Paper, CardCellsAroundTheMissingLabel36) {
    open("全真模拟试题（第1套）");
    EXPECT_EQ(p().find("Label36"), nullptr);
    const std::pair<const char*, int> cells[] = {{"Label4", 1}, {"Label35", 32}, {"Label37", 33}, {"Label44", 40}};
    for (auto [cell, n] : cells) {
        c.play({click("Form11", cell)});
        EXPECT_EQ(c.app.CurrentQuestionNo, n);
        EXPECT_EQ(p().Label3.caption(), std::to_string(n) + ")");
        EXPECT_EQ(p().Text1.text(), q(n).stem);
        auto f = fore();
        EXPECT_EQ(std::count(f.begin(), f.end(), kBlue), 1);
        EXPECT_EQ(f[static_cast<std::size_t>(n - 1)], kBlue);
    }
}

TEST_F(Paper, AnswersColourBothCardsAndTheLastPickWins) {
    open("全真模拟试题（第1套）");
    auto& j = c.app.Form61;
    c.play({click("Form11", "Label8"), click("Form11", "Option1", option(5, true))});
    EXPECT_TRUE(j.loaded());
    EXPECT_FALSE(j.shown());
    EXPECT_EQ(p().cells[5].props().backColor, kTeal);
    EXPECT_EQ(j.cells[5].props().backColor, kGreen);
    c.play({click("Form11", "Option1", option(5, false))});
    EXPECT_EQ(j.cells[5].props().backColor, kMagenta);
    EXPECT_EQ(p().cells[5].props().backColor, kTeal);
    c.play({click("Form11", "Label37"), click("Form11", "Option1", option(33, false)),
            click("Form11", "Option1", option(33, true))});
    EXPECT_EQ(j.find("Label37")->props().backColor, kGreen);
    EXPECT_EQ(j.cells[6].props().backColor, kRed);  // never answered
    // Back on an answered question: no option shown picked, the colours stay.
    c.play({click("Form11", "Label8")});
    for (int o = 0; o < 4; ++o) EXPECT_FALSE(p().Option1[o].value());
    EXPECT_EQ(p().cells[5].props().backColor, kTeal);
    EXPECT_EQ(p().cells[5].props().foreColor, kBlue);
}

TEST_F(Paper, PickingHidesTheAnalysisWindow) {
    open("全真模拟试题（第1套）");
    c.play({click("Form11", "Command1")});
    EXPECT_TRUE(c.app.Form9.shown());
    c.play({click("Form11", "Option1", 2)});
    EXPECT_FALSE(c.app.Form9.shown());
}

// Options of many lines stand one below the other, each as high as its lines need;
// the card moves down and the window grows, and a question that fits puts them back.
TEST(PaperOptions, StandWhereTheirLinesFit) {
    auto lines = [](int n) {
        std::string s = "(A) 1";
        for (int i = 1; i < n; ++i) s += "\r\n 2";
        return s;
    };
    const struct {
        const char* name;
        std::array<int, 4> lines;
        std::array<int, 4> top, height;
        int extra;
    } rows[] = {
        {"one line each", {1, 1, 1, 1}, {272, 312, 352, 392}, {33, 33, 33, 33}, 0},
        {"two lines fit the design", {2, 2, 2, 2}, {272, 312, 352, 392}, {33, 33, 33, 33}, 0},
        {"three lines push the next down", {2, 3, 2, 3}, {272, 312, 365, 405}, {33, 46, 33, 46}, 26},
        {"five and six lines", {5, 5, 6, 6}, {272, 353, 434, 529}, {74, 74, 88, 88}, 192},
    };
    for (const auto& r : rows) {
        const exam::OptionPlaces at =
            exam::optionPlaces({lines(r.lines[0]), lines(r.lines[1]), lines(r.lines[2]), lines(r.lines[3])});
        EXPECT_EQ(at.top, r.top) << r.name;
        EXPECT_EQ(at.height, r.height) << r.name;
        EXPECT_EQ(at.extra, r.extra) << r.name;
    }
}

TEST_F(Paper, AQuestionOfLongOptionsGrowsTheWindowAndTheNextPutsItBack) {
    open("全真模拟试题（第6套）");
    for (int n = 1; n < 35; ++n) c.play({click("Form11", "Image1", 1)});
    const exam::OptionPlaces at = exam::optionPlaces(q(35).options);
    ASSERT_GT(at.extra, 0);
    EXPECT_EQ(p().props().height, 518 + at.extra);
    EXPECT_EQ(p().Picture3.props().top, 440 + at.extra);
    EXPECT_EQ(p().Label47.props().top, 484 + at.extra);
    for (int o = 0; o < 4; ++o) EXPECT_EQ(p().Option1[o].props().top, at.top[static_cast<std::size_t>(o)]);
    // The card still answers: question 35's cell turns answered.
    c.play({click("Form11", "Option1", option(35, true))});
    EXPECT_EQ(p().cells[35].props().backColor, kTeal);
    c.play({click("Form11", "Image1", 1)});
    EXPECT_EQ(p().props().height, 518);
    EXPECT_EQ(p().Picture3.props().top, 440);
    EXPECT_EQ(p().Option1[3].props().top, 392);
}

TEST_F(Paper, ReadOnlyMenuOnTheStem) {
    open("全真模拟试题（第1套）");
    c.play({rightClick("Form11", "Text1")});
    ASSERT_EQ(c.platform.menus.size(), 1u);
    EXPECT_EQ(c.platform.menus[0].items, Names{"内容不可改动"});
}

TEST(PaperCountdown, RunsOnTheClockWhenItsTimersAreOn) {
    Candidate c;
    c.app.Form10.Combo1.setText("全真模拟试题（第1套）");
    c.app.Form11.Show();  // opened by code, its own timers left on
    auto& p = c.app.Form11;
    c.play({wait(63000)});
    EXPECT_EQ(p.Label48.caption(), "128");
    EXPECT_EQ(p.Label49.caption(), "57");
    c.play({wait(124 * 63000LL)});
    EXPECT_EQ(p.Label48.caption(), "4");
    EXPECT_TRUE(c.app.Form17.shown());
    c.play({wait(4 * 63000LL)});
    EXPECT_TRUE(c.app.Form18.shown());
    c.play({wait(63000)});
    EXPECT_EQ(p.Label48.caption(), "-1");
}

struct Judgement : Paper {};

TEST_F(Judgement, StepsThroughTheAnalysesOfTheLoadedSet) {
    open("全真模拟试题（第1套）");
    c.play({click("Form11", "Image3"), click("Form16", "Command4")});
    auto& j = c.app.Form61;
    EXPECT_TRUE(j.shown());
    EXPECT_EQ(j.Text1.text(), "单击“上一题”或“下一题”按钮可查看每道选择题评析！");
    EXPECT_EQ(j.Text1.font().size, 16);
    c.play({click("Form61", "Command3", 0)});
    EXPECT_EQ(c.platform.boxes.back().prompt, "请单击“下一题”按钮。");
    EXPECT_EQ(j.Text1.font().size, 12);
    EXPECT_EQ(j.Text1.text(), "单击“上一题”或“下一题”按钮可查看每道选择题评析！");
    c.play({click("Form61", "Command3", 1)});
    const exam::PaperQuestion q1 = q(1);
    EXPECT_EQ(j.Text1.text(), "1." + q1.stem + "\r\n" + q1.options[0] + "\r\n" + q1.options[1] + "\r\n" + q1.options[2] +
                                  "\r\n" + q1.options[3] + "\r\n试题分析：\r\n本题正确答案：A\r\n" + q1.analysis);
    c.app.CurrentQuestionNo = 40;
    c.play({click("Form61", "Command3", 1)});
    EXPECT_EQ(c.platform.boxes.back().prompt, "本套选择题试题分析到此完毕！如果想重看，请单击“上一题”按钮。");
    EXPECT_EQ(c.app.CurrentQuestionNo, 40);
    c.play({click("Form61", "Command3", 0)});
    EXPECT_EQ(j.Text1.text().rfind("39.", 0), 0u);
}

TEST_F(Judgement, CloseReturnsToTheExamWindowAndForgetsTheColours) {
    open("全真模拟试题（第1套）");
    c.play({click("Form11", "Option1", 0), click("Form16", "Command4")});
    EXPECT_EQ(c.app.Form61.cells[1].props().backColor, kGreen);
    c.play({click("Form61", "Label6")});  // cell 3 opens the maker's page
    ASSERT_EQ(c.platform.opened.size(), 1u);
    EXPECT_EQ(c.platform.opened[0].showCommand, 3);
    c.play({click("Form61", "Command2")});
    EXPECT_FALSE(c.app.Form61.loaded());
    EXPECT_TRUE(c.app.Form16.shown());
    c.play({click("Form16", "Command4")});
    EXPECT_EQ(c.app.Form61.cells[1].props().backColor, kRed);
}

}  // namespace

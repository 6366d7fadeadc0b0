// The study-subject screen: chapters, sections, overviews and the routing of a
// section to its choice-practice screen.
#include <gtest/gtest.h>

#include <cstring>

#include "practice/routing.h"
#include "shell/catalog.h"
#include "support/candidate.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

struct Subjects : ::testing::Test {
    Subjects() { c.play({click("Form1", "Image1"), click("Form59", "Command2")}); }
    // Picks chapter i and section k as a candidate does.
    void choose(int i, int k) {
        c.play({click("Form2", "Optton", i)});
        auto& list = c.app.Form2.List1;
        c.play({pick("Form2", "List1", list.list(k))});
    }
    Candidate c;
    shell::SubjectMenu& s = c.app.Form2;
};

TEST_F(Subjects, OpensOnTheFirstPublicBasicsChapter) {
    EXPECT_TRUE(s.Optton[11].value());
    EXPECT_EQ(s.List1.items(), (Names{"算法", "数据结构的基本概念", "线性表及其顺序存储结构", "栈和队列", "线性链表",
                                      "树与二叉树", "查找技术", "排序技术"}));
    EXPECT_EQ(s.List1.listIndex(), 0);
    EXPECT_EQ(s.Text1.text(), "    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。");
}

TEST_F(Subjects, ChoosingAChapterSelectsItsFirstSection) {
    c.play({click("Form2", "Optton", 4)});
    EXPECT_EQ(s.List1.items(), (Names{"SQL 概述", "查询功能", "操作功能", "定义功能"}));
    EXPECT_EQ(s.List1.text(), "SQL 概述");
    EXPECT_EQ(s.Text1.text(), std::string(shell::kChapterCatalog[4].sections[0].overview));
}

TEST_F(Subjects, OverviewIsChosenByPositionNotByName) {
    choose(6, 3);
    std::string chapter6 = s.Text1.text();
    choose(13, 4);
    EXPECT_EQ(s.List1.text(), "程序调试");
    EXPECT_NE(s.Text1.text(), chapter6);
    choose(12, 0);
    EXPECT_EQ(s.Optton[12].caption(), s.Optton[6].caption());
    EXPECT_EQ(s.List1.listCount(), 3);
}

TEST_F(Subjects, TypedOverviewStaysUntilAnotherSectionIsChosen) {
    c.play({type("Form2", "Text1", "我的笔记")});
    EXPECT_EQ(s.Text1.text(), "我的笔记");
    choose(11, 1);
    EXPECT_EQ(s.Text1.text(), std::string(shell::kChapterCatalog[11].sections[1].overview));
}

TEST_F(Subjects, EmptyOverviewStopsTheRoutingWithAMessage) {
    choose(3, 3);
    c.app.CurrentQuestionNo = 7;
    c.app.Form6.Load();  // a practice screen left from before stays
    c.play({type("Form2", "Text1", ""), click("Form2", "Command1")});
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    EXPECT_EQ(c.platform.boxes[0].prompt, "请先选择学习章节");
    EXPECT_EQ(c.platform.boxes[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(c.platform.boxes[0].icon, 0);
    EXPECT_EQ(c.platform.boxes[0].title, c.app.title);
    EXPECT_EQ(c.app.CurrentQuestionNo, 7);
    EXPECT_TRUE(c.app.Form6.loaded());
    EXPECT_EQ(c.visible(), Names{"Form2"});
}

// Expected per chapter, one character per section: the choice screen
// ('6' Form6, '3' Form43, '5' Form45, '0' Form40) and the third question type
// ('-' none, 'O' 操作题, 'A' 应用题).
struct ChapterRow {
    const char* screens;
    const char* thirdType;
};
const ChapterRow kExpected[15] = {
    {"6666", "----"},     {"6666", "OOOO"},         {"666", "OOO"},   {"66666333", "OOOOOOOO"},
    {"3333", "-OOO"},     {"33", "OO"},             {"3555", "AAAA"}, {"55555", "-OAAA"},
    {"555", "-AA"},       {"555", "OOO"},           {"55", "--"},     {"00000000", "--------"},
    {"000", "---"},       {"00000", "-----"},       {"0000", "----"},
};

std::string screenName(char code) {
    switch (code) {
        case '6': return "Form6";
        case '3': return "Form43";
        case '5': return "Form45";
        default: return "Form40";
    }
}

TEST_F(Subjects, EverySectionRoutesToItsChoiceScreen) {
    for (int i = 0; i < 15; ++i) {
        auto sections = shell::kChapterCatalog[static_cast<std::size_t>(i)].sections;
        ASSERT_EQ(sections.size(), std::strlen(kExpected[i].screens));
        for (int k = 0; k < static_cast<int>(sections.size()); ++k) {
            SCOPED_TRACE("chapter " + std::to_string(i) + " section " + std::to_string(k));
            choose(i, k);
            c.app.CurrentQuestionNo = 9;
            c.play({click("Form2", "Command1")});
            std::string target = screenName(kExpected[i].screens[k]);
            EXPECT_EQ(c.visible(), Names{target});
            auto& p = static_cast<practice::ChoicePracticeFrame&>(c.app.form(target));
            EXPECT_EQ(p.Label3.caption(), std::string(shell::kChapterCatalog[static_cast<std::size_t>(i)].caption));
            EXPECT_EQ(p.Label4.caption(), std::string(sections[static_cast<std::size_t>(k)].name));
            EXPECT_EQ(p.Combo3.text(), "选择题");
            Names types{"选择题", "填空题"};
            if (kExpected[i].thirdType[k] == 'O') types.push_back("操作题");
            if (kExpected[i].thirdType[k] == 'A') types.push_back("应用题");
            EXPECT_EQ(p.Combo3.items(), types);
            bool twoSets = (i == 2 && k != 1) || (i == 3 && k == 3) || (i == 4 && k == 1);
            Names sets = target == "Form40" ? Names{"第一套"} : twoSets ? Names{"第一套", "第二套"} : Names{"共一套"};
            EXPECT_EQ(p.List1.items(), sets);
            EXPECT_EQ(p.List1.listIndex(), 0);
            EXPECT_EQ(c.app.CurrentQuestionNo, 0);
            for (int o = 0; o < 4; ++o) {
                EXPECT_EQ(p.Optbutton[o].caption(), practice::kPlaceholderCaptions[static_cast<std::size_t>(o)]);
                EXPECT_FALSE(p.Optbutton[o].value());
            }
            ui::Control& stem = target == "Form40" ? static_cast<ui::Control&>(c.app.Form40.Label1)
                                                   : static_cast<ui::Control&>(static_cast<practice::ChoicePractice&>(p).Text2);
            EXPECT_EQ(stem.props().text, "请单击“下一题”按钮开始做第一套题");
            EXPECT_EQ(stem.props().alignment, ui::Align::Center);
            c.play({click(target, "Command5")});
            EXPECT_EQ(c.visible(), Names{"Form2"});
            EXPECT_EQ(s.List1.listIndex(), k);  // as the candidate left it
        }
    }
}

TEST_F(Subjects, RoutingReloadsTheFirstScreensButKeepsTheOthers) {
    choose(3, 5);  // Form43
    c.play({click("Form2", "Command1")});
    c.app.Form45.Load();  // a screen the routing leaves alone
    c.app.Form6.Load();
    c.app.Form43.Hide();
    c.app.Form2.Show();
    choose(3, 0);
    c.play({click("Form2", "Command1")});
    EXPECT_EQ(c.visible(), Names{"Form6"});
    EXPECT_TRUE(c.app.Form43.loaded());
    EXPECT_TRUE(c.app.Form45.loaded());
    EXPECT_EQ(c.app.Form6.Label4.caption(), "VFP数据库及其建立");
}

TEST_F(Subjects, PickingASetRestartsItWithThePrompt) {
    choose(3, 3);
    c.play({click("Form2", "Command1")});
    auto& p = c.app.Form6;
    p.Text2.setAlignment(ui::Align::Left);
    p.Optbutton[2].setCaption("(C) 索引");
    c.app.CurrentQuestionNo = 3;
    c.play({pick("Form6", "List1", "第二套")});
    EXPECT_EQ(c.app.CurrentQuestionNo, 0);
    EXPECT_EQ(p.Text2.text(), "请单击“下一题”按钮开始做第一套题");
    EXPECT_EQ(p.Text2.alignment(), ui::Align::Left);  // Form6 leaves the alignment
    EXPECT_EQ(p.Optbutton[2].caption(), "第三个答案");
}

TEST_F(Subjects, Form45CentresItsStemOnASetPick) {
    choose(7, 4);
    c.play({click("Form2", "Command1")});
    auto& p = c.app.Form45;
    p.Text2.setAlignment(ui::Align::Left);
    c.play({pick("Form45", "List1", "共一套")});
    EXPECT_EQ(p.Text2.alignment(), ui::Align::Center);
}

TEST_F(Subjects, PracticeLoadWithNoChapterChosenLeavesTheCombosEmpty) {
    s.Optton[11].setValue(false);
    c.app.Form43.Load();
    EXPECT_EQ(c.app.Form43.Combo3.listCount(), 0);
    EXPECT_EQ(c.app.Form43.List1.listCount(), 0);
}

// The routing table, chapter by chapter: per section (in list order) the choice
// screen, the number of items of its set list and the third question type.
TEST(Routing, EverySectionGoesWhereItsQuestionsAre) {
    struct Row {
        int chapter;
        const char* screens;  // 6, 3 (Form43), 5 (Form45), 0 (Form40)
        const char* sets;     // 1 "共一套", 2 "第一套"/"第二套", F "第一套"
        const char* third;    // - none, O "操作题", A "应用题"
    };
    const Row rows[] = {
        {0, "6666", "1111", "----"},         {1, "6666", "1111", "OOOO"},
        {2, "666", "212", "OOO"},            {3, "66666333", "11121111", "OOOOOOOO"},
        {4, "3333", "1211", "-OOO"},         {5, "33", "11", "OO"},
        {6, "3555", "1111", "AAAA"},         {7, "55555", "11111", "-OAAA"},
        {8, "555", "111", "-AA"},            {9, "555", "111", "OOO"},
        {10, "55", "11", "--"},              {11, "00000000", "FFFFFFFF", "--------"},
        {12, "000", "FFF", "---"},           {13, "00000", "FFFFF", "-----"},
        {14, "0000", "FFFF", "----"},
    };
    auto screen = [](char c) {
        using practice::PracticeScreenId;
        return c == '6' ? PracticeScreenId::Form6
               : c == '3' ? PracticeScreenId::Form43
               : c == '5' ? PracticeScreenId::Form45
                          : PracticeScreenId::Form40;
    };
    for (const Row& r : rows) {
        std::size_t n = std::string_view(r.screens).size();
        ASSERT_EQ(shell::kChapterCatalog[static_cast<std::size_t>(r.chapter)].sections.size(), n) << r.chapter;
        for (int k = 0; k < static_cast<int>(n); ++k) {
            SCOPED_TRACE("chapter " + std::to_string(r.chapter) + " section " + std::to_string(k));
            EXPECT_EQ(practice::choiceScreenFor(r.chapter, k), screen(r.screens[k]));
            auto sets = practice::choiceSetItems(r.chapter, k);
            char setsCode = sets.size() == 2 ? '2' : std::string(sets[0]) == "第一套" ? 'F' : '1';
            EXPECT_EQ(setsCode, r.sets[k]);
            auto types = practice::questionTypes(r.chapter, k);
            std::string third = types.size() == 3 ? types[2] : "";
            EXPECT_EQ(third, r.third[k] == 'O' ? "操作题" : r.third[k] == 'A' ? "应用题" : "");
        }
    }
}

}  // namespace

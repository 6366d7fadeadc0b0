// The chapter catalog and the syllabus as a candidate reads them.
#include <gtest/gtest.h>

#include <set>

#include "shell/catalog.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

TEST(Catalog, HasTheChaptersAndSectionsInOrder) {
    const std::size_t counts[15] = {4, 4, 3, 8, 4, 2, 4, 5, 3, 3, 2, 8, 3, 5, 4};
    std::set<std::pair<std::string_view, std::string_view>> pairs;
    for (std::size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(shell::kChapterCatalog[i].sections.size(), counts[i]) << i;
        for (const auto& s : shell::kChapterCatalog[i].sections) pairs.insert({shell::kChapterCatalog[i].caption, s.name});
    }
    EXPECT_EQ(pairs.size(), 62u);
    EXPECT_EQ(shell::kChapterCatalog[4].sections[0].name, "SQL 概述");
    EXPECT_EQ(shell::kChapterCatalog[0].sections[2].name, shell::kChapterCatalog[14].caption);
}

TEST(Catalog, OverviewsFollowTheirComposition) {
    // Sections read as "了解", and those whose overview has no closing full stop.
    const std::set<std::string> learn{"0.3", "1.0", "1.3", "7.0", "7.1", "8.0", "12.0"};
    const std::set<std::string> open{"2.1", "2.2", "6.1", "6.2", "7.0", "7.2", "8.0", "9.0", "9.1", "12.0"};
    for (std::size_t i = 0; i < 15; ++i) {
        const auto& sections = shell::kChapterCatalog[i].sections;
        for (std::size_t k = 0; k < sections.size(); ++k) {
            std::string id = std::to_string(i) + "." + std::to_string(k);
            std::string_view o = sections[k].overview;
            SCOPED_TRACE(id);
            EXPECT_TRUE(startsWith(o, learn.count(id) ? "    本部分主要了解" : "    本部分主要掌握"));
            EXPECT_EQ(o.find_first_of("\r\n"), std::string_view::npos);
            if (id == "1.3") EXPECT_TRUE(endsWith(o, "。。"));
            else if (open.count(id)) EXPECT_FALSE(endsWith(o, "。"));
            else EXPECT_TRUE(endsWith(o, "。") && !endsWith(o, "。。"));
        }
    }
}

TEST(Catalog, QuotedOverviewsStandAsWritten) {
    auto ov = [](std::size_t i, std::size_t k) { return shell::kChapterCatalog[i].sections[k].overview; };
    EXPECT_EQ(ov(1, 3), "    本部分主要了解VFP向导、设计器、生成器等知识与使用技能。。");
    EXPECT_EQ(ov(2, 1), "    本部分主要掌握常见表达式的使用");
    EXPECT_EQ(ov(4, 3),
              "    本部分主要掌握标准SQL的数据定义功能，其定义功能非常广泛，一般包括数据库的定义、表的定义、视图的定义、"
              "存储过程的定义和索引的定义等若干部分。");
    EXPECT_EQ(ov(14, 1), "    本部分主要掌握数据模型，实体联系模型及E－R图，从E－R图导出关系数据模型。");
}

TEST(Syllabus, ShowsItsLinesReadOnly) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command1")});
    auto& text = c.app.Form46.Text1;
    auto l = splitLines(text.text());
    ASSERT_EQ(l.size(), 141u);
    EXPECT_EQ(text.text().find('\n'), text.text().find("\r\n") + 1);
    EXPECT_EQ(l[0], "        duvuduzer二级公共基础知识考试大纲（最新版）");
    EXPECT_EQ(l[2], "                            基本要求");
    EXPECT_EQ(l[114], "    5.使用应用程序向导");
    EXPECT_EQ(l[85], "     （2）ALTER TABLE -SQL。");
    EXPECT_EQ(l[140], "     （4）综合应用题（18分）");
    for (int empty : {2, 10, 35, 39, 41, 43, 49, 131}) EXPECT_EQ(l[static_cast<std::size_t>(empty - 1)], "") << empty;
    c.play({type("Form46", "Text1", "x")});
    EXPECT_EQ(splitLines(text.text()).size(), 141u);
    c.play({click("Form59", "Command1")});  // shown again: brought forward, not rebuilt
    EXPECT_EQ(c.platform.raised, std::vector<std::string>{"Form46"});
}

}  // namespace

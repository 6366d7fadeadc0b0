// The examination description that the set chooser shows.
#include <gtest/gtest.h>

#include "exam/exam_support.h"

namespace {

using namespace testing_support;

TEST(Description, HasItsSectionsAndRulesWhereTheCandidateReadsThem) {
    Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command4"), click("Form47", "Command4")});
    auto l = splitLines(c.app.Form10.Text1.text());
    ASSERT_EQ(l.size(), 257u);
    auto at = [&](int n) { return l[static_cast<std::size_t>(n - 1)]; };
    const std::pair<int, const char*> headings[] = {
        {2, "    一、考试介绍"},   {6, "    二、等级设置 "}, {97, "    三、考试科目"},  {127, "    四、考试教材"},
        {156, "    五、考试时间"}, {161, "    六、考试报名"}, {169, "    七、成绩证书"}, {204, "    八、证书说明"},
        {214, "    九、课程衔接"}, {221, "    十、考试方案"}, {236, "    十一、考试平台编辑上机考试硬件要求"},
        {240, "    十二、其他问题"}, {243, "    十三、考试问答"}};
    for (auto [n, heading] : headings) EXPECT_EQ(at(n), heading) << n;
    EXPECT_EQ(at(168), "");
    EXPECT_EQ(at(235), "");
    EXPECT_EQ(at(19), "        VFP数据库程序设计              27      120分钟     无纸化  ");
    EXPECT_EQ(at(60), "  获证条件: 通过二级科目考试。");
    EXPECT_EQ(at(157),
              "   一级、二级、三级、四级均为无纸化考试，一级、四级考试时间为90分钟，二级、三级考试时间为120分钟。");
    EXPECT_EQ(at(233), "   考试时间和形式：二级考试时间为120分钟;考试形式为无纸化。");
    EXPECT_EQ(l.back().substr(l.back().size() - 3), "。");
    for (const auto& line : l) {
        EXPECT_EQ(line.find('\t'), std::string::npos);
        EXPECT_EQ(line.find("　"), std::string::npos);
    }
}

}  // namespace

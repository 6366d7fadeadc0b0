// The exam bar's countdown on the app's clock.
#include <gtest/gtest.h>

#include "exam/exam_support.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

constexpr long long kMinute = 63000;

struct Exam : ::testing::Test {
    Exam() { c.play(examMode()); }
    std::string minutes() { return c.app.Form42.Label5.caption(); }
    std::string seconds() { return c.app.Form42.Label3.caption(); }
    Candidate c;
};

TEST_F(Exam, FirstStepsOfBothCounters) {
    EXPECT_EQ(minutes() + ":" + seconds(), "129:60");
    c.play({wait(1000)});
    EXPECT_EQ(seconds(), "59");
    c.play({wait(59000)});
    EXPECT_EQ(seconds(), "0");
    c.play({wait(1000)});
    EXPECT_EQ(seconds(), "59");
    c.play({wait(2000)});
    EXPECT_EQ(minutes() + ":" + seconds(), "128:57");
}

TEST_F(Exam, AlarmOnceAtFourAndTimeUpOnceAtZeroThenBelowZero) {
    c.play({wait(124 * kMinute)});
    EXPECT_EQ(minutes(), "5");
    EXPECT_FALSE(c.app.Form17.loaded());
    c.play({wait(kMinute)});
    EXPECT_EQ(minutes(), "4");
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form17", "Form42"}));
    EXPECT_EQ(c.app.Form17.Label1.caption(), "  考试时间还有最后5分钟！");
    c.play({wait(kMinute)});  // still open: not shown twice, and no second window
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form17", "Form42"}));
    c.play({click("Form17", "Command1"), wait(3 * kMinute)});
    EXPECT_EQ(minutes(), "0");
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form18", "Form42"}));
    EXPECT_EQ(c.app.Form18.Label1.caption(), "考试时间已到，请交卷！");
    c.play({click("Form18", "Command1"), wait(kMinute)});
    EXPECT_EQ(minutes(), "-1");
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    c.play({wait(1000 * kMinute)});
    EXPECT_EQ(minutes(), "-1001");
}

TEST_F(Exam, TimersRunWhileTheBarIsHiddenForTheSubmission) {
    c.play({wait(124 * kMinute), click("Form42", "Label6"), wait(kMinute)});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form17", "Form25"}));
    EXPECT_EQ(c.app.Form42.MinutesLeft, 4);
}

TEST_F(Exam, HideAndShowTheExamWindow) {
    c.play({click("Form42", "Label1")});
    EXPECT_EQ(c.visible(), Names{"Form42"});
    EXPECT_EQ(c.app.Form42.Label1.caption(), "显示窗口");
    c.play({click("Form42", "Label6")});  // submitting with the window hidden keeps it hidden
    EXPECT_EQ(c.visible(), Names{"Form25"});
    EXPECT_EQ(c.app.Form42.Label1.caption(), "显示窗口");
}

TEST_F(Exam, ClosedExamWindowIsLoadedAgainByTheBar) {
    c.play({click("Form16", "Image4"), closeBox("Form16")});
    EXPECT_FALSE(c.app.Form16.loaded());
    c.play({click("Form42", "Label1")});
    EXPECT_TRUE(c.app.Form16.loaded());
    EXPECT_FALSE(c.app.Form16.shown());
    c.play({click("Form42", "Label1")});
    EXPECT_TRUE(c.app.Form16.shown());
    EXPECT_EQ(c.app.Form16.Image3.appearance(), 0);  // loaded afresh on the choice tab
}

}  // namespace

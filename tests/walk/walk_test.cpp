// The short walk over every window, and the walk's own machinery: exact replay,
// the text form of an action list, shrinking, and that each check notices a fault.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/trainer.h"
#include "support/candidate.h"
#include "walk/walker.h"

namespace {

using walk::Action;
using walk::Start;

std::string shrunkReport(const walk::Walk& w) {
    walk::Actions shrunk = walk::shrink(w.actions, w.fault->kind);
    return "seed " + std::to_string(w.seed) + " (" + walk::startName(w.start) + "): " + describe(*w.fault) +
           "\nshrunk replay:\n" + walk::format(shrunk);
}

TEST(ShortWalk, EverySeedWalksWithoutFault) {
    // Ten seeds: each start point twice.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        walk::Walk w = walk::record(seed, 600);
        EXPECT_EQ(w.actions.size(), 600u);
        EXPECT_FALSE(w.fault) << shrunkReport(w);
    }
}

// The practice screens that serve choice practice: where the practice start lands.
std::vector<std::string> choiceScreens() {
    testing_support::Candidate c;
    std::vector<std::string> names;
    for (const practice::PracticeScreenEntry& e : practice::kPracticeScreens)
        if (c.app.practiceScreen(e.id).serves() == practice::QuestionType::Choice)
            names.push_back(c.app.practiceScreen(e.id).name());
    return names;
}

struct StartCase {
    Start start;
    std::vector<std::string> deepWindows;  // one of them is on screen after the start script
};

TEST(ShortWalk, EveryStartPointReachesItsScreen) {
    const StartCase cases[] = {
        {Start::StartWindow, {"Form1"}},
        {Start::Training, {"Form16"}},
        {Start::Exam, {"Form16"}},
        {Start::Practice, choiceScreens()},
        {Start::Quiz, {"Form4"}},
    };
    for (const StartCase& c : cases) {
        // The smallest seed with this start point; its script alone is at most eleven steps.
        std::uint64_t seed = 5;
        while (walk::startFor(seed) != c.start) ++seed;
        walk::Walk w = walk::record(seed, 11);
        bool reached = false;
        for (const std::string& name : c.deepWindows) reached = reached || w.windows.count(name) > 0;
        EXPECT_TRUE(reached) << walk::startName(c.start) << ":\n" << walk::format(w.actions);
    }
}

// What a candidate could see after each step, as one line.
std::string snapshot(Trainer& t) {
    std::string s = std::to_string(t.now()) + " q" + std::to_string(t.CurrentQuestionNo);
    for (const std::string& n : t.visibleNames()) s += " " + n;
    if (t.Form42.loaded()) s += " " + t.Form42.Label5.caption() + ":" + t.Form42.Label3.caption();
    if (t.Form10.loaded()) s += " " + t.Form10.Combo1.text();
    if (t.Form11.loaded()) s += " " + t.Form11.Text1.text().substr(0, 24);
    return s;
}

TEST(Replay, ThePrintedListReplaysStepForStep) {
    // Exam and training seeds: message boxes, pop-up menus and the set draw all answered from the seed.
    for (std::uint64_t seed : {2u, 7u, 1u}) {
        std::vector<std::string> recorded, replayed;
        walk::Options watchRecord, watchReplay;
        watchRecord.extra = [&](Trainer& t) -> std::optional<std::string> {
            recorded.push_back(snapshot(t));
            return {};
        };
        watchReplay.extra = [&](Trainer& t) -> std::optional<std::string> {
            replayed.push_back(snapshot(t));
            return {};
        };
        walk::Walk w = walk::record(seed, 1500, watchRecord);
        ASSERT_FALSE(w.fault) << shrunkReport(w);
        walk::Actions again = walk::parse(walk::format(w.actions));
        ASSERT_EQ(again, w.actions);
        EXPECT_FALSE(walk::replay(again, watchReplay));
        EXPECT_EQ(replayed, recorded) << "seed " << seed;
    }
}

TEST(ActionText, AwkwardTextsAndAnswersSurviveTheRoundTrip) {
    const std::string texts[] = {
        "",
        "say \"hi\" \\ back\\slash",
        std::string("nul\0 tab\t cr\r lf\n c1\xC2\x85 del\x7F", 25),
        "𠀀𝐀 👨‍👩‍👧‍👦 🇨🇳 1️⃣ 👍🏽",
        "３８５５２６６４７７３５　全角",
        "\xFF\xC0\xAF broken \xE4\xB8",  // bytes no keyboard gives, kept as bytes
        "\u202E\u200B\uFEFF\uFFFF",
    };
    for (const std::string& text : texts) {
        Action a;
        a.kind = Action::Kind::Type;
        a.form = "Form13";
        a.control = "Text1";
        a.text = text;
        a.boxes = {6, 1};
        a.popups = {-1, 0};
        a.randoms = {0.1, 0x1.fffffffffffffp-1, 0.0};
        std::string line = walk::format(a);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        walk::Actions back = walk::parse(line);
        ASSERT_EQ(back.size(), 1u) << line;
        EXPECT_EQ(back[0], a) << line;
    }
}

TEST(ActionText, EveryKindReadsBack) {
    const char* list = R"(# a comment
click Form47.Option1(1)
dblclick Form11.Label7
pick Form2.List1 3
type Form13.Text1 "x" => box 6
right Form16.Text1 => popup -1
menu Form16.KSXM 1
close Form16
wait 10800000 => rnd 0.5
restart
)";
    walk::Actions a = walk::parse(list);
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a[0].index, 1);
    EXPECT_EQ(a[2].item, 3);
    EXPECT_EQ(a[7].ms, 10800000);
    EXPECT_EQ(walk::format(a), std::string(list).substr(std::string(list).find('\n') + 1));
    EXPECT_THROW(walk::parse("click Form1"), std::invalid_argument);
    EXPECT_THROW(walk::parse("type Form13.Text1 \"open"), std::invalid_argument);
    EXPECT_THROW(walk::parse("wait soon"), std::invalid_argument);
}

TEST(Shrink, CutsAWalkDownToTheRoadThatShowsTheFault) {
    // A planted fault: the judgement screen on screen. Training mode reaches it in one click.
    walk::Options planted;
    planted.extra = [](Trainer& t) -> std::optional<std::string> {
        if (t.Form61.shown()) return "judgement screen on screen";
        return {};
    };
    std::uint64_t seed = 1;
    walk::Walk w;
    for (;; seed += 5) {
        ASSERT_LT(seed, 500u) << "no training walk reached the judgement screen";
        w = walk::record(seed, 3000, planted);
        if (w.fault && w.fault->step > 20) break;
    }
    ASSERT_EQ(w.fault->kind, "extra");
    walk::Actions shrunk = walk::shrink(w.actions, "extra", planted);
    auto f = walk::replay(shrunk, planted);
    ASSERT_TRUE(f) << walk::format(shrunk);
    EXPECT_EQ(f->kind, "extra");
    // Enter, mock examination, training, "确定", "试题评析": nothing else is needed.
    EXPECT_LE(shrunk.size(), 5u) << walk::format(shrunk);
    EXPECT_EQ(walk::format(shrunk.back()), "click Form16.Command4") << walk::format(shrunk);
}

// Into the examination with the choice paper open, two seconds, then a click.
constexpr const char* kExamWithPaper = R"(click Form1.Image1
click Form59.Command4
click Form47.Option1(1)
click Form47.Command4
click Form12.Image3
type Form13.Text1 "385526647735"
click Form13.Image2 => box 6
click Form14.Image2
wait 8000 => rnd 0.5
click Form15.Check1
click Form15.Image2
menu Form16.KSXM 0
wait 1000
wait 1000
click Form16.Image3
)";

struct PlantedFault {
    const char* name;
    std::function<void(Trainer&)> plant;
    const char* kind;
    const char* detail;  // part of the fault's text
};

TEST(Checks, EachNoticesWhatACandidateWouldSee) {
    const PlantedFault cases[] = {
        {"bar minutes off the clock", [](Trainer& t) { t.Form42.MinutesLeft -= 1; }, "countdown", "clock says"},
        {"bar seconds out of range", [](Trainer& t) { t.Form42.SecondsLeft = 75; }, "countdown", "outside 0..60"},
        {"bar caption behind its counter", [](Trainer& t) { t.Form42.Label5.setCaption("130"); }, "countdown",
         "minutes read"},
        {"question beyond the paper", [](Trainer& t) { t.CurrentQuestionNo = 41; }, "question number", "Form11"},
        {"question beyond any screen", [](Trainer& t) { t.CurrentQuestionNo = -1; }, "question number", "0..32767"},
        {"cut character in a caption", [](Trainer& t) { t.Form16.Label1.setCaption("C:\\WEXAM\\\xE4\xB8"); }, "utf8",
         "Form16.Label1"},
        {"every window hidden", [](Trainer& t) {
             for (ui::Form* f : t.visibleForms()) f->Hide();
         }, "no window", ""},
        {"handler throws", [](Trainer& t) {
             t.Form16.Image3.onClick = [] { throw std::runtime_error("planted"); };
         }, "exception", "std::runtime_error: planted"},
    };
    const walk::Actions list = walk::parse(kExamWithPaper);
    ASSERT_FALSE(walk::replay(list));
    for (const PlantedFault& c : cases) {
        walk::Options o;
        bool planted = false;
        o.extra = [&](Trainer& t) -> std::optional<std::string> {
            // Planted after the second wait; the click is the step that must notice it.
            if (!planted && t.now() == 10000) {
                c.plant(t);
                planted = true;
            }
            return {};
        };
        auto f = walk::replay(list, o);
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->kind, c.kind) << c.name;
        EXPECT_NE(f->detail.find(c.detail), std::string::npos) << c.name << ": " << f->detail;
    }
}

}  // namespace

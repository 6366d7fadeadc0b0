// The quiz chapters of the public basics: the gap written in each stem and the
// blanks after each marker. What all chapters share is in quiz_chapters_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/texts.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz_chapters.h"
#include "support/text_support.h"

namespace {

using namespace quiz_chapters;
using testing_support::occurrences;

// Per question, the gap of the stem: '0' "（）", '1' "（ ）", '2' "（  ）", '3' "（   ）", 'a' "(  )".
const std::pair<const QuizChapter*, Text> kGaps[] = {
    {&quiz::kQuizChapter1, "001010003320000020"},
    {&quiz::kQuizChapter2, "00000"},
    {&quiz::kQuizChapter3, "00000000000aaaa000"},
    {&quiz::kQuizChapter4, "000000000000000"},
};

Text gaps(const QuizChapter* block) {
    for (const auto& [b, g] : kGaps)
        if (b == block) return g;
    return {};
}

// Exactly one gap per stem, on both sides, ending the sentence except where a word follows it.
TEST(QuizChapters1To4, StemsHoldOneGapThatEndsTheSentence) {
    const Text forms[] = {"（）", "（ ）", "（  ）", "（   ）", "(  )"};
    forEachQuestion(chapters(1, 4), [&](const Chapter& c, int k, const QuizQuestion& q) {
        ASSERT_EQ(gaps(c.block).size(), c.keys.size());
        char code = gaps(c.block)[static_cast<std::size_t>(k - 1)];
        Text want = code == 'a' ? forms[4] : forms[code - '0'];
        for (const std::string& stem : {std::string(q.stem), review(c, k).stem}) {
            for (Text form : forms) EXPECT_EQ(occurrences(stem, form), form == want ? 1u : 0u) << stem;
            std::string tail = stem.substr(stem.find(want) + want.size());
            if (c.block == &quiz::kQuizChapter1 && k == 13) {
                EXPECT_EQ(tail, "个结点。");
            } else if (c.block == &quiz::kQuizChapter4 && k == 15) {
                EXPECT_EQ(tail, "阶段。");
            } else {
                EXPECT_TRUE(tail.empty() || tail == "。" || tail == " " || tail == "。 ") << stem;
            }
        }
    });
}

// A marker is followed by one blank or directly by the text, on both sides.
TEST(QuizChapters1To4, MarkersAreFollowedByOneBlankAtMost) {
    forEachQuestion(chapters(1, 4), [](const Chapter& c, int k, const QuizQuestion& q) {
        Review r = review(c, k);
        for (std::size_t o = 0; o < 4; ++o) {
            EXPECT_LE(blanksAfterMarker(std::string(q.options[o])), 1u) << q.options[o];
            EXPECT_LE(blanksAfterMarker(r.options[o]), 1u) << r.options[o];
        }
    });
}

}  // namespace

// The quiz chapters on SQL, queries and views, programming, forms, menus,
// reports and applications: the blanks after each marker, the stems and their
// gaps, the two-line statements and the full-width characters. What all
// chapters share is in quiz_chapters_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "content/lookup.h"
#include "content/texts.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz_chapters.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace quiz_chapters;
using testing_support::occurrences;

// Per question: blanks after each asking marker.
const std::pair<const QuizChapter*, Text> kAskGaps[] = {
    {&quiz::kQuizChapter9, "00001100000000000011001"},
    {&quiz::kQuizChapter10, "0111222010010"},
    {&quiz::kQuizChapter11, "00100000010000"},
    {&quiz::kQuizChapter12, "00000000000000000000000000000"},
    {&quiz::kQuizChapter13, "00000000"},
    {&quiz::kQuizChapter14, "000000000"},
    {&quiz::kQuizChapter15, "0000000000000"},
};

TEST(QuizChapters9To15, AskingCaptionsKeepTheBlankOfTheirQuestion) {
    for (const auto& chapter : kAskGaps) {
        Text gaps = chapter.second;
        forEachQuestion(chapter.first, [&](const Chapter& c, int k, const QuizQuestion& q) {
            ASSERT_EQ(gaps.size(), c.keys.size());
            auto want = static_cast<std::size_t>(gaps[static_cast<std::size_t>(k - 1)] - '0');
            for (Text o : q.options) EXPECT_EQ(blanksAfterMarker(std::string(o)), want) << o;
        });
    }
}

// Forms, menus, reports and applications: "(B)" and "(C)" are never followed
// by a blank in the review, "(A)" and "(D)" by one at most; the other chapters
// put at most one blank after a marker, except "(A)  ORDER BY".
TEST(QuizChapters9To15, ReviewMarkersTakeTheirBlanks) {
    auto most = [](bool forms) {
        return [forms](const Chapter& c, int k, const QuizQuestion&) {
            Review r = review(c, k);
            for (std::size_t o = 0; o < 4; ++o) {
                std::size_t most = forms && (o == 1 || o == 2) ? 0 : 1;
                if (c.block == &quiz::kQuizChapter9 && k == 6 && o == 0) most = 2;
                EXPECT_LE(blanksAfterMarker(r.options[o]), most) << r.options[o];
            }
        };
    };
    forEachQuestion(chapters(9, 11), most(false));
    forEachQuestion(chapters(12, 15), most(true));
    EXPECT_EQ(review(row(&quiz::kQuizChapter9), 6).options[0], "(A)  ORDER BY");
}

// Stems of one line with one full-width "（）", the same on both sides; the listed stems differ.
TEST(QuizChapters9To15, StemsHoldTheirBlankMarkers) {
    struct Odd {
        const QuizChapter* block;
        int no;
        std::size_t fullWidth, ascii;
    };
    const Odd odd[] = {
        {&quiz::kQuizChapter11, 5, 0, 0},  // asks for an order instead
        {&quiz::kQuizChapter12, 4, 2, 0},  // "CreateObject（）" before the gap
        {&quiz::kQuizChapter12, 15, 2, 0},
        {&quiz::kQuizChapter12, 25, 0, 1},
    };
    forEachQuestion(chapters(9, 15), [&](const Chapter& c, int k, const QuizQuestion& q) {
        EXPECT_EQ(q.stem.find("\r\n"), Text::npos);
        std::size_t fullWidth = 1, ascii = 0;
        for (const Odd& o : odd)
            if (o.block == c.block && o.no == k) fullWidth = o.fullWidth, ascii = o.ascii;
        std::string review = quiz_chapters::review(c, k).stem;
        for (Text stem : {q.stem, Text(review)}) {
            EXPECT_EQ(occurrences(stem, "（）"), fullWidth) << stem;
            EXPECT_EQ(occurrences(stem, "()"), ascii) << stem;
        }
    });
    EXPECT_NE(content::question(&quiz::kQuizChapter11, 5)->stem.find("按下列哪个顺序寻找"), Text::npos);
}

// The two statements split over two lines: the mark that ends the first line
// decides which option is right. The right ones end in an ASCII " ;", the
// line continuation a command accepts; the wrong ones end in "，", nothing or
// "．".
TEST(QuizChapters9To15, TwoLineStatementsKeepTheirLineEndings) {
    const Text join7 = "SELECT 民族,名次 FROM 考生资料,考生成绩";
    const Text where7 = "WHERE(成绩>90)AND(考生资料.学号=考生成绩.学号)";
    const QuizQuestion* q7 = content::question(&quiz::kQuizChapter9, 7);
    ASSERT_NE(q7, nullptr);
    EXPECT_EQ(q7->options[0], "(A)" + std::string(join7) + "，\r\n" + std::string(where7));
    EXPECT_EQ(q7->options[1], "(B)" + std::string(join7));
    EXPECT_EQ(q7->options[2], "(C)" + std::string(join7) + "\r\n" + std::string(where7));
    EXPECT_EQ(q7->options[3], "(D)" + std::string(join7) + " ;\r\n" + std::string(where7));
    EXPECT_EQ(testing_support::splitLines(content::reviewText(*q7)).size(), 9u);

    const Text in9 = "SELECT 姓名 FROM 考生资料 WHERE 学号 IN";
    const Text sub9 = "(SELECT 学号 FROM 考生成绩 WHERE 成绩=99)";
    const QuizQuestion* q9 = content::question(&quiz::kQuizChapter9, 9);
    ASSERT_NE(q9, nullptr);
    EXPECT_EQ(q9->options[0], "(A)" + std::string(in9));
    EXPECT_EQ(q9->options[1].find("\r\n"), Text::npos);
    EXPECT_EQ(q9->options[2], "(C)" + std::string(in9) + " ;\r\n" + std::string(sub9));
    EXPECT_EQ(q9->options[3], "(D)" + std::string(in9) + "．\r\n" + std::string(sub9));
    EXPECT_EQ(testing_support::splitLines(content::reviewText(*q9)).size(), 8u);
}

// Full-width characters stay where they are written, on both sides.
TEST(QuizChapters9To15, FullWidthCharactersStayOnBothSides) {
    const QuizQuestion* names = content::question(&quiz::kQuizChapter13, 2);
    const QuizQuestion* release = content::question(&quiz::kQuizChapter13, 8);
    for (std::size_t o = 0; o < 4; ++o) {
        EXPECT_EQ(names->options[o].substr(3, 9), "＿MSM＿") << names->options[o];
        EXPECT_EQ(occurrences(release->options[o], "　"), 1u) << release->options[o];
    }
    EXPECT_EQ(occurrences(content::reviewText(*names), "＿MSM＿"), 4u);
    EXPECT_EQ(occurrences(content::reviewText(*release), "　"), 4u);
    EXPECT_EQ(release->options[0], "(A)RELEASE　POPUPS");
    EXPECT_EQ(content::question(&quiz::kQuizChapter14, 8)->options[1], "(B)部门＋性别＋STR（基本工资）");
}

}  // namespace

// The quizzes of the first four Visual FoxPro chapters: the blanks after each
// marker, the gaps, the texts of several lines and those ending in a blank, and
// what the data and database chapters hold of their own. What all chapters
// share is in quiz_chapters_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz_chapters.h"
#include "support/text_support.h"

namespace {

using namespace quiz_chapters;
using testing_support::lines;
using Lines = std::vector<std::string>;

// Ten ASCII underscores in a row. The stem counts in the blank-marker test and the last-line check
// on chapter 7 question 3 use this run as a blank.
const std::string kBlanks10(10, '_');

// Per chapter, the number of blanks expected after each option marker. Each function takes the
// 1-based question number and the 0-based option index (0 for A to 3 for D). The asking screen and
// the review keep separate rules.
struct MarkerBlanks {
    const QuizChapter* block;
    int (*ask)(int q, int o);     // blanks after "(A)" … "(D)" on the quiz screen
    int (*review)(int q, int o);  // and in the review
};

// Worked case for chapter 8's review rule: A and D always take one blank and B none. C takes one
// up to question 20 and none after. So question 25, option 2 gives 0, and question 12, option 2
// gives 1.
const MarkerBlanks kMarkerBlanks[] = {
    {&quiz::kQuizChapter5, [](int q, int) { return q == 1 ? 0 : 1; },
     [](int q, int o) { return (q == 16 || q == 17) && o == 1 ? 0 : 1; }},
    {&quiz::kQuizChapter6, [](int q, int) { return q == 10 || q == 11 ? 0 : 1; }, [](int, int) { return 1; }},
    {&quiz::kQuizChapter7, [](int q, int o) { return q == 18 ? 2 : q == 20 && (o == 1 || o == 2) ? 0 : 1; },
     [](int q, int o) { return q >= 14 && o == 3 ? 0 : 1; }},
    {&quiz::kQuizChapter8, [](int q, int) { return q == 13 || q == 34 || q == 35 ? 0 : 1; },
     [](int q, int o) { return o == 0 || o == 3 ? 1 : o == 1 ? 0 : q <= 20 ? 1 : 0; }},
};

// Only ASCII spaces are dropped, so a full-width blank at the end stays. An all-blank string comes
// back empty.
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Counts non-overlapping matches, because each search resumes past the end of the previous one.
// For example, twenty underscores hold two ten-underscore markers, and twelve hold one.
int markers(const std::string& s, const std::string& marker) {
    int n = 0;
    for (std::size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + marker.size())) ++n;
    return n;
}

// Walks every question of each chapter in the table. Both sides are compared against the counts
// the table's functions give for that question and option.
TEST(QuizChapters5To8, BlanksAfterTheLetterFollowEachSidesOwnRule) {
    for (const MarkerBlanks& m : kMarkerBlanks)
        forEachQuestion(m.block, [&](const Chapter& c, int q, const QuizQuestion& qq) {
            Review r = review(c, q);
            for (int o = 0; o < 4; ++o) {
                // Labels any failure with the option index, since all four options share the same
                // question.
                SCOPED_TRACE("option " + std::to_string(o));
                auto at = static_cast<std::size_t>(o);
                EXPECT_EQ(blanksAfterMarker(std::string(qq.options[at])), static_cast<std::size_t>(m.ask(q, o)));
                EXPECT_EQ(blanksAfterMarker(r.options[at]), static_cast<std::size_t>(m.review(q, o)));
            }
        });
}

// Counts full-width "（）" pairs and ten-underscore runs, which must match between the asking stem
// and the review stem.
TEST(QuizChapters5To8, BlankMarkersAreTheSameOnBothSides) {
    // (chapter, question) → markers "（）" where there are not exactly one.
    struct Odd {
        const QuizChapter* chapter;
        int q, pairs, underscores;
    };
    const Odd odd[] = {
        {&quiz::kQuizChapter6, 3, 2, 0},
        {&quiz::kQuizChapter7, 3, 0, 1},
        {&quiz::kQuizChapter8, 12, 2, 0},
        {&quiz::kQuizChapter8, 38, 2, 0},
    };
    forEachQuestion(chapters(5, 8), [&](const Chapter& c, int q, const QuizQuestion& qq) {
        // Defaults: one pair and no underscore run. The table overrides them for chapter 6
        // question 3, chapter 7 question 3 and chapter 8 questions 12 and 38.
        int pairs = 1, underscores = 0;
        // Each (chapter, question) appears once in the table, so at most one entry overrides the
        // defaults.
        for (const Odd& o : odd)
            if (o.chapter == c.block && o.q == q) pairs = o.pairs, underscores = o.underscores;
        std::string stem(qq.stem);
        std::string review = quiz_chapters::review(c, q).stem;
        EXPECT_EQ(markers(stem, "（）"), pairs);
        EXPECT_EQ(markers(review, "（）"), pairs);
        EXPECT_EQ(markers(stem, kBlanks10), underscores);
        EXPECT_EQ(markers(review, kBlanks10), underscores);
    });
    // The two pairs of chapter 6 question 3 stand side by side around "和". This check reads the
    // stem through content::question instead of the chapter row.
    EXPECT_NE(std::string(content::question(&quiz::kQuizChapter6, 3)->stem).find("（）和（）"), std::string::npos);
}

TEST(QuizChapters5To8, OnlyTheListedTextsSpanSeveralLines) {
    struct Multi {
        const QuizChapter* chapter;
        int q;
        std::size_t stemLines;
        // An option index of -1 never matches any o in 0..3, so every option of such an entry must
        // be a single line.
        int option;  // the option of two lines, or -1
    };
    const Multi multi[] = {
        {&quiz::kQuizChapter7, 3, 4, 2},  {&quiz::kQuizChapter7, 11, 4, -1}, {&quiz::kQuizChapter7, 12, 5, -1},
        {&quiz::kQuizChapter7, 30, 4, -1}, {&quiz::kQuizChapter8, 38, 7, -1}, {&quiz::kQuizChapter8, 17, 1, 1},
    };
    forEachQuestion(chapters(5, 8), [&](const Chapter& c, int q, const QuizQuestion& qq) {
        // Unlisted questions have a one-line stem and four one-line options.
        std::size_t stemLines = 1;
        int option = -1;
        for (const Multi& m : multi)
            if (m.chapter == c.block && m.q == q) stemLines = m.stemLines, option = m.option;
        EXPECT_EQ(lines(qq.stem).size(), stemLines);
        // The listed option must span exactly two lines, and every other option one line.
        for (int o = 0; o < 4; ++o)
            EXPECT_EQ(lines(qq.options[static_cast<std::size_t>(o)]).size(), o == option ? 2u : 1u) << o;
    });
}

TEST(QuizChapters5To8, OnlyTheListedTextsEndInABlank) {
    // A question and option are packed as q*4+o; this is unique because o is below 4. For example,
    // chapter 5 question 17, option C gives 17*4+2 = 70.
    std::set<std::pair<const QuizChapter*, int>> asking;  // (chapter, question * 4 + option)
    forEachQuestion(chapters(5, 8), [&](const Chapter& c, int q, const QuizQuestion& qq) {
        for (int o = 0; o < 4; ++o)
            if (qq.options[static_cast<std::size_t>(o)].back() == ' ') asking.insert({c.block, q * 4 + o});
    });
    std::set<std::pair<const QuizChapter*, int>> want = {{&quiz::kQuizChapter5, 17 * 4 + 2},
                                                         {&quiz::kQuizChapter7, 20 * 4 + 0}};
    // Set equality fails on an extra option as well as a missing one. So exactly these two asking
    // options end in an ASCII blank.
    EXPECT_EQ(asking, want);

    // One per line in "Visual FoxPro系统初步": the lines of A and C end with one blank, B and D with none.
    forEachQuestion(&quiz::kQuizChapter6, [](const Chapter& c, int q, const QuizQuestion&) {
        // Only questions with layout code '1' are checked. Their review shows one option per line.
        if (c.layouts[static_cast<std::size_t>(q - 1)] != '1') return;
        Review r = review(c, q);
        ASSERT_EQ(r.optionLines.size(), 4u);
        for (std::size_t o = 0; o < 4; ++o) {
            const std::string& l = r.optionLines[o];
            // Even indexes are A and C.
            bool blank = o % 2 == 0;
            EXPECT_EQ(l.back() == ' ', blank) << "option " << o;
            if (blank) {
                // The second-to-last byte must not be a blank, so A and C end in exactly one
                // blank, not several.
                EXPECT_NE(l[l.size() - 2], ' ');
            }
        }
    });
}

TEST(QuizChapters5To8, DatabaseChapterReviewsKeepTheirOwnWording) {
    const Chapter& db = row(&quiz::kQuizChapter8);
    // The asking stem of question 38 spans seven lines. Its review text has five, because the
    // review joins the six commands into one dash-separated line, which is checked next.
    Lines q38 = lines(content::reviewText(question(db, 38)));
    ASSERT_EQ(q38.size(), 5u);
    EXPECT_EQ(q38[1], "SELECT 2----USE VF1-----SELECT 3-----USE VF2-----SELECT 2-----SKIP 2");

    // The joined command of question 17 (B), worded as kReworded gives it, ends its line.
    EXPECT_EQ(review(db, 17).trailing[0], 0u);

    // The asking option reads "(A)USE", while the review inserts one blank after the marker.
    EXPECT_EQ(review(db, 13).options[0], "(A) USE");
    Lines q40 = lines(content::reviewText(question(db, 40)));
    ASSERT_EQ(q40.size(), 6u);
    EXPECT_EQ(q40.back(), "正确答案：D");

    std::string q2(question(db, 2).stem);
    // "（）" is six bytes in UTF-8: two three-byte full-width parentheses. The asking stem therefore
    // ends in the gap, and the review adds "。" after it.
    EXPECT_EQ(q2.substr(q2.size() - 6), "（）");
    EXPECT_EQ(review(db, 2).stem, q2 + "。");

    // Full-width commas stay as written, on both sides; values inside commands use ASCII quotes
    // so that every command shown would run.
    for (std::size_t o = 0; o < 4; ++o) {
        EXPECT_NE(std::string(question(db, 38).options[o]).find("，"), std::string::npos);
        EXPECT_NE(review(db, 38).options[o].find("，"), std::string::npos);
        EXPECT_NE(std::string(question(db, 17).options[o]).find("班级=\"1\""), std::string::npos);
        EXPECT_NE(std::string(question(db, 31).options[o]).find("'王晓林'"), std::string::npos);
        EXPECT_NE(review(db, 31).options[o].find("'王晓林'"), std::string::npos);
    }
    for (const char* curly : {"“", "”", "‘", "’"})
        for (int q : {17, 31})
            for (std::size_t o = 0; o < 4; ++o) {
                EXPECT_EQ(std::string(question(db, q).options[o]).find(curly), std::string::npos) << q;
                EXPECT_EQ(review(db, q).options[o].find(curly), std::string::npos) << q;
            }
}

TEST(QuizChapters5To8, DataChapterListingsAndOddOptions) {
    const Chapter& data = row(&quiz::kQuizChapter7);

    // Question 3 has a four-line stem whose last line ends in the ten-underscore blank. Its option
    // C spans two lines.
    const QuizQuestion& q3 = question(data, 3);
    Lines stem3 = lines(q3.stem);
    ASSERT_EQ(stem3.size(), 4u);
    EXPECT_EQ(stem3.back().substr(stem3.back().size() - 10), kBlanks10);
    Lines c3 = lines(q3.options[2]);
    ASSERT_EQ(c3.size(), 2u);
    // rfind at position 0 tests for a prefix. Together with the next check, the second line of C
    // starts with exactly two blanks.
    EXPECT_EQ(c3[1].rfind("  ", 0), 0u);
    EXPECT_NE(c3[1][2], ' ');
    Review r3 = review(data, 3);
    // The review has four options plus C's continuation. Its fourth line is that continuation,
    // unchanged and still indented.
    ASSERT_EQ(r3.optionLines.size(), 5u);
    EXPECT_EQ(r3.optionLines[3], c3[1]);

    const QuizQuestion& q30 = question(data, 30);
    // substr(4) drops a marker plus one blank, such as "(B) ". B and D carry the same text "BCD",
    // and the key is A.
    EXPECT_EQ(q30.options[1].substr(4), "BCD");
    EXPECT_EQ(q30.options[3].substr(4), "BCD");
    EXPECT_EQ(q30.key, 'A');
    Review r30 = review(data, 30);
    // In the review, D loses its blank after the marker. The second trailing-blank count, zero,
    // shows that line ends without a blank.
    EXPECT_EQ(r30.options[3], "(D)BCD");
    ASSERT_EQ(r30.trailing.size(), 2u);
    EXPECT_EQ(r30.trailing[1], 0u);

    const QuizQuestion& q12 = question(data, 12);
    Lines stem12 = lines(q12.stem);
    ASSERT_EQ(stem12.size(), 5u);
    EXPECT_NE(stem12[1].find("口口口\""), std::string::npos);
    EXPECT_NE(std::string(q12.options[0]).find("口口口"), std::string::npos);
    EXPECT_NE(std::string(q12.options[1]).find("口口口"), std::string::npos);

    // Operator lists: the runs between operators are two or three blanks and the same on both sides.
    Review q16 = review(data, 16);
    ASSERT_EQ(q16.optionLines.size(), 4u);
    for (std::size_t o = 0; o < 4; ++o) {
        std::string ask = std::string(question(data, 16).options[o]).substr(4);
        // The review marker may or may not be followed by a blank (byte 3), so the text after it
        // is cut accordingly. Trailing blanks are trimmed before comparing with the asking text.
        std::string review = rtrim(q16.options[o].substr(q16.options[o][3] == ' ' ? 4 : 3));
        EXPECT_EQ(review, ask) << o;
        std::size_t runs = 0;
        // Each run of blanks is measured from its first blank to the next non-blank, and the
        // search resumes there. For "A  B   C", the runs are 2 and 3.
        for (std::size_t at = ask.find(' '); at != std::string::npos; at = ask.find(' ', at)) {
            std::size_t end = ask.find_first_not_of(' ', at);
            EXPECT_TRUE(end - at == 2 || end - at == 3) << ask;
            ++runs;
            at = end;
        }
        // At least two runs means at least three operators in each option.
        EXPECT_GE(runs, 2u) << ask;
        // For A to C, the review line differs from the asking option as a whole, even though the
        // trimmed text matched above. D's line is not compared.
        if (o < 3) {
            EXPECT_NE(q16.optionLines[o], std::string(question(data, 16).options[o]));
        }
    }
}

TEST(QuizChapters5To8, StepsOfTheDesignQuestionAreNumberedInTheStem) {
    const QuizQuestion& q13 = question(row(&quiz::kQuizChapter5), 13);
    std::string stem(q13.stem);
    const char* steps[] = {"（1）", "（2）", "（3）", "（4）", "（5）"};
    std::size_t last = 0;
    // Each step number must appear after the previous one.
    for (int k = 0; k < 5; ++k) {
        std::size_t at = stem.find(steps[k]);
        ASSERT_NE(at, std::string::npos) << k;
        EXPECT_GT(at, last);
        if (k > 0) {
            // From step 2 on, exactly one ASCII blank precedes the step number. The byte before
            // that blank must not be a blank.
            EXPECT_EQ(stem[at - 1], ' ') << k;
            EXPECT_NE(stem[at - 2], ' ') << k;
        }
        last = at;
    }
    // Every option orders the five step numbers, joined by "、".
    for (std::size_t o = 0; o < 4; ++o) {
        // substr(4) drops the marker and its blank, "(A) ", leaving only the ordering.
        std::string text = std::string(q13.options[o]).substr(4);
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            std::size_t at = text.find("、", from);
            parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            // "、" is several bytes in UTF-8, so the search advances by its byte length, not by 1.
            from = at + std::string("、").size();
        }
        // The step labels differ only in their digit, so the sorted list equals steps exactly when
        // the option uses each step once.
        std::sort(parts.begin(), parts.end());
        EXPECT_EQ(parts, std::vector<std::string>(std::begin(steps), std::end(steps))) << text;
    }
}

}  // namespace

// The quizzes of the first four Visual FoxPro chapters: keys, the layout of every
// review text, how the asking and review wordings may differ, and the questions
// whose texts are fixed exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "quiz/banks/quiz_bank.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/text_support.h"
#include "quiz_review_lines.h"

namespace {

using namespace testing_support;

const std::string kBlanks10(10, '_');

struct ChapterFacts {
    const QuizChapter* chapter;
    content::Text name;
    content::Text keys;
    std::set<int> onePerLine;      // the other questions have two options per review line
    std::set<int> continued;       // one per line, with an option continued on a line of its own
    int minGap, maxGap;            // blanks between two options of a review line
    std::set<int> stopAdded;       // review stems that end in an extra "。"
    int (*askBlanks)(int q, int o);     // blanks after "(A)" … "(D)" on the quiz screen
    int (*reviewBlanks)(int q, int o);  // and in the review
};

const std::vector<ChapterFacts>& facts() {
    static const std::vector<ChapterFacts> f = {
        {&quiz::kQuizChapter5, "Visual FoxPro基础", "ACADBCADCADDBDDAC",
         {3, 4, 5, 6, 7, 10, 11, 12, 13, 15, 16, 17}, {}, 3, 13, {},
         [](int q, int) { return q == 1 ? 0 : 1; },
         [](int q, int o) { return (q == 16 || q == 17) && o == 1 ? 0 : 1; }},
        {&quiz::kQuizChapter6, "Visual FoxPro系统初步", "CBBDBDADBDD", {6, 7, 10, 11}, {}, 3, 13, {1, 2},
         [](int q, int) { return q == 10 || q == 11 ? 0 : 1; }, [](int, int) { return 1; }},
        {&quiz::kQuizChapter7, "数据与数据运算", "DCDCDACDACDBBABDABBCDBDDACCACA", {4, 5, 6, 7, 10, 12, 16, 21}, {3},
         3, 13, {1, 2, 6, 7},
         [](int q, int o) { return q == 18 ? 2 : q == 20 && (o == 1 || o == 2) ? 0 : 1; },
         [](int q, int o) { return q >= 14 && o == 3 ? 0 : 1; }},
        {&quiz::kQuizChapter8, "Visual FoxPro数据库及其操作", "BADDCBCBDCABBCAABBACBDABADDBCBACDBDCDCDD",
         {3, 26, 36, 40}, {}, 4, 12, {2, 4, 5, 6, 27},
         [](int q, int) { return q == 13 || q == 34 || q == 35 ? 0 : 1; },
         [](int q, int o) { return o == 0 || o == 3 ? 1 : o == 1 ? 0 : q <= 20 ? 1 : 0; }},
    };
    return f;
}

const QuizQuestion& question(const QuizChapter& c, int q) { return c.questions[static_cast<std::size_t>(q - 1)]; }

std::string prefix(int o) { return std::string("(") + static_cast<char>('A' + o) + ")"; }

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

int blanksAfterPrefix(const std::string& option) {
    std::size_t from = 3;
    std::size_t text = option.find_first_not_of(' ', from);
    return static_cast<int>((text == std::string::npos ? option.size() : text) - from);
}

// A review text cut into its parts; `gaps` holds the blank runs between two options of a line.
struct Review {
    Lines stem;
    Lines optionLines;
    std::array<std::string, 4> options;
    std::vector<int> gaps;
    std::string answer;
};

// The database chapter's question 38 shows its command listing as one line under the stem line.
int reviewStemLines(const ChapterFacts& f, int q) {
    if (f.chapter == &quiz::kQuizChapter8 && q == 38) return 2;
    return static_cast<int>(lines(question(*f.chapter, q).stem).size());
}

Review parse(const ChapterFacts& f, int q) {
    Lines all = lines(content::reviewText(question(*f.chapter, q)));
    Review r;
    std::size_t stemCount = static_cast<std::size_t>(reviewStemLines(f, q));
    r.stem.assign(all.begin(), all.begin() + static_cast<long>(std::min(stemCount, all.size())));
    r.answer = all.back();
    if (all.size() > stemCount + 1) r.optionLines.assign(all.begin() + static_cast<long>(stemCount), all.end() - 1);
    const Lines& ol = r.optionLines;
    if (f.continued.count(q)) {
        if (ol.size() == 5) r.options = {ol[0], ol[1], ol[2] + "\r\n" + ol[3], ol[4]};
    } else if (f.onePerLine.count(q)) {
        for (std::size_t o = 0; o < 4 && o < ol.size(); ++o) {
            std::size_t at = ol[o].find_first_not_of(' ');
            r.options[o] = at == std::string::npos ? "" : ol[o].substr(at);
        }
    } else {
        for (std::size_t l = 0; l < 2 && l < ol.size(); ++l) {
            std::size_t at = ol[l].find(prefix(static_cast<int>(2 * l + 1)));
            if (at == std::string::npos) continue;
            std::string left = ol[l].substr(0, at);
            r.options[2 * l] = rtrim(left);
            r.options[2 * l + 1] = ol[l].substr(at);
            r.gaps.push_back(static_cast<int>(at - r.options[2 * l].size()));
        }
    }
    return r;
}

int markers(const std::string& s, const std::string& marker) {
    int n = 0;
    for (std::size_t at = s.find(marker); at != std::string::npos; at = s.find(marker, at + marker.size())) ++n;
    return n;
}

TEST(QuizChapters5To8, EachChapterIsFoundByItsNameAndHoldsItsKeys) {
    for (const ChapterFacts& f : facts()) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_EQ(quiz::chapterQuestions(f.name), f.chapter);
        EXPECT_EQ(content::checkQuizChapter(*f.chapter, f.keys), std::vector<std::string>{});
        EXPECT_NE(content::question(f.chapter, static_cast<int>(f.keys.size())), nullptr);
        EXPECT_EQ(content::question(f.chapter, static_cast<int>(f.keys.size()) + 1), nullptr);
    }
}

TEST(QuizChapters5To8, ReviewTextsFollowTheLayoutOfTheirQuestion) {
    for (const ChapterFacts& f : facts()) {
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            SCOPED_TRACE(std::string(f.name) + " q" + std::to_string(q));
            Review r = parse(f, q);
            std::size_t want = f.continued.count(q) ? 5 : f.onePerLine.count(q) ? 4 : 2;
            ASSERT_EQ(r.optionLines.size(), want);
            EXPECT_EQ(r.answer, "正确答案：" + std::string(1, question(*f.chapter, q).key));
            for (int o = 0; o < 4; ++o) EXPECT_EQ(r.options[o].rfind(prefix(o), 0), 0u) << "option " << o;
            for (int gap : r.gaps) {
                EXPECT_GE(gap, f.minGap);
                EXPECT_LE(gap, f.maxGap);
            }
            if (f.continued.count(q)) {
                EXPECT_EQ(r.optionLines[3].rfind("  ", 0), 0u);
            }
        }
    }
}

TEST(QuizChapters5To8, OnlyTheListedReviewLinesBeginWithABlank) {
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            Review r = parse(f, q);
            for (std::size_t l = 0; l < r.optionLines.size(); ++l) {
                bool listed = (f.chapter == &quiz::kQuizChapter8 && q == 26 && l == 1) ||
                              (f.chapter == &quiz::kQuizChapter7 && q == 3 && l == 3);
                EXPECT_EQ(r.optionLines[l].front() == ' ', listed) << f.name << " q" << q << " line " << l;
            }
        }
    EXPECT_EQ(parse(facts()[3], 26).optionLines[1].rfind(" (B)", 0), 0u);
}

TEST(QuizChapters5To8, ReviewOptionsCarryTheAskingWordingBlanksAside) {
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            Review r = parse(f, q);
            const QuizQuestion& qq = question(*f.chapter, q);
            for (int o = 0; o < 4; ++o) {
                bool reworded = f.chapter == &quiz::kQuizChapter8 && ((q == 16 && o == 3) || (q == 17 && o == 1));
                if (reworded) continue;
                EXPECT_EQ(withoutBlanks(r.options[o]), withoutBlanks(std::string(qq.options[o])))
                    << f.name << " q" << q << " option " << o;
            }
        }
}

TEST(QuizChapters5To8, BlanksAfterTheLetterFollowEachSidesOwnRule) {
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            Review r = parse(f, q);
            const QuizQuestion& qq = question(*f.chapter, q);
            for (int o = 0; o < 4; ++o) {
                SCOPED_TRACE(std::string(f.name) + " q" + std::to_string(q) + " option " + std::to_string(o));
                EXPECT_EQ(blanksAfterPrefix(std::string(qq.options[o])), f.askBlanks(q, o));
                EXPECT_EQ(blanksAfterPrefix(r.options[o]), f.reviewBlanks(q, o));
            }
        }
}

TEST(QuizChapters5To8, ReviewStemsDifferFromTheAskingStemsOnlyWhereListed) {
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            SCOPED_TRACE(std::string(f.name) + " q" + std::to_string(q));
            Lines ask = lines(question(*f.chapter, q).stem);
            Lines review = parse(f, q).stem;
            if (f.chapter == &quiz::kQuizChapter8 && q == 38) {
                EXPECT_EQ(review.front(), ask.front());
                continue;
            }
            if (f.stopAdded.count(q)) ask.back() += "。";
            EXPECT_EQ(review, ask);
        }
}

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
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            SCOPED_TRACE(std::string(f.name) + " q" + std::to_string(q));
            int pairs = 1, underscores = 0;
            for (const Odd& o : odd)
                if (o.chapter == f.chapter && o.q == q) pairs = o.pairs, underscores = o.underscores;
            std::string stem(question(*f.chapter, q).stem);
            std::string review;
            for (const std::string& l : parse(f, q).stem) review += l + "\n";
            EXPECT_EQ(markers(stem, "（）"), pairs);
            EXPECT_EQ(markers(review, "（）"), pairs);
            EXPECT_EQ(markers(stem, kBlanks10), underscores);
            EXPECT_EQ(markers(review, kBlanks10), underscores);
        }
    EXPECT_NE(std::string(question(quiz::kQuizChapter6, 3).stem).find("（）和（）"), std::string::npos);
}

TEST(QuizChapters5To8, OnlyTheListedTextsSpanSeveralLines) {
    struct Multi {
        const QuizChapter* chapter;
        int q;
        std::size_t stemLines;
        int option;  // the option of two lines, or -1
    };
    const Multi multi[] = {
        {&quiz::kQuizChapter7, 3, 4, 2},  {&quiz::kQuizChapter7, 11, 4, -1}, {&quiz::kQuizChapter7, 12, 5, -1},
        {&quiz::kQuizChapter7, 30, 4, -1}, {&quiz::kQuizChapter8, 38, 7, -1}, {&quiz::kQuizChapter8, 17, 1, 1},
    };
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q) {
            SCOPED_TRACE(std::string(f.name) + " q" + std::to_string(q));
            std::size_t stemLines = 1;
            int option = -1;
            for (const Multi& m : multi)
                if (m.chapter == f.chapter && m.q == q) stemLines = m.stemLines, option = m.option;
            const QuizQuestion& qq = question(*f.chapter, q);
            EXPECT_EQ(lines(qq.stem).size(), stemLines);
            for (int o = 0; o < 4; ++o) EXPECT_EQ(lines(qq.options[o]).size(), o == option ? 2u : 1u) << o;
        }
}

TEST(QuizChapters5To8, OnlyTheListedTextsEndInABlank) {
    std::set<std::pair<const QuizChapter*, int>> asking;  // (chapter, question * 4 + option)
    for (const ChapterFacts& f : facts())
        for (int q = 1; q <= static_cast<int>(f.keys.size()); ++q)
            for (int o = 0; o < 4; ++o) {
                content::Text t = question(*f.chapter, q).options[o];
                if (t.back() == ' ') asking.insert({f.chapter, q * 4 + o});
            }
    std::set<std::pair<const QuizChapter*, int>> want = {{&quiz::kQuizChapter5, 17 * 4 + 2},
                                                         {&quiz::kQuizChapter7, 20 * 4 + 0}};
    EXPECT_EQ(asking, want);

    // One per line in "Visual FoxPro系统初步": the lines of A and C end with one blank, B and D with none.
    const ChapterFacts& first = facts()[1];
    for (int q : first.onePerLine) {
        Review r = parse(first, q);
        for (int o = 0; o < 4; ++o) {
            const std::string& l = r.optionLines[static_cast<std::size_t>(o)];
            bool blank = o % 2 == 0;
            EXPECT_EQ(l.back() == ' ', blank) << "q" << q << " option " << o;
            if (blank) {
                EXPECT_NE(l[l.size() - 2], ' ');
            }
        }
    }
}

TEST(QuizChapters5To8, QuotedQuestionsAreHeldExactly) {
    const quiz_review::Quoted quoted[] = {
        {&quiz::kQuizChapter5, 2, "2.数据处理的中心问题是（）。", {"(A) 数据", "(B) 处理数据", "(C) 数据管理", "(D) 数据计算"},
         ""},
        {&quiz::kQuizChapter5, 14, "", {},
         "14.在设计数据库时，用户的需求分析包括（）\r\n"
         "(A) 信息需求      (B) 处理需求\r\n"
         "(C) 安全性和完整性要求       (D) 以上都是\r\n"
         "正确答案：D"},
        {&quiz::kQuizChapter6, 1, "1.Visual FoxPro 6.0是一个（）",
         {"(A) 8位数据库开发系统", "(B) 16位数据库开发系统", "(C) 32位数据库开发系统", "(D) 64位数据库开发系统"},
         "1.Visual FoxPro 6.0是一个（）。\r\n"
         "(A) 8位数据库开发系统       (B) 16位数据库开发系统\r\n"
         "(C) 32位数据库开发系统       (D) 64位数据库开发系统\r\n"
         "正确答案：C"},
        {&quiz::kQuizChapter7, 11,
         "11.在命令窗口中输入下列命令：\r\n"
         "STORE 4*5 TO X\r\n"
         "? X\r\n"
         "主屏幕上显示的结果是（）",
         {"(A) 4", "(B) 5", "(C) X", "(D) 20"},
         "11.在命令窗口中输入下列命令：\r\n"
         "STORE 4*5 TO X\r\n"
         "? X\r\n"
         "主屏幕上显示的结果是（）\r\n"
         "(A) 4      (B) 5\r\n"
         "(C) X     (D) 20\r\n"
         "正确答案：D"},
        {&quiz::kQuizChapter8, 14, "14.物理删除表中所有记录的命令是（）",
         {"(A) DELETE", "(B) PACK", "(C) ZAP", "(D) RECALL"},
         "14.物理删除表中所有记录的命令是（）\r\n"
         "(A) DELETE     (B)PACK\r\n"
         "(C) ZAP      (D) RECALL\r\n"
         "正确答案：C"},
        {&quiz::kQuizChapter8, 38,
         "38.执行下列命令序列后，VF1的指针指向第（）条记录，VF2指向第（）条记录。\r\n"
         "SELECT 2\r\n"
         "USE VF1\r\n"
         "SELECT 3\r\n"
         "USE VF2\r\n"
         "SELECT 2\r\n"
         "SKIP 2",
         {"(A) 1，2", "", "", ""}, ""},
        {&quiz::kQuizChapter8, 17, "",
         {"(A) LOCATE FOR 班级=\"1\"", "(B) LOCATE FOR 班级=\"1\"\r\nCONTINUE", "", ""}, ""},
        {&quiz::kQuizChapter8, 16, "", {"", "", "", "(D) LOCATE"}, ""},
        {&quiz::kQuizChapter8, 13, "", {"(A)USE", "", "", ""}, ""},
    };
    quiz_review::expectQuoted(quoted);
}

TEST(QuizChapters5To8, DatabaseChapterReviewsKeepTheirOwnWording) {
    const ChapterFacts& db = facts()[3];
    Lines q38 = lines(content::reviewText(question(*db.chapter, 38)));
    ASSERT_EQ(q38.size(), 5u);
    EXPECT_EQ(q38[1], "SELECT 2----USE VF1-----SELECT 3-----USE VF2-----SELECT 2-----SKIP 2");

    Review q17 = parse(db, 17);
    EXPECT_EQ(q17.options[1], "(B)LOCATE FOR 班级=\"1\"---CONTINUE");
    Review q16 = parse(db, 16);
    EXPECT_EQ(rtrim(q16.options[3]), "(D) LOCAT");

    EXPECT_EQ(parse(db, 13).options[0], "(A) USE");
    Lines q40 = lines(content::reviewText(question(*db.chapter, 40)));
    ASSERT_EQ(q40.size(), 6u);
    EXPECT_EQ(q40.back(), "正确答案：D");

    std::string q2(question(*db.chapter, 2).stem);
    EXPECT_EQ(q2.substr(q2.size() - 6), "（）");
    EXPECT_EQ(parse(db, 2).stem.back(), q2 + "。");

    // Full-width commas stay as written, on both sides; values inside commands use ASCII quotes
    // so that every command shown would run.
    for (int o = 0; o < 4; ++o) {
        EXPECT_NE(std::string(question(*db.chapter, 38).options[o]).find("，"), std::string::npos);
        EXPECT_NE(parse(db, 38).options[o].find("，"), std::string::npos);
        EXPECT_NE(std::string(question(*db.chapter, 17).options[o]).find("班级=\"1\""), std::string::npos);
        EXPECT_NE(std::string(question(*db.chapter, 31).options[o]).find("'王晓林'"), std::string::npos);
        EXPECT_NE(parse(db, 31).options[o].find("'王晓林'"), std::string::npos);
    }
    for (const char* curly : {"“", "”", "‘", "’"})
        for (int q : {17, 31})
            for (int o = 0; o < 4; ++o) {
                EXPECT_EQ(std::string(question(*db.chapter, q).options[o]).find(curly), std::string::npos) << q;
                EXPECT_EQ(parse(db, q).options[o].find(curly), std::string::npos) << q;
            }
}

TEST(QuizChapters5To8, DataChapterListingsAndOddOptions) {
    const ChapterFacts& data = facts()[2];

    const QuizQuestion& q3 = question(*data.chapter, 3);
    Lines stem3 = lines(q3.stem);
    ASSERT_EQ(stem3.size(), 4u);
    EXPECT_EQ(stem3.back().substr(stem3.back().size() - 10), kBlanks10);
    Lines c3 = lines(q3.options[2]);
    ASSERT_EQ(c3.size(), 2u);
    EXPECT_EQ(c3[1].rfind("  ", 0), 0u);
    EXPECT_NE(c3[1][2], ' ');
    EXPECT_EQ(parse(data, 3).optionLines[3], c3[1]);

    const QuizQuestion& q30 = question(*data.chapter, 30);
    EXPECT_EQ(q30.options[1].substr(4), "BCD");
    EXPECT_EQ(q30.options[3].substr(4), "BCD");
    EXPECT_EQ(q30.key, 'A');
    EXPECT_EQ(parse(data, 30).options[3], "(D)BCD");

    const QuizQuestion& q12 = question(*data.chapter, 12);
    Lines stem12 = lines(q12.stem);
    ASSERT_EQ(stem12.size(), 5u);
    EXPECT_NE(stem12[1].find("口口口\""), std::string::npos);
    EXPECT_NE(std::string(q12.options[0]).find("口口口"), std::string::npos);
    EXPECT_NE(std::string(q12.options[1]).find("口口口"), std::string::npos);

    // Operator lists: the runs between operators are two or three blanks and the same on both sides.
    Review q16 = parse(data, 16);
    for (int o = 0; o < 4; ++o) {
        std::string ask = std::string(question(*data.chapter, 16).options[o]).substr(4);
        std::string review = rtrim(q16.options[o].substr(q16.options[o][3] == ' ' ? 4 : 3));
        EXPECT_EQ(review, ask) << o;
        std::size_t runs = 0;
        for (std::size_t at = ask.find(' '); at != std::string::npos; at = ask.find(' ', at)) {
            std::size_t end = ask.find_first_not_of(' ', at);
            EXPECT_TRUE(end - at == 2 || end - at == 3) << ask;
            ++runs;
            at = end;
        }
        EXPECT_GE(runs, 2u) << ask;
        if (o < 3) {
            EXPECT_NE(q16.optionLines[o], std::string(question(*data.chapter, 16).options[o]));
        }
    }
}

TEST(QuizChapters5To8, StepsOfTheDesignQuestionAreNumberedInTheStem) {
    const QuizQuestion& q13 = question(quiz::kQuizChapter5, 13);
    std::string stem(q13.stem);
    const char* steps[] = {"（1）", "（2）", "（3）", "（4）", "（5）"};
    std::size_t last = 0;
    for (int k = 0; k < 5; ++k) {
        std::size_t at = stem.find(steps[k]);
        ASSERT_NE(at, std::string::npos) << k;
        EXPECT_GT(at, last);
        if (k > 0) {
            EXPECT_EQ(stem[at - 1], ' ') << k;
            EXPECT_NE(stem[at - 2], ' ') << k;
        }
        last = at;
    }
    // Every option orders the five step numbers, joined by "、".
    for (int o = 0; o < 4; ++o) {
        std::string text = std::string(q13.options[o]).substr(4);
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            std::size_t at = text.find("、", from);
            parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
            if (at == std::string::npos) break;
            from = at + std::string("、").size();
        }
        std::sort(parts.begin(), parts.end());
        EXPECT_EQ(parts, std::vector<std::string>(std::begin(steps), std::end(steps))) << text;
    }
}

}  // namespace

#pragma once
// The fifteen quiz chapters as the tests know them, one row each in the order
// of the bank, with what differs between the asking and the review side; and a
// reader that cuts a review text back into its parts: the stem, the four
// options as the review lays them out, the blanks between and after them, and
// the answer line. Options are compared with the asking captions by their
// wording, the marker and the blanks around each line set aside.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/records.h"
#include "content/texts.h"
#include "quiz/banks/quiz_bank.h"
#include "support/text_support.h"

namespace quiz_chapters {

using content::QuizChapter;
using content::QuizQuestion;
using content::Text;

struct Chapter {
    const QuizChapter* block;
    Text name;
    Text keys;
    // Per question, the review layout: '2' two options a line, '1' one a line,
    // 'c' one a line with an option continued on a line of its own.
    Text layouts;
    // Per question, the review stem against the asking stem: '=' the same,
    // '.' adds "。", 'x' drops the final "。", 'a' lacks the asking's final
    // blank, 'r' adds a final blank, 'n' lacks the blank after the number,
    // 's' has "。" where the asking has a final blank, 'j' puts the command
    // listing under the stem line on one line, 'w' is reworded (kStemReworded).
    Text stems;
    std::size_t minRun, maxRun;  // blanks between the two options of a review line
};

inline const Chapter kChapters[] = {
    {&quiz::kQuizChapter1, "数据结构与算法", "CCABCCBACDDDCDBADB", "221212222212222222", "=.=a..=x=r=====a==", 3,
     11},
    {&quiz::kQuizChapter2, "程序设计基础", "CADAA", "12122", "==ara", 3, 11},
    {&quiz::kQuizChapter3, "软件工程基础", "DDCCDCABBDBDACAAAB", "221222222212222212", "a====s=n=r===a====", 3,
     11},
    {&quiz::kQuizChapter4, "数据库设计基础", "AAADBADACBBABCD", "221222212212212", "=a====r===na===", 3, 11},
    {&quiz::kQuizChapter5, "Visual FoxPro基础", "ACADBCADCADDBDDAC", "22111112211112111", "=================", 3,
     13},
    {&quiz::kQuizChapter6, "Visual FoxPro系统初步", "CBBDBDADBDD", "22222112211", "..=========", 3, 13},
    {&quiz::kQuizChapter7, "数据与数据运算", "DCDCDACDACDBBABDABBCDBDDACCACA", "22c111122121222122221222222222",
     "..===..=======================", 3, 13},
    {&quiz::kQuizChapter8, "Visual FoxPro数据库及其操作", "BADDCBCBDCABBCAABBACBDABADDBCBACDBDCDCDD",
     "2212222222222222222222222122222222212221", "=.=...====================.==========j==", 4, 12},
    {&quiz::kQuizChapter9, "关系数据库标准语言SQL", "AABCBADBCDACBAAAADAADBD", "222222c2c21122111121222",
     "=..=.==================", 4, 13},
    {&quiz::kQuizChapter10, "查询与视图", "ACBABDCADCAAA", "2211112222222", "=============", 4, 13},
    {&quiz::kQuizChapter11, "程序设计", "ACBAAADDCACCAD", "22121222122222", ".============w", 4, 13},
    {&quiz::kQuizChapter12, "表单设计与应用", "ACDABADCDAADACDDCABCBBDCDBDDA", "21122222222112222222211212212",
     "=...=========================", 4, 11},
    {&quiz::kQuizChapter13, "菜单设计与应用", "BDAABCBA", "22222222", "...=====", 4, 11},
    {&quiz::kQuizChapter14, "报表设计", "DBABBAABB", "222221122", "=.=======", 4, 11},
    {&quiz::kQuizChapter15, "开发应用程序", "DACABBACDDCAD", "2212222222122", "..==..=====rr", 4, 11},
};

// Chapters `first` to `last`, counted from 1 in the bank's order.
inline std::span<const Chapter> chapters(std::size_t first, std::size_t last) {
    return std::span<const Chapter>(kChapters).subspan(first - 1, last - first + 1);
}

inline const Chapter& row(const QuizChapter* block) {
    for (const Chapter& c : kChapters)
        if (c.block == block) return c;
    ADD_FAILURE() << "no row for " << block->key.chapter;
    return kChapters[0];
}

inline const QuizQuestion& question(const Chapter& c, int no) {
    return c.block->questions[static_cast<std::size_t>(no - 1)];
}

// An option whose review wording differs from its asking caption.
struct Reworded {
    const QuizChapter* block;
    int no;
    int option;
    Text asking, review;
};

inline const Reworded kReworded[] = {
    {&quiz::kQuizChapter1, 6, 1, "(B) n+i", "(B)n=i"},
    {&quiz::kQuizChapter3, 16, 3, "(D) 系统测试 ", "(D)验收测试"},
    {&quiz::kQuizChapter8, 16, 3, "(D) LOCATE", "(D) LOCAT"},
    // The review joins the two lines of the command.
    {&quiz::kQuizChapter8, 17, 1, "(B) LOCATE FOR 班级=\"1\"\r\nCONTINUE", "(B)LOCATE FOR 班级=\"1\"---CONTINUE"},
    {&quiz::kQuizChapter9, 2, 2, "(C)数据操纵", "(C) 数据操作"},
};

inline bool reworded(const QuizChapter* block, int no, int option) {
    for (const Reworded& r : kReworded)
        if (r.block == block && r.no == no && r.option == option) return true;
    return false;
}

// A review stem that has `review` where the asking stem has `asking`.
struct StemReworded {
    const QuizChapter* block;
    int no;
    Text asking, review;
};

inline const StemReworded kStemReworded[] = {{&quiz::kQuizChapter11, 14, "模块程序中", "模块程序中，"}};

// Review option lines that begin with blanks, counted from 0; no other line does.
struct Indented {
    const QuizChapter* block;
    int no;
    std::size_t line;
    std::size_t blanks;
};

inline const Indented kIndented[] = {
    {&quiz::kQuizChapter4, 14, 1, 1},
    {&quiz::kQuizChapter7, 3, 3, 2},  // the second line of (C)
    {&quiz::kQuizChapter8, 26, 1, 1},
};

inline std::size_t indent(const QuizChapter* block, int no, std::size_t line) {
    for (const Indented& i : kIndented)
        if (i.block == block && i.no == no && i.line == line) return i.blanks;
    return 0;
}

inline const std::array<std::string, 4> kMarkers = {"(A)", "(B)", "(C)", "(D)"};

inline std::size_t trailingBlanks(const std::string& s) {
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? s.size() : s.size() - end - 1;
}

inline std::string trimmed(const std::string& s) {
    std::size_t from = s.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

struct Review {
    std::string stem;  // its lines joined by CR LF
    std::vector<std::string> optionLines;
    std::string answerLine;
    // A to D as laid out, trimmed; a continued option keeps its second line after CR LF.
    std::array<std::string, 4> options;
    std::vector<std::size_t> runs;      // blanks between the two options of a line
    std::vector<std::size_t> trailing;  // blanks at the end of each option line
    bool markersInOrder = true;
};

// `layout` as in Chapter::layouts; the stem is the first `stemLines` lines.
inline Review read(Text text, char layout, std::size_t stemLines) {
    Review r;
    std::vector<std::string> lines = testing_support::lines(text);
    if (lines.size() < stemLines + 2) {
        r.markersInOrder = false;
        return r;
    }
    for (std::size_t i = 0; i < stemLines; ++i) r.stem += (i ? "\r\n" : "") + lines[i];
    r.answerLine = lines.back();
    r.optionLines.assign(lines.begin() + static_cast<long>(stemLines), lines.end() - 1);
    std::size_t next = 0;
    auto take = [&](const std::string& chunk) {
        std::string body = trimmed(chunk);
        if (next < 4 && body.starts_with(kMarkers[next])) {
            r.options[next++] = body;
        } else if (next > 0 && layout == 'c') {
            r.options[next - 1] += "\r\n" + body;
        } else {
            r.markersInOrder = false;
        }
    };
    for (const std::string& line : r.optionLines) {
        r.trailing.push_back(trailingBlanks(line));
        if (layout != '2') {
            take(line);
            continue;
        }
        std::size_t second = line.find(kMarkers[(next + 1) % 4], 3);
        if (second == std::string::npos) {
            r.markersInOrder = false;
            continue;
        }
        std::string left = line.substr(0, second);
        r.runs.push_back(trailingBlanks(left));
        take(left);
        take(line.substr(second));
    }
    if (next != 4) r.markersInOrder = false;
    return r;
}

// Question `no` of a chapter read back from its review text. A listing joined
// under the stem line leaves a stem of two lines; any other review stem has
// as many lines as the asking stem.
inline Review review(const Chapter& c, int no) {
    const QuizQuestion& q = question(c, no);
    char code = c.stems[static_cast<std::size_t>(no - 1)];
    std::size_t stemLines = code == 'j' ? 2 : testing_support::lines(q.stem).size();
    return read(content::reviewText(q), c.layouts[static_cast<std::size_t>(no - 1)], stemLines);
}

// The wording of an option: its marker and the blanks around each line dropped.
inline std::string wording(const std::string& option) {
    std::vector<std::string> lines = testing_support::lines(option.substr(option.find(')') + 1));
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + trimmed(lines[i]);
    return out;
}

// Blanks right after the marker of an option text.
inline std::size_t blanksAfterMarker(const std::string& option) {
    std::size_t from = option.find(')') + 1;
    std::size_t to = option.find_first_not_of(' ', from);
    return (to == std::string::npos ? option.size() : to) - from;
}

// Every question of the chapters in turn: f(chapter, number, question).
template <class F>
void forEachQuestion(std::span<const Chapter> rows, F f) {
    for (const Chapter& c : rows) {
        ASSERT_EQ(c.layouts.size(), c.block->questions.size()) << c.name;
        ASSERT_EQ(c.stems.size(), c.block->questions.size()) << c.name;
        for (std::size_t k = 1; k <= c.block->questions.size(); ++k) {
            SCOPED_TRACE(std::string(c.name) + " q" + std::to_string(k));
            f(c, static_cast<int>(k), c.block->questions[k - 1]);
        }
    }
}

template <class F>
void forEachQuestion(F f) {
    forEachQuestion(kChapters, f);
}

// Every question of one chapter.
template <class F>
void forEachQuestion(const QuizChapter* block, F f) {
    forEachQuestion(std::span<const Chapter>(&row(block), 1), f);
}

// A question as the bank must hold it, byte for byte; an empty stem, option or
// review is not quoted and not checked.
struct Quoted {
    const QuizChapter* chapter;
    int no;
    Text stem;
    std::array<Text, 4> options;
    Text review;
};

inline void expectQuoted(std::span<const Quoted> quoted) {
    for (const Quoted& want : quoted) {
        SCOPED_TRACE(std::string(want.chapter->key.chapter) + " q" + std::to_string(want.no));
        const QuizQuestion* q = content::question(want.chapter, want.no);
        ASSERT_NE(q, nullptr);
        if (!want.stem.empty()) {
            EXPECT_EQ(q->stem, want.stem);
        }
        for (std::size_t o = 0; o < 4; ++o)
            if (!want.options[o].empty()) {
                EXPECT_EQ(q->options[o], want.options[o]) << o;
            }
        if (!want.review.empty()) {
            EXPECT_EQ(content::reviewText(*q), want.review);
        }
    }
}

}  // namespace quiz_chapters

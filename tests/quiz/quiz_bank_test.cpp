// The quiz bank as a whole: the fifteen chapters in list order with the window
// that asks each, and the totals the bank is known by across all 263 questions.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "content/texts.h"
#include "content/validator.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz/chapter_quiz.h"
#include "support/candidate.h"

namespace {

using content::QuizQuestion;
using content::Text;
using quiz::Subject;
using testing_support::click;
using testing_support::pick;
using Names = std::vector<std::string>;

// The chapter combo's list, in order, and the subject of each: Form41 asks the
// public basics, Form4 Visual FoxPro.
struct Listed {
    const char* name;
    Subject subject;
};

constexpr Listed kListed[] = {
    {"数据结构与算法", Subject::PublicBasics},
    {"程序设计基础", Subject::PublicBasics},
    {"软件工程基础", Subject::PublicBasics},
    {"数据库设计基础", Subject::PublicBasics},
    {"Visual FoxPro基础", Subject::VisualFoxPro},
    {"Visual FoxPro系统初步", Subject::VisualFoxPro},
    {"数据与数据运算", Subject::VisualFoxPro},
    {"Visual FoxPro数据库及其操作", Subject::VisualFoxPro},
    {"关系数据库标准语言SQL", Subject::VisualFoxPro},
    {"查询与视图", Subject::VisualFoxPro},
    {"程序设计", Subject::VisualFoxPro},
    {"表单设计与应用", Subject::VisualFoxPro},
    {"菜单设计与应用", Subject::VisualFoxPro},
    {"报表设计", Subject::VisualFoxPro},
    {"开发应用程序", Subject::VisualFoxPro},
};

template <class F>
void forEachQuestion(F f) {
    for (const quiz::QuizChapterRow& row : quiz::kQuizChapters) {
        const content::QuizChapter& c = *row.questions;
        for (std::size_t k = 1; k <= c.questions.size(); ++k) {
            SCOPED_TRACE(std::string(c.key.chapter) + " q" + std::to_string(k));
            f(c, static_cast<int>(k), c.questions[k - 1]);
        }
    }
}

std::string withoutBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

std::string trimmedRight(std::string s) { return s.erase(s.find_last_not_of(' ') + 1); }

// The review stem: everything before the line of option A.
std::string reviewStem(Text review) { return std::string(review.substr(0, review.find("\r\n(A)"))); }

// The blank markers of a stem, as "<n> （）" or the odd form; the parentheses
// of a function name ("EOF()", "CreateObject（）") are no gap.
std::string markers(Text stem) {
    std::string out;
    std::size_t pairs = 0;
    for (Text m : {"（）", "（ ）", "（  ）", "（   ）", "(  )", "()", "__________"})
        for (std::size_t at = 0; (at = stem.find(m, at)) != Text::npos; at += m.size()) {
            if (at > 0 && std::isalpha(static_cast<unsigned char>(stem[at - 1]))) continue;
            if (m == "（）") ++pairs;
            else out += std::string(out.empty() ? "" : " ") + std::string(m);
        }
    if (pairs > 0) out = std::to_string(pairs) + " （）" + (out.empty() ? "" : " ") + out;
    return out.empty() ? "none" : out;
}

TEST(QuizBank, FifteenChaptersInListOrderWith263Questions) {
    ASSERT_EQ(quiz::kQuizChapters.size(), std::size(kListed));
    std::size_t basics = 0, vfp = 0;
    for (std::size_t i = 0; i < std::size(kListed); ++i) {
        const quiz::QuizChapterRow& row = quiz::kQuizChapters[i];
        SCOPED_TRACE(kListed[i].name);
        EXPECT_EQ(row.chapter(), kListed[i].name);
        EXPECT_EQ(row.subject, kListed[i].subject);
        EXPECT_EQ(row.questions->key.section, "");
        EXPECT_LE(row.questions->questions.size(), 40u);
        (row.subject == Subject::PublicBasics ? basics : vfp) += row.questions->questions.size();
    }
    EXPECT_EQ(basics, 56u);
    EXPECT_EQ(vfp, 207u);
}

// Both windows list the chapters in this order, and picking one shows the window of its subject.
TEST(QuizBank, BothWindowsListTheChaptersAndEachIsAskedByTheWindowOfItsSubject) {
    testing_support::Candidate c;
    c.play({click("Form1", "Image1"), click("Form59", "Command3")});
    Names names;
    for (const Listed& l : kListed) names.push_back(l.name);
    EXPECT_EQ(c.app.Form4.Combo1.items(), names);
    for (const Listed& l : kListed) {
        SCOPED_TRACE(l.name);
        const bool basics = l.subject == Subject::PublicBasics;
        c.play({pick(c.app.Form4.shown() ? "Form4" : "Form41", "Combo1", l.name)});
        EXPECT_EQ(c.visible(), Names{basics ? "Form41" : "Form4"});
        EXPECT_EQ(quiz::isPublicBasics(l.name), basics);
    }
    EXPECT_EQ(c.app.Form41.Combo1.items(), names);
}

TEST(QuizBank, TotalsOverAllQuestions) {
    std::map<std::size_t, int> reviewLines;
    std::map<std::string, int> stems, gaps;
    int multiLineStems = 0, multiLineOptions = 0, questionsWithMultiLineOptions = 0;
    std::map<std::string, int> prefixBlanks;  // blanks after "(A)" … "(D)" in the asking options
    forEachQuestion([&](const content::QuizChapter&, int, const QuizQuestion& q) {
        EXPECT_TRUE(content::breaksSound(q.stem));
        EXPECT_TRUE(content::breaksSound(content::reviewText(q)));
        for (Text o : q.options) EXPECT_TRUE(content::breaksSound(o));
        ++reviewLines[testing_support::splitLines(content::reviewText(q)).size()];

        const std::string asked(q.stem), reviewed = reviewStem(content::reviewText(q));
        if (reviewed == asked) ++stems["same"];
        else if (reviewed == trimmedRight(asked) + "。") ++stems["adds a full stop"];
        else if (reviewed + "。" == asked) ++stems["drops the full stop"];
        else if (withoutBlanks(reviewed) == withoutBlanks(asked)) ++stems["blanks"];
        else ++stems["wording"];

        ++gaps[markers(q.stem)];
        EXPECT_EQ(markers(reviewed), markers(q.stem));

        int lines = 0;
        for (Text o : q.options) {
            ++prefixBlanks[o.substr(3, 2) == "  " ? "two" : o.substr(3, 1) == " " ? "one" : "none"];
            lines += o.find("\r\n") != Text::npos;
        }
        multiLineOptions += lines;
        questionsWithMultiLineOptions += lines > 0;
        multiLineStems += q.stem.find("\r\n") != Text::npos;
    });
    // Four lines: two option lines; six: four option lines; the other seven
    // carry a listing in the stem or an option continued on a line of its own.
    EXPECT_EQ(reviewLines, (std::map<std::size_t, int>{{4, 191}, {5, 1}, {6, 65}, {7, 2}, {8, 1}, {9, 1}, {10, 2}}));
    EXPECT_EQ(stems, (std::map<std::string, int>{{"same", 214},
                                                  {"adds a full stop", 30},
                                                  {"drops the full stop", 1},
                                                  {"blanks", 16},
                                                  {"wording", 2}}));
    EXPECT_EQ(gaps, (std::map<std::string, int>{{"1 （）", 246},
                                                 {"2 （）", 4},
                                                 {"（ ）", 2},
                                                 {"（  ）", 2},
                                                 {"（   ）", 2},
                                                 {"(  )", 4},
                                                 {"()", 1},
                                                 {"__________", 1},
                                                 {"none", 1}}));
    EXPECT_EQ(prefixBlanks, (std::map<std::string, int>{{"one", 540}, {"none", 496}, {"two", 16}}));
    EXPECT_EQ(multiLineStems, 5);
    EXPECT_EQ(multiLineOptions, 7);
    EXPECT_EQ(questionsWithMultiLineOptions, 4);
}

}  // namespace

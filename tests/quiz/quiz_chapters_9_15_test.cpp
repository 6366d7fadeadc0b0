// The quiz chapters on SQL, queries and views, programming, forms, menus,
// reports and applications: keys, the review layout of every question, what
// may differ between the asking and the review wording, and the items that
// must read exactly as given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz_review_lines.h"
#include "support/bank_support.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

struct Chapter {
    const QuizChapter* block;
    Text name;
    Text keys;
    Text layouts;  // per question: '2' two options per line, '1' one per line, 'c' continued options
    Text askGaps;  // per question: blanks after each asking marker
    Text stems;    // per question: '=' same stem, '.' review adds "。", ' ' review adds a blank, '*' reworded
    std::size_t minRun, maxRun;  // blanks between two options of a review line
};

const Chapter kChapters[] = {
    {&quiz::kQuizChapter9, "关系数据库标准语言SQL", "AABCBADBCDACBAAAADAADBD", "222222c2c21122111121222",
     "00001100000000000011001", "=..=.==================", 4, 13},
    {&quiz::kQuizChapter10, "查询与视图", "ACBABDCADCAAA", "2211112222222", "0111222010010", "=============", 4, 13},
    {&quiz::kQuizChapter11, "程序设计", "ACBAAADDCACCAD", "22121222122222", "00100000010000", ".============*", 4,
     13},
    {&quiz::kQuizChapter12, "表单设计与应用", "ACDABADCDAADACDDCABCBBDCDBDDA", "21122222222112222222211212212",
     "00000000000000000000000000000", "=...=========================", 4, 11},
    {&quiz::kQuizChapter13, "菜单设计与应用", "BDAABCBA", "22222222", "00000000", "...=====", 4, 11},
    {&quiz::kQuizChapter14, "报表设计", "DBABBAABB", "222221122", "000000000", "=.=======", 4, 11},
    {&quiz::kQuizChapter15, "开发应用程序", "DACABBACDDCAD", "2212222222122", "0000000000000", "..==..=====  ", 4,
     11},
};

// Options whose review wording differs from the asking caption.
const quiz_review::Reworded kReworded[] = {{&quiz::kQuizChapter9, 2, 2, "(C)数据操纵", "(C) 数据操作"}};

bool reworded(const QuizChapter* block, int no, int option) { return quiz_review::reworded(kReworded, block, no, option); }

template <class F>
void forEachQuestion(F f) {
    quiz_review::forEachQuestion(kChapters, f);
}

TEST(QuizChapters9To15, EachChapterIsFoundByItsExactNameAndIsSound) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(quiz::chapterQuestions(c.name), c.block);
        EXPECT_EQ(content::checkQuizChapter(*c.block, c.keys), std::vector<std::string>{});
        EXPECT_EQ(content::question(c.block, static_cast<int>(c.keys.size()) + 1), nullptr);
    }
    // The programming chapter and the public-basics chapter never answer for each other.
    EXPECT_EQ(quiz::chapterQuestions("程序设计"), &quiz::kQuizChapter11);
    EXPECT_NE(quiz::chapterQuestions("程序设计基础"), &quiz::kQuizChapter11);
    EXPECT_EQ(quiz::chapterQuestions("程序设计 "), nullptr);
}

TEST(QuizChapters9To15, ReviewOptionLinesFollowTheLayoutOfTheirQuestion) {
    forEachQuestion([](const Chapter& c, int, const QuizQuestion& q, char layout) {
        quiz_review::Review r = quiz_review::read(content::reviewText(q), layout);
        std::size_t continued = 0;
        for (Text o : q.options) continued += occurrences(o, "\r\n");
        std::size_t want = layout == '2' ? 2 : 4 + continued;
        EXPECT_EQ(r.optionLines.size(), want);
        EXPECT_TRUE(r.markersInOrder);
        EXPECT_EQ(layout == 'c', continued > 0);
        for (std::size_t run : r.runs) {
            EXPECT_GE(run, c.minRun);
            EXPECT_LE(run, c.maxRun);
        }
        for (std::size_t blanks : r.trailing) EXPECT_LE(blanks, 4u);
        for (const std::string& line : r.optionLines) EXPECT_NE(line.substr(0, 1), " ");
    });
}

TEST(QuizChapters9To15, BothSidesCarryTheSameOptionWording) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        quiz_review::Review r = quiz_review::read(content::reviewText(q), layout);
        for (int o = 0; o < 4; ++o) {
            if (reworded(c.block, k, o)) continue;
            EXPECT_EQ(quiz_review::wording(r.options[static_cast<std::size_t>(o)]),
                      quiz_review::wording(std::string(q.options[static_cast<std::size_t>(o)])))
                << "option " << o;
        }
    });
    for (const quiz_review::Reworded& w : kReworded) {
        const QuizQuestion* q = content::question(w.block, w.no);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->options[static_cast<std::size_t>(w.option)], w.asking);
        EXPECT_EQ(quiz_review::read(content::reviewText(*q), '2').options[static_cast<std::size_t>(w.option)], w.review);
    }
}

TEST(QuizChapters9To15, AskingCaptionsKeepTheBlankOfTheirQuestion) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char) {
        for (Text o : q.options)
            EXPECT_EQ(quiz_review::blanksAfterMarker(std::string(o)), static_cast<std::size_t>(c.askGaps[k - 1] - '0'))
                << o;
    });
}

// Forms, menus, reports and applications: "(B)" and "(C)" are never followed
// by a blank in the review, "(A)" and "(D)" by one at most; the other chapters
// put at most one blank after a marker, except "(A)  ORDER BY".
TEST(QuizChapters9To15, ReviewMarkersTakeTheirBlanks) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        quiz_review::Review r = quiz_review::read(content::reviewText(q), layout);
        bool forms = c.maxRun == 11;
        for (std::size_t o = 0; o < 4; ++o) {
            std::size_t blanks = quiz_review::blanksAfterMarker(r.options[o]);
            std::size_t most = forms && (o == 1 || o == 2) ? 0 : 1;
            if (c.block == &quiz::kQuizChapter9 && k == 6 && o == 0) most = 2;
            EXPECT_LE(blanks, most) << r.options[o];
        }
    });
    EXPECT_EQ(quiz_review::read(content::reviewText(*content::question(&quiz::kQuizChapter9, 6)), '2').options[0], "(A)  ORDER BY");
}

TEST(QuizChapters9To15, ReviewStemsDifferOnlyAsListed) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        std::string stem(q.stem);
        std::string review = quiz_review::read(content::reviewText(q), layout).stem;
        switch (c.stems[k - 1]) {
            case '=': EXPECT_EQ(review, stem); break;
            case '.': EXPECT_EQ(review, stem + "。"); break;
            case ' ': EXPECT_EQ(review, stem + " "); break;
            default: EXPECT_NE(review, stem);
        }
        EXPECT_EQ(stem.find("\r\n"), std::string::npos);
    });
    const QuizQuestion* q = content::question(&quiz::kQuizChapter11, 14);
    std::string asking(q->stem);
    std::string review = quiz_review::read(content::reviewText(*q), '2').stem;
    std::size_t at = asking.find("模块程序中");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(review, asking.insert(at + std::string("模块程序中").size(), "，"));
}

// One full-width "（）" per stem, the same on both sides; the listed stems differ.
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
    forEachQuestion([&](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        std::size_t fullWidth = 1, ascii = 0;
        for (const Odd& o : odd)
            if (o.block == c.block && o.no == k) fullWidth = o.fullWidth, ascii = o.ascii;
        std::string review = quiz_review::read(content::reviewText(q), layout).stem;
        for (Text stem : {q.stem, Text(review)}) {
            EXPECT_EQ(occurrences(stem, "（）"), fullWidth) << stem;
            EXPECT_EQ(occurrences(stem, "()"), ascii) << stem;
        }
    });
    EXPECT_NE(content::question(&quiz::kQuizChapter11, 5)->stem.find("按下列哪个顺序寻找"), Text::npos);
}

const quiz_review::Quoted kQuoted[] = {
    {&quiz::kQuizChapter9, 1, "1.SQL是（）语言。", {"(A)结构化查询语言", "(B)数据定义", "(C)数据操作", "(D)数据控制"}, ""},
    {&quiz::kQuizChapter9, 14, "", {},
     "14.下列查询空值的命令中正确的一项是（）\r\n"
     "(A) IS NULL     (B) =NULL  \r\n"
     "(C) NULL    (D) SELECT NULL\r\n"
     "正确答案：A"},
    {&quiz::kQuizChapter10, 5, "5.在查询设计器中，用于编辑联接条件的选项卡是（）。",
     {"(A)  字段", "(B)  联接", "(C)  筛选", "(D)  排序依据"},
     "5.在查询设计器中，用于编辑联接条件的选项卡是（）。\r\n"
     "(A)字段 \r\n"
     "(B) 联接   \r\n"
     "(C)筛选 \r\n"
     "(D)排序依据   \r\n"
     "正确答案：B"},
    {&quiz::kQuizChapter11, 1, "1.在Visual FoxPro中，程序文件的扩展名为（）", {"(A).prg", "(B).qpr", "(C).scx", "(D).sct"},
     "1.在Visual FoxPro中，程序文件的扩展名为（）。\r\n"
     "(A) .prg      (B).qpr    \r\n"
     "(C) .scx           (D) .sct    \r\n"
     "正确答案：A"},
    {&quiz::kQuizChapter12, 21, "21.在表单中要选定多个控件，应按（）键。", {"(A)Ctrl", "(B)Shift", "(C)Alt", "(D)Tab"}, ""},
    {&quiz::kQuizChapter12, 25, "", {},
     "25.组合框和列表框的主要区别是()\r\n"
     "(A) 组合框只有一个条目是可见的\r\n"
     "(B)组合框不提供多重选项的功能\r\n"
     "(C)组合框没有MultiSelect属性 \r\n"
     "(D)A，B，C都是\r\n"
     "正确答案：D"},
    {&quiz::kQuizChapter13, 3, "3.在Visual FoxPro中，菜单文件的扩展名为（）", {"(A).MNX", "(B).MNT", "(C).IDX", "(D).PJT"},
     "3.在Visual FoxPro中，菜单文件的扩展名为（）。\r\n"
     "(A) .MNX      (B).MNT    \r\n"
     "(C).IDX          (D).PJT    \r\n"
     "正确答案：A"},
    {&quiz::kQuizChapter14, 5, "5.（）用于打印表或视图中的字段、变量和表达式的计算结果。",
     {"(A)报表控件", "(B)域控件", "(C)标签控件", "(D)图片/绑定控件"},
     "5.（）用于打印表或视图中的字段、变量和表达式的计算结果。\r\n"
     "(A) 报表控件      (B)域控件    \r\n"
     "(C)标签控件          (D) 图片/绑定控件    \r\n"
     "正确答案：B"},
    {&quiz::kQuizChapter15, 10, "10.应用程序生成器的“常规”选项卡不能设置的内容是（）",
     {"(A)图像", "(B)名称", "(C)应用程序类型", "(D)标签"},
     "10.应用程序生成器的“常规”选项卡不能设置的内容是（）\r\n"
     "(A) 图像      (B)名称    \r\n"
     "(C)应用程序类型         (D)标签 \r\n"
     "正确答案：D"},
};

TEST(QuizChapters9To15, QuotedItemsReadExactly) {
    quiz_review::expectQuoted(kQuoted);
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

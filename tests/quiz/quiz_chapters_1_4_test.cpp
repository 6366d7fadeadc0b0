// The quiz chapters of the public basics: keys, the review layout of every
// question, the gap written in each stem, what may differ between the asking
// and the review wording, and the items that must read exactly as given.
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
    Text layouts;  // per question: '2' two options per line, '1' one per line
    // Per question, the gap of the stem: '0' "（）", '1' "（ ）", '2' "（  ）", '3' "（   ）", 'a' "(  )".
    Text gaps;
    // Per question, the review stem against the asking stem: '=' the same, '.' adds "。",
    // 'x' drops the final "。", 'a' lacks the asking's final blank, 'r' adds a final
    // blank, 'n' lacks the blank after the number, 's' has "。" where the asking has a blank.
    Text stems;
};

const Chapter kChapters[] = {
    {&quiz::kQuizChapter1, "数据结构与算法", "CCABCCBACDDDCDBADB", "221212222212222222", "001010003320000020",
     "=.=a..=x=r=====a=="},
    {&quiz::kQuizChapter2, "程序设计基础", "CADAA", "12122", "00000", "==ara"},
    {&quiz::kQuizChapter3, "软件工程基础", "DDCCDCABBDBDACAAAB", "221222222212222212", "00000000000aaaa000",
     "a====s=n=r===a===="},
    {&quiz::kQuizChapter4, "数据库设计基础", "AAADBADACBBABCD", "221222212212212", "000000000000000",
     "=a====r===na==="},
};

const quiz_review::Reworded kReworded[] = {
    {&quiz::kQuizChapter1, 6, 1, "(B) n+i", "(B)n=i"},
    {&quiz::kQuizChapter3, 16, 3, "(D) 系统测试 ", "(D)验收测试"},
};

bool reworded(const QuizChapter* block, int no, int option) { return quiz_review::reworded(kReworded, block, no, option); }

template <class F>
void forEachQuestion(F f) {
    quiz_review::forEachQuestion(kChapters, f);
}

TEST(QuizChapters1To4, EachChapterIsFoundByItsExactNameAndIsSound) {
    for (const Chapter& c : kChapters) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(quiz::chapterQuestions(c.name), c.block);
        EXPECT_EQ(content::checkQuizChapter(*c.block, c.keys), std::vector<std::string>{});
        EXPECT_EQ(content::question(c.block, static_cast<int>(c.keys.size()) + 1), nullptr);
    }
    EXPECT_NE(quiz::chapterQuestions("程序设计"), &quiz::kQuizChapter2);
}

TEST(QuizChapters1To4, ReviewOptionLinesFollowTheLayoutOfTheirQuestion) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        quiz_review::Review r = quiz_review::read(content::reviewText(q), layout);
        EXPECT_EQ(r.optionLines.size(), layout == '2' ? 2u : 4u);
        EXPECT_TRUE(r.markersInOrder);
        for (std::size_t run : r.runs) {
            EXPECT_GE(run, 3u);
            EXPECT_LE(run, 11u);
        }
        for (std::size_t blanks : r.trailing) EXPECT_LE(blanks, 4u);
        // Only the (B) line of one item begins with a blank.
        bool indented = c.block == &quiz::kQuizChapter4 && k == 14;
        for (std::size_t i = 0; i < r.optionLines.size(); ++i)
            EXPECT_EQ(r.optionLines[i].substr(0, 1) == " ", indented && i == 1) << r.optionLines[i];
        for (Text o : q.options) EXPECT_EQ(o.find("\r\n"), Text::npos);
    });
}

TEST(QuizChapters1To4, BothSidesCarryTheSameOptionWording) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        quiz_review::Review r = quiz_review::read(content::reviewText(q), layout);
        for (int o = 0; o < 4; ++o) {
            if (reworded(c.block, k, o)) continue;
            EXPECT_EQ(quiz_review::wording(r.options[static_cast<std::size_t>(o)]),
                      quiz_review::wording(std::string(q.options[static_cast<std::size_t>(o)])))
                << "option " << o;
            // A marker is followed by one blank or directly by the text.
            EXPECT_LE(quiz_review::blanksAfterMarker(std::string(q.options[static_cast<std::size_t>(o)])), 1u);
            EXPECT_LE(quiz_review::blanksAfterMarker(r.options[static_cast<std::size_t>(o)]), 1u);
        }
    });
    for (const quiz_review::Reworded& w : kReworded) {
        const QuizQuestion* q = content::question(w.block, w.no);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->options[static_cast<std::size_t>(w.option)], w.asking);
        EXPECT_EQ(quiz_review::read(content::reviewText(*q), '2').options[static_cast<std::size_t>(w.option)], w.review);
    }
}

// Exactly one gap per stem, on both sides, ending the sentence except where a word follows it.
TEST(QuizChapters1To4, StemsHoldOneGapThatEndsTheSentence) {
    const Text forms[] = {"（）", "（ ）", "（  ）", "（   ）", "(  )"};
    forEachQuestion([&](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        char code = c.gaps[k - 1];
        Text want = code == 'a' ? forms[4] : forms[code - '0'];
        std::string review = quiz_review::read(content::reviewText(q), layout).stem;
        for (const std::string& stem : {std::string(q.stem), review}) {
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

TEST(QuizChapters1To4, ReviewStemsDifferOnlyAsListed) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q, char layout) {
        std::string stem(q.stem);
        std::string review = quiz_review::read(content::reviewText(q), layout).stem;
        std::string number = std::to_string(k) + ".";
        EXPECT_NE(review.substr(0, number.size() + 1), number + " ");
        switch (c.stems[k - 1]) {
            case '=': EXPECT_EQ(review, stem); break;
            case '.': EXPECT_EQ(review, stem + "。"); break;
            case 'r': EXPECT_EQ(review, stem + " "); break;
            case 'x':
                ASSERT_TRUE(endsWith(stem, "。"));
                EXPECT_EQ(review, stem.substr(0, stem.size() - std::string("。").size()));
                break;
            case 'a':
                ASSERT_TRUE(endsWith(stem, " "));
                EXPECT_EQ(review, stem.substr(0, stem.size() - 1));
                break;
            case 's':
                ASSERT_TRUE(endsWith(stem, "（） "));
                EXPECT_EQ(review, stem.substr(0, stem.size() - 1) + "。");
                break;
            case 'n':
                ASSERT_EQ(stem.substr(0, number.size() + 1), number + " ");
                EXPECT_EQ(review, number + stem.substr(number.size() + 1));
                break;
            default: ADD_FAILURE() << "no rule " << c.stems[k - 1];
        }
    });
}

const quiz_review::Quoted kQuoted[] = {
    {&quiz::kQuizChapter1, 15, "15.设一棵二叉树中有3个叶子结点，有8个度为1的结点，则该二叉树中总的结点数为（）。",
     {"(A) 12", "(B) 13", "(C) 14", "(D) 15"},
     "15.设一棵二叉树中有3个叶子结点，有8个度为1的结点，则该二叉树中总的结点数为（）。\r\n"
     "(A) 12    (B)13\r\n"
     "(C)14          (D)15\r\n"
     "正确答案：B"},
    {&quiz::kQuizChapter2, 3, "3.在面向对象方法中，一个对象请求另一对象为其服务的方式是通过发送（） ",
     {"(A) 调用语句", "(B) 命令", "(C) 口令", "(D) 消息"},
     "3.在面向对象方法中，一个对象请求另一对象为其服务的方式是通过发送（）\r\n"
     "(A) 调用语句 \r\n"
     "(B)命令    \r\n"
     "(C)口令\r\n"
     "(D)消息   \r\n"
     "正确答案：D"},
    {&quiz::kQuizChapter3, 18, "18.软件调试的目的是（）。", {"(A)发现错误", "(B)改正错误", "(C)改善软件的性能", "(D)挖掘软件的潜能"},
     "18.软件调试的目的是（）。\r\n"
     "(A) 发现错误    (B)改正错误\r\n"
     "(C)改善软件的性能          (D)挖掘软件的潜能\r\n"
     "正确答案：B"},
    {&quiz::kQuizChapter4, 11, "11. 下列关系运算中，能使经运算后得到的新关系中属性个数多于原来关系中属性个数的是（）。",
     {"(A)选择", "(B)连接", "(C)投影", "(D)并"},
     "11.下列关系运算中，能使经运算后得到的新关系中属性个数多于原来关系中属性个数的是（）。\r\n"
     "(A) 选择\r\n"
     "(B)连接    \r\n"
     "(C)投影 \r\n"
     "(D)并\r\n"
     "正确答案：B"},
};

TEST(QuizChapters1To4, QuotedItemsReadExactly) {
    quiz_review::expectQuoted(kQuoted);
    const QuizQuestion* stack = content::question(&quiz::kQuizChapter1, 2);
    EXPECT_EQ(stack->stem, "2.算法的时间复杂度是指（）");
    EXPECT_EQ(quiz_review::read(content::reviewText(*stack), '2').stem, "2.算法的时间复杂度是指（）。");
    EXPECT_EQ(content::question(&quiz::kQuizChapter3, 15)->options[3], "(D) 只使用黑盒测试  ");
}

}  // namespace

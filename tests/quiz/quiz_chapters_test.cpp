// What every quiz chapter shares: its name and keys, the review layout of every
// question, the option wording on both sides, how far the review stem may differ
// from the asking stem, and the items that must read exactly as given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz_chapters.h"
#include "support/text_support.h"

namespace {

using namespace quiz_chapters;
using testing_support::endsWith;
using testing_support::leadingBlanks;
using testing_support::occurrences;

// kChapters must list the chapters in the same order as quiz::kQuizChapters. Each row is looked up
// by its name, must pass the validator with no messages, and holds exactly keys.size() questions.
// A lookup one past the last question must return null.
TEST(QuizChapters, EachChapterIsFoundByItsExactNameAndIsSound) {
    ASSERT_EQ(quiz::kQuizChapters.size(), std::size(kChapters));
    for (std::size_t i = 0; i < std::size(kChapters); ++i) {
        const Chapter& c = kChapters[i];
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(quiz::kQuizChapters[i].questions, c.block);
        EXPECT_EQ(quiz::chapterQuestions(c.name), c.block);
        EXPECT_EQ(content::checkQuizChapter(*c.block, c.keys), std::vector<std::string>{});
        EXPECT_NE(content::question(c.block, static_cast<int>(c.keys.size())), nullptr);
        EXPECT_EQ(content::question(c.block, static_cast<int>(c.keys.size()) + 1), nullptr);
    }
    // The programming chapter and the public-basics chapter never answer for each other.
    EXPECT_EQ(quiz::chapterQuestions("程序设计"), &quiz::kQuizChapter11);
    EXPECT_NE(quiz::chapterQuestions("程序设计基础"), &quiz::kQuizChapter11);
    // A name with a trailing blank finds no chapter, so names are matched byte for byte without
    // trimming.
    EXPECT_EQ(quiz::chapterQuestions("程序设计 "), nullptr);
}

TEST(QuizChapters, ReviewOptionLinesFollowTheLayoutOfTheirQuestion) {
    // Layout code '2' puts two options on each of two review lines. Code 'c' marks a question
    // whose unreworded options contain line breaks. Every other code expects four lines.
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q) {
        char layout = c.layouts[static_cast<std::size_t>(k - 1)];
        Review r = review(c, k);
        // A reworded option may join the lines of its caption.
        std::size_t continued = 0;
        for (int o = 0; o < 4; ++o)
            if (!reworded(c.block, k, o)) continued += occurrences(q.options[static_cast<std::size_t>(o)], "\r\n");
        EXPECT_EQ(layout == 'c', continued > 0);
        EXPECT_EQ(r.optionLines.size(), layout == '2' ? 2u : 4u + continued);
        EXPECT_TRUE(r.markersInOrder);
        // Each run of blanks between options on a shared line must stay within the chapter's
        // minRun..maxRun.
        for (std::size_t run : r.runs) {
            EXPECT_GE(run, c.minRun);
            EXPECT_LE(run, c.maxRun);
        }
        for (std::size_t blanks : r.trailing) EXPECT_LE(blanks, 4u);
        // Leading blanks of each review option line must match indent() for that question and line
        // index.
        for (std::size_t i = 0; i < r.optionLines.size(); ++i)
            EXPECT_EQ(leadingBlanks(r.optionLines[i]), indent(c.block, k, i)) << r.optionLines[i];
        EXPECT_EQ(r.answerLine, "正确答案：" + std::string(1, q.key));
    });
}

TEST(QuizChapters, BothSidesCarryTheSameOptionWording) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q) {
        Review r = review(c, k);
        for (std::size_t o = 0; o < 4; ++o) {
            // Reworded options are skipped here. They are checked verbatim against kReworded
            // below.
            if (reworded(c.block, k, static_cast<int>(o))) continue;
            EXPECT_EQ(wording(r.options[o]), wording(std::string(q.options[o]))) << "option " << o;
        }
    });
    for (const Reworded& w : kReworded) {
        SCOPED_TRACE(std::string(w.block->key.chapter) + " q" + std::to_string(w.no));
        const QuizQuestion* q = content::question(w.block, w.no);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->options[static_cast<std::size_t>(w.option)], w.asking);
        EXPECT_EQ(review(row(w.block), w.no).options[static_cast<std::size_t>(w.option)], w.review);
    }
}

TEST(QuizChapters, ReviewStemsDifferOnlyAsListed) {
    forEachQuestion([](const Chapter& c, int k, const QuizQuestion& q) {
        std::string stem(q.stem);
        std::string review = quiz_chapters::review(c, k).stem;
        std::string number = std::to_string(k) + ".";
        // Whatever the rule, the review stem never starts with the question number, its dot and a
        // blank. For question 11, "11. " is rejected.
        EXPECT_NE(review.substr(0, number.size() + 1), number + " ");
        char code = c.stems[static_cast<std::size_t>(k - 1)];
        switch (code) {
            case '=': EXPECT_EQ(review, stem); break;
            case '.': EXPECT_EQ(review, stem + "。"); break;
            case 'r': EXPECT_EQ(review, stem + " "); break;
            case 'x':
                ASSERT_TRUE(endsWith(stem, "。"));
                // "。" is three bytes in UTF-8, so its byte size is cut, not one character.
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
            // Drops the blank after the number. For example, "11. 下列…" becomes "11.下列…", as
            // chapter 4 question 11 in kQuoted shows.
            case 'n':
                ASSERT_EQ(stem.substr(0, number.size() + 1), number + " ");
                EXPECT_EQ(review, number + stem.substr(number.size() + 1));
                break;
            case 'j':
                EXPECT_EQ(testing_support::lines(review).front(), testing_support::lines(stem).front());
                break;
            case 'w': {
                const StemReworded* w = nullptr;
                for (const StemReworded& s : kStemReworded)
                    if (s.block == c.block && s.no == k) w = &s;
                ASSERT_NE(w, nullptr);
                std::size_t at = stem.find(w->asking);
                ASSERT_NE(at, std::string::npos);
                // replace changes stem in place and only the first occurrence. The next check
                // compares against the untouched q.stem, so a rewording must actually change the
                // text.
                EXPECT_EQ(review, stem.replace(at, w->asking.size(), w->review));
                EXPECT_NE(review, std::string(q.stem));
                break;
            }
            default: ADD_FAILURE() << "no rule " << code;
        }
    });
    // The converse check: every kStemReworded entry must be marked 'w' in its chapter's stem
    // codes. Otherwise the entry would never be used.
    for (const StemReworded& w : kStemReworded)
        EXPECT_EQ(row(w.block).stems[static_cast<std::size_t>(w.no - 1)], 'w') << w.no;
}

// Each entry gives the chapter, the question number, the asking stem, the four asking options and
// the full review text. The review text holds the stem, the option lines joined by "\r\n" and the
// answer line. Some entries give only a few fields, such as chapter 8 question 13 with only its
// option A.
const Quoted kQuoted[] = {
    {&quiz::kQuizChapter1, 2, "2.算法的时间复杂度是指（）", {},
     "2.算法的时间复杂度是指（）。\r\n"
     "(A) 执行算法程序所需要的时间      (B)算法程序的长度   \r\n"
     "(C)算法执行过程中所需要的基本运算次数   (D)算法程序中的指令条数 \r\n"
     "正确答案：C"},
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
    {&quiz::kQuizChapter3, 15, "", {"", "", "", "(D) 只使用黑盒测试  "}, ""},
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
    {&quiz::kQuizChapter5, 2, "2.数据处理的中心问题是（）。", {"(A) 数据", "(B) 处理数据", "(C) 数据管理", "(D) 数据计算"}, ""},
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
    {&quiz::kQuizChapter8, 13, "", {"(A)USE", "", "", ""}, ""},
    {&quiz::kQuizChapter8, 14, "14.物理删除表中所有记录的命令是（）", {"(A) DELETE", "(B) PACK", "(C) ZAP", "(D) RECALL"},
     "14.物理删除表中所有记录的命令是（）\r\n"
     "(A) DELETE     (B)PACK\r\n"
     "(C) ZAP      (D) RECALL\r\n"
     "正确答案：C"},
    // Its option (B) and option (D) of question 16 stand with the rewordings.
    {&quiz::kQuizChapter8, 17, "", {"(A) LOCATE FOR 班级=\"1\"", "", "", ""}, ""},
    {&quiz::kQuizChapter8, 38,
     "38.执行下列命令序列后，VF1的指针指向第（）条记录，VF2指向第（）条记录。\r\n"
     "SELECT 2\r\n"
     "USE VF1\r\n"
     "SELECT 3\r\n"
     "USE VF2\r\n"
     "SELECT 2\r\n"
     "SKIP 2",
     {"(A) 1，2", "", "", ""}, ""},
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

// The whole table is handed to expectQuoted in one call.
TEST(QuizChapters, QuotedItemsReadExactly) { expectQuoted(kQuoted); }

}  // namespace

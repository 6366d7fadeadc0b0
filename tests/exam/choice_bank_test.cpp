// The six sets of the mock choice bank: structure and the questions quoted exactly.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "exam/choice_bank.h"
#include "exam/mode_choice.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

// Finds set n of the mock bank under the name exam::mockSetName gives it, with an empty first key;
// the result is dereferenced as found, so n must name a set in the bank, 1 to 6 in every test
// here.
const ChoiceBlock& mockSet(int n) { return *content::find(exam::kMockChoiceBank, "", exam::mockSetName(n)); }

// What one set of the mock bank must look like; kFacts holds one per set, at index set number
// minus one, and both structure tests read it.
struct SetFacts {
    const ChoiceBlock* set;
    // One letter per question in order, handed to the validator as the expected keys.
    content::Text keyString;  // the key of questions 1 to 40
    // How often each letter is the key; the four counts add up to 40, e.g. set 1 has 10 + 11 + 8 +
    // 11.
    std::map<char, int> keys;
    bool fullWidth;                       // "（A）" throughout
    std::set<int> noBlank;                // questions whose options follow "(A)" directly
    // The second member is the option index from 0, so {14, 3} in set 5 is option D of question
    // 14, while the other options of that question keep their blank.
    std::set<std::pair<int, int>> noBlankOptions;  // single options that do the same
    // Entry i lists the question numbers, from 1, whose preamble index is i; an empty vector means
    // the set has no preambles.
    std::vector<std::set<int>> preambles;  // the stems carrying each preamble
};

// Only set 3 is full-width, and there no option takes a blank after its letter, whatever noBlank
// says.
const SetFacts kFacts[6] = {
    {&mockSet(1), "ADACDBCBBDDDADBBBABACDDADCBACACBBDCACADB", {{'A', 10}, {'B', 11}, {'C', 8}, {'D', 11}}, false, {}, {},
     {}},
    {&mockSet(2), "AADBBCDBCDBBCBACABCBABBBDBDDCABCBDADACAB",
     {{'A', 9}, {'B', 15}, {'C', 8}, {'D', 8}},
     false,
     {36, 37, 38, 39, 40},
     {},
     {{16, 17, 18, 19, 20, 21, 23, 24, 26, 27}, {39, 40}}},
    {&mockSet(3), "CCCCDBDBCBDCACCBBADBAACBBCBACBBBDABAACBA", {{'A', 9}, {'B', 14}, {'C', 12}, {'D', 5}}, true, {}, {},
     {{33, 34, 35}, {37, 38, 39, 40}}},
    {&mockSet(4), "DBCDADCBDBDACCBABBDDADCBDCDCCBDABADDAAAB",
     {{'A', 9}, {'B', 10}, {'C', 8}, {'D', 13}},
     false,
     {5, 17, 19, 24, 28, 30, 35, 36, 37, 38, 39, 40},
     {},
     {{33, 34, 35, 38, 39, 40}}},
    {&mockSet(5), "CBCBBCCBCBCDCBDDABDDBACBDADCDAABDBACBABD",
     {{'A', 7}, {'B', 13}, {'C', 10}, {'D', 10}},
     false,
     {5, 15, 17, 19, 20, 24, 25, 28, 29, 30, 34, 36, 37, 38, 39, 40},
     {{14, 3}, {31, 0}},
     {{39, 40}}},
    {&mockSet(6), "CCACCBDDDCACDBCDBDCBDADCDBDACBBCBAAACBAB",
     {{'A', 8}, {'B', 10}, {'C', 12}, {'D', 10}},
     false,
     {1, 13, 14, 16, 18, 19, 20, 21},
     {{30, 1}},
     {{33, 34, 35}, {39, 40}}},
};

// The validator returns its complaints as strings, so an empty vector means the set passed;
// options are unnumbered, and full-width prefixes are allowed only for the set that uses them.
TEST(ChoiceBank, EverySetPassesTheValidatorWithItsKeys) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("set " + std::to_string(n));
        content::Forms forms;
        forms.numbered = false;
        forms.fullWidthPrefixes = kFacts[n - 1].fullWidth;
        EXPECT_EQ(content::checkChoiceBlock(*kFacts[n - 1].set, kFacts[n - 1].keyString, forms), std::vector<std::string>{});
    }
}

// True when the text starts or ends with CR or LF; the empty check comes first because front and
// back are not defined on an empty text.
bool hasEdgeBreak(content::Text s) {
    return !s.empty() && (s.front() == '\r' || s.front() == '\n' || s.back() == '\r' || s.back() == '\n');
}

TEST(ChoiceBank, EverySetFollowsItsComposition) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("set " + std::to_string(n));
        const SetFacts& f = kFacts[n - 1];
        const auto& qs = f.set->questions;
        // An assertion, so a short set stops here before the loop below indexes 40 questions.
        ASSERT_EQ(qs.size(), 40u);
        std::map<char, int> keys;
        // Sized by the set's own preamble count, so a question pointing past the last preamble
        // makes at() throw and fails the test.
        std::vector<std::set<int>> carriers(f.set->preambles.size());
        for (int k = 1; k <= 40; ++k) {
            SCOPED_TRACE("question " + std::to_string(k));
            const ChoiceQuestion& q = qs[static_cast<std::size_t>(k - 1)];
            char key = q.key;
            ASSERT_TRUE(key >= 'A' && key <= 'D');
            ++keys[key];
            for (int o = 0; o < 4; ++o) {
                content::Text option = q.options[static_cast<std::size_t>(o)];
                ASSERT_FALSE(option.empty());
                std::string letter(1, static_cast<char>('A' + o));
                // Only the first line of an option carries its letter, so only that line is
                // checked.
                std::string first = lines(option).front();
                std::string prefix = f.fullWidth ? "（" + letter + "）" : "(" + letter + ")";
                // rfind at position 0 is a starts-with test: it finds the prefix at 0 or not at
                // all.
                ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
                bool blank = first.size() > prefix.size() && first[prefix.size()] == ' ';
                // A blank follows the letter unless the set is full-width or the question or this
                // single option is listed; e.g. set 5, question 14: option A wants "(A) ", option
                // D does not.
                bool wantBlank = !f.fullWidth && !f.noBlank.count(k) && !f.noBlankOptions.count({k, o});
                EXPECT_EQ(blank, wantBlank) << first;
                // Each option must have text past its prefix and blank: "(A) E" is 5 bytes, prefix
                // 3 plus blank 1 makes 4, and 5 > 4 passes.
                EXPECT_GT(first.size(), prefix.size() + (blank ? 1 : 0)) << "the keyed option must say something";
                EXPECT_FALSE(hasEdgeBreak(option));
            }
            EXPECT_FALSE(q.stem.empty());
            EXPECT_FALSE(q.analysis.empty());
            EXPECT_FALSE(hasEdgeBreak(q.stem));
            EXPECT_FALSE(hasEdgeBreak(q.analysis));
            // A preamble index below zero means the question carries none.
            if (q.preamble >= 0) carriers.at(static_cast<std::size_t>(q.preamble)).insert(k);
        }
        EXPECT_EQ(keys, f.keys);
        // Compares the whole carrier lists, so a preamble gained or lost by any question shows
        // here.
        EXPECT_EQ(carriers, f.preambles);
        for (content::Text p : f.set->preambles) EXPECT_FALSE(hasEdgeBreak(p));
    }
}


// One row of kLineCounts; a field of -1 is not checked.
struct LineCounts {
    int set, question, stem, analysis;
    bool plain;
};

// {set, question, stem lines, analysis lines, plain (one-line options)}; -1 where not fixed.
const LineCounts kLineCounts[] = {
    {1, 1, 1, 1, true}, {1, 3, 1, 1, true}, {1, 4, 1, 1, true}, {1, 5, 1, 1, true},
    {1, 7, 1, 1, true}, {1, 11, 1, 1, true}, {1, 12, -1, 2, false}, {1, 13, 1, 1, true},
    {1, 14, 4, -1, false}, {1, 15, 1, 1, true}, {1, 17, 1, 1, true}, {1, 18, -1, 2, false},
    {1, 19, 1, 1, true}, {1, 20, 1, 1, true}, {1, 21, 1, 1, true}, {1, 22, 1, 1, true},
    {1, 23, 1, 1, true}, {1, 24, 1, 1, true}, {1, 25, 1, 1, true}, {1, 26, 1, 1, true},
    {1, 27, 1, 1, true}, {1, 28, 1, 1, true}, {1, 29, 1, 1, true}, {1, 30, 1, 1, true},
    {1, 31, 1, 1, true}, {1, 32, 1, 1, true}, {1, 33, 1, 1, true}, {1, 34, 1, 1, true},
    {1, 35, 1, 1, true}, {1, 36, 3, -1, false}, {1, 37, 2, -1, false}, {1, 38, 1, 1, true},
    {1, 39, 3, -1, false}, {1, 40, 5, -1, false}, {2, 1, 1, 1, true}, {2, 2, 1, 1, true},
    {2, 3, 1, 1, true}, {2, 4, 1, 1, true}, {2, 5, 1, 1, true}, {2, 6, 1, 1, true},
    {2, 7, 1, 1, true}, {2, 8, 1, 1, true}, {2, 9, 1, 1, true}, {2, 10, 1, 1, true},
    {2, 11, 1, 1, true}, {2, 15, 2, -1, false}, {2, 16, 21, -1, false}, {2, 17, 11, -1, false},
    {2, 18, 11, -1, false}, {2, 19, 11, -1, false}, {2, 20, 11, -1, false}, {2, 21, 12, -1, false},
    {2, 23, 13, -1, false}, {2, 24, 13, -1, false}, {2, 26, 13, -1, false}, {2, 27, 11, -1, false},
    {2, 29, 1, 1, true}, {2, 32, 1, 1, true}, {2, 34, 1, 1, true}, {2, 35, 1, 1, true},
    {2, 39, 18, -1, false}, {2, 40, 17, 5, false}, {3, 1, 1, 1, true}, {3, 2, 1, 1, true},
    {3, 3, 1, 1, true}, {3, 4, 1, 1, true}, {3, 5, 1, 1, true}, {3, 6, 1, 1, true},
    {3, 7, 1, 1, true}, {3, 9, 1, 1, true}, {3, 10, 1, 1, true}, {3, 11, 1, 1, true},
    {3, 13, 1, 1, true}, {3, 14, 1, 1, true}, {3, 15, -1, 3, false}, {3, 16, 1, 1, true},
    {3, 17, 1, 1, true}, {3, 18, 1, 1, true}, {3, 19, -1, 10, false}, {3, 20, 1, 1, true},
    {3, 21, -1, 6, false}, {3, 22, -1, 3, false}, {3, 23, -1, 4, false}, {3, 24, -1, 4, false},
    {3, 25, -1, 9, false}, {3, 26, -1, 5, false}, {3, 27, -1, 3, false}, {3, 28, 1, 1, true},
    {3, 29, -1, 4, false}, {3, 30, -1, 11, false}, {3, 31, -1, 2, false}, {3, 32, -1, 2, false},
    {3, 33, 7, -1, false}, {3, 34, 7, 3, false}, {3, 35, 7, -1, false}, {3, 36, -1, 5, false},
    {3, 37, 8, -1, false}, {3, 38, 6, -1, false}, {3, 39, 8, 6, false}, {3, 40, 7, -1, false},
    {4, 1, 1, 1, true}, {4, 2, 1, 1, true}, {4, 3, 4, -1, false}, {4, 8, 1, 1, true},
    {4, 11, 7, 12, false}, {4, 12, -1, 2, false}, {4, 13, 1, 1, true}, {4, 14, -1, 8, false},
    {4, 16, -1, 4, false}, {4, 18, 1, 1, true}, {4, 20, 1, 1, true}, {4, 21, -1, 2, false},
    {4, 22, 1, 1, true}, {4, 23, -1, 6, false}, {4, 24, -1, 9, false}, {4, 25, 1, 1, true},
    {4, 27, 1, 1, true}, {4, 29, 1, 1, true}, {4, 31, -1, 7, false}, {4, 32, -1, 7, false},
    {4, 33, 8, 2, false}, {4, 34, 8, -1, false}, {4, 35, 7, -1, false}, {4, 36, -1, 5, false},
    {4, 37, 5, 5, false}, {4, 38, 5, -1, false}, {4, 39, 7, -1, false}, {4, 40, 7, -1, false},
    {5, 2, 1, 1, true}, {5, 4, 1, 1, true}, {5, 5, -1, 4, false}, {5, 6, 1, 1, true},
    {5, 9, 1, 1, true}, {5, 11, -1, 2, false}, {5, 13, -1, 4, false}, {5, 17, -1, 4, false},
    {5, 18, 1, 1, true}, {5, 23, 1, 1, true}, {5, 24, 2, 5, false}, {5, 26, -1, 4, false},
    {5, 27, -1, 6, false}, {5, 28, -1, 6, false}, {5, 29, -1, 3, false}, {5, 31, 5, 3, false},
    {5, 32, 1, 1, true}, {5, 33, 1, 1, true}, {5, 35, 9, -1, false}, {5, 36, -1, 2, false},
    {5, 38, 4, 5, false}, {5, 39, 7, -1, false}, {5, 40, 8, -1, false}, {6, 2, 1, 1, true},
    {6, 6, 1, 1, true}, {6, 7, 1, 1, true}, {6, 8, 1, 1, true}, {6, 10, 1, 1, true},
    {6, 15, 1, 1, true}, {6, 17, 1, 1, true}, {6, 20, 4, -1, false}, {6, 22, -1, 4, false},
    {6, 23, 1, 1, true}, {6, 24, -1, 15, false}, {6, 25, 5, -1, false}, {6, 26, 1, 1, true},
    {6, 27, -1, 6, false}, {6, 28, -1, 4, false}, {6, 29, 1, 1, true}, {6, 31, -1, 3, false},
    {6, 33, -1, 11, false}, {6, 35, -1, 14, false}, {6, 36, 1, 1, true}, {6, 37, 2, 7, false},
    {6, 38, 9, 13, false}, {6, 39, 6, 5, false}, {6, 40, 9, -1, false},
};

// The stem is counted as content::shownStem gives it and split by splitLines, the analysis from
// its raw text by lines, and a plain question needs each of its four options on one line.
TEST(ChoiceBank, LineCountsAsTheQuestionsAreComposed) {
    for (const LineCounts& lc : kLineCounts) {
        SCOPED_TRACE("set " + std::to_string(lc.set) + " question " + std::to_string(lc.question));
        const ChoiceBlock& s = *kFacts[lc.set - 1].set;
        const ChoiceQuestion& q = s.questions[static_cast<std::size_t>(lc.question - 1)];
        if (lc.stem >= 0) {
            EXPECT_EQ(static_cast<int>(splitLines(content::shownStem(s, q)).size()), lc.stem);
        }
        if (lc.analysis >= 0) {
            EXPECT_EQ(static_cast<int>(lines(q.analysis).size()), lc.analysis);
        }
        if (lc.plain) {
            for (content::Text o : q.options) EXPECT_EQ(lines(o).size(), 1u);
        }
    }
}

// The shown stem of question k of set s, with k counted from 1.
std::string stem(const ChoiceBlock& s, int k) { return content::shownStem(s, s.questions[static_cast<std::size_t>(k - 1)]); }

// Every text of one question split into lines, with the key as a one-letter string so it compares
// with a literal.
struct Shown {
    Lines stem, a, b, c, d;
    std::string answer;
    Lines analysis;
};
// Reads q.stem itself rather than shownStem, so Shown::stem is the stem alone as stored.
Shown shown(int set, int k) {
    const ChoiceQuestion& q = mockSet(set).questions[static_cast<std::size_t>(k - 1)];
    return {lines(q.stem), lines(q.options[0]), lines(q.options[1]), lines(q.options[2]), lines(q.options[3]),
            std::string(1, q.key), lines(q.analysis)};
}

TEST(ChoiceBank, QuotedQuestionsStandAsWritten) {
    const Shown s3 = shown(3, 37);
    // The whole shown stem, lines joined by CR LF, compared character for character, full-width
    // brackets and commas included.
    EXPECT_EQ(stem(mockSet(3), 37),
              "假设图书管理数据库中有3个表，图书.dbf、读者.dbf和借阅.dbf。它们的结构分别如下：\r\n"
              "图书（总编号C（6），分类号C（8），书名C（16），出版单位C（20），单价N（6，2））\r\n"
              "读者（借书证号C（4），单位C（8），姓名C（6），性别C（2），职称C（6），地址C（20））\r\n"
              "借阅（借书证号C（4），总编号C（6），借书日期D（8））\r\n"
              "如果要查询所藏图书中，各个出版社的图书最高单价、平均单价和册数，请对下面的SQL语句填空。\r\n"
              " SELECT 出版单位，MAX（单价），AVG（单价），______,；\r\n"
              " FROM 图书管理！图书；\r\n"
              " GROUP BY 出版单位");
    EXPECT_EQ(s3.a, Lines{"（A）COUNT(*)"});
    EXPECT_EQ(s3.b, Lines{"（B）SUM(*)"});
    EXPECT_EQ(s3.c, Lines{"（C）COUNT"});
    EXPECT_EQ(s3.d, Lines{"（D）SUM"});
    EXPECT_EQ(s3.answer, "A");
    EXPECT_EQ(s3.analysis, Lines{"COUNT（*）求取当前的满足条件的记录个数。"});

    const Shown s4 = shown(4, 3);
    EXPECT_EQ(s4.stem, (Lines{"二叉树前序遍历和中序遍历序列如下：", "前序遍历序列：EFHIGJK；", "中序遍历序列：HFIEJKG；",
                              "则该二叉树根结点的右子树的根为（）。"}));
    // Only each option's first line is compared; these options are one line each in the table
    // above.
    EXPECT_EQ((Lines{s4.a[0], s4.b[0], s4.c[0], s4.d[0]}), (Lines{"(A) E", "(B) F", "(C) G", "(D) H"}));
    EXPECT_EQ(s4.answer, "C");
    EXPECT_EQ(s4.analysis,
              Lines{"前序遍历是“根结点-左子树-右子树”，中序遍历是“左子树-根结点-右子树”。由前序遍历的序列可知E为该二叉树的"
                    "根结点，再结合中序遍历结点序列可知右子树的组成结点（E后面的结点）为JKG，而这三个结点在前序遍历中G为第一"
                    "个结点，即右子树的根结点。所以答案为C。"});

    const Shown s5 = shown(5, 24);
    // The second line begins with a blank, kept as written.
    EXPECT_EQ(s5.stem, (Lines{"假定系统日期是1998年12月20日，有如下命令：", " N=（YEAR（DATE（））-1900）%100，执行后N的值应为（）"}));
    EXPECT_EQ((Lines{s5.a[0], s5.b[0], s5.c[0], s5.d[0]}), (Lines{"(A)1998", "(B)98", "(C)20", "(D)12"}));
    // The analysis works it out: (1998 - 1900) % 100 = 98, which is option B.
    EXPECT_EQ(s5.answer, "B");
    EXPECT_EQ(s5.analysis, (Lines{"DATE返回当前系统日期，函数值为日期型。", " YEAR是从指定的日期表达式或日期时间表达式中返回年份。",
                                  " %为求余运算。余数的正负号与除数一致。", " 当表达式中出现乘、除和求余运算时，它们具有相同的优先级。",
                                  " （YEAR（DATE（））-1900）%100=（1998-1900）%100=98。"}));

    const Shown s6 = shown(6, 34);
    EXPECT_EQ(stem(mockSet(6), 34),
              "使用如下3个数据库表：\r\n商品（商品号，部门号，商品名称，数量，产地）\r\n部门（部门号，部门名称）\r\n"
              "价格（商品号，商品价格）\r\n用SQL命令查询商品价格高于或等于120元的商品的商品名称和数量，正确的命令是（）。");
    // The third line is the same in all four options of set 6, question 34; only the first two
    // lines tell them apart.
    const char* tail = " WHERE价格.商品号=商品.商品号AND商品价格<120）";
    EXPECT_EQ(s6.a, (Lines{"(A) SELECT商品.商品名称，商品.数量FROM商品；", " WHERE NOT EXIST （SELECT * FROM价格；", tail}));
    EXPECT_EQ(s6.b, (Lines{"(B) SELECT商品.商品名称，商品.数量FROM商品；", " WHERE EXIST （SELECT * FROM价格；", tail}));
    EXPECT_EQ(s6.c, (Lines{"(C) SELECT商品.商品名称，商品.数量FROM商品；", " WHERE IN（SELECT * FROM价格；", tail}));
    EXPECT_EQ(s6.d, (Lines{"(D) SELECT商品.商品名称，商品.数量FROM商品；", " WHERE NOT IN （SELECT * FROM价格；", tail}));
    EXPECT_EQ(s6.answer, "A");
    EXPECT_EQ(s6.analysis,
              Lines{"本题建立的是SELECT-SQL命令的嵌套查询语句。在这个命令中要用到两个SELECR-FROM-WHERE查询块，即内层查询块和外层"
                    "查询块，通过内层查询块检索商品价格都高于或等于120元的记录，即检索出价格中都不存在120元以下的记录。"});
}

// The preambles of sets 3 to 6 repeat tables that are nearly alike, and these checks pin down the
// few characters where they part.
TEST(ChoiceBank, PreamblesOfSetsThreeToSixDifferWhereTheyShould) {
    auto preambles = [](int set) {
        std::vector<Lines> out;
        for (content::Text p : mockSet(set).preambles) out.push_back(lines(p));
        return out;
    };
    const auto p3 = preambles(3);
    ASSERT_EQ(p3.size(), 2u);
    // Set 3's two preambles give the 图书 table differently: only the first lists the 作者 field.
    EXPECT_EQ(p3[0][1], "图书（总编号C（6），分类号C（8），书名C（16），作者C（6），出版单位C（20），单价N（6，2））");
    EXPECT_EQ(p3[1][1], "图书（总编号C（6），分类号C（8），书名C（16），出版单位C（20），单价N（6，2））");
    const auto p4 = preambles(4).at(0);
    // Set 4's first preamble has the same 图书 line as set 3's first, and its third line is set 3's
    // with one ideographic space added at the end.
    EXPECT_EQ(p4[1], p3[0][1]);
    EXPECT_EQ(p4[2], std::string(p3[0][2]) + "　");
    // Set 6, question 39 shows the same opening words as question 34, and its stored stem ends on
    // the ALTER TABLE line.
    EXPECT_EQ(stem(mockSet(6), 39).substr(0, std::string("使用如下3个数据库表：").size()), "使用如下3个数据库表：");
    EXPECT_EQ(shown(6, 39).stem.back().rfind("ALTER TABLE 职工情况 ALTER COLUMN 年龄", 0), 0u);
    // Index 34 is question 35, which carries no preamble in set 5.
    EXPECT_EQ(mockSet(5).questions[34].preamble, -1);
}

}  // namespace

// The fill-in questions of the public-basics chapters as the fill-in screen
// shows them: stems with their number forms and gaps, answers and explanations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/practice_fill_in_bank.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

using content::FillInBlock;
using content::Text;

// The ideographic space and blank that a few stems put before their number.
constexpr Text kWideLead = "\u3000 ";

struct Section {
    const FillInBlock* block;
    Text chapter;
    Text section;
    Text lead;             // what stands before the number; "" for number first
    std::set<int> wide;    // questions led by kWideLead instead
    std::set<int> raw;     // questions whose stem keeps LF alone
    // One letter per question: '0' no explanation, '1'..'6' lines, 'b' a single-blank line.
    Text explanations;
};

const std::vector<Section>& sections() {
    using namespace practice;
    static const std::vector<Section> rows = {
        {&kForm5Block1, "数据结构与算法", "算法", "   ", {}, {}, "00000"},
        {&kForm5Block2, "数据结构与算法", "数据结构的基本概念", "   ", {}, {}, "001100"},
        {&kForm5Block3, "数据结构与算法", "线性表及其顺序存储结构", "   ", {}, {}, "00110"},
        {&kForm5Block4, "数据结构与算法", "栈和队列", "   ", {}, {7}, "00000111"},
        {&kForm5Block5, "数据结构与算法", "线性链表", "   ", {}, {}, "001111"},
        {&kForm5Block6, "数据结构与算法", "树与二叉树", "   ", {8}, {}, "00000111"},
        {&kForm5Block7, "数据结构与算法", "查找技术", "   ", {6, 7}, {}, "bb11111"},
        {&kForm5Block8, "数据结构与算法", "排序技术", "", {}, {}, "00011111"},
        {&kForm5Block9, "程序设计基础", "程序设计方法与风格", "", {}, {}, "0004111"},
        {&kForm5Block10, "程序设计基础", "结构化程序设计", "", {}, {}, "00131143"},
        {&kForm5Block11, "程序设计基础", "面向对象的程序设计", "", {}, {}, "11bbb611"},
        {&kForm5Block12, "软件工程基础", "软件工程基本概念", "", {}, {}, "00000121"},
        {&kForm5Block13, "软件工程基础", "结构化分析方法", "", {}, {}, "00005111"},
        {&kForm5Block14, "软件工程基础", "结构化设计方法", "", {}, {}, "000111"},
        {&kForm5Block15, "软件工程基础", "软件测试", "", {}, {}, "00031111"},
        {&kForm5Block16, "软件工程基础", "程序调试", "", {}, {}, "00011111"},
        {&kForm5Block17, "数据库设计基础", "数据库系统的基本概念", "", {}, {}, "0001151111"},
        {&kForm5Block18, "数据库设计基础", "数据模型", "", {}, {}, "0000001314"},
        {&kForm5Block19, "数据库设计基础", "关系代数", "", {}, {}, "00000"},
        {&kForm5Block20, "数据库设计基础", "数据库设计与管理", "", {}, {}, "001111"},
    };
    return rows;
}

// Gaps of a stem: "（）", "()" and runs of underscores; a run outside 4 to 14 counts as a fault (-1).
int gaps(Text stem) {
    int n = 0;
    for (std::size_t i = 0; i < stem.size();) {
        if (stem.substr(i, 6) == "（）") n++, i += 6;
        else if (stem.substr(i, 2) == "()") n++, i += 2;
        else if (stem[i] == '_') {
            std::size_t run = stem.find_first_not_of('_', i);
            if (run == Text::npos) run = stem.size();
            if (run - i < 4 || run - i > 14) return -1;
            n++, i = run;
        } else i++;
    }
    return n;
}

const content::FillInQuestion& q(const FillInBlock& b, std::size_t no) { return b.questions[no - 1]; }

TEST(PublicBasicsFillIn, BlocksPassTheValidatorUnderTheirKeys) {
    for (const Section& s : sections()) {
        SCOPED_TRACE(std::string(s.section));
        content::Forms forms{s.lead, s.wide.empty(), false, s.raw};
        EXPECT_EQ(content::checkFillInBlock(*s.block, s.explanations.size(), forms), std::vector<std::string>{});
        EXPECT_EQ(content::find(practice::kPracticeFillInBank, s.chapter, s.section), s.block);
    }
}

TEST(PublicBasicsFillIn, StemsCarryTheirNumberForm) {
    for (const Section& s : sections())
        for (std::size_t k = 1; k <= s.block->questions.size(); ++k) {
            SCOPED_TRACE(std::string(s.section) + " q" + std::to_string(k));
            Text stem = q(*s.block, k).stem;
            std::string number = std::string(s.wide.count(static_cast<int>(k)) ? kWideLead : s.lead) +
                                 std::to_string(k) + ".";
            ASSERT_EQ(stem.substr(0, number.size()), number);
            Text rest = stem.substr(number.size());
            // Full stop alone or full stop and one blank, never more.
            if (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
            EXPECT_FALSE(rest.empty() || rest[0] == ' ');
        }
}

TEST(PublicBasicsFillIn, EveryGapHasItsAnswer) {
    for (const Section& s : sections())
        for (std::size_t k = 1; k <= s.block->questions.size(); ++k) {
            SCOPED_TRACE(std::string(s.section) + " q" + std::to_string(k));
            const auto& question = q(*s.block, k);
            int n = gaps(question.stem);
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 4);
            // The answers of several gaps are listed in order, separated by "、".
            std::vector<std::string> parts = split(question.answer, "、");
            EXPECT_EQ(static_cast<int>(parts.size()), n) << question.answer;
            for (const std::string& p : parts) EXPECT_FALSE(p.empty() || p.front() == ' ' || p.back() == ' ');
        }
}

TEST(PublicBasicsFillIn, ExplanationsHaveTheirShape) {
    for (const Section& s : sections())
        for (std::size_t k = 1; k <= s.block->questions.size(); ++k) {
            SCOPED_TRACE(std::string(s.section) + " q" + std::to_string(k));
            Text e = q(*s.block, k).explanation;
            char shape = s.explanations[k - 1];
            if (shape == '0') EXPECT_EQ(e, "");
            else if (shape == 'b') EXPECT_EQ(e, " ");
            else {
                std::vector<std::string> lines = split(e, "\r\n");
                EXPECT_EQ(lines.size(), static_cast<std::size_t>(shape - '0'));
                for (const std::string& l : lines) {
                    EXPECT_TRUE(l.find_first_of("\r\n") == std::string::npos) << l;
                    EXPECT_TRUE(!l.empty() && l.front() != ' ' && l.back() != ' ') << l;
                }
            }
        }
}

TEST(PublicBasicsFillIn, OnlyTheStackProgramSpansLines) {
    for (const Section& s : sections())
        for (std::size_t k = 1; k <= s.block->questions.size(); ++k) {
            Text stem = q(*s.block, k).stem;
            if (s.raw.count(static_cast<int>(k))) {
                EXPECT_EQ(stem.find('\r'), Text::npos);
                EXPECT_EQ(split(stem, "\n").size(), 6u);
            } else {
                EXPECT_EQ(stem.find_first_of("\r\n"), Text::npos) << s.section << " q" << k;
            }
        }
}

TEST(PublicBasicsFillIn, QuotedEntriesStandAsWritten) {
    const auto& complexity = q(practice::kForm5Block1, 2);
    EXPECT_EQ(complexity.stem, "   2.算法的复杂度主要包括（）和（）.");
    EXPECT_EQ(complexity.answer, "时间复杂度、空间复杂度");
    EXPECT_EQ(complexity.explanation, "");
    const auto& linear = q(practice::kForm5Block2, 4);
    EXPECT_EQ(linear.answer, "线性结构");
    EXPECT_EQ(linear.explanation, "数据的逻辑结构主要是指数据元素之间的相互关系，它主要包括线性结构和非线性结构。");
}

// The worked results: the sequence in the stem, run through the procedure, gives the answer.

std::vector<int> numbersIn(Text stem) {
    std::size_t open = stem.find('(');
    std::size_t close = stem.find(')', open);
    std::vector<int> out;
    for (const std::string& n : split(stem.substr(open + 1, close - open - 1), ",")) out.push_back(std::stoi(n));
    return out;
}

std::string listed(const std::vector<int>& v) {
    std::string s = "(";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
    return s + ")";
}

TEST(PublicBasicsFillIn, BinarySearchCountsAgreeWithTheSearch) {
    struct Row {
        std::size_t no;
        int key;
    };
    for (Row r : {Row{4, 11}, Row{7, 90}}) {
        const auto& question = q(practice::kForm5Block7, r.no);
        std::vector<int> a = numbersIn(question.stem);
        ASSERT_TRUE(std::is_sorted(a.begin(), a.end()));
        int low = 0, high = static_cast<int>(a.size()) - 1, compared = 0;
        while (low <= high) {
            int mid = (low + high) / 2;
            ++compared;
            if (a[static_cast<std::size_t>(mid)] == r.key) break;
            (r.key < a[static_cast<std::size_t>(mid)] ? high = mid - 1 : low = mid + 1);
        }
        EXPECT_EQ(question.answer, std::to_string(compared)) << r.no;
    }
}

TEST(PublicBasicsFillIn, FirstSortingPassesAgreeWithTheSort) {
    const auto& bubble = q(practice::kForm5Block8, 6);
    std::vector<int> a = numbersIn(bubble.stem);
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        if (a[i] > a[i + 1]) std::swap(a[i], a[i + 1]);
    EXPECT_EQ(bubble.answer, listed(a));

    const auto& selection = q(practice::kForm5Block8, 7);
    std::vector<int> b = numbersIn(selection.stem);
    std::iter_swap(b.begin(), std::min_element(b.begin(), b.end()));
    EXPECT_EQ(selection.answer, listed(b));
}

std::string postorder(const std::string& pre, const std::string& in) {
    if (pre.empty()) return "";
    std::size_t root = in.find(pre[0]);
    return postorder(pre.substr(1, root), in.substr(0, root)) + postorder(pre.substr(root + 1), in.substr(root + 1)) +
           pre[0];
}

TEST(PublicBasicsFillIn, PostorderAgreesWithTheTwoGivenTraversals) {
    const auto& question = q(practice::kForm5Block6, 7);
    std::vector<std::string> runs;  // the runs of capitals in the stem: preorder, inorder
    std::string run;
    for (char c : std::string(question.stem) + " ") {
        if (std::isupper(static_cast<unsigned char>(c))) run += c;
        else if (!run.empty()) runs.push_back(run), run.clear();
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(question.answer, postorder(runs[0], runs[1]));
}

}  // namespace

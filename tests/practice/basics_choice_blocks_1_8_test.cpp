// The choice blocks of the chapter "数据结构与算法": keys and lookup, the forms of
// stems, captions and explanations, the three texts with other line breaks,
// and the worked answers (traversals, binary searches, stack orders, sorting
// passes) recomputed from the stems.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/basics_choice_bank.h"
#include "support/bank_support.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

constexpr Text kChapter = "数据结构与算法";

struct BlockFacts {
    const ChoiceBlock* block;
    Text section;
    Text keys;
    std::size_t indent;      // leading blanks of every explanation
    std::set<int> rawBreaks;  // questions whose texts break otherwise than CR LF
};

const BlockFacts kFacts[] = {
    {&practice::kForm40Block1, "算法", keys::kForm40Block1, 4, {10}},
    {&practice::kForm40Block2, "数据结构的基本概念", keys::kForm40Block2, 4, {}},
    {&practice::kForm40Block3, "线性表及其顺序存储结构", keys::kForm40Block3, 4, {}},
    {&practice::kForm40Block4, "栈和队列", keys::kForm40Block4, 3, {}},
    {&practice::kForm40Block5, "线性链表", keys::kForm40Block5, 3, {}},
    {&practice::kForm40Block6, "树与二叉树", keys::kForm40Block6, 3, {7}},
    {&practice::kForm40Block7, "查找技术", keys::kForm40Block7, 3, {}},
    {&practice::kForm40Block8, "排序技术", keys::kForm40Block8, 3, {}},
};

const ChoiceQuestion& question(int block, int k) {
    return kFacts[block - 1].block->questions[static_cast<std::size_t>(k - 1)];
}

Text keyed(const ChoiceQuestion& q) { return q.options[static_cast<std::size_t>(q.key - 'A')]; }

std::string at(int block, int k) { return "block " + std::to_string(block) + " q" + std::to_string(k); }

template <class F>
void forEachQuestion(F f) {
    for (int b = 1; b <= 8; ++b)
        for (int k = 1; k <= static_cast<int>(kFacts[b - 1].block->questions.size()); ++k) {
            SCOPED_TRACE(at(b, k));
            f(b, k, question(b, k));
        }
}

Lines split(Text t, Text sep) {
    Lines out;
    std::size_t start = 0;
    for (std::size_t pos; (pos = t.find(sep, start)) != Text::npos; start = pos + sep.size())
        out.emplace_back(t.substr(start, pos - start));
    out.emplace_back(t.substr(start));
    return out;
}

std::size_t count(Text t, Text what) {
    std::size_t n = 0;
    for (std::size_t pos = t.find(what); pos != Text::npos; pos = t.find(what, pos + what.size())) ++n;
    return n;
}

// The runs of ASCII digits of a text, as numbers.
std::vector<int> numbers(Text t) {
    std::vector<int> out;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] < '0' || t[i] > '9') {
            ++i;
            continue;
        }
        int v = 0;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) v = v * 10 + (t[i] - '0');
        out.push_back(v);
    }
    return out;
}

// An option's text after its prefix "(X) " or "(X)".
Text body(Text option) {
    option.remove_prefix(3);
    if (!option.empty() && option[0] == ' ') option.remove_prefix(1);
    return option;
}

TEST(BasicsChoiceBlocks1To8, EveryBlockHasItsKeysCountAndLineRules) {
    for (const BlockFacts& f : kFacts) {
        SCOPED_TRACE(std::string(f.section));
        EXPECT_EQ(f.block->key.chapter, kChapter);
        EXPECT_EQ(f.block->key.section, f.section);
        EXPECT_EQ(f.block->key.set, content::kAnySet);
        EXPECT_TRUE(f.block->preambles.empty());
        content::Forms forms;
        forms.rawBreaks = f.rawBreaks;
        for (const std::string& finding : content::checkChoiceBlock(*f.block, f.keys, forms)) ADD_FAILURE() << finding;
    }
}

TEST(BasicsChoiceBlocks1To8, TheBankFindsEachSectionOnlyByItsExactHeadings) {
    for (const BlockFacts& f : kFacts) {
        SCOPED_TRACE(std::string(f.section));
        const ChoiceBlock* found = content::find(practice::kBasicsChoiceBank, kChapter, f.section);
        EXPECT_EQ(found, f.block);
        // Past the last question there is nothing: the screen's end-of-set bound is the size.
        int n = static_cast<int>(f.keys.size());
        EXPECT_NE(content::question(found, n), nullptr);
        EXPECT_EQ(content::question(found, n + 1), nullptr);
        EXPECT_EQ(content::find(practice::kBasicsChoiceBank, kChapter, std::string(f.section) + " "), nullptr);
        EXPECT_EQ(content::find(practice::kBasicsChoiceBank, "程序设计基础", f.section), nullptr);
    }
    EXPECT_EQ(content::find(practice::kBasicsChoiceBank, kChapter, "栈与队列"), nullptr);
    EXPECT_EQ(content::find(practice::kBasicsChoiceBank, "数据结构与算法 ", "算法"), nullptr);
}

TEST(BasicsChoiceBlocks1To8, TextsAreNumberedPlainAndEndWithoutABreak) {
    forEachQuestion([](int, int k, const ChoiceQuestion& q) {
        std::string number = std::to_string(k) + ".";
        ASSERT_EQ(q.stem.substr(0, number.size()), number);
        EXPECT_NE(q.stem[number.size()], ' ');
        std::vector<Text> texts(q.options.begin(), q.options.end());
        texts.push_back(q.stem);
        texts.push_back(q.analysis);
        for (Text t : texts) {
            EXPECT_EQ(t.find("　"), Text::npos) << t;
            EXPECT_EQ(t.find('\t'), Text::npos) << t;
            EXPECT_NE(t.back(), '\n') << t;
            EXPECT_NE(t.back(), '\r') << t;
            EXPECT_EQ(t.find("\n\n"), Text::npos) << t;
            EXPECT_EQ(t.find("\r\n\r\n"), Text::npos) << t;
        }
        std::set<Text> distinct(q.options.begin(), q.options.end());
        EXPECT_EQ(distinct.size(), 4u);
    });
}

TEST(BasicsChoiceBlocks1To8, EveryStemHoldsExactlyItsOneBlankMarker) {
    const std::vector<Text> markers = {"（）", "（ ）", "（  ）", "（   ）", "__________"};
    // {block, question} → marker, where it is not "（）".
    const std::map<std::pair<int, int>, Text> other = {
        {{1, 7}, "__________"}, {{2, 1}, "（ ）"},  {{3, 1}, "（ ）"},  {{4, 5}, "（   ）"},
        {{4, 6}, "（   ）"},     {{5, 2}, "（  ）"}, {{5, 3}, "（  ）"}, {{5, 5}, "（   ）"},
        {{8, 1}, "（  ）"},
    };
    forEachQuestion([&](int b, int k, const ChoiceQuestion& q) {
        auto it = other.find({b, k});
        Text want = it == other.end() ? Text("（）") : it->second;
        for (Text m : markers) EXPECT_EQ(count(q.stem, m), m == want ? 1u : 0u) << m;
        EXPECT_EQ(count(q.stem, "___________"), 0u) << "ten underscores, not more";
    });
    EXPECT_TRUE(question(1, 7).stem.ends_with("=__________"));
}

TEST(BasicsChoiceBlocks1To8, OptionPrefixesKeepOrDropTheirBlank) {
    // Captions written "(A)text": all four of these questions, and option D of 查找技术 1.
    const std::set<std::pair<int, int>> noBlank = {{5, 2}, {5, 3}, {6, 1}, {7, 2}, {7, 3}, {8, 3}, {8, 5}};
    forEachQuestion([&](int b, int k, const ChoiceQuestion& q) {
        for (std::size_t o = 0; o < 4; ++o) {
            bool bare = noBlank.count({b, k}) > 0 || (b == 7 && k == 1 && o == 3);
            Text text = q.options[o];
            EXPECT_EQ(text[3] == ' ', !bare) << text;
            EXPECT_NE(text.substr(3, 2), "  ") << text;
            EXPECT_NE(text.back(), ' ') << text;
        }
    });
    EXPECT_EQ(question(7, 1).options[2], "(C) log2n");
    EXPECT_EQ(question(7, 1).options[3], "(D)nlog2n");
}

TEST(BasicsChoiceBlocks1To8, ExplanationsKeepTheirIndentOnOneLine) {
    forEachQuestion([](int b, int k, const ChoiceQuestion& q) {
        EXPECT_EQ(leadingBlanks(q.analysis), kFacts[b - 1].indent);
        bool threeLines = b == 3 && k == 9;
        if (!threeLines) {
            EXPECT_EQ(q.analysis.find_first_of("\r\n"), Text::npos);
        }
        EXPECT_TRUE(q.analysis.ends_with("。")) << q.analysis;
    });
}

TEST(BasicsChoiceBlocks1To8, OnlyThreeTextsHaveSeveralLinesEachWithItsOwnBreak) {
    forEachQuestion([](int b, int k, const ChoiceQuestion& q) {
        bool stemBreaks = (b == 1 && k == 10) || (b == 6 && k == 7);
        EXPECT_EQ(q.stem.find_first_of("\r\n") != Text::npos, stemBreaks);
        for (Text o : q.options) EXPECT_EQ(o.find_first_of("\r\n"), Text::npos);
    });

    // 算法 10: line feed first, carriage return second; a program fragment indented 0, 5 and 8.
    Text loop = question(1, 10).stem;
    EXPECT_EQ(count(loop, "\r\n"), 0u);
    Lines lines = split(loop, "\n\r");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "10.下面程序段的时间复杂度为（）。");
    EXPECT_EQ(lines[1], "for(i=1;i<=n;i++)");
    EXPECT_EQ(lines[2], "     for(j=1;j<=n;j++)");
    EXPECT_EQ(lines[3], "        c[i][j]=0;");
    EXPECT_EQ(keyed(question(1, 10)), "(D) O(n^2)");

    // 树与二叉树 7: lone line feeds; the lead-in keeps its blank before the break.
    Text orders = question(6, 7).stem;
    EXPECT_EQ(orders.find('\r'), Text::npos);
    lines = split(orders, "\n");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].ends_with("： ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("前序遍历序列：")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("中序遍历序列：")) << lines[2];
    EXPECT_TRUE(lines[3].ends_with("（）。")) << lines[3];

    // 线性表及其顺序存储结构 9: sentence, formula and computation joined by CR LF.
    lines = split(question(3, 9).analysis, "\r\n");
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(leadingBlanks(lines[0]), 4u);
    EXPECT_EQ(lines[1], "        ADR(ai)=ADR(a1)+(i-1)×k");
    EXPECT_EQ(lines[2], "   ADR(a11)=100+(11-1)×4=140。");
    EXPECT_EQ(keyed(question(3, 9)), "(C) 140");
}

// The third order of a binary tree rebuilt from its inorder and one other order.
std::string postFromPre(const std::string& pre, const std::string& in) {
    if (pre.empty()) return "";
    std::size_t root = in.find(pre[0]);
    return postFromPre(pre.substr(1, root), in.substr(0, root)) + postFromPre(pre.substr(root + 1), in.substr(root + 1)) +
           pre[0];
}

std::string preFromPost(const std::string& post, const std::string& in) {
    if (post.empty()) return "";
    std::size_t root = in.find(post.back());
    return post.back() + preFromPost(post.substr(0, root), in.substr(0, root)) +
           preFromPost(post.substr(root, post.size() - root - 1), in.substr(root + 1));
}

// The runs of three or more capital letters of a text.
std::vector<std::string> letterRuns(Text t) {
    std::vector<std::string> out;
    std::string run;
    for (char c : std::string(t) + " ") {
        if (c >= 'A' && c <= 'Z') {
            run += c;
            continue;
        }
        if (run.size() >= 3) out.push_back(run);
        run.clear();
    }
    return out;
}

TEST(BasicsChoiceBlocks1To8, TraversalAnswersFollowFromTheTwoGivenOrders) {
    // 树与二叉树 1 gives postorder then inorder; 7 and 19 give preorder then inorder.
    std::vector<std::string> runs = letterRuns(question(6, 1).stem);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(body(keyed(question(6, 1))), preFromPost(runs[0], runs[1]));
    for (int k : {7, 19}) {
        SCOPED_TRACE(k);
        runs = letterRuns(question(6, k).stem);
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(body(keyed(question(6, k))), postFromPre(runs[0], runs[1]));
    }
    // Every offered sequence uses the tree's letters, so only the order tells them apart.
    for (int k : {1, 7, 19}) {
        std::string letters = letterRuns(question(6, k).stem)[1];
        std::sort(letters.begin(), letters.end());
        for (Text o : question(6, k).options) {
            std::string got(body(o));
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, letters) << o;
        }
    }
}

// The positions (1-based) a binary search probes, the middle taken as (low+high)/2 rounded down.
std::vector<int> probes(const std::vector<int>& table, int target) {
    std::vector<int> out;
    for (int low = 1, high = static_cast<int>(table.size()); low <= high;) {
        int mid = (low + high) / 2;
        out.push_back(mid);
        int v = table[static_cast<std::size_t>(mid - 1)];
        if (v == target) break;
        if (target < v) high = mid - 1;
        else low = mid + 1;
    }
    return out;
}

TEST(BasicsChoiceBlocks1To8, BinarySearchAnswersFollowFromTheTables) {
    // Stem numbers: the question number, the table, then the element looked for.
    auto tableAndTarget = [](int k) {
        std::vector<int> n = numbers(question(7, k).stem);
        std::vector<int> table(n.begin() + 1, n.end() - 1);
        EXPECT_TRUE(std::is_sorted(table.begin(), table.end()));
        return std::make_pair(table, n.back());
    };
    // Rounding the middle up would change the answer of 10 (3 probes, not 4), so the stems say which.
    for (int k : {2, 5, 9, 10}) EXPECT_NE(question(7, k).stem.find("中间位置向下取整"), Text::npos) << k;
    for (int k : {2, 10}) {
        SCOPED_TRACE(k);
        auto [table, target] = tableAndTarget(k);
        EXPECT_EQ(numbers(keyed(question(7, k))), std::vector<int>{static_cast<int>(probes(table, target).size())});
    }
    auto [table, target] = tableAndTarget(9);
    EXPECT_EQ(table.size(), 10u);
    EXPECT_EQ(numbers(keyed(question(7, 9))), std::vector<int>{table[static_cast<std::size_t>(probes(table, target)[1] - 1)]});

    // 5: positions 1 to 20, the element at position 13.
    std::vector<int> positions(20);
    for (int i = 0; i < 20; ++i) positions[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(numbers(keyed(question(7, 5))), probes(positions, 13));
    for (Text o : question(7, 5).options)
        if (o != keyed(question(7, 5))) {
            EXPECT_NE(numbers(o), probes(positions, 13)) << o;
        }
}

// Whether a stack fed `in` in order, popping at will, can give `out`.
bool stackCanGive(const std::string& in, const std::string& out) {
    std::string stack;
    std::size_t next = 0;
    for (char c : out) {
        while ((stack.empty() || stack.back() != c) && next < in.size()) stack += in[next++];
        if (stack.empty() || stack.back() != c) return false;
        stack.pop_back();
    }
    return true;
}

// The ASCII letters and digits of an option's sequence "2、4、3、1".
std::string sequence(Text option) {
    std::string s;
    for (char c : body(option))
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) s += c;
    return s;
}

TEST(BasicsChoiceBlocks1To8, OnlyTheKeyedPopOrderDiffersInWhetherAStackGivesIt) {
    // {question, push order, the keyed order is the one possible (or the one impossible)}
    const std::tuple<int, std::string, bool> rows[] = {{3, "1234", true}, {6, "123", false}, {11, "abcde", false}};
    for (const auto& [k, in, keyedPossible] : rows) {
        SCOPED_TRACE(k);
        const ChoiceQuestion& q = question(4, k);
        for (Text o : q.options) {
            std::string out = sequence(o);
            ASSERT_EQ(out.size(), in.size()) << o;
            EXPECT_EQ(stackCanGive(in, out), (o == keyed(q)) == keyedPossible) << o;
        }
    }
}

// Key comparisons of straight insertion sort into ascending order.
int insertionComparisons(std::vector<int> a) {
    int n = 0;
    for (std::size_t i = 1; i < a.size(); ++i) {
        int x = a[i];
        std::size_t j = i;
        while (j > 0 && (++n, a[j - 1] > x)) {
            a[j] = a[j - 1];
            --j;
        }
        a[j] = x;
    }
    return n;
}

TEST(BasicsChoiceBlocks1To8, SortingPassesFollowFromTheKeys) {
    // 排序技术 3: one pass of simple selection swaps the least key to the front.
    std::vector<int> keys = numbers(question(8, 3).stem);
    keys.erase(keys.begin());
    ASSERT_EQ(keys.size(), 12u);
    auto least = std::min_element(keys.begin(), keys.end());
    std::iter_swap(keys.begin(), least);
    EXPECT_EQ(numbers(keyed(question(8, 3))), keys);

    // 排序技术 5: the keyed sequence alone needs the fewest comparisons.
    const ChoiceQuestion& q = question(8, 5);
    int fewest = insertionComparisons(numbers(keyed(q)));
    for (Text o : q.options) {
        ASSERT_EQ(numbers(o).size(), 8u) << o;
        if (o != keyed(q)) {
            EXPECT_GT(insertionComparisons(numbers(o)), fewest) << o;
        }
    }
}

}  // namespace

// The programming, software-engineering and database sections of the
// public-basics choice bank: keys, lookup, text forms, and the worked-out
// relational questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/basics_choice_bank.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

std::vector<std::string> split(const std::string& s, const std::string& by) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(by, from)) != std::string::npos; from = at + by.size())
        out.push_back(s.substr(from, at - from));
    out.push_back(s.substr(from));
    return out;
}

// The texts between Chinese double quotation marks, in order.
std::vector<std::string> betweenQuotes(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t at = s.find("“"); at != std::string::npos; at = s.find("“", at)) {
        std::size_t end = s.find("”", at);
        out.push_back(s.substr(at + 3, end - at - 3));
        at = end;
    }
    return out;
}

// The ASCII whole numbers of a text, in order.
std::vector<int> numbers(std::string_view s) {
    std::vector<int> out;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] >= '0' && s[i] <= '9' && (i == 0 || s[i - 1] < '0' || s[i - 1] > '9'))
            out.push_back(std::stoi(std::string(s.substr(i))));
    return out;
}

// An option without its "(X)" prefix and the blanks behind it.
std::string body(Text option) {
    std::string_view rest = option.substr(3);
    return std::string(rest.substr(leadingBlanks(rest)));
}

struct Explanation {
    std::vector<std::size_t> indents;  // blanks at the start of lines 2 and on
    int items = 0;                     // lines 2 to items+1 begin "（1）", "（2）", …
    bool colon = false;                // the first line ends with "："
};

struct Section {
    const ChoiceBlock* block;
    Text chapter, section, keys;
    std::map<int, Text> tight = {};              // question: letters whose "(X)" has no blank behind it
    std::set<int> blankAfterNumber = {};         // "k. " instead of "k."
    std::set<int> asciiMarker = {};              // "(  )" instead of "（）"
    std::map<int, std::size_t> underscores = {};  // question: length of its underscore marker
    std::set<int> endsWithMarker = {};           // nothing behind the marker
    std::set<int> markerInside = {};             // the sentence goes on behind the marker
    std::set<int> questionMark = {};             // "？" right before the marker
    std::map<int, std::size_t> stemLines = {};   // stems of more than one line
    std::map<int, Explanation> explanations = {};
};

std::vector<std::size_t> zeros(std::size_t n) { return std::vector<std::size_t>(n, 0); }

const std::vector<Section>& sections() {
    static const std::vector<Section> table = {
        {.block = &practice::kForm40Block9,
         .chapter = "程序设计基础",
         .section = "程序设计方法与风格",
         .keys = keys::kForm40Block9,
         .endsWithMarker = {2},
         .explanations = {{4, {zeros(10), 10}}, {7, {zeros(3), 3}}}},
        {.block = &practice::kForm40Block10,
         .chapter = "程序设计基础",
         .section = "结构化程序设计",
         .keys = keys::kForm40Block10,
         .underscores = {{7, 11}},
         .endsWithMarker = {1, 2, 3},
         .markerInside = {6, 7}},
        {.block = &practice::kForm40Block11,
         .chapter = "程序设计基础",
         .section = "面向对象的程序设计",
         .keys = keys::kForm40Block11,
         .endsWithMarker = {1, 2, 3},
         .markerInside = {6, 9},
         .explanations = {{5, {zeros(2)}},
                          {6, {zeros(1)}},
                          {7, {zeros(2)}},
                          {8, {{2}}},
                          {9, {zeros(4)}},
                          {10, {zeros(3)}}}},
        {.block = &practice::kForm40Block12,
         .chapter = "软件工程基础",
         .section = "软件工程基本概念",
         .keys = keys::kForm40Block12,
         .tight = {{4, "ABCD"}, {5, "ABCD"}, {6, "ABCD"}},
         .endsWithMarker = {2, 5},
         .questionMark = {2, 5},
         .explanations = {{8, {zeros(4), 4, true}}}},
        {.block = &practice::kForm40Block13,
         .chapter = "软件工程基础",
         .section = "结构化分析方法",
         .keys = keys::kForm40Block13,
         .tight = {{1, "ABCD"}, {2, "ABCD"}, {3, "ABCD"}, {4, "ABCD"}, {5, "ABCD"}},
         .blankAfterNumber = {2},
         .endsWithMarker = {3, 7},
         .questionMark = {3, 7}},
        {.block = &practice::kForm40Block14,
         .chapter = "软件工程基础",
         .section = "结构化设计方法",
         .keys = keys::kForm40Block14,
         .endsWithMarker = {4, 8},
         .questionMark = {4, 8},
         .explanations = {{10, {zeros(5), 5, true}}}},
        {.block = &practice::kForm40Block15,
         .chapter = "软件工程基础",
         .section = "软件测试",
         .keys = keys::kForm40Block15,
         .tight = {{6, "ABCD"}, {7, "ABCD"}},
         .asciiMarker = {1, 2, 3, 4},
         .endsWithMarker = {2, 5, 9},
         .questionMark = {2, 5, 9, 13},
         .explanations = {{11, {zeros(1)}}, {12, {zeros(7), 6, true}}, {15, {zeros(3)}}}},
        {.block = &practice::kForm40Block16,
         .chapter = "软件工程基础",
         .section = "程序调试",
         .keys = keys::kForm40Block16,
         .asciiMarker = {2, 3, 4},
         .endsWithMarker = {3, 5},
         .questionMark = {3, 5},
         .explanations = {{2, {zeros(3), 3, true}}, {6, {zeros(5), 5, true}}, {7, {zeros(3), 3, true}}}},
        {.block = &practice::kForm40Block17,
         .chapter = "数据库设计基础",
         .section = "数据库系统的基本概念",
         .keys = keys::kForm40Block17,
         .tight = {{2, "ABCD"}, {3, "ABCD"}, {4, "ABCD"}, {5, "ABC"}, {6, "ABCD"}, {7, "ABCD"}},
         .markerInside = {10},
         .explanations = {{6, {{2}}},
                          {10, {{0, 0, 1}, 2}},
                          {14, {{0, 0, 0, 1}, 3, true}},
                          {15, {{0, 0, 0}, 3, true}}}},
        {.block = &practice::kForm40Block18,
         .chapter = "数据库设计基础",
         .section = "数据模型",
         .keys = keys::kForm40Block18,
         .tight = {{1, "ABCD"}, {2, "ABCD"}, {3, "ABCD"}, {4, "ABCD"}, {5, "ABCD"}, {6, "ABCD"}},
         .underscores = {{8, 8}, {9, 7}, {10, 8}, {11, 8}, {12, 5}, {13, 7}, {14, 8}, {15, 9}},
         .endsWithMarker = {2},
         .markerInside = {11, 12, 14, 15},
         .stemLines = {{10, 4}},
         .explanations = {{7, {{1}}},
                          {8, {{1}}},
                          {10, {{2}}},
                          {14, {{0, 1, 1}, 3, true}},
                          {15, {{1, 1, 1, 1, 1, 1, 2}, 6, true}}}},
        {.block = &practice::kForm40Block19,
         .chapter = "数据库设计基础",
         .section = "关系代数",
         .keys = keys::kForm40Block19,
         .tight = {{1, "ABCD"}, {2, "ABCD"}, {3, "ABCD"}, {4, "ABCD"}},
         .blankAfterNumber = {4},
         .underscores = {{6, 8}, {7, 8}, {8, 9}, {9, 7}, {10, 9}}},
        {.block = &practice::kForm40Block20,
         .chapter = "数据库设计基础",
         .section = "数据库设计与管理",
         .keys = keys::kForm40Block20,
         .tight = {{2, "ABCD"}},
         .underscores = {{5, 8}, {6, 9}, {7, 10}, {8, 9}, {9, 10}, {10, 7}},
         .markerInside = {4, 6, 7, 8, 10},
         .stemLines = {{8, 2}},
         .explanations = {{6, {{2}}}, {8, {{1}}}, {9, {{1}}}, {10, {{1, 1, 1, 1, 1}, 3}}}},
    };
    return table;
}

const ChoiceQuestion& q(const ChoiceBlock& b, int k) { return b.questions[static_cast<std::size_t>(k - 1)]; }

template <class F>
void forEachQuestion(F f) {
    for (const Section& s : sections())
        for (int k = 1; k <= static_cast<int>(s.block->questions.size()); ++k) {
            SCOPED_TRACE(std::string(s.section) + " " + std::to_string(k));
            f(s, k, q(*s.block, k));
        }
}

TEST(BasicsChoiceBlocks9To20, AreFoundByTheirCaptionsAndHoldTheirKeys) {
    for (const Section& s : sections()) {
        SCOPED_TRACE(s.section);
        const ChoiceBlock* found = content::find(practice::kBasicsChoiceBank, s.chapter, s.section);
        ASSERT_EQ(found, s.block);
        EXPECT_EQ(content::checkChoiceBlock(*found, s.keys), std::vector<std::string>{});
        // The section's size is its end bound: question N exists, N + 1 does not.
        int n = static_cast<int>(s.keys.size());
        EXPECT_EQ(content::question(found, n), &found->questions.back());
        EXPECT_EQ(content::question(found, n + 1), nullptr);
        EXPECT_EQ(content::question(found, 0), nullptr);
    }
}

TEST(BasicsChoiceBlocks9To20, OtherCaptionPairsFindNothingHere) {
    const std::pair<Text, Text> misses[] = {
        {"程序设计基础", "程序调试"},         {"数据库设计基础", "数据库设计基础"}, {"Visual FoxPro基础", "数据库设计基础"},
        {"软件工程基础", "程序调试 "},        {"软件工程基础", "数据模型"},         {"数据库设计基础 ", "数据模型"},
        {"程序设计基础", "面向对象程序设计"}, {"软件工程基础", "软件测试（）"},     {"", "关系代数"},
    };
    for (auto [chapter, section] : misses) {
        const ChoiceBlock* found = content::find(practice::kBasicsChoiceBank, chapter, section);
        for (const Section& s : sections()) EXPECT_NE(found, s.block) << chapter << " / " << section;
    }
}

TEST(BasicsChoiceBlocks9To20, NoQuestionIsKeyedTwoWays) {
    std::vector<ChoiceBlock> blocks;
    for (const ChoiceBlock* b : practice::kBasicsChoiceBank) blocks.push_back(*b);
    EXPECT_EQ(content::checkSameQuestionSameKey({blocks}), std::vector<std::string>{});
}

TEST(BasicsChoiceBlocks9To20, StemsCarryTheirNumberAndOneMarkerInPlace) {
    forEachQuestion([](const Section& s, int k, const ChoiceQuestion& item) {
        std::string stem(item.stem);
        Lines stemLines = lines(stem);
        auto many = s.stemLines.find(k);
        EXPECT_EQ(stemLines.size(), many != s.stemLines.end() ? many->second : 1u) << stem;

        // "k." then the sentence, with one blank between only where the form says so.
        std::string_view rest = std::string_view(stem).substr(std::to_string(k).size() + 1);
        EXPECT_EQ(leadingBlanks(rest), s.blankAfterNumber.count(k) ? 1u : 0u) << stem;

        // Exactly one marker, of the question's form.
        std::size_t full = split(stem, "（）").size() - 1;
        std::size_t ascii = split(stem, "(  )").size() - 1;
        std::vector<std::size_t> runs;
        for (std::size_t at = stem.find('_'); at != std::string::npos; at = stem.find('_', at)) {
            std::size_t end = stem.find_first_not_of('_', at);
            if (end == std::string::npos) end = stem.size();
            runs.push_back(end - at);
            at = end;
        }
        std::string marker;
        if (auto u = s.underscores.find(k); u != s.underscores.end()) {
            EXPECT_EQ(runs, std::vector<std::size_t>{u->second});
            EXPECT_EQ(full + ascii, 0u);
            marker = std::string(u->second, '_');
        } else if (s.asciiMarker.count(k)) {
            EXPECT_EQ(ascii, 1u);
            EXPECT_EQ(full + runs.size(), 0u);
            marker = "(  )";
        } else {
            EXPECT_EQ(full, 1u);
            EXPECT_EQ(ascii + runs.size(), 0u);
            marker = "（）";
        }

        // Its place on its line: at the end, right before the closing "。", or inside a sentence closing with "。".
        for (const std::string& line : stemLines) {
            std::size_t at = line.find(marker);
            if (at == std::string::npos) continue;
            std::string behind = line.substr(at + marker.size());
            if (s.endsWithMarker.count(k)) {
                EXPECT_EQ(behind, "") << line;
            } else if (s.markerInside.count(k)) {
                EXPECT_NE(behind, "。") << line;
                EXPECT_TRUE(endsWith(behind, "。")) << line;
            } else {
                EXPECT_EQ(behind, "。") << line;
            }
            EXPECT_EQ(endsWith(line.substr(0, at), "？"), s.questionMark.count(k) > 0) << line;
        }
    });
}

TEST(BasicsChoiceBlocks9To20, OptionsKeepTheirPrefixForms) {
    forEachQuestion([](const Section& s, int k, const ChoiceQuestion& item) {
        auto tight = s.tight.find(k);
        for (int o = 0; o < 4; ++o) {
            Text option = item.options[static_cast<std::size_t>(o)];
            char letter = static_cast<char>('A' + o);
            bool noBlank = tight != s.tight.end() && tight->second.find(letter) != Text::npos;
            EXPECT_EQ(leadingBlanks(option.substr(3)), noBlank ? 0u : 1u) << option;
            EXPECT_EQ(option.find('\n'), Text::npos) << option;
        }
    });
}

TEST(BasicsChoiceBlocks9To20, ExplanationsKeepTheirIndentsLinesAndItems) {
    forEachQuestion([](const Section& s, int k, const ChoiceQuestion& item) {
        auto e = s.explanations.find(k);
        Explanation want = e != s.explanations.end() ? e->second : Explanation{};
        Lines got = lines(item.analysis);
        ASSERT_EQ(got.size(), want.indents.size() + 1) << item.analysis;
        EXPECT_EQ(leadingBlanks(got[0]), 3u) << got[0];
        for (std::size_t l = 1; l < got.size(); ++l) EXPECT_EQ(leadingBlanks(got[l]), want.indents[l - 1]) << got[l];
        for (const std::string& line : got) {
            EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "empty line";
            EXPECT_FALSE(endsWith(line, " ")) << line;
        }
        for (int i = 1; i <= want.items; ++i) {
            std::string_view line = got[static_cast<std::size_t>(i)];
            EXPECT_TRUE(startsWith(line.substr(leadingBlanks(line)), "（" + std::to_string(i) + "）")) << line;
        }
        if (want.colon) {
            EXPECT_TRUE(endsWith(got[0], "：")) << got[0];
        }
    });
}

TEST(BasicsChoiceBlocks9To20, TextsHoldNoIdeographicBlankOrTab) {
    forEachQuestion([](const Section&, int, const ChoiceQuestion& item) {
        std::vector<Text> texts = {item.stem, item.analysis};
        texts.insert(texts.end(), item.options.begin(), item.options.end());
        for (Text t : texts) {
            EXPECT_EQ(t.find("\u3000"), Text::npos) << t;
            EXPECT_EQ(t.find('\t'), Text::npos) << t;
        }
    });
}

TEST(BasicsChoiceBlocks9To20, ForeignKeyQuestionNamesAttributesOfItsSchemas) {
    const ChoiceQuestion& item = q(practice::kForm40Block18, 10);
    Lines stem = lines(item.stem);
    ASSERT_EQ(stem.size(), 4u);
    // Line 1 names each relation and its primary key; lines 2 and 3 are "name（a，b，…）".
    std::vector<std::string> named = betweenQuotes(stem[0]);
    ASSERT_EQ(named.size(), 4u);
    std::map<std::string, std::string> primaryKey = {{named[0], named[1]}, {named[2], named[3]}};
    std::map<std::string, std::vector<std::string>> attributes;
    for (int l : {1, 2}) {
        const std::string& schema = stem[static_cast<std::size_t>(l)];
        std::size_t open = schema.find("（");
        ASSERT_NE(open, std::string::npos);
        ASSERT_TRUE(endsWith(schema, "）"));
        std::string name = schema.substr(0, open);
        attributes[name] = split(schema.substr(open + 3, schema.size() - open - 6), "，");
        ASSERT_TRUE(primaryKey.count(name)) << name;
        EXPECT_EQ(attributes[name].front(), primaryKey[name]);
    }
    EXPECT_EQ(attributes[named[0]].size(), 5u);
    EXPECT_EQ(attributes[named[2]].size(), 4u);
    std::vector<std::string> shared;
    for (const std::string& a : attributes[named[0]])
        if (std::count(attributes[named[2]].begin(), attributes[named[2]].end(), a)) shared.push_back(a);
    ASSERT_EQ(shared.size(), 1u);

    for (int o = 0; o < 4; ++o) {
        std::string option = body(item.options[static_cast<std::size_t>(o)]);
        std::vector<std::string> names = betweenQuotes(option);
        ASSERT_EQ(names.size(), 2u) << option;
        EXPECT_EQ(option, "“" + names[0] + "”中的“" + names[1] + "”");
        ASSERT_TRUE(attributes.count(names[0])) << option;
        EXPECT_TRUE(std::count(attributes[names[0]].begin(), attributes[names[0]].end(), names[1])) << option;
        // The foreign key: the shared attribute where it is not the primary key.
        bool foreign = names[1] == shared[0] && primaryKey[names[0]] != shared[0];
        EXPECT_EQ(foreign, item.key == 'A' + o) << option;
    }
}

TEST(BasicsChoiceBlocks9To20, TaskListLineKeepsItsNumeralsAndSpacing) {
    const ChoiceQuestion& item = q(practice::kForm40Block20, 8);
    Lines stem = lines(item.stem);
    ASSERT_EQ(stem.size(), 2u);
    const std::string& list = stem[1];
    std::vector<std::size_t> gaps;
    std::vector<std::string> entries;
    for (std::size_t i = 0; i < list.size();) {
        std::size_t end = list.find_first_not_of(' ', i);
        gaps.push_back(end - i);
        i = std::min(list.find(' ', end), list.size());
        entries.push_back(list.substr(end, i - end));
    }
    EXPECT_EQ(gaps, (std::vector<std::size_t>{1, 4, 3, 2, 2}));
    const std::vector<std::string> numerals = {"I", "II", "III", "IV", "V"};
    ASSERT_EQ(entries.size(), numerals.size());
    for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_TRUE(startsWith(entries[i], numerals[i] + ".")) << entries[i];

    for (Text option : item.options) {
        std::string picked = body(option);
        if (picked == "全部") continue;
        for (const std::string& n : split(picked, "、"))
            EXPECT_TRUE(std::count(numerals.begin(), numerals.end(), n)) << option;
    }
}

TEST(BasicsChoiceBlocks9To20, SelectionIsKeyedAmongTheAlgebraNotations) {
    const ChoiceQuestion& item = q(practice::kForm40Block19, 1);
    int products = 0;
    for (int o = 0; o < 4; ++o) {
        std::string e = body(item.options[static_cast<std::size_t>(o)]);
        bool sigma = startsWith(e, "σ");
        if (sigma || startsWith(e, "π")) {
            // Greek letter, condition letter, then the relation in full-width parentheses.
            std::string rest = e.substr(2);
            EXPECT_TRUE(rest[0] >= 'A' && rest[0] <= 'Z') << e;
            EXPECT_TRUE(startsWith(rest.substr(1), "（") && endsWith(rest, "）")) << e;
        } else {
            ++products;
            EXPECT_NE(e.find("×"), std::string::npos) << e;
            EXPECT_NE(e.find_first_of("0123456789"), std::string::npos) << e;
        }
        EXPECT_EQ(sigma, item.key == 'A' + o) << e;
    }
    EXPECT_EQ(products, 2);
}

TEST(BasicsChoiceBlocks9To20, CartesianProductCountsAreWorkedOut) {
    struct Row {
        int question;
        int (*combine)(int, int);
    };
    const Row rows[] = {
        {6, [](int r, int s) { return r + s; }},  // degree: the attributes of both
        {9, [](int r, int s) { return r * s; }},  // cardinality: every pair of tuples
    };
    for (const Row& row : rows) {
        const ChoiceQuestion& item = q(practice::kForm40Block19, row.question);
        SCOPED_TRACE(item.stem);
        std::vector<int> given = numbers(item.stem.substr(item.stem.find('.') + 1));
        ASSERT_EQ(given.size(), 2u);
        int want = row.combine(given[0], given[1]);
        for (int o = 0; o < 4; ++o) {
            std::vector<int> value = numbers(body(item.options[static_cast<std::size_t>(o)]));
            ASSERT_EQ(value.size(), 1u);
            EXPECT_EQ(value[0] == want, item.key == 'A' + o) << item.options[static_cast<std::size_t>(o)];
        }
    }
    EXPECT_NE(q(practice::kForm40Block19, 6).stem.find(" X "), Text::npos);
}

}  // namespace

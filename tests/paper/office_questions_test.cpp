// The office and computer-basics questions 36 to 55: lookup by the ten set
// names in Chinese numerals, the key and option layout of every member, the
// forms of stems, option lines and answer lines, and which members repeat a
// question or share lines.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "paper/legacy_bank.h"

namespace {

const char* const kSetNames[10] = {"第一套", "第二套", "第三套", "第四套", "第五套",
                                   "第六套", "第七套", "第八套", "第九套", "第十套"};

std::string text(int item, int set) {
    std::optional<std::string> t = paper::officeQuestion(item, kSetNames[set - 1]);
    return t ? *t : std::string("<none>");
}

std::vector<std::string> lines(int item, int set) {
    std::vector<std::string> out;
    std::string t = text(item, set);
    std::size_t from = 0;
    for (std::size_t at; (at = t.find('\n', from)) != std::string::npos; from = at + 1)
        out.push_back(t.substr(from, at - from));
    out.push_back(t.substr(from));
    return out;
}

// Per item, set 1 to set 10: the key letter, and the option layout ('2' two a
// line, '1' one a line).
struct Item {
    int number;
    const char* keys;
    const char* layouts;
};

const Item kItems[] = {
    {36, "CABADCDBBD", "2222222122"}, {37, "BABCDDAAAD", "2212222122"}, {38, "CAADCCACCA", "2222222222"},
    {39, "BCABABDABB", "2222122222"}, {40, "DBAACDBDDC", "2222222221"}, {41, "ACDCABCBDC", "2212112221"},
    {42, "AADDBBDCDB", "2222222221"}, {43, "BDBBBBCDCC", "2222222121"}, {44, "CBCACCDCAC", "2221122211"},
    {45, "BBBBABACBB", "2222222122"}, {46, "DBAAACDBDC", "2222212112"}, {47, "BABCCABCDD", "2222222211"},
    {48, "BCCBCADAAD", "2222222211"}, {49, "BBAACCCAAC", "2222211122"}, {50, "DCDCBABBCA", "2222222122"},
    {51, "CCADDACDAB", "2221112212"}, {52, "CBBACBBDAC", "2221122122"}, {53, "CBBDDCCDBD", "2221112112"},
    {54, "ACCDBCCACA", "2222112222"}, {55, "CDBACBCBBC", "2222112222"},
};

// One-a-line members whose option lines (by letter) begin with a space.
const std::map<std::pair<int, int>, std::string> kIndentedOptions = {
    {{41, 5}, "BD"}, {{41, 6}, "BD"}, {{44, 5}, "B"},  {{44, 9}, "B"},  {{44, 10}, "B"}, {{47, 9}, "B"},
    {{47, 10}, "B"}, {{49, 6}, "D"},  {{49, 7}, "D"},  {{49, 8}, "D"},  {{51, 9}, "D"},
};

// The answer line of an item and set, as the sets fix its spaces.
std::string answerLine(int item, int set, char key) {
    std::string line = std::string("正确答案：") + key;
    if (item == 45) return line + " ";
    if (item <= 44) return line;
    if (set >= 4) return line + " ";
    return item == 55 ? " " + line : line;
}

template <class F>
void forEachMember(F f) {
    for (const Item& item : kItems)
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE("item " + std::to_string(item.number) + " set " + std::to_string(set));
            f(item.number, set, item.keys[set - 1], item.layouts[set - 1]);
        }
}

TEST(PaperOffice, EachItemAnswersTheTenSetNamesExactly) {
    const paper::LegacyItem* items[] = {
        &paper::kOfficeQuestion36, &paper::kOfficeQuestion37, &paper::kOfficeQuestion38, &paper::kOfficeQuestion39,
        &paper::kOfficeQuestion40, &paper::kOfficeQuestion41, &paper::kOfficeQuestion42, &paper::kOfficeQuestion43,
        &paper::kOfficeQuestion44, &paper::kOfficeQuestion45, &paper::kOfficeQuestion46, &paper::kOfficeQuestion47,
        &paper::kOfficeQuestion48, &paper::kOfficeQuestion49, &paper::kOfficeQuestion50, &paper::kOfficeQuestion51,
        &paper::kOfficeQuestion52, &paper::kOfficeQuestion53, &paper::kOfficeQuestion54, &paper::kOfficeQuestion55};
    for (int item = 36; item <= 55; ++item)
        for (int set = 1; set <= 10; ++set) {
            std::optional<std::string> t = paper::officeQuestion(item, kSetNames[set - 1]);
            ASSERT_TRUE(t.has_value()) << item << "/" << set;
            EXPECT_EQ(*t, items[item - 36]->sets[set - 1]) << item << "/" << set;
        }
}

TEST(PaperOffice, NamesThatAreNoOfficeSetKeyGiveNothing) {
    const char* names[] = {"第1套", "第10套", "全真模拟试题（第1套）", " 第一套", "第一套 ", "第十一套", "第拾套", ""};
    for (const char* name : names)
        for (int item = 36; item <= 55; ++item) EXPECT_FALSE(paper::officeQuestion(item, name)) << name;
    EXPECT_FALSE(paper::officeQuestion(35, "第一套"));
    EXPECT_FALSE(paper::officeQuestion(56, "第一套"));
}

TEST(PaperOffice, EveryMemberHasItsStemLayoutAndAnswerLine) {
    forEachMember([](int item, int set, char key, char layout) {
        std::vector<std::string> ls = lines(item, set);
        ASSERT_EQ(ls.size(), layout == '2' ? 4u : 6u);
        const std::string number = (item == 40 ? " " : "") + std::to_string(item) + ".";
        EXPECT_EQ(ls[0].rfind(number, 0), 0u) << ls[0];
        EXPECT_NE(ls[0].compare(number.size(), 1, " "), 0) << "no blank after the full stop";
        EXPECT_NE(ls[0].find("（）"), std::string::npos);
        EXPECT_EQ(ls.back(), answerLine(item, set, key));
    });
}

TEST(PaperOffice, OptionLinesCarryTheirLettersInOrder) {
    forEachMember([](int item, int set, char, char layout) {
        std::vector<std::string> ls = lines(item, set);
        std::vector<std::string> options(ls.begin() + 1, ls.end() - 1);
        if (layout == '2') {
            const std::pair<const char*, const char*> pairs[] = {{"(A)", "(B)"}, {"(C)", "(D)"}};
            for (int k = 0; k < 2; ++k) {
                const std::string& line = options[k];
                EXPECT_EQ(line.rfind(pairs[k].first, 0), 0u) << line;
                std::size_t second = line.find(pairs[k].second);
                ASSERT_NE(second, std::string::npos) << line;
                // Ordinary spaces, at least one, separate the two options.
                std::size_t gap = line.find_last_not_of(' ', second - 1) + 1;
                EXPECT_LT(gap, second) << line;
                EXPECT_EQ(line.find('\t'), std::string::npos);
                EXPECT_EQ(line.find("　"), std::string::npos);
            }
        } else {
            auto indented = kIndentedOptions.find({item, set});
            for (int k = 0; k < 4; ++k) {
                const char letter = static_cast<char>('A' + k);
                const bool lead = indented != kIndentedOptions.end() &&
                                  indented->second.find(letter) != std::string::npos;
                const std::string expected = std::string(lead ? " " : "") + "(" + letter + ")";
                EXPECT_EQ(options[k].rfind(expected, 0), 0u) << options[k];
                EXPECT_EQ(options[k].find(std::string("(") + static_cast<char>(letter + 1) + ")"), std::string::npos);
            }
        }
    });
    for (const auto& [member, letters] : kIndentedOptions) {
        const Item& item = kItems[member.first - 36];
        EXPECT_EQ(item.layouts[member.second - 1], '1') << member.first << "/" << member.second;
    }
}

TEST(PaperOffice, TextsUseLfAloneWithoutEmptyLines) {
    forEachMember([](int item, int set, char, char) {
        const std::string t = text(item, set);
        EXPECT_EQ(t.find('\r'), std::string::npos);
        EXPECT_NE(t.back(), '\n');
        EXPECT_EQ(t.find("\n\n"), std::string::npos);
    });
}

// Stems without their item number, and option lines, that stand in more than
// one member: only the repetitions the bank means to have.
TEST(PaperOffice, OnlyTheNamedMembersShareAStemOrAnOptionLine) {
    std::map<std::string, std::set<std::string>> stems, options;
    forEachMember([&](int item, int set, char, char) {
        std::vector<std::string> ls = lines(item, set);
        const std::string member = std::to_string(item) + "/" + std::to_string(set);
        stems[ls[0].substr(ls[0].find('.') + 1)].insert(member);
        for (std::size_t k = 1; k + 1 < ls.size(); ++k) options[ls[k]].insert(member);
    });
    std::set<std::set<std::string>> sharedStems, sharedOptions;
    for (const auto& [stem, members] : stems)
        if (members.size() > 1) sharedStems.insert(members);
    for (const auto& [line, members] : options)
        if (members.size() > 1) sharedOptions.insert(members);

    const std::set<std::set<std::string>> expectedStems = {
        {"38/6", "51/1", "52/10"}, {"45/1", "45/2"}, {"45/4", "50/5"}, {"47/4", "54/2"},
        {"49/4", "51/3"},          {"50/3", "55/2"}, {"53/4", "54/4"},
    };
    const std::set<std::set<std::string>> expectedOptions = {{"45/1", "45/2"}, {"41/8", "41/9"}, {"50/3", "55/2"}};
    EXPECT_EQ(sharedStems, expectedStems);
    EXPECT_EQ(sharedOptions, expectedOptions);
    EXPECT_EQ(text(45, 1), text(45, 2));
}

std::string withoutSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// The options of a member as one text without spaces, whatever the layout.
std::string optionText(int item, int set) {
    std::vector<std::string> ls = lines(item, set);
    std::string out;
    for (std::size_t k = 1; k + 1 < ls.size(); ++k) out += withoutSpaces(ls[k]);
    return out;
}

TEST(PaperOffice, RepeatedQuestionsDifferOnlyInTheirSpacing) {
    struct Repeat {
        int item1, set1, item2, set2;
    };
    const Repeat repeats[] = {{38, 6, 51, 1}, {38, 6, 52, 10}, {45, 4, 50, 5}, {46, 4, 46, 5},
                              {47, 4, 54, 2}, {49, 2, 55, 8},  {49, 4, 51, 3}, {53, 1, 54, 6}};
    for (const Repeat& r : repeats) {
        SCOPED_TRACE(std::to_string(r.item1) + "/" + std::to_string(r.set1) + " and " + std::to_string(r.item2) +
                     "/" + std::to_string(r.set2));
        EXPECT_EQ(optionText(r.item1, r.set1), optionText(r.item2, r.set2));
        EXPECT_EQ(lines(r.item1, r.set1).back().find_first_not_of(' '),
                  lines(r.item2, r.set2).back().find_first_not_of(' '));
        EXPECT_EQ(withoutSpaces(lines(r.item1, r.set1).back()), withoutSpaces(lines(r.item2, r.set2).back()));
    }
    // Item 55 set 8 says one word more than item 49 set 2.
    const std::string short49 = lines(49, 2)[0].substr(3), long55 = lines(55, 8)[0].substr(3);
    EXPECT_NE(short49, long55);
    EXPECT_NE(long55.find(short49), std::string::npos);
    // The same stem in items 53 and 54 of set 4 asks over other options.
    EXPECT_NE(optionText(53, 4), optionText(54, 4));
}

TEST(PaperOffice, KeyedOptionsOfSampleMembersAreTheRightAnswers) {
    // A few members whose right answer is a computed fact.
    struct Fact {
        int item, set;
        const char* keyed;
    };
    const Fact facts[] = {
        {41, 1, "(A)=A2+B2"}, {41, 2, "(C)20"},     {43, 2, "(D)=$A1+C$1"},   {55, 3, "(B)12"},
        {54, 9, "(C)3"},      {41, 7, "(C)1024MB"}, {38, 6, "(C)192.168.1.256"}, {55, 10, "(C)189"},
    };
    for (const Fact& f : facts) {
        const std::string t = text(f.item, f.set);
        EXPECT_NE(t.find(f.keyed), std::string::npos) << f.item << "/" << f.set;
        EXPECT_EQ(f.keyed[1], kItems[f.item - 36].keys[f.set - 1]);
    }
}

}  // namespace

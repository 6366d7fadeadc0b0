// Choice items 2 and 25 to 35 of the older written paper: the set lookup, the
// composition of every text, the tables of sets 3 and 5 and the answers that
// the sample rows give. The tables of sets 4 and 6 to 10, shared with items 15
// to 24, are checked with those items.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "paper/legacy_bank.h"
#include "paper/sample_tables.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

using std::string;
using std::string_view;
using std::vector;

constexpr std::array<string_view, 10> kSets = {"第1套", "第2套", "第3套", "第4套", "第5套",
                                               "第6套", "第7套", "第8套", "第9套", "第10套"};
constexpr string_view kIdeographicBlank = "\u3000";

vector<string> split(string_view t, string_view sep) {
    vector<string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = t.find(sep, start)) != string_view::npos; start = at + sep.size())
        out.emplace_back(t.substr(start, at - start));
    out.emplace_back(t.substr(start));
    return out;
}

vector<string> lines(string_view t) { return split(t, "\r\n"); }

string text(int item, int set) { return paper::choiceAnalysis(item, kSets[static_cast<std::size_t>(set - 1)]).value(); }

// The values of a table line, each with the display column it begins at; ASCII
// and ideographic blanks both part them.
vector<std::pair<std::size_t, string>> cells(string_view line) {
    vector<std::pair<std::size_t, string>> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        if (line.substr(i, 3) == kIdeographicBlank) {
            i += 3;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line.substr(end, 3) != kIdeographicBlank) ++end;
        out.emplace_back(displayWidth(line.substr(0, i)), string(line.substr(i, end - i)));
        i = end;
    }
    return out;
}

vector<string> values(string_view line) {
    vector<string> out;
    for (auto& [column, value] : cells(line)) out.push_back(value);
    return out;
}

// How many blanks (ASCII or ideographic) stand right before byte `at`.
std::size_t blanksBefore(string_view line, std::size_t at) {
    std::size_t n = 0;
    while (at > 0) {
        if (line[at - 1] == ' ') {
            --at;
        } else if (at >= 3 && line.substr(at - 3, 3) == kIdeographicBlank) {
            at -= 3;
        } else {
            break;
        }
        ++n;
    }
    return n;
}

string trimmed(string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.ends_with(kIdeographicBlank)))
        s.remove_suffix(s.back() == ' ' ? 1 : 3);
    return string(s);
}

// The text of option `letter` in a composed text, without its label and blanks.
// "(A)" and "(C)" open a line; "(B)" and "(D)" may also follow a run of blanks.
string option(string_view composed, char letter) {
    const string label = string("(") + letter + ")";
    const bool second = letter == 'B' || letter == 'D';
    for (const string& line : lines(composed)) {
        const std::size_t at = line.find(label);
        if (at == string::npos || (at != 0 && !(second && blanksBefore(line, at) > 0))) continue;
        string_view rest = string_view(line).substr(at + label.size());
        if (!second) rest = rest.substr(0, rest.find(string("(") + char(letter + 1) + ")"));
        return trimmed(rest);
    }
    return {};
}

char keyOf(string_view composed) {
    for (const string& line : lines(composed))
        if (startsWith(line, "正确答案：") && line.size() == string_view("正确答案：").size() + 1) return line.back();
    return 0;
}

string keyedOption(string_view composed) { return option(composed, keyOf(composed)); }

// ---- What each item holds per set -------------------------------------------

struct ItemFacts {
    int item;
    string_view keys;                // sets 1 to 10
    std::array<int, 10> lineCounts;  // whole text
    string_view layouts;             // P: two options a line, F: one a line
    std::set<int> explained;         // sets with an explanation after the answer line
    std::size_t shortestRun;         // blanks between the two options of a paired line
    std::size_t longestRun;
};

const vector<ItemFacts>& items() {
    static const vector<ItemFacts> all = {
        {2, "DABACCDDCC", {4, 7, 4, 4, 4, 4, 4, 4, 7, 4}, "PFPPPPPPPP", {2}, 3, 18},
        {25, "DACDBACDCC", {4, 4, 4, 15, 4, 15, 15, 15, 15, 15}, "PPPPPPPPPP", {}, 2, 12},
        {26, "CCABDDAAAD", {4, 4, 4, 17, 4, 15, 18, 18, 17, 15}, "PPPPPPPPPP", {}, 2, 12},
        {27, "BCBDACDDDD", {4, 4, 4, 17, 6, 17, 17, 17, 17, 17}, "PPPFFFFFFF", {}, 2, 12},
        {28, "AACDAABDBC", {7, 4, 4, 4, 8, 4, 4, 4, 4, 4}, "FPPPFPPPPP", {1}, 3, 18},
        {29, "CDACACADCB", {7, 4, 4, 6, 6, 4, 6, 5, 4, 4}, "FPPFFPFPPP", {1}, 3, 18},
        {30, "AABABDADDC", {7, 4, 4, 4, 4, 4, 4, 6, 6, 4}, "FPPPPPPFFP", {1}, 3, 18},
        {31, "CBDBCAACBD", {4, 4, 19, 4, 24, 4, 4, 4, 4, 4}, "PPPPPPPPPP", {}, 1, 40},
        {32, "BDCCBBCACB", {7, 4, 19, 4, 24, 6, 6, 4, 4, 4}, "FPPPPFFPPP", {1}, 1, 40},
        {33, "BABBBCBBDB", {4, 4, 19, 4, 24, 4, 4, 4, 4, 4}, "PPPPPPPPPP", {}, 1, 40},
        {34, "DADDAAABAD", {4, 4, 19, 4, 24, 4, 4, 4, 4, 4}, "PPPPPPPPPP", {}, 1, 40},
        {35, "CBAAABDCDC", {4, 4, 19, 4, 24, 4, 4, 4, 4, 4}, "PPPPPPPPPP", {}, 1, 40},
    };
    return all;
}

// Lines of sample tables in front of the stem.
std::size_t preambleLines(int item, int set) {
    if (item >= 25 && item <= 27 && (set == 4 || set >= 6)) return 11;
    if (item >= 31 && set == 3) return 15;
    if (item >= 31 && set == 5) return 19;
    return 0;
}

TEST(PaperChoiceItems25To35, EverySetComposesStemOptionsAnswerAndExplanation) {
    for (const ItemFacts& f : items()) {
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE("item " + std::to_string(f.item) + " set " + std::to_string(set));
            const std::size_t n = static_cast<std::size_t>(set - 1);
            const string t = text(f.item, set);
            EXPECT_FALSE(t.ends_with("\r\n"));
            EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), std::count(t.begin(), t.end(), '\r'));
            EXPECT_EQ(t.find("\r\n\r\n"), string::npos);
            const vector<string> ls = lines(t);
            ASSERT_EQ(ls.size(), static_cast<std::size_t>(f.lineCounts[n]));
            for (const string& l : ls) EXPECT_EQ(l.find_first_of("\r\n"), string::npos);

            const std::size_t stem = preambleLines(f.item, set);
            EXPECT_TRUE(startsWith(ls[stem], std::to_string(f.item) + ".")) << ls[stem];
            EXPECT_FALSE(startsWith(ls[stem], std::to_string(f.item) + ". "));

            const bool explained = f.explained.count(set) > 0;
            const std::size_t answer = ls.size() - (explained ? 2 : 1);
            EXPECT_EQ(ls[answer], string("正确答案：") + f.keys[n]);
            if (explained) {
                EXPECT_FALSE(startsWith(ls.back(), "正确答案")) << ls.back();
            }

            if (f.layouts[n] == 'F') {
                for (std::size_t k = 0; k < 4; ++k)
                    EXPECT_TRUE(startsWith(ls[answer - 4 + k], string("(") + char('A' + k) + ")")) << ls[answer - 4 + k];
            } else {
                for (std::size_t k = 0; k < 2; ++k) {
                    const string& line = ls[answer - 2 + k];
                    const string first = string("(") + char('A' + 2 * k) + ")";
                    const string second = string("(") + char('B' + 2 * k) + ")";
                    EXPECT_TRUE(startsWith(line, first)) << line;
                    const std::size_t at = line.find(second);
                    ASSERT_NE(at, string::npos) << line;
                    const std::size_t run = blanksBefore(line, at);
                    EXPECT_GE(run, f.shortestRun) << line;
                    EXPECT_LE(run, f.longestRun) << line;
                }
            }
            // The stem sits between the preamble and the options: nothing else is an option line.
            const std::size_t options = f.layouts[n] == 'F' ? 4 : 2;
            for (std::size_t i = stem; i < answer - options; ++i) EXPECT_FALSE(startsWith(ls[i], "(A)")) << ls[i];
        }
    }
}

TEST(PaperChoiceItems25To35, OnlyTheExactSetKeysSelectASet) {
    const vector<string_view> strangers = {"",       "全真模拟试题（第1套）", "第1套 ", " 第1套", "第一套",
                                           "第１套", "第11套",             "第0套",  "第01套", "第10套 "};
    for (const ItemFacts& f : items()) {
        SCOPED_TRACE("item " + std::to_string(f.item));
        for (string_view name : strangers) EXPECT_EQ(paper::choiceAnalysis(f.item, name), std::nullopt) << name;
        const string tenth = paper::choiceAnalysis(f.item, "第10套").value();
        EXPECT_NE(tenth, text(f.item, 1));
        EXPECT_EQ(keyOf(tenth), f.keys[9]);
    }
}

TEST(PaperChoiceItems25To35, AllTextsDiffer) {
    std::map<string, string> seen;
    for (const ItemFacts& f : items())
        for (int set = 1; set <= 10; ++set) {
            const string where = std::to_string(f.item) + "/" + std::to_string(set);
            auto [it, fresh] = seen.emplace(text(f.item, set), where);
            EXPECT_TRUE(fresh) << where << " repeats " << it->second;
        }
}

// ---- Rows of the sample tables ----------------------------------------------

vector<string> headOf(int item, int set, std::size_t count) {
    vector<string> ls = lines(text(item, set));
    ls.resize(count);
    return ls;
}

// The eight rows of a set's sample table, as values.
vector<vector<string>> rows(int set) {
    const std::map<int, string_view> shown = {{4, SET4_TABLE}, {6, SET6_TABLE}, {7, SET7_TABLE},
                                              {8, SET8_TABLE}, {9, SET9_TABLE}, {10, SET10_TABLE}};
    vector<vector<string>> out;
    for (const string& line : lines(shown.at(set))) out.push_back(values(line));
    return {out.begin() + 3, out.end()};
}

TEST(PaperChoiceItems25To35, QueriesOfItems26And27ReadTheTableTheirSetShows) {
    // A statement over another set's table has no right answer on these rows.
    const vector<std::pair<int, string_view>> shown = {
        {4, "stock"}, {6, "employee"}, {7, "shop"}, {8, "medicine"}, {9, "goods"}, {10, "workers"}};
    for (const auto& [set, table] : shown)
        for (int item : {26, 27}) {
            const vector<string> ls = lines(text(item, set));
            for (std::size_t i = 11; i < ls.size(); ++i)
                for (std::size_t at = ls[i].find("FROM "); at != string::npos; at = ls[i].find("FROM ", at + 1)) {
                    const string_view named = string_view(ls[i]).substr(at + 5, table.size());
                    EXPECT_EQ(named, table) << "item " << item << " set " << set << ": " << ls[i];
                }
        }
}

// ---- Items 31 to 35 on the tables of sets 3 and 5 ----------------------------

TEST(PaperChoiceItems25To35, Sets3And5OpenItems31To35WithTheirTables) {
    const vector<string> warehouses = headOf(31, 3, 15);
    EXPECT_EQ(warehouses[0], "　　****样本数据库****");
    EXPECT_EQ(warehouses[1], "    假设有两个表：仓库表（仓库号、城市、面积）、职工表（仓库号、职工号、工资）");
    EXPECT_EQ(warehouses[3], "      仓库号      城市      面积");
    EXPECT_EQ(warehouses[4], "      WH1      北京      370");
    EXPECT_EQ(warehouses[9], "      仓库号      职工号    工资");
    EXPECT_EQ(warehouses[10], "      WH2      E1       1220");

    const vector<string> goods = headOf(31, 5, 19);
    EXPECT_EQ(goods[0], "　　第（31）－（35）题使用如下表的数据：");
    EXPECT_EQ(goods[1], "  部门表");
    EXPECT_EQ(goods[3], " 40         家用电器部　　");
    EXPECT_EQ(goods[4], " 10         电视录摄像机部 ");
    EXPECT_EQ(goods[6], " 30         计算机部");
    EXPECT_EQ(goods[7], " 商品表  ");
    EXPECT_EQ(goods[8], " 部门号  商品号  商品名称   单价     数量     产地 ");
    EXPECT_EQ(goods[9], "   40     0101   A牌电风扇  200.00    10      广东 ");
    EXPECT_EQ(goods[15], "  20     0112   B牌手机    2000.00   10      广东");
    EXPECT_EQ(goods[18], "  30     0204   C牌计算机  10000.00  10      上海");

    for (int item = 32; item <= 35; ++item) {
        EXPECT_EQ(headOf(item, 3, 15), warehouses) << item;
        EXPECT_EQ(headOf(item, 5, 19), goods) << item;
        EXPECT_TRUE(startsWith(lines(text(item, 3))[15], std::to_string(item) + ".")) << item;
        EXPECT_TRUE(startsWith(lines(text(item, 5))[19], std::to_string(item) + ".")) << item;
    }
}

struct Employee {
    string warehouse, number;
    int salary;
};
struct Warehouse {
    string number, city;
};
struct Goods {
    string department, number, name;
    double price;
    int quantity;
    string origin;
};

vector<Warehouse> warehouses() {
    vector<Warehouse> out;
    const vector<string> block = headOf(31, 3, 15);
    for (std::size_t r = 4; r < 8; ++r) {
        auto v = values(block[r]);
        out.push_back({v[0], v[1]});
    }
    return out;
}

vector<Employee> employees() {
    vector<Employee> out;
    const vector<string> block = headOf(31, 3, 15);
    for (std::size_t r = 10; r < 15; ++r) {
        auto v = values(block[r]);
        out.push_back({v[0], v[1], std::stoi(v[2])});
    }
    return out;
}

vector<std::pair<string, string>> departments() {
    vector<std::pair<string, string>> out;
    const vector<string> block = headOf(31, 5, 19);
    for (std::size_t r = 3; r < 7; ++r) {
        auto v = values(block[r]);
        out.emplace_back(v[0], v[1]);
    }
    return out;
}

vector<Goods> goods() {
    vector<Goods> out;
    const vector<string> block = headOf(31, 5, 19);
    for (std::size_t r = 9; r < 19; ++r) {
        auto v = values(block[r]);
        out.push_back({v[0], v[1], v[2], std::stod(v[3]), std::stoi(v[4]), v[5]});
    }
    return out;
}

TEST(PaperChoiceItems25To35, QueriesOnTheWarehouseTablesGiveTheKeyedAnswers) {
    const auto staff = employees();
    int top = 0, sum = 0;
    for (const auto& e : staff) {
        top = std::max(top, e.salary);
        sum += e.salary;
    }
    std::set<string> groups;
    int tied = 0;
    for (const auto& e : staff) {
        groups.insert(e.warehouse);
        tied += e.salary == top;
    }
    string cities;
    for (const auto& w : warehouses())
        for (const auto& e : staff)
            if (e.warehouse == w.number && e.salary == 1250) {
                cities += (cities.empty() ? "" : "和") + w.city;
                break;
            }

    EXPECT_EQ(keyedOption(text(31, 3)), std::to_string(top));             // ORDER BY 工资 DESC, first row
    EXPECT_EQ(keyedOption(text(32, 3)), std::to_string(groups.size()));   // GROUP BY 仓库号
    EXPECT_EQ(keyedOption(text(33, 3)), std::to_string(tied));            // TOP 1 keeps the tied rows
    EXPECT_TRUE(keyedOption(text(34, 3)).ends_with(std::to_string(sum)));  // SUM(工资)
    EXPECT_EQ(keyedOption(text(35, 3)), cities);                          // IN (… 工资=1250)
    EXPECT_EQ(tied, 2);
}

TEST(PaperChoiceItems25To35, QueriesOnTheDepartmentTablesGiveTheKeyedAnswers) {
    const auto stock = goods();
    std::set<string> grouped;
    std::map<string, int> perOrigin;
    for (const auto& g : stock) {
        grouped.insert(g.department);
        if (g.price > 200) ++perOrigin[g.origin];
    }
    auto most = std::max_element(perOrigin.begin(), perOrigin.end(),
                                  [](auto& a, auto& b) { return a.second < b.second; });
    ASSERT_GE(most->second, 2);

    auto first = std::min_element(stock.begin(), stock.end(), [](const Goods& a, const Goods& b) {
        return a.department != b.department ? a.department > b.department : a.price < b.price;
    });

    string names;
    for (const auto& [number, name] : departments())
        if (std::any_of(stock.begin(), stock.end(), [&](const Goods& g) {
                return g.department == number && g.price >= 420 && g.price <= 1000;
            }))
            names += (names.empty() ? "" : "、") + name;

    EXPECT_EQ(keyedOption(text(31, 5)), std::to_string(grouped.size()));
    EXPECT_EQ(keyedOption(text(32, 5)), most->first + "，" + std::to_string(most->second));
    EXPECT_EQ(keyedOption(text(34, 5)), first->number);
    EXPECT_EQ(keyedOption(text(35, 5)), names);
}

TEST(PaperChoiceItems25To35, RecordCountsOfTheLowestValueFollowFromTheRows) {
    // Item 26 asks how many records SELECT DISTINCT … WHERE x=(SELECT MIN(x) …) writes.
    struct Case {
        int set;
        std::size_t field;
        bool numeric;
        vector<std::size_t> distinctOn;
    };
    const vector<Case> cases = {
        {4, 2, true, {2, 3}},  // DISTINCT 单价,交易所: the lowest price stands in both exchanges
        {7, 2, true, {2}},
        {8, 3, false, {3}},  // 剂量 is text: "10g" sorts before "5g"
        {9, 2, true, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        const auto table = rows(c.set);
        auto less = [&](const vector<string>& a, const vector<string>& b) {
            return c.numeric ? std::stod(a[c.field]) < std::stod(b[c.field]) : a[c.field] < b[c.field];
        };
        const string lowest = (*std::min_element(table.begin(), table.end(), less))[c.field];
        std::set<vector<string>> distinct;
        for (const auto& row : table)
            if (row[c.field] == lowest) {
                vector<string> key;
                for (std::size_t f : c.distinctOn) key.push_back(row[f]);
                distinct.insert(key);
            }
        EXPECT_EQ(keyedOption(text(26, c.set)), std::to_string(distinct.size()));
    }
}

// ---- Lines that several texts share, and those they must not ---------------

TEST(PaperChoiceItems25To35, SharedLinesStandInBothTexts) {
    auto line = [](int item, int set, std::size_t fromEnd) {
        auto ls = lines(text(item, set));
        return ls[ls.size() - 1 - fromEnd];
    };
    // Item 25: the joins of sets 6 and 7 share their (C)/(D) line only.
    EXPECT_EQ(line(25, 6, 1), line(25, 7, 1));
    EXPECT_NE(line(25, 6, 2), line(25, 7, 2));
    // Item 26: sets 7 and 8 share both option lines and the introductory line.
    EXPECT_EQ(line(26, 7, 1), line(26, 8, 1));
    EXPECT_EQ(line(26, 7, 2), line(26, 8, 2));
    EXPECT_EQ(lines(text(26, 7))[11], lines(text(26, 8))[11]);
    EXPECT_EQ(lines(text(26, 9))[11], lines(text(26, 7))[11]);
    EXPECT_TRUE(lines(text(26, 7))[12].ends_with("；"));
    // Items 32 and 33 of set 3 offer the same option lines.
    EXPECT_EQ(line(32, 3, 1), line(33, 3, 1));
    EXPECT_EQ(line(32, 3, 2), line(33, 3, 2));
    // Items 33 and 35 of set 5 close their stems with the same question.
    EXPECT_EQ(lines(text(33, 5))[20], lines(text(35, 5))[20]);
    // Items 26 of sets 6 and 10 ask the same question over the same four
    // commands, the odd one last in both.
    EXPECT_EQ(lines(text(26, 6))[11], lines(text(26, 10))[11]);
    std::multiset<string> six, ten;
    for (char letter : string_view("ABCD")) {
        six.insert(option(text(26, 6), letter));
        ten.insert(option(text(26, 10), letter));
    }
    EXPECT_EQ(six, ten);
    EXPECT_EQ(option(text(26, 6), 'D'), option(text(26, 10), 'D'));
    EXPECT_NE(option(text(26, 6), 'A'), option(text(26, 10), 'A'));
}

TEST(PaperChoiceItems25To35, PublicBasicsAndItems28To30ShareNoStemOrOptionLine) {
    std::map<string, string> seen;
    for (int item : {2, 28, 29, 30})
        for (int set = 1; set <= 10; ++set)
            for (const string& l : lines(text(item, set))) {
                if (startsWith(l, "正确答案：")) continue;
                const string where = std::to_string(item) + "/" + std::to_string(set);
                auto [it, fresh] = seen.emplace(l, where);
                EXPECT_TRUE(fresh) << where << " repeats a line of " << it->second << ": " << l;
            }
}

TEST(PaperChoiceItems25To35, ViewDesignerOptionsArePartedByAsciiThenIdeographicBlanks) {
    const vector<string> ls = lines(text(28, 4));
    for (auto [line, second] : {std::pair{ls[1], "(B)"}, std::pair{ls[2], "(D)"}}) {
        const std::size_t at = line.find(second);
        ASSERT_NE(at, string::npos) << line;
        ASSERT_EQ(blanksBefore(line, at), 8u) << line;
        // The run: ASCII blanks first, then ideographic ones, at least one of each.
        string_view run = string_view(line).substr(0, at);
        std::size_t ideographic = 0;
        while (run.ends_with(kIdeographicBlank)) {
            run.remove_suffix(3);
            ++ideographic;
        }
        EXPECT_GT(ideographic, 0u) << line;
        EXPECT_TRUE(run.ends_with(' ')) << line;
    }
}

}  // namespace

// Choice items 1 and 3 to 24 of the older written paper: the set lookup, the
// line shapes of every set, the keys, and the sample tables of sets 4 and 6 to
// 10 that items 15 to 27 of those sets open with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "paper/legacy_bank.h"
#include "paper/sample_tables.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

using content::Text;
using Lines = std::vector<std::string>;

const paper::LegacyItem* const kItems[25] = {
    nullptr,
    &paper::kPaperChoice1,
    nullptr,
    &paper::kPaperChoice3,
    &paper::kPaperChoice4,
    &paper::kPaperChoice5,
    &paper::kPaperChoice6,
    &paper::kPaperChoice7,
    &paper::kPaperChoice8,
    &paper::kPaperChoice9,
    &paper::kPaperChoice10,
    &paper::kPaperChoice11,
    &paper::kPaperChoice12,
    &paper::kPaperChoice13,
    &paper::kPaperChoice14,
    &paper::kPaperChoice15,
    &paper::kPaperChoice16,
    &paper::kPaperChoice17,
    &paper::kPaperChoice18,
    &paper::kPaperChoice19,
    &paper::kPaperChoice20,
    &paper::kPaperChoice21,
    &paper::kPaperChoice22,
    &paper::kPaperChoice23,
    &paper::kPaperChoice24,
};

const std::vector<int> kItemNumbers = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

Text text(int item, int set) { return kItems[item]->sets[static_cast<std::size_t>(set - 1)]; }
std::string setName(int set) { return "第" + std::to_string(set) + "套"; }
std::string at(int item, int set) { return "item " + std::to_string(item) + " set " + std::to_string(set); }
bool hasTable(int item, int set) { return item >= 15 && (set == 4 || set >= 6); }

Lines split(Text t) {
    Lines out;
    std::size_t start = 0;
    for (std::size_t at; (at = t.find("\r\n", start)) != Text::npos; start = at + 2)
        out.emplace_back(t.substr(start, at - start));
    out.emplace_back(t.substr(start));
    return out;
}

constexpr Text kIdeographicBlank = "　";

// Display columns of a fixed-pitch screen: a Chinese character or an
// ideographic blank takes two columns, an ASCII character one.
struct Cell {
    int column;
    std::string value;
};

// The values of a table row with the column at which each begins.
std::vector<Cell> runs(Text line) {
    std::vector<Cell> out;
    int column = 0;
    bool inValue = false;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        const Text ch = line.substr(i, len);
        const bool blank = ch == " " || ch == kIdeographicBlank;
        if (blank) {
            inValue = false;
        } else {
            if (!inValue) out.push_back({column, ""});
            out.back().value += ch;
            inValue = true;
        }
        column += len == 1 ? 1 : 2;
        i += len;
    }
    return out;
}

// Where an option label stands in a line: "(A)" or "（A）" for letters A to D.
std::vector<char> labels(Text line) {
    std::vector<char> out;
    for (char letter = 'A'; letter <= 'D'; ++letter) {
        const std::string ascii = std::string("(") + letter + ")";
        const std::string wide = std::string("（") + letter + "）";
        if (line.find(ascii) != Text::npos || line.find(wide) != Text::npos) out.push_back(letter);
    }
    return out;
}

bool beginsWithLabel(Text line, char letter) {
    if (startsWith(line, " ")) line.remove_prefix(1);
    return startsWith(line, std::string("(") + letter + ")") || startsWith(line, std::string("（") + letter + "）");
}

// The shape of one item in its ten sets. Layout letters: P paired, F one
// option a line, M mixed, 2 and 3 blocks of that many listed records.
struct ItemShape {
    int item;
    Text layouts;
    Text keys;  // '-' where the text has no answer line
    std::array<int, 10> stemLines;
    Text explanationLines;  // per set, as digits
};

const ItemShape kShapes[] = {
    {1, "PFPPPFPPPF", "CBCACADDDB", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "0100000000"},
    {3, "PFPPPPPPPF", "CCBCAADCBB", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1100000000"},
    {4, "PFPFFPFPFP", "BADDCABDBC", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "0100000000"},
    {5, "PFPPPPPPPP", "DACBDABCAC", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1100000000"},
    {6, "PFPPPPPPPP", "CBCADACBBA", {1, 1, 1, 1, 1, 1, 1, 4, 1, 1}, "0100000000"},
    {7, "PFPPPPPPPP", "CDACBACBDA", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "0100000000"},
    {8, "FFPFFFPFPP", "BCABDABCAD", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1100000000"},
    {9, "FFPPPPPPFF", "CCBACBDABD", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1100000000"},
    {10, "PFPPFFPPPP", "ACBDBACACB", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1100000000"},
    {11, "PMPPPPPPPP", "ADBBCBCCDA", {1, 1, 1, 1, 1, 1, 4, 1, 1, 1}, "1000000000"},
    {12, "FPPPPPPPPP", "BCAADBCBCA", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1000000000"},
    {13, "FPPPPPPPPP", "ABCACDBABD", {1, 3, 1, 1, 1, 1, 1, 1, 1, 1}, "1000000000"},
    {14, "FFPFFPPFPP", "-DCABDABCC", {4, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1000000000"},
    {15, "PPPFFPPFPP", "BCBABBDBCA", {1, 1, 1, 2, 1, 1, 1, 2, 2, 2}, "0000000000"},
    {16, "FFPFPPPPPP", "CDDCAAACBC", {1, 1, 1, 11, 1, 16, 14, 14, 14, 16}, "1000000000"},
    {17, "PPPFP2FFF3", "ABCCBCADBB", {1, 1, 3, 1, 1, 8, 3, 3, 3, 9}, "0000000000"},
    {18, "FFFPPFPPPP", "ACABBACADA", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "2000000000"},
    {19, "FPPPPFPFPP", "ABCADDCABD", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1000000000"},
    {20, "FPPPPPPPPP", "ADCCBBACDB", {1, 1, 1, 1, 1, 3, 3, 3, 3, 3}, "1000000000"},
    {21, "FPPPPPPPPP", "DCABCDCBAC", {1, 1, 1, 2, 1, 3, 4, 4, 3, 3}, "1000000000"},
    {22, "FPPFPFFFFF", "ABCCBDABCA", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "1000000000"},
    {23, "PPPPPPPPPP", "CABBBCADAB", {1, 1, 1, 3, 1, 3, 1, 3, 3, 3}, "0000000000"},
    {24, "FPPPPPPPPP", "CDABCBDCAC", {1, 1, 1, 3, 1, 2, 3, 3, 3, 2}, "1000000000"},
};

int optionLines(char layout) {
    switch (layout) {
        case 'P': return 2;
        case 'M': return 3;
        case '2': return 8;
        case '3': return 12;
        default: return 4;
    }
}

// ---- The lookup by set name --------------------------------------------------

TEST(PaperChoiceItems, EachSetNameSelectsItsOwnText) {
    for (int item : kItemNumbers)
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE(at(item, set));
            const auto got = paper::choiceAnalysis(item, setName(set));
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, text(item, set));
        }
}

TEST(PaperChoiceItems, NamesOtherThanTheTenKeysSelectNothing) {
    const Text names[] = {"全真模拟试题（第1套）", "选择题（第1套）", "操作题（第24套）", "全真模拟试题（第36套）",
                          "", "第1套 ", " 第1套", "第一套", "第１套", "第11套", "第0套", "第01套"};
    for (int item : kItemNumbers)
        for (Text name : names) {
            SCOPED_TRACE("item " + std::to_string(item) + " name '" + std::string(name) + "'");
            EXPECT_FALSE(paper::choiceAnalysis(item, name).has_value());
        }
}

TEST(PaperChoiceItems, SetTenIsNotMistakenForSetOne) {
    for (int item : kItemNumbers) {
        SCOPED_TRACE(item);
        EXPECT_EQ(paper::choiceAnalysis(item, "第10套"), std::string(text(item, 10)));
        EXPECT_NE(text(item, 10), text(item, 1));
    }
}

// ---- Shapes and keys ---------------------------------------------------------

TEST(PaperChoiceItems, EverySetHasItsLinesInOrder) {
    for (const ItemShape& shape : kShapes)
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE(at(shape.item, set));
            const Lines lines = split(text(shape.item, set));
            const std::size_t s = static_cast<std::size_t>(set - 1);
            const std::size_t preamble = hasTable(shape.item, set) ? 11 : 0;
            const std::size_t stem = static_cast<std::size_t>(shape.stemLines[s]);
            const std::size_t options = static_cast<std::size_t>(optionLines(shape.layouts[s]));
            const std::size_t answer = shape.keys[s] == '-' ? 0 : 1;
            const std::size_t explanation = static_cast<std::size_t>(shape.explanationLines[s] - '0');
            ASSERT_EQ(lines.size(), preamble + stem + options + answer + explanation);

            const std::string number = std::to_string(shape.item) + ".";
            const std::string& first = lines[preamble];
            EXPECT_TRUE(startsWith(first, number)) << first;
            EXPECT_NE(first[number.size()], ' ');

            const std::size_t o = preamble + stem;
            switch (shape.layouts[s]) {
                case 'P':
                    EXPECT_EQ(labels(lines[o]), (std::vector<char>{'A', 'B'}));
                    EXPECT_EQ(labels(lines[o + 1]), (std::vector<char>{'C', 'D'}));
                    EXPECT_TRUE(beginsWithLabel(lines[o], 'A') && beginsWithLabel(lines[o + 1], 'C'));
                    break;
                case 'M':
                    EXPECT_TRUE(beginsWithLabel(lines[o], 'A') && beginsWithLabel(lines[o + 1], 'B'));
                    EXPECT_EQ(labels(lines[o + 2]), (std::vector<char>{'C', 'D'}));
                    break;
                case 'F':
                    for (std::size_t k = 0; k < 4; ++k) {
                        EXPECT_TRUE(beginsWithLabel(lines[o + k], static_cast<char>('A' + k))) << lines[o + k];
                        EXPECT_EQ(labels(lines[o + k]).size(), 1u) << lines[o + k];
                    }
                    break;
                default: {
                    const std::size_t records = options / 4;
                    for (std::size_t k = 0; k < options; ++k) {
                        const std::string& line = lines[o + k];
                        if (k % records == 0) {
                            EXPECT_TRUE(beginsWithLabel(line, static_cast<char>('A' + k / records))) << line;
                        } else {
                            EXPECT_TRUE(startsWith(line, "    ") && line[4] != ' ') << line;
                        }
                    }
                }
            }

            if (answer == 1) {
                const std::string prefix = shape.item == 12 && set == 1 ? "本题正确答案：" : "正确答案：";
                EXPECT_EQ(lines[o + options], prefix + shape.keys[s]);
            }
            for (std::size_t k = o + options + answer; k < lines.size(); ++k) {
                EXPECT_FALSE(lines[k].empty());
                EXPECT_EQ(lines[k].find("正确答案："), std::string::npos);
            }
        }
}

TEST(PaperChoiceItems, LineBreaksAreCrLfWithTheOneEmptyLineInItem17Set10) {
    for (int item : kItemNumbers)
        for (int set = 1; set <= 10; ++set) {
            SCOPED_TRACE(at(item, set));
            const Text t = text(item, set);
            ASSERT_FALSE(t.empty());
            EXPECT_FALSE(startsWith(t, "\r\n") || endsWith(t, "\r\n"));
            std::string rest(t);
            for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos;) rest.erase(at, 2);
            EXPECT_EQ(rest.find_first_of("\r\n"), std::string::npos);
            const Lines lines = split(t);
            for (std::size_t k = 0; k < lines.size(); ++k)
                EXPECT_EQ(lines[k].empty(), item == 17 && set == 10 && k == 19) << "line " << k + 1;
        }
}

TEST(PaperChoiceItems, NoTwoTextsAreEqual) {
    std::map<std::string, std::string> seen;
    for (int item : kItemNumbers)
        for (int set = 1; set <= 10; ++set) {
            const auto [it, fresh] = seen.emplace(std::string(text(item, set)), at(item, set));
            EXPECT_TRUE(fresh) << at(item, set) << " repeats " << it->second;
        }
}

// The texts that break the common rules, each where it stands.
TEST(PaperChoiceItems, TheExceptionalTextsKeepTheirForms) {
    // Item 14 of set 1 has no answer line: its explanation names the key.
    const Lines noAnswer = split(text(14, 1));
    EXPECT_TRUE(beginsWithLabel(noAnswer[7], 'D'));
    EXPECT_NE(noAnswer[8].find("应选B"), std::string::npos);

    // Item 18 of set 1 ends in two explanation lines indented by two blanks.
    const Lines twoLines = split(text(18, 1));
    for (std::size_t k : {6u, 7u}) EXPECT_TRUE(startsWith(twoLines[k], "  ") && twoLines[k][2] != ' ');

    // The blank runs of items 16 and 17 of set 5 are ideographic.
    for (int item : {16, 17}) {
        const Lines lines = split(text(item, 5));
        EXPECT_NE(lines[1].find(" 　　　(B)"), std::string::npos) << lines[1];
        EXPECT_NE(lines[2].find("　　　　(D)"), std::string::npos) << lines[2];
    }

    // The statements of item 21, sets 7 and 8, go on after a full-width semicolon.
    for (int set : {7, 8}) EXPECT_TRUE(endsWith(split(text(21, set))[12], "；"));

    // Option lines that begin with one blank.
    EXPECT_TRUE(startsWith(split(text(20, 10))[14], " (A)"));
    for (int set : {8, 9}) {
        const Lines lines = split(text(23, set));
        EXPECT_TRUE(endsWith(lines[13], " （）。")) << lines[13];
        EXPECT_TRUE(startsWith(lines[14], " (A)"));
    }

    // The stems without a blank marker.
    EXPECT_TRUE(endsWith(split(text(18, 5))[0], "？"));
    EXPECT_TRUE(endsWith(split(text(24, 1))[0], "。"));
    for (auto [item, set] : {std::pair{18, 5}, std::pair{24, 1}})
        EXPECT_EQ(text(item, set).find("（）"), Text::npos) << at(item, set);

    // Markers with two blanks inside.
    EXPECT_NE(text(4, 6).find("(  )。"), Text::npos);
    EXPECT_NE(text(9, 5).find("（  ）。"), Text::npos);
    EXPECT_NE(text(10, 8).find("(  )。"), Text::npos);
}

TEST(PaperChoiceItems, FullWidthLabelsStandWhereTheyBelong) {
    struct Case {
        int item, set;
        Text wide;
    };
    const Case cases[] = {
        {18, 7, "BC"}, {18, 8, "BC"}, {18, 9, "BC"}, {18, 10, "BC"},
        {19, 7, "BC"}, {19, 8, "BC"}, {19, 9, "ABC"}, {19, 10, "BC"},
    };
    std::set<std::pair<int, int>> listed;
    for (const Case& c : cases) {
        listed.insert({c.item, c.set});
        for (char letter = 'A'; letter <= 'D'; ++letter) {
            const std::string wide = std::string("（") + letter + "）";
            const bool expected = c.wide.find(letter) != Text::npos;
            const std::size_t pos = text(c.item, c.set).find(wide);
            EXPECT_EQ(pos != Text::npos, expected) << at(c.item, c.set) << " " << letter;
            // A full-width label is followed by the option text directly.
            if (pos != Text::npos) {
                EXPECT_NE(text(c.item, c.set)[pos + wide.size()], ' ');
            }
        }
    }
    for (int item : kItemNumbers)
        for (int set = 1; set <= 10; ++set) {
            if (listed.count({item, set})) continue;
            for (char letter = 'A'; letter <= 'D'; ++letter)
                EXPECT_EQ(text(item, set).find(std::string("（") + letter + "）"), Text::npos) << at(item, set);
        }
}

// Set 4's item 22 is a question of its own on the stock table, with its answer line.
TEST(PaperChoiceItems, Item22OfSet4AsksAboutItsOwnTable) {
    const Lines lines = split(text(22, 4));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "　　（15）------（27）使用的数据如下：");
    EXPECT_NE(lines[11].find("stock"), std::string::npos);
    for (std::size_t k = 12; k < 16; ++k) EXPECT_NE(lines[k].find("UPDATE stock"), std::string::npos);
    EXPECT_EQ(lines[16], "正确答案：C");
    EXPECT_EQ(text(22, 4).find("employee"), Text::npos);
}

// A grouped result has no defined record order of its own: where item 21 asks
// for its second record, the statement sorts on the grouping field.
TEST(PaperChoiceItems, Item21SortsTheGroupsItCountsRecordsOf) {
    for (int set : {4, 6, 8, 9, 10}) {
        SCOPED_TRACE(set);
        std::string stem;
        for (const std::string& line : split(text(21, set))) {
            if (startsWith(line, "(") || startsWith(line, " (")) break;
            stem += line;
        }
        ASSERT_NE(stem.find("第2条记录"), std::string::npos);
        const std::size_t group = stem.find("GROUP BY ");
        ASSERT_NE(group, std::string::npos);
        const std::string field = stem.substr(group + 9, stem.find(' ', group + 9) - group - 9);
        EXPECT_NE(stem.find("GROUP BY " + field + " ORDER BY " + field + " INTO "), std::string::npos) << stem;
    }
}

// ---- Sample tables -----------------------------------------------------------

struct TableShape {
    int set;
    Text preamble;
    Text header, introduction, columns;
    Text table;
    std::vector<int> headerColumns, valueColumns;
};

const TableShape kTables[] = {
    {4, SET4_TABLE, "　　（15）------（27）使用的数据如下：",
     "  当前盘当前目录下有数据库db_stock，其中有数据库表stock.dbf，该数据库表的内容是：",
     "股票代码　　股票名称　　单价　　交易所", "stock", {0, 12, 24, 32}, {1, 12, 24, 33}},
    {6, SET6_TABLE, "（15）~（27）使用的数据如下：",
     "当前盘当前目录下有数据dbf_employee，其中有数据库表employee.dbf,该数据库表的内容是：",
     "   序号       姓名        性别         出生日期       婚否       职称         工资", "employee",
     {3, 14, 26, 39, 54, 65, 78}, {3, 13, 27, 39, 55, 65, 78}},
    {7, SET7_TABLE, "（15）~（27）使用的数据如下：",
     "当前盘当前目录下有数据库dbf_shop , 其中有数据库表shop.dbf, 该有数据库表的内容是:",
     " 商场名    商品名称      单价          是否进货", "shop", {1, 11, 25, 39}, {0, 11, 25, 42}},
    {8, SET8_TABLE, "（15）~（27）使用的数据如下：",
     "当前盘当前目录下有数据库db_madicin , 其中有数据库表medicine.dbf, 该数据库表的内容是:",
     " 药品代码    药品名称      单价          剂量", "medicine", {1, 13, 27, 41}, {1, 14, 27, 42}},
    {9, SET9_TABLE, "（15）~（27）使用的数据如下：",
     "当前盘当前目录下有数据库db_madicin , 其中有数据库表goods.dbf, 该数据库表的内容是:",
     " 产品序号      产品名称       单价         出产地", "goods", {1, 15, 30, 43}, {1, 13, 28, 42}},
    {10, SET10_TABLE, "（15）~（27）使用的数据如下：",
     "当前盘当前目录下有数据库dbf_workers , 其中有数据库表workers.dbf, 该数据库表的内容是:",
     " 序号        姓名       性别       出生日期      婚否        职称          工资", "workers",
     {1, 13, 24, 35, 49, 61, 75}, {1, 13, 25, 35, 51, 62, 76}},
};

const TableShape& shapeOf(int set) {
    return *std::find_if(std::begin(kTables), std::end(kTables), [set](const TableShape& t) { return t.set == set; });
}

// The values of the eight rows of a set's table, row by row.
std::vector<std::vector<std::string>> rows(int set) {
    const Lines lines = split(shapeOf(set).preamble);
    std::vector<std::vector<std::string>> out;
    for (std::size_t k = 3; k < 11; ++k) {
        std::vector<std::string> values;
        for (const Cell& r : runs(lines[k])) values.push_back(r.value);
        out.push_back(values);
    }
    return out;
}

std::vector<std::string> column(int set, std::size_t field) {
    std::vector<std::string> out;
    for (const auto& row : rows(set)) out.push_back(row[field]);
    return out;
}

TEST(PaperSampleTables, HeaderLinesAreExact) {
    for (const TableShape& t : kTables) {
        SCOPED_TRACE(t.set);
        const Lines lines = split(t.preamble);
        ASSERT_EQ(lines.size(), 11u);
        for (const std::string& line : lines)
            EXPECT_FALSE(line.empty() || line.find_first_of("\r\n") != std::string::npos);
        EXPECT_EQ(lines[0], t.header);
        EXPECT_EQ(lines[1], t.introduction);
        EXPECT_EQ(lines[2], t.columns);
        std::vector<int> starts;
        for (const Cell& r : runs(t.columns)) starts.push_back(r.column);
        EXPECT_EQ(starts, t.headerColumns);
    }
}

// Items 15 to 24 and 25 to 27 are written apart; a candidate must still see
// one table per set, byte for byte, in all thirteen.
TEST(PaperSampleTables, Items15To27OfASetOpenWithTheVerySameTable) {
    for (const TableShape& t : kTables)
        for (int item = 15; item <= 27; ++item) {
            SCOPED_TRACE(at(item, t.set));
            const std::string composed = paper::choiceAnalysis(item, setName(t.set)).value();
            EXPECT_TRUE(startsWith(composed, std::string(t.preamble) + "\r\n" + std::to_string(item) + "."));
        }
    for (int item = 15; item <= 27; ++item)
        for (int set : {1, 2, 3, 5}) {
            const std::string composed = paper::choiceAnalysis(item, setName(set)).value();
            EXPECT_TRUE(startsWith(composed, std::to_string(item) + ".")) << at(item, set);
        }
}

TEST(PaperSampleTables, RowsAlignTheirValuesUnderTheColumns) {
    for (const TableShape& t : kTables) {
        const Lines lines = split(t.preamble);
        for (std::size_t k = 3; k < 11; ++k) {
            SCOPED_TRACE("set " + std::to_string(t.set) + " " + lines[k]);
            std::vector<int> starts;
            for (const Cell& r : runs(lines[k])) starts.push_back(r.column);
            std::vector<int> expected = t.valueColumns;
            // The last row of set 9 has no leading blank.
            if (t.set == 9 && k == 10) expected[0] = 0;
            EXPECT_EQ(starts, expected);
            EXPECT_EQ(lines[k].find(kIdeographicBlank) != std::string::npos, t.set == 4);
        }
    }
}

TEST(PaperSampleTables, RowsHoldTheFixedValues) {
    using V = std::vector<std::string>;
    EXPECT_EQ(column(4, 2), (V{"7.48", "15.20", "10.40", "12.76", "9.96", "14.59", "7.48", "12.50"}));
    const V exchanges = column(4, 3);
    EXPECT_EQ(std::count(exchanges.begin(), exchanges.begin() + 6, exchanges[0]), 6);
    EXPECT_EQ(exchanges[6], exchanges[7]);
    EXPECT_NE(exchanges[0], exchanges[6]);

    const V sexes = column(6, 2);
    EXPECT_EQ(std::count(sexes.begin(), sexes.end(), "男"), 5);
    EXPECT_EQ(std::count(sexes.begin(), sexes.end(), "女"), 3);

    EXPECT_EQ(column(7, 2), (V{"3700", "3600", "2450", "2980", "1780", "2800", "2980", "1600"}));
    for (std::size_t field : {0u, 1u}) {
        std::map<std::string, int> counts;
        for (const auto& v : column(7, field)) ++counts[v];
        EXPECT_EQ(counts.size(), 4u);
        for (const auto& [name, n] : counts) EXPECT_EQ(n, 2) << name;
    }
    for (const auto& flag : column(7, 3)) EXPECT_TRUE(flag == "T" || flag == "F");

    EXPECT_EQ(column(8, 3), (V{"10g", "15g", "25g", "10g", "5g", "15g", "20g", "15g"}));
    std::map<std::string, int> codes;
    for (const auto& v : column(8, 0)) ++codes[v];
    EXPECT_EQ(std::count_if(codes.begin(), codes.end(), [](const auto& c) { return c.second == 2; }), 2);
    EXPECT_EQ(codes.size(), 6u);

    EXPECT_EQ(column(9, 2), (V{"7048", "5200", "10040", "1276", "996", "14059", "748", "1250"}));
    std::map<std::string, int> places;
    for (const auto& v : column(9, 3)) ++places[v];
    std::multiset<int> sizes;
    for (const auto& [place, n] : places) sizes.insert(n);
    EXPECT_EQ(sizes, (std::multiset<int>{2, 6}));
}

TEST(PaperSampleTables, Set10ChangesAFewValuesOfSet6) {
    const auto six = rows(6), ten = rows(10);
    std::array<int, 7> changed{};
    for (std::size_t r = 0; r < 8; ++r)
        for (std::size_t f = 0; f < 7; ++f) changed[f] += six[r][f] != ten[r][f];
    EXPECT_EQ(changed, (std::array<int, 7>{0, 4, 0, 2, 0, 1, 1}));
    EXPECT_NE(six[7][5], ten[7][5]);
    EXPECT_NE(six[7][6], ten[7][6]);
}

// Items 15 to 17 and 22 to 24 work on the table their set shows, except item
// 23 of set 7.
TEST(PaperSampleTables, TheQuestionsOfATableSetUseIt) {
    for (const TableShape& t : kTables)
        for (int item : {15, 16, 17, 22, 23, 24}) {
            if (item == 23 && t.set == 7) continue;
            const Lines lines = split(text(item, t.set));
            std::string rest;
            for (std::size_t k = 11; k < lines.size(); ++k) rest += lines[k];
            EXPECT_NE(rest.find(std::string(t.table)), std::string::npos) << at(item, t.set);
        }
}

// ---- Keyed answers on the rows --------------------------------------------

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;
using Where = std::function<bool(const Row&)>;

double number(const Row& row, std::size_t field) { return std::stod(row[field]); }
Where is(std::size_t field, const std::string& value) {
    return [=](const Row& row) { return row[field] == value; };
}

std::vector<double> picked(const Rows& rows, std::size_t field, const Where& where) {
    std::vector<double> out;
    for (const Row& row : rows)
        if (where(row)) out.push_back(number(row, field));
    return out;
}
double sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return s;
}
std::string fixed(double v, int decimals) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}
std::string count(const Rows& rows, const Where& where) {
    return std::to_string(std::count_if(rows.begin(), rows.end(), where));
}

// The value of a numeric field summed per group, in the order of the group key.
// The keys here (exchanges, places, codes, logical values) sort alike in byte
// order and in the collating order of the table.
std::vector<double> groupSums(const Rows& rows, std::size_t key, std::size_t field, bool average) {
    std::map<std::string, std::vector<double>> groups;
    for (const Row& row : rows) groups[row[key]].push_back(number(row, field));
    std::vector<double> out;
    for (const auto& [k, v] : groups) out.push_back(average ? sum(v) / static_cast<double>(v.size()) : sum(v));
    return out;
}

// The text of an option, its label ASCII or full-width, up to the next label
// or the end of its line.
std::string optionText(Text composed, char letter) {
    const Lines lines = split(composed);
    for (std::size_t k = 11; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        for (const std::string& label : {std::string("(") + letter + ")", std::string("（") + letter + "）"}) {
            const std::size_t pos = line.find(label);
            if (pos == std::string::npos) continue;
            std::string rest = line.substr(pos + label.size());
            for (const std::string& next :
                 {std::string("(") + char(letter + 1) + ")", std::string("（") + char(letter + 1) + "）"})
                rest = rest.substr(0, rest.find(next));
            while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
            while (!rest.empty() && (rest.back() == ' ' || endsWith(rest, kIdeographicBlank)))
                rest.erase(rest.size() - (rest.back() == ' ' ? 1 : kIdeographicBlank.size()));
            return rest;
        }
    }
    return {};
}

std::string keyedOption(Text composed) {
    for (const std::string& line : split(composed))
        if (startsWith(line, "正确答案：")) return optionText(composed, line.back());
    return {};
}

// Every question whose answer is a value the rows give: the keyed option must
// be that value, worked out again from the rows the set shows.
TEST(PaperSampleTables, KeyedValuesFollowFromTheRows) {
    struct Case {
        int item, set;
        std::function<std::string(const Rows&)> value;
    };
    const Where female = is(2, "女"), married = is(4, ".T.");
    const Case cases[] = {
        // 15: SUM, NOT BETWEEN, AVG
        {15, 6, [&](const Rows& r) { return fixed(sum(picked(r, 6, female)), 2); }},
        {15, 8,
         [](const Rows& r) {
             std::string names;
             for (const Row& row : r)
                 if (number(row, 2) < 6 || number(row, 2) > 13) names += (names.empty() ? "" : "、") + row[1];
             return names;
         }},
        {15, 9,
         [](const Rows& r) {
             return count(r, [](const Row& row) { return number(row, 2) < 1000 || number(row, 2) > 8000; });
         }},
        {15, 10,
         [](const Rows& r) {
             const auto pay = picked(r, 6, is(5, "讲师"));
             return fixed(sum(pay) / static_cast<double>(pay.size()), 2);
         }},
        // 16: the listings
        {16, 4, [](const Rows& r) { return count(r, [](const Row& row) { return number(row, 2) > 10; }); }},
        {16, 6,
         [&](const Rows& r) {
             const auto kept = std::count_if(r.begin(), r.end(), [](const Row& row) { return number(row, 6) >= 1500; });
             return std::to_string(kept + std::count_if(r.begin(), r.end(), married));
         }},
        {16, 7,
         [](const Rows& r) {
             const auto bought = picked(r, 2, is(3, "T"));
             return fixed(sum(bought) / static_cast<double>(bought.size()), 0);
         }},
        {16, 8,
         [](const Rows& r) {
             const std::string all = std::to_string(r.size());
             return count(r, [](const Row& row) { return number(row, 2) >= 6; }) + "、" + all + "、" + all;
         }},
        {16, 9,
         [](const Rows& r) {
             return count(r, [](const Row& row) { return number(row, 2) * (row[3] == "成都" ? 0.7 : 1) > 5000; });
         }},
        {16, 10,
         [](const Rows& r) {
             double s = 0;
             for (double pay : picked(r, 6, is(2, "男"))) s += pay < 2000 ? pay + 200 : pay;
             return fixed(s, 2);
         }},
        // 18, 20, 21, 23: counts, extremes and grouped values
        {18, 4,
         [](const Rows& r) {
             return count(r, [](const Row& row) { return number(row, 2) >= 10 && number(row, 2) <= 13; });
         }},
        {20, 4,
         [](const Rows& r) {
             std::set<std::string> prices;
             for (const Row& row : r) prices.insert(row[2]);
             return std::to_string(prices.size());
         }},
        {20, 6,
         [&](const Rows& r) {
             const auto v = picked(r, 6, married);
             return fixed(*std::min_element(v.begin(), v.end()), 2);
         }},
        {20, 7,
         [](const Rows& r) {
             const auto v = picked(r, 2, is(1, "空调"));
             return fixed(*std::min_element(v.begin(), v.end()), 0);
         }},
        {20, 8,
         [](const Rows& r) {
             const auto v = picked(r, 2, is(3, "15g"));
             return fixed(*std::max_element(v.begin(), v.end()), 2);
         }},
        {20, 9,
         [](const Rows& r) {
             const auto v = picked(r, 2, is(3, "成都"));
             return fixed(*std::min_element(v.begin(), v.end()), 0);
         }},
        {20, 10,
         [&](const Rows& r) {
             const auto v = picked(r, 6, female);
             return fixed(*std::max_element(v.begin(), v.end()), 2);
         }},
        {21, 4, [](const Rows& r) { return fixed(groupSums(r, 3, 2, true).at(1), 2); }},
        {21, 6, [](const Rows& r) { return fixed(groupSums(r, 4, 6, false).at(1), 2); }},
        {21, 7,
         [](const Rows& r) {
             std::set<std::string> goods;
             for (const Row& row : r) goods.insert(row[1]);
             return std::to_string(goods.size());
         }},
        {21, 8, [](const Rows& r) { return fixed(groupSums(r, 0, 2, false).at(1), 2); }},
        {21, 9, [](const Rows& r) { return fixed(groupSums(r, 3, 2, false).at(1), 0); }},
        {21, 10, [&](const Rows& r) { return count(r, married); }},  // .F. sorts first
        {23, 4, [](const Rows& r) { return count(r, is(3, "深圳")); }},
        {23, 6, [](const Rows& r) { return count(r, [](const Row& row) { return number(row, 6) > 2000; }); }},
        {23, 8, [](const Rows& r) { return count(r, [](const Row& row) { return number(row, 2) > 10; }); }},
        {23, 9, [](const Rows& r) { return count(r, is(3, "重庆")); }},
        {23, 10, [](const Rows& r) { return count(r, is(5, "讲师")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(at(c.item, c.set));
        EXPECT_EQ(keyedOption(text(c.item, c.set)), c.value(rows(c.set)));
    }
}

}  // namespace

// The database, table, index and integrity blocks of the fundamentals choice
// bank: keys and shape, the questions quoted exactly, the unusual text forms,
// and the record-pointer listing worked through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/lookup.h"
#include "content/validator.h"
#include "practice/banks/vfp_intro_choice_bank.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

constexpr Text kChapter = "Visual FoxPro数据库及其操作";

struct BlockRow {
    int id;  // 14 to 19, as the blocks are named
    Text section;
    int set;
    const ChoiceBlock* block;
    Text keys;
    Text lead;  // blanks in front of every explanation
};

const BlockRow kRows[] = {
    {14, "VFP数据库及其建立", content::kAnySet, &practice::kForm6Block14, keys::kForm6Block14, "   "},
    {15, "建立数据库表", content::kAnySet, &practice::kForm6Block15, keys::kForm6Block15, "   "},
    {16, "表的基本操作", content::kAnySet, &practice::kForm6Block16, keys::kForm6Block16, "  "},
    {17, "索引", 0, &practice::kForm6Block17, keys::kForm6Block17, "   "},
    {18, "索引", 1, &practice::kForm6Block18, keys::kForm6Block18, "   "},
    {19, "数据完整性", content::kAnySet, &practice::kForm6Block19, keys::kForm6Block19, "  "},
};

const BlockRow& row(int id) { return kRows[id - 14]; }

const ChoiceQuestion& q(int id, int no) { return row(id).block->questions[static_cast<std::size_t>(no - 1)]; }

std::string at(int id, int no) { return "block " + std::to_string(id) + " q" + std::to_string(no); }

std::size_t chars(Text s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::size_t count(Text s, Text part) {
    std::size_t n = 0;
    for (std::size_t i = s.find(part); i != Text::npos; i = s.find(part, i + part.size())) ++n;
    return n;
}

// A caption without its "(X)" and the blank after it, if there is one.
Text afterLetter(Text caption) {
    caption.remove_prefix(3);
    if (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
    return caption;
}

std::string firstLine(Text s) { return std::string(s.substr(0, s.find("\r\n"))); }

// Two blanks in a row anywhere but in the indent of a continuation line.
bool holdsDoubleBlank(Text caption) {
    std::vector<std::string> lines = splitLines(std::string(caption));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t from = i == 0 ? 0 : lines[i].find_first_not_of(' ');
        if (from != std::string::npos && lines[i].find("  ", from) != std::string::npos) return true;
    }
    return false;
}

TEST(VfpIntroChoiceBlocks14To19, EachBlockIsFoundByItsKeyAndPassesTheBankChecks) {
    for (const BlockRow& r : kRows) {
        SCOPED_TRACE(at(r.id, 0));
        for (int listIndex : {0, 1}) {
            int set = r.set == content::kAnySet ? listIndex : r.set;
            EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, kChapter, r.section, set), r.block);
        }
        EXPECT_EQ(r.block->key.set, r.set);
        EXPECT_EQ(r.block->questions.size(), r.keys.size());
        EXPECT_TRUE(r.block->preambles.empty());
        for (const std::string& finding : content::checkChoiceBlock(*r.block, r.keys)) ADD_FAILURE() << finding;
    }
    // A set index other than 0 or 1 finds no index block, and nothing after it answers.
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, kChapter, "索引", 2), nullptr);
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, kChapter, "索引", -1), nullptr);
    EXPECT_EQ(content::find(practice::kVfpIntroChoiceBank, kChapter, "索引 ", 0), nullptr);
}

TEST(VfpIntroChoiceBlocks14To19, ExplanationsAreSingleLinesWithTheBlockIndent) {
    for (const BlockRow& r : kRows)
        for (std::size_t k = 1; k <= r.block->questions.size(); ++k) {
            Text a = r.block->questions[k - 1].analysis;
            SCOPED_TRACE(at(r.id, static_cast<int>(k)));
            EXPECT_EQ(a.substr(0, r.lead.size()), r.lead);
            EXPECT_NE(a.substr(r.lead.size(), 1), " ");
            EXPECT_EQ(a.find_first_of("\r\n"), Text::npos);
        }
    // Questions 5 and 6 of the table-building block share one explanation.
    EXPECT_EQ(q(15, 5).analysis, "   本题考查的知识点仍然是字段名的命名规则.");
    EXPECT_EQ(q(15, 6).analysis, q(15, 5).analysis);
}

TEST(VfpIntroChoiceBlocks14To19, QuotedQuestionsAreHeldExactly) {
    struct Quoted {
        int id, no;
        Text stem;
        std::array<Text, 4> options;
    };
    const Quoted kQuoted[] = {
        {14, 11, "11.扩展名为dbf的文件是（）。", {"(A) 表文件", "(B) 表单文件", "(C) 数据库文件", "(D) 项目文件"}},
        {15, 2, "2.在Visual FoxPro中，自由表字段名最长为（）个字符", {"(A)1", "(B)2", "(C)10", "(D)若干个"}},
        {17, 2, "2.在Visual FoxPro中，一个表可以创建（）个主索引。", {"(A)1", "(B)2", "(C)3", "(D)若干"}},
        {17, 3, "3.主索引可确保字段中输入值的（）性", {"(A) 唯一", "(B) 重复", "(C) 多样", "(D) 兼容"}},
    };
    for (const Quoted& x : kQuoted) {
        SCOPED_TRACE(at(x.id, x.no));
        EXPECT_EQ(q(x.id, x.no).stem, x.stem);
        EXPECT_EQ(q(x.id, x.no).options, x.options);
    }
}

TEST(VfpIntroChoiceBlocks14To19, CaptionsKeepTheirListedBlanks) {
    // Questions whose four captions follow "(X)" with no blank.
    const std::set<std::pair<int, int>> kNoBlank = {{14, 5}, {14, 6}, {14, 15}, {15, 2}, {15, 12},
                                                    {16, 2}, {17, 2}, {19, 2},  {19, 3}};
    // Captions (block, question, option) that end in one blank, and that hold two blanks in a row.
    const std::set<std::tuple<int, int, int>> kTrailing = {{14, 6, 0}, {18, 17, 1}, {18, 19, 0}, {19, 17, 1}};
    const std::set<std::tuple<int, int, int>> kDouble = {{15, 6, 0}, {16, 16, 0}};
    for (const BlockRow& r : kRows)
        for (int k = 1; k <= static_cast<int>(r.block->questions.size()); ++k)
            for (int o = 0; o < 4; ++o) {
                Text c = q(r.id, k).options[static_cast<std::size_t>(o)];
                SCOPED_TRACE(at(r.id, k) + " option " + std::to_string(o));
                EXPECT_EQ(c[3] == ' ', !kNoBlank.count({r.id, k}));
                EXPECT_EQ(endsWith(c, " "), kTrailing.count({r.id, k, o}) == 1);
                EXPECT_FALSE(endsWith(c, "  "));
                EXPECT_EQ(holdsDoubleBlank(c), kDouble.count({r.id, k, o}) == 1);
            }
    EXPECT_EQ(q(15, 6).options[0].substr(0, 5), "(A)  ");
    EXPECT_EQ(q(14, 6).options[0], "(A)NOWAIT ");
}

TEST(VfpIntroChoiceBlocks14To19, OnlyTheListedTextsRunOverSeveralLines) {
    for (const BlockRow& r : kRows)
        for (int k = 1; k <= static_cast<int>(r.block->questions.size()); ++k) {
            SCOPED_TRACE(at(r.id, k));
            EXPECT_EQ(q(r.id, k).stem.find("\r\n") != Text::npos, r.id == 16 && k == 17);
            for (int o = 0; o < 4; ++o) {
                bool listed = r.id == 16 && ((k == 10 && o == 1) || (k == 23 && (o == 0 || o == 2)));
                EXPECT_EQ(q(r.id, k).options[static_cast<std::size_t>(o)].find("\r\n") != Text::npos, listed);
            }
        }

    // The four-line stem: the question line, then three commands indented by two blanks.
    auto stem = splitLines(std::string(q(16, 17).stem));
    ASSERT_EQ(stem.size(), 4u);
    EXPECT_EQ(chars(stem[0]), 38u);
    EXPECT_TRUE(endsWith(stem[0], "（）。"));
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(stem[i].substr(0, 2), "  ");
        EXPECT_NE(stem[i][2], ' ');
    }
    EXPECT_EQ(q(16, 16).stem.find("\r\n"), Text::npos);
    EXPECT_EQ(q(16, 18).stem.find("\r\n"), Text::npos);

    // Question 10: caption (B) goes on with an unindented command; another caption is its first line.
    auto b = splitLines(std::string(q(16, 10).options[1]));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NE(b[1].front(), ' ');
    EXPECT_EQ(std::string(q(16, 10).options[0]), "(A) " + b[0].substr(4));

    // Question 23: captions (A) and (C) share their first line with (B); their second lines are indented by four.
    std::string single(afterLetter(q(16, 23).options[1]));
    for (int o : {0, 2}) {
        auto lines = splitLines(std::string(q(16, 23).options[static_cast<std::size_t>(o)]));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(std::string(afterLetter(lines[0])), single);
        EXPECT_EQ(lines[1].substr(0, 4), "    ");
        EXPECT_NE(lines[1][4], ' ');
    }
}

TEST(VfpIntroChoiceBlocks14To19, KeyedSearchCommandsUseDelimitersThatRun) {
    // Typographic quote marks are no string delimiters: they stay only in a wrong option.
    struct Case {
        int no;
        Text asciiValue, typographicValue;
    };
    const Case kCases[] = {{10, "\"上海\"", "“上海”"}, {23, "\"女\"", "〝女〞"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(at(16, c.no));
        const ChoiceQuestion& x = q(16, c.no);
        Text keyed = x.options[static_cast<std::size_t>(x.key - 'A')];
        EXPECT_NE(keyed.find(c.asciiValue), Text::npos);
        for (Text mark : {"“", "”", "〝", "〞"}) EXPECT_EQ(keyed.find(mark), Text::npos);
        int typographic = 0;
        for (Text option : x.options) typographic += option.find(c.typographicValue) != Text::npos;
        EXPECT_EQ(typographic, 1);
    }
}

TEST(VfpIntroChoiceBlocks14To19, StemsHoldTheirGapsInTheListedForms) {
    int bareGap = 0, gapAndStop = 0, goesOn = 0;
    for (const BlockRow& r : kRows)
        for (int k = 1; k <= static_cast<int>(r.block->questions.size()); ++k) {
            SCOPED_TRACE(at(r.id, k));
            std::string line = firstLine(q(r.id, k).stem);
            bool twoGaps = (r.id == 15 && k == 10) || (r.id == 16 && k == 3);
            bool underscores = r.id == 19 && k == 12;
            EXPECT_EQ(count(line, "（）"), underscores ? 0u : twoGaps ? 2u : 1u);
            EXPECT_EQ(endsWith(line, "_______。"), underscores);
            EXPECT_GE(chars(line), 14u);
            EXPECT_LE(chars(line), r.id <= 16 ? 78u : 75u);
            if (r.id > 16) continue;
            if (endsWith(line, "（）。")) ++gapAndStop;
            else if (endsWith(line, "（）")) ++bareGap;
            else ++goesOn;
        }
    EXPECT_EQ(gapAndStop, 28);
    EXPECT_EQ(bareGap, 24);
    EXPECT_EQ(goesOn, 11);
}

TEST(VfpIntroChoiceBlocks14To19, NoTwoCaptionsOfAQuestionReadTheSame) {
    // Two captions with the same text cannot be one right and one wrong.
    for (const BlockRow& r : kRows)
        for (int k = 1; k <= static_cast<int>(r.block->questions.size()); ++k) {
            const auto& o = q(r.id, k).options;
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j)
                    EXPECT_NE(afterLetter(o[static_cast<std::size_t>(i)]), afterLetter(o[static_cast<std::size_t>(j)]))
                        << at(r.id, k);
        }
    EXPECT_EQ(q(16, 2).key, 'B');
}

// The record number after the commands of a listing, on a table of `records`
// records with no index in use: GO n, GO TOP, GO BOTTOM, GOTO n, SKIP [n].
int recnoAfter(const std::vector<std::string>& commands, int records) {
    int recno = 1;
    for (const std::string& line : commands) {
        std::istringstream in(line);
        std::string verb, arg;
        in >> verb >> arg;
        if (verb == "GO" || verb == "GOTO") {
            recno = arg == "TOP" ? 1 : arg == "BOTTOM" ? records : std::stoi(arg);
        } else if (verb == "SKIP") {
            recno += arg.empty() ? 1 : std::stoi(arg);
            recno = std::max(1, std::min(recno, records + 1));
        } else {
            ADD_FAILURE() << "unknown command: " << line;
        }
    }
    return recno;
}

TEST(VfpIntroChoiceBlocks14To19, TheListingOfQuestion17EndsOnTheKeyedRecord) {
    const ChoiceQuestion& x = q(16, 17);
    auto lines = splitLines(std::string(x.stem));
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_NE(lines[0].find("10条记录"), std::string::npos);
    int recno = recnoAfter({lines.begin() + 1, lines.end()}, 10);
    EXPECT_EQ(afterLetter(x.options[static_cast<std::size_t>(x.key - 'A')]), std::to_string(recno));
    for (int o = 0; o < 4; ++o) {
        if (o == x.key - 'A') continue;
        EXPECT_NE(afterLetter(x.options[static_cast<std::size_t>(o)]), std::to_string(recno));
    }
}

}  // namespace

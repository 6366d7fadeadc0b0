// The form designer, controls, menu, report and application sections of the
// programming choice bank: keys, text forms, marked characters and the
// questions quoted exactly.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/lookup.h"
#include "content/texts.h"
#include "content/validator.h"
#include "practice/banks/vfp_programming_choice_bank.h"
#include "support/bank_support.h"
#include "support/candidate.h"
#include "support/text_support.h"

namespace {

using namespace testing_support;

// Builds the inclusive set of numbers from first to last, so from(12, 30) holds 19 numbers; it is
// empty when first exceeds last.
std::set<int> from(int first, int last) {
    std::set<int> s;
    for (int k = first; k <= last; ++k) s.insert(k);
    return s;
}

// U+3000 takes three bytes in UTF-8, which is why matches against it use endsWith and occurrences
// rather than single characters.
constexpr Text kIdeographicSpace = "　";

// Captions of questions in blankAfterLetter must have exactly one blank after the letter, and
// captions of all other questions none.
struct Section {
    int block;
    const ChoiceBlock* extern_;
    Text chapter, section, keys;
    std::set<int> blankAfterLetter;  // questions whose captions read "(A) text"
};

// The entries must stay in order from block 7, because section() indexes this array with the block
// number minus seven.
const Section kSections[] = {
    {7, &practice::kForm45Block7, "表单设计与应用", "表单设计器", keys::kForm45Block7, {}},
    {8, &practice::kForm45Block8, "表单设计与应用", "常用表单控件", keys::kForm45Block8, from(12, 30)},
    {9, &practice::kForm45Block9, "菜单设计与应用", "VFP系统菜单", keys::kForm45Block9, {12}},
    {10, &practice::kForm45Block10, "菜单设计与应用", "下拉式菜单设计", keys::kForm45Block10, from(12, 19)},
    {11, &practice::kForm45Block11, "菜单设计与应用", "快捷菜单设计", keys::kForm45Block11, {}},
    {12, &practice::kForm45Block12, "报表设计", "创建报表", keys::kForm45Block12, {12, 13}},
    {13, &practice::kForm45Block13, "报表设计", "设计报表", keys::kForm45Block13, from(12, 16)},
    {14, &practice::kForm45Block14, "报表设计", "数据分组和多栏报表", keys::kForm45Block14, {}},
    {15, &practice::kForm45Block15, "开发应用程序", "应用项目综合实践", keys::kForm45Block15, from(12, 19)},
    {16, &practice::kForm45Block16, "开发应用程序", "应用程序生成器", keys::kForm45Block16, {6, 7, 8}},
};

// b must be 7 to 16 and k must count from 1; earlier() reads a block outside this table, such as
// block 6, for comparisons across sections.
const Section& section(int b) { return kSections[b - 7]; }
const ChoiceQuestion& q(int b, int k) { return section(b).extern_->questions[static_cast<std::size_t>(k - 1)]; }
const ChoiceQuestion& earlier(const ChoiceBlock& b, int k) { return b.questions[static_cast<std::size_t>(k - 1)]; }

// Calls f once for each question of every section, in table order, with the section, the question
// number counted from 1 and the question; each call runs under a trace naming the section and the
// number.
template <class F>
void forEachQuestion(F f) {
    for (const Section& s : kSections)
        for (int k = 1; k <= static_cast<int>(s.keys.size()); ++k) {
            SCOPED_TRACE(std::string(s.section) + " " + std::to_string(k));
            f(s, k, q(s.block, k));
        }
}

TEST(ProgrammingChoiceLaterSections, AreFoundByTheirCaptionsAndHoldTheirKeys) {
    for (const Section& s : kSections) {
        SCOPED_TRACE(s.section);
        const ChoiceBlock* found = content::find(practice::kVfpProgrammingChoiceBank, s.chapter, s.section);
        ASSERT_EQ(found, s.extern_);
        EXPECT_EQ(content::checkChoiceBlock(*found, s.keys), std::vector<std::string>{});
        // None of these ten sections carries sample tables, unlike block 1.
        EXPECT_TRUE(found->preambles.empty());
        // The last question is found at the section's count, nothing at 0 or one beyond.
        int count = static_cast<int>(s.keys.size());
        EXPECT_EQ(content::question(found, count), &found->questions.back());
        EXPECT_EQ(content::question(found, 0), nullptr);
        EXPECT_EQ(content::question(found, count + 1), nullptr);
    }
}

TEST(ProgrammingChoiceLaterSections, OtherCaptionPairsFindNothingHere) {
    const std::pair<Text, Text> misses[] = {
        {"程序设计基础", "VFP系统菜单"},   {"菜单设计与应用", "表单设计器"}, {"开发应用程序", "创建报表"},
        {"报表设计", "应用程序生成器"},     {"报表设计 ", "创建报表"},       {"菜单设计与应用", "vfp系统菜单"},
        {"菜单设计与应用", "VFP 系统菜单"}, {"表单设计与应用", "常用表单控件 "},
    };
    for (auto [chapter, sectionCaption] : misses) {
        const ChoiceBlock* found = content::find(practice::kVfpProgrammingChoiceBank, chapter, sectionCaption);
        for (const Section& s : kSections) EXPECT_NE(found, s.extern_) << chapter << " / " << sectionCaption;
    }
}

// Copies all 16 bank blocks, covering both test files' sections. Both validators must return no
// messages, so a question shared between an early and a later section is checked here as well.
TEST(ProgrammingChoiceLaterSections, TheWholeBankKeysEveryQuestionOneWay) {
    std::vector<ChoiceBlock> blocks;
    for (const ChoiceBlock* b : practice::kVfpProgrammingChoiceBank) blocks.push_back(*b);
    ASSERT_EQ(blocks.size(), 16u);
    EXPECT_EQ(content::checkKeysUnique(blocks), std::vector<std::string>{});
    EXPECT_EQ(content::checkSameQuestionSameKey({blocks}), std::vector<std::string>{});
}

// Every stem must be a single line holding its gap marker the expected number of times. An ASCII
// "()" may appear only where it is itself the gap, and a non-default gap excludes "（）" and any
// longer underscore run.
TEST(ProgrammingChoiceLaterSections, StemsAreOneLineWithOneGap) {
    struct Gap {
        int block, question;
        Text gap;
        std::size_t times;
    };
    // Every other stem holds "（）" once.
    const Gap odd[] = {
        {7, 12, "_________", 1}, {8, 3, "()", 1}, {9, 12, "______", 1}, {10, 3, "（）", 2}, {12, 10, "________", 1},
    };
    forEachQuestion([&](const Section& s, int k, const ChoiceQuestion& item) {
        EXPECT_EQ(item.stem.find_first_of("\r\n"), Text::npos);
        Text gap = "（）";
        std::size_t times = 1;
        for (const Gap& g : odd)
            if (g.block == s.block && g.question == k) gap = g.gap, times = g.times;
        EXPECT_EQ(occurrences(item.stem, gap), times);
        if (gap != "（）") {
            EXPECT_EQ(occurrences(item.stem, "（）"), 0u);
            EXPECT_EQ(occurrences(item.stem, std::string(gap) + "_"), 0u) << "gap too long";
        }
        if (gap != "()") {
            EXPECT_EQ(occurrences(item.stem, "()"), 0u);
        }
    });
    // These three stems must also keep their gap at the stated place: an underscore gap right
    // before the closing "。", and two alternative gaps joined by 或.
    EXPECT_TRUE(endsWith(q(7, 12).stem, "_________。"));
    EXPECT_NE(q(10, 3).stem.find("（）或（）"), Text::npos);
    EXPECT_TRUE(endsWith(q(9, 12).stem, "______。"));
}

// Each caption is keyed by block, question and zero-based option index. It must be one line, must
// have the section's number of blanks after the three-byte letter prefix, and may end in a blank
// or an ideographic space only where listed.
TEST(ProgrammingChoiceLaterSections, CaptionsAndExplanationsKeepTheirForms) {
    // Captions that end in a blank or an ideographic space; no other caption ends so.
    const std::set<std::tuple<int, int, int>> trailingBlank = {{7, 7, 1}, {8, 20, 1}};
    const std::set<std::tuple<int, int, int>> trailingIdeographic = {{7, 3, 1}, {7, 9, 1}, {8, 3, 1}};
    // Explanations that close with a Latin full stop; the others close with "。".
    const std::set<std::pair<int, int>> latinStop = {{10, 1}, {14, 1}, {15, 5}, {15, 9}, {15, 10}, {16, 1}, {16, 2}};
    forEachQuestion([&](const Section& s, int k, const ChoiceQuestion& item) {
        // count returns 0 or 1, which is itself the expected number of blanks after the letter.
        std::size_t blank = s.blankAfterLetter.count(k);
        for (int o = 0; o < 4; ++o) {
            Text caption = item.options[static_cast<std::size_t>(o)];
            EXPECT_EQ(caption.find_first_of("\r\n"), Text::npos) << caption;
            EXPECT_EQ(leadingBlanks(caption.substr(3)), blank) << caption;
            EXPECT_EQ(endsWith(caption, " "), trailingBlank.count({s.block, k, o}) == 1) << caption;
            EXPECT_EQ(endsWith(caption, kIdeographicSpace), trailingIdeographic.count({s.block, k, o}) == 1) << caption;
        }
        Lines analysis = lines(item.analysis);
        // Only block 9 question 8 has a multi-line explanation, six lines long; every
        // explanation's first line must be indented by three blanks.
        EXPECT_EQ(analysis.size(), s.block == 9 && k == 8 ? 6u : 1u);
        EXPECT_EQ(leadingBlanks(analysis[0]), 3u);
        EXPECT_TRUE(endsWith(item.analysis, latinStop.count({s.block, k}) ? "." : "。")) << item.analysis;
    });
}

// In the last chapter each stem must end in one of three ways: on a bare "（）", on "（）。", or, for
// two questions, on other stored text.
TEST(ProgrammingChoiceLaterSections, ApplicationStemsCloseAsStored) {
    // Chapter 开发应用程序: the stems that end on the gap itself, and the two that close otherwise.
    const std::set<std::pair<int, int>> bareGap = {{15, 2}, {15, 3}, {15, 5}, {15, 6}, {15, 7}, {15, 8},
                                                   {16, 1}, {16, 2}, {16, 3}, {16, 4}, {16, 5}};
    for (int b : {15, 16})
        for (int k = 1; k <= static_cast<int>(section(b).keys.size()); ++k) {
            Text stem = q(b, k).stem;
            if (b == 15 && k == 1) {
                EXPECT_TRUE(endsWith(stem, "不属于其分类"));
            } else if (b == 15 && k == 4) {
                EXPECT_TRUE(endsWith(stem, "（）操作。")) << stem;
            } else {
                EXPECT_TRUE(endsWith(stem, bareGap.count({b, k}) ? "（）" : "（）。")) << stem;
            }
        }
}

// Captions are always compared; an empty stem or explanation in an entry skips that comparison, so
// block 8 question 12 is checked on its captions alone.
TEST(ProgrammingChoiceLaterSections, QuotedQuestionsStandAsWritten) {
    struct Quoted {
        int block, question;
        Text stem;
        std::array<Text, 4> options;
        Text analysis;  // empty where only stem and captions are given
    };
    const Quoted quoted[] = {
        {8, 1, "1.下列关于标签(Label)控件和其属性的说法中，错误的是（）",
         {"(A)在设计代码时，应用name属性值而不能用Caption属性值来引用对象",
          "(B)在同一作用域内两个对象可以有相同的Caption属性值，但不能有相同的name属性值",
          "(C)用户在表单或控件对象中，可以分别重新设置name属性值和Caption属性值",
          "(D)对于标签控件，按下相应的访问键，将激活该控件，使该控件获得焦点"},
         "   对于标签控件而言，按下相应的访问键将把焦点传递给Tab键次序中紧跟着标签的下一个控件。这在某些场合是很有用的，"
         "比如，在某个列表框的上方放置一个标签，并把列表框的Tab键次序安排在标签之后，这样，当按下标签访问键时，其下边的"
         "列表框将获得焦点。"},
        {8, 12, "", {"(A) 数值型数据", "(B) 字符型数据", "(C) 逻辑型数据", "(D) 备注型数据"}, ""},
        {9, 1, "1.Visual FoxPro系统菜单是一个典型的菜单系统，其主菜单是一个（）",
         {"(A)弹出式菜单", "(B)条形菜单", "(C)下拉式菜单", "(D)级联菜单"}, ""},
        {10, 1, "1.在Visual FoxPro中，菜单文件的扩展名为（）", {"(A).MNX", "(B).MNT", "(C).IDX", "(D).PJT"},
         "   在Visual FoxPro中，菜单文件的扩展名为.MNX；.MNT为菜单备注文件扩展名；.IDX为索引文件扩展名；.PJT为项目备注"
         "文件扩展名（项目文件本身的扩展名为.PJX）."},
        {11, 1, "1.快捷菜单与下拉式菜单的区别是（）",
         {"(A)快捷菜单有条形菜单，但没有弹出式菜单", "(B)快捷菜单没有条形菜单，只有弹出式菜单",
          "(C)快捷菜单既有条形菜单，又有弹出式菜单", "(D)快捷菜单不需要条形菜单和弹出式菜单"},
         "   利用系统提供的快捷菜单设计器可以方便地定义与设计快捷菜单。与下拉式菜单相比，快捷菜单没有条形菜单，只有弹出式"
         "菜单。快捷菜单一般是一个弹出式菜单，或者由几个具有上下级关系的弹出式菜单组成。"},
        {12, 1, "1.报表的数据源可以是（）。",
         {"(A)自由表或其他报表", "(B)数据库表、自由表或视图", "(C)数据库表、自由表或查询", "(D)表、查询或视图"},
         "   报表的数据源是报表数据环境中的表或视图，可以是数据库表、自由表，也可以是视图；查询文件(.qpr)和其他报表都"
         "不能添加到数据环境中作为报表的数据源，查询的结果要先输出到表或临时表中，才能供报表使用。"},
        {12, 13, "13.如果要打印会计报表，报表的布局类型一般设置为（）。",
         {"(A) 列报表", "(B) 行报表", "(C) 一对多报表", "(D) 多栏报表"}, ""},
        {13, 1, "1.下面用来打开报表设计器的命令是（）。",
         {"(A)CREATE REPORT<报表文件名>", "(B)OPEN REPORT<报表文件名>", "(C)CREATE<报表文件名>",
          "(D)DO REPORT<报表文件名>"},
         "   在Visual FoxPro中，打开报表设计器的命令是CREATE REPORT<报表文件名>。"},
        {14, 1,
         "1.如果要创建一个数据3级分组报表，第一个分组表达式是“部门”，第二个分组表达式是“性别”，第三个分组表达式是"
         "“基本工资”，当前索引的索引表达式应当是（）。",
         {"(A)部门＋性别＋基本工资", "(B)部门＋性别＋STR（基本工资）", "(C)STR（基本工资）＋性别＋部门",
          "(D)性别＋部门＋STR（基本工资）"},
         "   如果要创建一个数据3级分组报表，当前索引的索引表达式应当是：部门＋性别＋STR（基本工资）."},
        {15, 1, "1.根据应用系统的重点和复杂性不同，一个数据库应用系统可分为三类，以下（）不属于其分类",
         {"(A)输入密集型", "(B)输出密集型", "(C)处理密集型", "(D)应用密集型"},
         "   一个数据库应用系统按其重点和复杂性分为三类：“输入密集型”、“输出密集型”、“处理密集型”。"},
        {15, 19, "19.在下列命令中，连编命令错误的是（）。",
         {"(A) BUILD PROJECT", "(B) BUILD FORM", "(C) BUILD EXE", "(D) BUILD APP"},
         "   BUILD PROJECT <项目名> 命令用来连编项目。连编应用程序命令可以是BUILD APP <新的应用程序名> FROM <项目名> 或 "
         "BUILD EXE <新的可执行程序名> FROM <项目名>。"},
        {16, 1, "1.下列各项中不属于应用程序框架的功能的是（）",
         {"(A)显示菜单和工具栏", "(B)提供启动和清理程序",
          "(C)帮助开发者确定应用程序的功能，用户输入数据的方式，应用程序的外观等", "(D)设计表单和报表的外观样式"},
         "   应用程序框架不能用来设定表单和报表的外观样式，它属于应用程序生成器的功能."},
        // The data tab can also start a wizard that creates a database, so the select-and-create
        // caption stands under the keyed letter A.
        {16, 6, "6.在应用程序生成器的“数据”选项卡中，关于数据源的说法，以下正确的是（）。",
         {"(A) 既可以创建，也可以选择", "(B) 只能创建数据源，不能选择", "(C) 只能选择数据源，不能创建",
          "(D) 既不可以创建，也不可以选择"},
         ""},
    };
    for (const Quoted& x : quoted) {
        SCOPED_TRACE(std::to_string(x.block) + "/" + std::to_string(x.question));
        const ChoiceQuestion& item = q(x.block, x.question);
        if (!x.stem.empty()) {
            EXPECT_EQ(item.stem, x.stem);
        }
        EXPECT_EQ(item.options, x.options);
        if (!x.analysis.empty()) {
            EXPECT_EQ(item.analysis, x.analysis);
        }
    }
    EXPECT_EQ(q(12, 10).stem, "10.常用的报表布局有一对多报表、多栏报表、________。");
    // The six explanation lines keep a three-blank indent except the last, which has one.
    EXPECT_EQ(lines(q(9, 8).analysis),
              (Lines{"   通过SET SYSMENU命令可以允许或禁止在程序执行时访问系统菜单，也可以重新配置系统菜单，格式为：",
                     "   SET SYSMENU ON|OFF AUTOMATIC", "   TO[<弹出式菜单名表>]", "   |TO[<条形菜单名表>]",
                     "   |TO[DEFAULT]|SAVE|NOSAVE",
                     " 其中ON参数的含义表示允许在程序执行时访问系统菜单。OFF参数表示禁止在程序执行时访问系统菜单；TO DEFAULT"
                     "参数表示将系统菜单恢复为默认配置；SAVE参数表示将当前的系统菜单配置指定为默认配置。"}));

    // The option-group question keeps its stem and its four routes, with the edit-mode route,
    // the one that selects a single button, under the keyed letter A.
    const ChoiceQuestion& group = q(7, 1);
    EXPECT_EQ(group.stem, "1.在表单设计器环境下，要选定表单中某选项组里的某个选项按钮，可以（）");
    EXPECT_EQ(group.options, (std::array<Text, 4>{"(A)先单击选项组，并选择“编辑”命令，然后再单击选项按钮", "(B)双击选项按钮",
                                                  "(C)单击选项按钮", "(D)以上B和C都可以"}));
    EXPECT_NE(group.analysis.find("“编辑”"), Text::npos);
}

// Checks that property names with blanks, arrows, access-key markers, full-width quote marks,
// full-width low lines and ideographic spaces are kept exactly as stored.
TEST(ProgrammingChoiceLaterSections, MarkedCharactersAppearWhereTheyBelong) {
    // Stored property names with blanks, "→" pairs, access-key notation and mask delimiters.
    EXPECT_EQ(q(8, 2).options, (std::array<Text, 4>{"(A)Password Char", "(B)Control Source", "(C)Input Mask", "(D)Value"}));
    for (Text caption : q(7, 15).options) EXPECT_NE(caption.find("→"), Text::npos) << caption;
    for (int k : {7, 8})
        EXPECT_EQ(occurrences(q(10, k).options[static_cast<std::size_t>(section(10).keys[k - 1] - 'A')], "\\<"), 1u);
    EXPECT_EQ(q(10, 7).options[0], "(A)工具(\\<T)");
    EXPECT_EQ(q(10, 8).options[3], "(D)文件(\\<F)");
    for (Text caption : q(8, 20).options) {
        // Every caption must use the full-width marks around the asterisk and hold no ASCII double
        // quote.
        EXPECT_EQ(occurrences(caption, "〝*〞"), 1u) << caption;
        EXPECT_EQ(caption.find('"'), Text::npos) << caption;
    }
    // Low lines of 系统菜单 3 are full-width throughout; 快捷菜单 2 parts its two words by U+3000.
    for (Text caption : q(9, 3).options) {
        EXPECT_EQ(caption.find('_'), Text::npos) << caption;
        EXPECT_NE(caption.find("＿M"), Text::npos) << caption;
    }
    EXPECT_EQ(q(9, 3).options[3], "(D)＿MSYSMENU");
    for (Text caption : q(11, 2).options) {
        EXPECT_EQ(occurrences(caption, kIdeographicSpace), 1u) << caption;
        EXPECT_EQ(caption.find(' '), Text::npos) << caption;
    }
    EXPECT_EQ(q(11, 2).options[0], "(A)RELEASE　POPUPS");
    // Captions that name other captions.
    EXPECT_EQ(q(12, 4).options[3], "(D)A、B、C都正确");
    EXPECT_EQ(q(12, 10).options[3], "(D)A和B");
    EXPECT_EQ(q(12, 10).options[0], "(A)行报表");
    EXPECT_EQ(q(12, 10).options[1], "(B)列报表");
}

TEST(ProgrammingChoiceLaterSections, RepeatedQuestionsAgree) {
    const ChoiceBlock& forms = practice::kForm45Block6;
    // 表单设计器 2 and 常用表单控件 12: one stem, captions A to C alike but for the blank, D differs.
    EXPECT_EQ(q(7, 2).stem.substr(2), q(8, 12).stem.substr(3));
    for (std::size_t o = 0; o < 3; ++o) EXPECT_EQ(q(7, 2).options[o].substr(3), q(8, 12).options[o].substr(4));
    EXPECT_NE(q(7, 2).options[3].substr(3), q(8, 12).options[3].substr(4));
    EXPECT_EQ(q(7, 2).key, q(8, 12).key);

    // 常用表单控件 13 and 17: the same captions, the later stem with one comma more.
    EXPECT_EQ(q(8, 13).options, q(8, 17).options);
    EXPECT_EQ(q(8, 13).options[3], "(D) Selected");
    // The later stem must hold exactly one more full-width comma than the earlier one; for both
    // questions only option index 3 is judged right.
    EXPECT_EQ(occurrences(q(8, 17).stem, "，"), occurrences(q(8, 13).stem, "，") + 1);
    for (int k : {13, 17})
        for (int o = 0; o < 4; ++o) EXPECT_EQ(content::judgement(q(8, k).key, o), o == 3 ? "正确" : "错误") << k;

    // 表单设计器 4 asks 创建与管理表单 16 again, and 表单设计器 12 asks its 7 with an underscore gap.
    EXPECT_EQ(q(7, 4).stem.substr(2), earlier(forms, 16).stem.substr(3));
    EXPECT_EQ(q(7, 4).key, earlier(forms, 16).key);
    // Leading blanks in the block 6 captions are stripped before comparing, since that block
    // writes them after the letter and block 7 does not.
    for (std::size_t o = 0; o < 4; ++o) {
        Text now = q(7, 4).options[o].substr(3);
        Text before = earlier(forms, 16).options[o].substr(3);
        EXPECT_EQ(now, before.substr(leadingBlanks(before)));
        EXPECT_EQ(q(7, 12).options[o], earlier(forms, 7).options[o]);
    }
    // Rebuilds the expected stem: drop "7.", replace the first "（）", six bytes in UTF-8, with nine
    // underscores, then compare with block 7 question 12 read past "12.".
    std::string gapped(earlier(forms, 7).stem.substr(2));
    gapped.replace(gapped.find("（）"), std::string("（）").size(), "_________");
    EXPECT_EQ(q(7, 12).stem.substr(3), gapped);
    EXPECT_EQ(q(7, 12).key, earlier(forms, 7).key);

    // 创建报表 5: C is right, D wrong.
    EXPECT_EQ(content::judgement(q(12, 5).key, 2), "正确");
    EXPECT_EQ(content::judgement(q(12, 5).key, 3), "错误");
}

}  // namespace

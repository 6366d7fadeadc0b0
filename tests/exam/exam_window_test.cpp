// The exam window: candidate folder, section tabs, task box, reference answers,
// the choice paper's opening and the notes window.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "exam/exam_support.h"
#include "exam/exam_window.h"

namespace {

using namespace testing_support;
using Names = std::vector<std::string>;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + lines[i];
    return out;
}

const std::vector<std::string> kBasic3Task = {
    "在考生文件夹（全真模拟试题（第3套））中完成如下操作：", "（1）建立项目文件，名为myproject。",
    "（2）将数据库rate添加到新建立的项目当中。", "（3）修改表单myform，将其中的命令按钮删除。 ",
    "（4）把表单myform添加到项目myproject中。"};
const std::vector<std::string> kBasic3Answer = {
    "（1）打开全真模拟试题（第3套）中的“rate.dbc”数据库,在命令窗口中输入：create project myproject",
    "（2）在项目管理器中，单击“数据”选项卡，选择列表框中的“数据库”，单击“添加”命令按钮，双击考生文件夹下的“rate.dbc”数据库即可将其添加到新建的项目中。",
    "（3）命令窗口中输入modify form myform，打开表单设计器。选择command1控件，用键盘上的delete键将其删除，单击工具栏上的“保存”按钮。",
    "（4）在项目管理器中，单击“文档”选项卡，选择列表框中的“表单”，单击“添加”命令按钮，选择“myform.scx”表单添加到项目管理器中。关闭vfp并退出。 "};
const std::vector<std::string> kSimple3Task = {
    "在考生文件夹（全真模拟试题（第3套））中完成如下操作： ",
    "（1）根据数据库“炒股”下的“股票”和“数量”表建立一个查询，该查询包含的字段是两个表中的全部字段。要求按“现价”排序（降序），并将查询保存为myquery。",
    "（2）考生文件夹下有一个名为myForm1表单文件，其中有一个命令按钮（标题为“查询”）下的Click事件下的语句是错误的。请按要求进行修改。",
    "     要求：",
    "     单击该按钮查询出住在四楼的所有学生的全部信息。该事件共有3行语句，每一行都有一处错误。更正错误但是不允许添加或删除行。",
    "     事件代码如下：",
    "     select all from 宿舍;",
    "     inner join 学生 when 学生.宿舍=宿舍.宿舍;",
    "     for subs（宿舍.宿舍,1,1）=“4”"};
const std::vector<std::string> kSimple3Answer = {
    "第1小题：",
    "（1）双击全真模拟试题（第3套）中的“炒股.dbc”数据库将其打开,单击“文件”→“新建”命令，选择“查询”→“新建文件”打开查询设计器。",
    "（2）将“股票”和“数量”表添加到查询设计器中。并默认两表通过股票代码关联。",
    "（3）在查询设计器中的“字段”选项卡中，将“可用字段”列表框中的字段全部添加到“选定字段”列表框中。",
    "（4）在“函数和表达式”框内输入“现价*持有数量 as 总金额”，并添加到“选定字段”列表框中。",
    "（5）在“排序依据”选项卡中将“选定字段”列表框中的“现价”添加到“排序条件”中，并设置为“降序”。",
    "（6）完成查询设计，将查询以myquery为文件名保存",
    "第2小题：",
    "（1）在命令窗口里输入Modify Form myForm1，进入表单的设计器。",
    "（2）双击查询命令按钮，修改其代码窗口中的代码为：",
    "select * from 宿舍;",
    "inner join 学生 on 学生.宿舍=宿舍.宿舍;",
    "Where subs(宿舍.宿舍,1,1)=“4”"};

std::vector<std::string> comprehensive1Answer() {
    std::vector<std::string> a = {
        "第一步：双击全真模拟试题（第1套）中的“currency_sl.DBF”表库将其打开，在Visual FoxPro主窗口中按下组合键Ctrl+N,系统弹出“新建”对话框，在文件类型中选择“表单”，点击“新建文件”按钮，系统将打开表单设计器。",
        "第二步：在弹出的“表单控件”对话框中，选中“页框”控件，在表单设计器中拖动鼠标，这样在表单上得到一个“页框”控件PageFrame1，并设置其PageCount属性值为3，右击页框，点击“编辑”按钮，为每个页面添加一个“表格”控件，为表单添加1个“命令按钮”控件command1;",
        "相关控件的属性值如下表所示：",
        "对象" + std::string(37, ' ') + "属性" + std::string(21, ' ') + "属性值"};
    const char* rows[][3] = {{"form1", "Caption", "外汇"},
                             {"PageFrame1", "pagecount", "3"},
                             {"PageFrame1.page1", "Caption", "持有人"},
                             {"PageFrame1.page2", "Caption", "外汇汇率"},
                             {"PageFrame1.page3", "Caption", "持有量及价值"},
                             {"PageFrame1.page1.grid1", "Name", "grdCurrency_sl"},
                             {"PageFrame1.page2.grid1", "Name", "grdRate_exchange"},
                             {"PageFrame1.page1.grid1.grdCurrency_sl", "RecordSourceType", "0-表"},
                             {"PageFrame1.page1.grid1.grdCurrency_sl", "RecordSource", "currency_sl"},
                             {"PageFrame1.page2.grdRate_exchange", "RecordSourceType", "0-表"},
                             {"PageFrame1.page2.grdRate_exchange", "RecordSource", "rate_exchange"},
                             {"PageFrame1.page3.grid1", "RecordSourceType", "3-查询"},
                             {"PageFrame1.page3.grid1", "RecordSource", "myquery"},
                             {"Command1", "Caption", "退出"}};
    for (auto& r : rows) {
        std::string object = r[0], property = r[1];
        a.push_back(object + std::string(41 - object.size(), ' ') + property + std::string(25 - property.size(), ' ') + r[2]);
    }
    a.push_back("命令按钮command1（退出）的Click事件代码如下：");
    a.push_back("thisform.release\r\n以myform3为名保存表单。");
    return a;
}

struct Window : ::testing::Test {
    void open(const std::string& set) { c.play(trainingWith(set)); }
    std::string task() { return c.app.Form16.Text1.text(); }
    std::string answer() { return c.app.Form51.Text1.text(); }
    Candidate c;
};

TEST_F(Window, OpensOnTheChoiceNotice) {
    open("全真模拟试题（第3套）");
    EXPECT_EQ(task(),
              "   请在【答题】菜单上选择【选择题】命令，启动选择题测试程序，按照题目上的内容进行答题。\r\n"
              "   作答选择题时键盘被封锁，使用键盘无效，考生须使用鼠标答题。\r\n"
              "   选择题部分只能进入一次，退出后不能再次进入。\r\n"
              "   选择题部分不单独计时。");
    EXPECT_EQ(c.app.Form16.Label1.caption(), "C:\\WEXAM\\38557735");
}

TEST_F(Window, QuotedSetsShowTheirTasksAndAnswersExactly) {
    open("全真模拟试题（第3套）");
    c.play({click("Form16", "Image4")});
    EXPECT_EQ(task(), "\r\n" + joined(kBasic3Task) + crlf(17));
    c.play({click("Form16", "Command4")});
    EXPECT_EQ(answer(), joined(kBasic3Answer) + crlf(46));
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42", "Form51"}));

    c.play({click("Form16", "Image5")});
    EXPECT_FALSE(c.app.Form51.loaded());  // a tab closes the reference answer
    EXPECT_EQ(task(), "\r\n" + joined(kSimple3Task) + crlf(19));
    c.play({click("Form16", "Command4")});
    EXPECT_EQ(answer(), joined(kSimple3Answer) + crlf(37));

    c.play({click("Form16", "Image4")});
    EXPECT_EQ(task(), "\r\n" + joined(kBasic3Task) + crlf(17));  // Image5's longer lines are gone
}

TEST_F(Window, ComprehensiveSetOne) {
    open("全真模拟试题（第1套）");
    c.play({click("Form16", "Image6")});
    std::vector<std::string> t = {
        "在考生文件夹(全真模拟试题（第1套）)中完成如下综合应用： ",
        "设计一个满足如下要求的应用程序，所有控件的属性必须在表单设计器的属性窗口中设置：",
        "（1）建立一个表单，表单文件名和表单名均为myform2，表单标题为“外汇”。",
        "（2）表单中含有一个页框控件（PageFrame1）和一个“退出”命令按钮（Command1）。",
        "（3）页框控件（PageFrame1）中含有三个页面，每个页面都通过一个表格控件显示有关信息：",
        "    1、第一个页面Page1上的标题为“持有人”，其上的表格控件名为grdCurrency_s1，记录源的类型（RecordSourceType）为“表”，显示自由表currency_s1中的内容。",
        "    2、第二个页面page2上的标题为“外汇汇率”，其上的表格控件名为grdRate_exchange，记录源的类型（RecordSourceType）为“表”，显示自由表rate_exchange中的内容。",
        "    3、第三个页面Page3上标题为“持有量及价值”，其上的表格控件名为Grid1，记录源的类型（RecordSourceType）为“查询”，记录源（RecordSource）为查询文件myquery。",
        "单击“退出”命令按钮（Command1）关闭表单。"};
    EXPECT_EQ(task(), "\r\n" + joined(t) + crlf(13));
    c.play({click("Form16", "Command4")});
    EXPECT_EQ(answer(), joined(comprehensive1Answer()) + crlf(30));
}

struct NamedSet {
    const char* row;
    const char* name;
};

class NamesWithoutContent : public ::testing::TestWithParam<NamedSet> {};

TEST_P(NamesWithoutContent, ShowOnlyTheSeparators) {
    Candidate c;
    c.play(trainingWith(GetParam().name));
    for (auto [tab, separators] : {std::pair{"Image4", 22}, std::pair{"Image5", 28}, std::pair{"Image6", 22}}) {
        c.play({click("Form16", tab)});
        EXPECT_EQ(c.app.Form16.Text1.text(), crlf(separators)) << tab;
        c.play({click("Form16", "Command4")});
        EXPECT_EQ(c.app.Form51.Text1.text(), crlf(49)) << tab;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, NamesWithoutContent,
                         ::testing::Values(NamedSet{"ChoiceSetItem", "选择题（第1套）"},
                                           NamedSet{"OperationSetItem", "操作题（第12套）"},
                                           NamedSet{"TrailingBlank", "全真模拟试题（第3套） "},
                                           NamedSet{"AsciiBrackets", "全真模拟试题(第3套)"},
                                           NamedSet{"FullWidthDigit", "全真模拟试题（第３套）"}, NamedSet{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.row); });

TEST_F(Window, ChoiceTabAnalysisLeavesAnOpenReferenceAnswer) {
    open("全真模拟试题（第3套）");
    c.play({click("Form16", "Image4"), click("Form16", "Command4"), click("Form16", "Image3")});
    EXPECT_TRUE(c.app.Form51.shown());
    c.play({click("Form16", "Command4")});
    EXPECT_TRUE(c.app.Form61.shown());
    EXPECT_EQ(answer(), joined(kBasic3Answer) + crlf(46));
}

TEST_F(Window, ReadOnlyMenuOnTheTaskBox) {
    open("全真模拟试题（第3套）");
    c.play({rightClick("Form16", "Text1")});
    ASSERT_EQ(c.platform.menus.size(), 1u);
    EXPECT_EQ(c.platform.menus[0].items, Names{"内容不可改动"});
}

TEST_F(Window, ChoiceMenuOpensThePaperWithItsTimersOff) {
    open("全真模拟试题（第1套）");
    c.app.chooseMenu("Form16", "XZ");
    auto& p = c.app.Form11;
    EXPECT_TRUE(p.shown());
    EXPECT_TRUE(c.app.Form16.shown());
    EXPECT_TRUE(p.Command1.visible() && p.Command2.visible() && p.Shape2.visible());  // training mode
    c.play({wait(200000)});
    EXPECT_EQ(p.Label48.caption() + p.Label50.caption() + p.Label49.caption(), "129:60");
}

TEST(ExamWindowInExamMode, PaperHidesItsAnalysisButtons) {
    Candidate c;
    c.play(examMode());
    c.app.chooseMenu("Form16", "XZ");
    auto& p = c.app.Form11;
    EXPECT_FALSE(p.Command1.visible() || p.Command2.visible() || p.Shape2.visible());
}

TEST_F(Window, NotesWindowFromEitherMenuAndItsLink) {
    open("全真模拟试题（第1套）");
    for (const char* item : {"DZYJ", "KSGY"}) {
        c.app.chooseMenu("Form16", item);
        EXPECT_TRUE(c.app.Form64.shown()) << item;
        EXPECT_EQ(c.app.Form64.Label1.caption().find('\r'), std::string::npos);
        EXPECT_EQ(std::count(c.app.Form64.Label1.caption().begin(), c.app.Form64.Label1.caption().end(), '\n'), 2);
        c.play({click("Form64", "Command1")});
        EXPECT_FALSE(c.app.Form64.loaded());
    }
    c.app.chooseMenu("Form16", "KSGY");
    c.play({click("Form64", "Label2")});
    ASSERT_EQ(c.platform.opened.size(), 1u);
    EXPECT_NE(c.platform.opened[0].file.find(".example.org/"), std::string::npos);
    EXPECT_EQ(c.platform.opened[0].showCommand, 3);
    EXPECT_TRUE(c.app.Form64.shown());
}

TEST(CandidateFolder, IsMadeWhenMissingAndMadeCurrent) {
    Candidate c;
    c.play(trainingWith("全真模拟试题（第1套）"));
    auto folder = c.folder.path() / "wexam" / "38557735";
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(c.platform.files().current(), folder);
    EXPECT_TRUE(c.platform.boxes.empty());
}

TEST(CandidateFolder, AMissingParentIsNamedInTheMessage) {
    Candidate c;
    std::filesystem::remove_all(c.folder.path());
    c.play(trainingWith("全真模拟试题（第1套）"));
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    EXPECT_NE(c.platform.boxes[0].prompt.find("文件夹" + c.folder.path().string() + "不存在"), std::string::npos)
        << c.platform.boxes[0].prompt;
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
}

TEST(CandidateFolder, AHomeThatIsAFileIsNamedAsNoFolder) {
    Candidate c;
    const std::filesystem::path home = c.folder.path();
    std::filesystem::remove_all(home);
    std::ofstream(home) << "HOME names a file";
    c.play(trainingWith("全真模拟试题（第1套）"));
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    const std::string& prompt = c.platform.boxes[0].prompt;
    EXPECT_NE(prompt.find(home.string() + "不是文件夹"), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("不存在"), std::string::npos) << prompt;
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
}

TEST(CandidateFolder, AFileInTheWayGivesAMessageAndTheExamGoesOn) {
    Candidate c;
    std::filesystem::create_directories(c.folder.path() / "wexam");
    std::ofstream(c.folder.path() / "wexam" / "38557735") << "not a folder";
    c.play(trainingWith("全真模拟试题（第1套）"));
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    EXPECT_NE(c.platform.boxes[0].prompt.find("已被同名文件占用"), std::string::npos);
    EXPECT_EQ(c.platform.boxes[0].icon, ui::mb::Exclamation);
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    c.play({click("Form16", "Image4")});
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
}

// Without a home folder (no HOME and none in the user database) the candidate
// folder would land at the root of the file system: nothing is made, the message says why.
TEST(CandidateFolder, WithoutAHomeFolderNothingIsMadeAndTheMessageSaysSo) {
    Candidate c;
    c.platform.files() = ui::FileSystem({}, false);
    const bool rootHadOne = std::filesystem::exists("/wexam");
    c.play(trainingWith("全真模拟试题（第1套）"));
    ASSERT_EQ(c.platform.boxes.size(), 1u);
    EXPECT_NE(c.platform.boxes[0].prompt.find("找不到用户的主文件夹"), std::string::npos) << c.platform.boxes[0].prompt;
    EXPECT_EQ(c.visible(), (Names{"Form16", "Form42"}));
    EXPECT_EQ(std::filesystem::exists("/wexam"), rootHadOne);
    EXPECT_FALSE(std::filesystem::exists("wexam"));
}

}  // namespace

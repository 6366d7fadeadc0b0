// The main roads through the real view: start window, study subjects and practice,
// tasks with their pictures, the quiz and its analysis, the examination.
#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "content/texts.h"
#include "exam/choice_paper.h"
#include "practice/task_screens.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz/card.h"
#include "shell/catalog.h"
#include "shell/syllabus.h"

#include "view/road.h"

namespace {

using namespace view_road;

TEST_F(ViewRoad, FromTheStartWindowToPracticeAndBack) {
    saveGrabs = true;
    expectWindows({"Form1"});
    EXPECT_EQ(view.window("Form1")->size(), QSize(640, 440));
    EXPECT_EQ(view.window("Form1")->windowTitle().toStdString(), trainer.Form1.props().caption);

    // The accessible name "进入" reaches the same start-window control that the locked-stem test
    // clicks on the model side as Image1.
    click(byAccessibleName("Form1", "进入"));
    // Entering replaces the start window, so only the main menu is left visible.
    expectWindows({"Form59"});
    EXPECT_EQ(as<QPushButton>(widget("Form59", "Command2"))->text(), "同步训练");

    click(widget("Form59", "Command1"));  // 考试大纲
    // The syllabus opens beside the main menu rather than instead of it. The expected lists in
    // this file are written in string order, which is why Form7 sorts after Form55.
    expectWindows({"Form46", "Form59"});
    auto* syllabus = as<QPlainTextEdit>(widget("Form46", "Text1"));
    ASSERT_NE(syllabus, nullptr);
    // Each CR LF is one line break, and showing it never wrote into the model.
    EXPECT_EQ(syllabus->document()->blockCount(), static_cast<int>(shell::kSyllabusLines.size()));
    EXPECT_TRUE(syllabus->isReadOnly());
    EXPECT_NE(trainer.Form46.Text1.props().text.find("\r\n"), std::string::npos);

    click(widget("Form59", "Command2"));  // 同步训练
    // Study subjects replaces the main menu, but the syllabus window stays open.
    expectWindows({"Form2", "Form46"});

    // Clicking the first chapter option fills List1 with that chapter's sections.
    clickRadio(widget("Form2", "Optton", 0));
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "关系数据库");
    // The click lands on the centre of row 1's rectangle inside the viewport, as a mouse would. It
    // does not set the row directly, so the view's own selection handling is what reaches the
    // model.
    click(list->viewport(), list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(trainer.Form2.chapter(), 0);
    EXPECT_EQ(trainer.Form2.List1.listIndex(), 1);
    // The expected overview is built from the catalog entry's data and size, so it matches those
    // exact bytes.
    const auto overview = QString::fromUtf8(shell::kChapterCatalog[0].sections[1].overview.data(),
                                            static_cast<int>(shell::kChapterCatalog[0].sections[1].overview.size()));
    EXPECT_EQ(as<QPlainTextEdit>(widget("Form2", "Text1"))->toPlainText(), overview);
    expectWindows({"Form2", "Form46"});

    click(widget("Form2", "Command1"));  // 本章节同步习题训练
    expectWindows({"Form46", "Form6"});
    // Label3 and Label4 carry the chapter and section picked on Form2 over to the practice screen.
    EXPECT_EQ(as<QLabel>(widget("Form6", "Label3"))->text(), "Visual FoxPro基础");
    EXPECT_EQ(as<QLabel>(widget("Form6", "Label4"))->text(), "关系数据库");
    // Label3 is a child of Frame2 in the model, and the Qt widget keeps that parent.
    EXPECT_EQ(widget("Form6", "Label3")->parentWidget(), widget("Form6", "Frame2"));

    click(widget("Form6", "Command5"));  // 返回
    // Returning hides the practice screen and brings the subject screen back.
    expectWindows({"Form2", "Form46"});
    // Checking that option 11 is off too shows that only the chosen chapter option is checked.
    EXPECT_TRUE(as<QRadioButton>(widget("Form2", "Optton", 0))->isChecked());
    EXPECT_FALSE(as<QRadioButton>(widget("Form2", "Optton", 11))->isChecked());
    // The row and the overview survive the round trip because they live in the model while Form2
    // is hidden.
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(as<QPlainTextEdit>(widget("Form2", "Text1"))->toPlainText(), overview);
}

TEST_F(ViewRoad, PublicBasicsPracticeFromTheSubjectScreenAndBack) {
    saveGrabs = true;
    prefix = "basics-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    // Option 13 is a public-basics chapter. Its practice opens Form40 instead of the Form6 used
    // for chapter 0.
    clickRadio(widget("Form2", "Optton", 13));  // 软件工程基础
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->item(4)->text(), "程序调试");
    click(list->viewport(), list->visualItemRect(list->item(4)).center());
    click(widget("Form2", "Command1"));
    expectWindows({"Form40"});
    auto* stem = as<QLabel>(widget("Form40", "Label1"));
    ASSERT_NE(stem, nullptr);
    // Before the first question, the stem holds an instruction, drawn bold in blue on grey.
    EXPECT_EQ(stem->text(), "请单击“下一题”按钮开始做第一套题");
    EXPECT_TRUE(stem->font().bold());
    EXPECT_EQ(stem->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(stem->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    auto* result = as<QLineEdit>(widget("Form40", "Text1"));
    ASSERT_NE(result, nullptr);

    // Every question of the section: the right option, then its analysis.
    const std::string keys = "DACDBCDA";
    for (std::size_t k = 0; k < keys.size(); ++k) {
        SCOPED_TRACE("question " + std::to_string(k + 1));
        // cmd index 1 is the next-question button, so each pass advances the stem to question k+1.
        click(widget("Form40", "cmd", 1));
        EXPECT_TRUE(stem->text().startsWith(QString::number(k + 1) + "."));
        // The key letter becomes an option index by subtracting 'A'. For example, 'D' gives 3, the
        // fourth option.
        clickRadio(widget("Form40", "Optbutton", keys[k] - 'A'));
        EXPECT_EQ(result->text(), "正确");
        click(widget("Form40", "Command1"));
        // Command1 opens the analysis window Form9 next to the practice screen.
        expectWindows({"Form40", "Form9"});
    }
    click(widget("Form40", "cmd", 1));
    // Pressing next after question 8 brings up the message window Form38, hides Form9, and leaves
    // the stem on "8.".
    expectWindows({"Form38", "Form40"});
    EXPECT_TRUE(stem->text().startsWith("8."));
    // Form38 is dismissed here so that it does not stay in the window lists below.
    click(widget("Form38", "Command1"));

    // To fill-in practice and back to the hidden screen.
    auto* types = as<QComboBox>(widget("Form40", "Combo3"));
    ASSERT_NE(types, nullptr);
    // Emitting activated with the found index stands for a pick in the drop-down without opening
    // its popup. Picking fill-in replaces Form40 with Form5.
    emit types->activated(types->findText("填空题"));
    expectWindows({"Form5"});
    auto* fillInTypes = as<QComboBox>(widget("Form5", "Combo3"));
    ASSERT_NE(fillInTypes, nullptr);
    emit fillInTypes->activated(fillInTypes->findText("选择题"));
    // Picking choice again shows Form40 once more.
    expectWindows({"Form40"});
    // On its return, Form40 starts over at its instruction text instead of question 8.
    EXPECT_EQ(stem->text(), "请单击“下一题”按钮开始做第一套题");

    click(widget("Form40", "Command5"));  // 返回
    expectWindows({"Form2"});
    // The section picked before practice, row 4, is still selected.
    EXPECT_EQ(list->currentRow(), 4);
}

TEST_F(ViewRoad, ExamModeFromTheMainMenuToTheJudgementScreen) {
    saveGrabs = true;
    prefix = "exam-";
    platform.randoms = {0.01};  // set 1, which has its choice questions
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command4"));  // 模拟考试
    expectWindows({"Form47"});
    // Too wide for one line, the two columns break at the run of blanks between them, not inside one.
    EXPECT_EQ(as<QLabel>(widget("Form47", "Label3"))->text(), "系统环境：操作系统：Windows 7\n考试环境：Visual FoxPro 6.0");
    // The accessible name keeps the model's unbroken caption, while the shown text has the added
    // line break.
    EXPECT_EQ(widget("Form47", "Label3")->accessibleName().toStdString(), trainer.Form47.Label3.props().text);
    // Option 1, index 1, switches the mode, and Label2 changes to that mode's description.
    clickRadio(widget("Form47", "Option1", 1));
    EXPECT_EQ(as<QLabel>(widget("Form47", "Label2"))->text(),
              "完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。");
    click(widget("Form47", "Command4"));
    expectWindows({"Form12"});
    click(byAccessibleName("Form12", "开始登录"));
    expectWindows({"Form13"});
    // Keys typed into the Qt box reach the model's Text1 unchanged.
    QTest::keyClicks(widget("Form13", "Text1"), "385526647735");
    EXPECT_EQ(trainer.Form13.Text1.text(), "385526647735");
    click(byAccessibleName("Form13", "登 录"));  // the scripted box answers Yes
    expectWindows({"Form14"});
    click(byAccessibleName("Form14", "开始考试"));
    // Right after starting, Form14 stays up with its waiting message.
    expectWindows({"Form14"});
    EXPECT_EQ(as<QLabel>(widget("Form14", "Label5"))->text(), "正在抽取试题，请等待……");
    // Only after 8000 ms have passed does the drawing finish, and Form15 replaces Form14.
    wait(trainer, view, 8000);
    expectWindows({"Form15"});
    EXPECT_EQ(trainer.Form10.Combo1.text(), "全真模拟试题（第1套）");
    click(widget("Form15", "Check1"));
    click(byAccessibleName("Form15", "开始考试并计时"));
    // Starting the timed exam opens the exam screen Form16 with Form42 beside it.
    expectWindows({"Form16", "Form42"});
    EXPECT_TRUE(view.window("Form42")->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Command4, the analysis button, stays hidden until the paper is handed in.
    EXPECT_FALSE(widget("Form16", "Command4")->isVisible());
    wait(trainer, view, 63000);
    EXPECT_EQ(as<QLabel>(widget("Form42", "Label5"))->text(), "128");

    click(byAccessibleName("Form16", "基本操作题"));
    // The basic-operation tab shows a text of 23 lines.
    EXPECT_EQ(as<QPlainTextEdit>(widget("Form16", "Text1"))->document()->blockCount(), 23);
    QAction* choice = menuItem(view.window("Form16"), "选择题");
    ASSERT_NE(choice, nullptr);
    // The choice paper is opened through Form16's menu: the action is found by its text and
    // triggered directly.
    choice->trigger();
    expectWindows({"Form11", "Form16", "Form42"});
    EXPECT_FALSE(widget("Form11", "Command1")->isVisible());  // no "评析" in exam mode
    clickRadio(widget("Form11", "Option1", 0));
    click(byAccessibleName("Form11", "下一题"));
    // After "下一题", Label3 numbers the second question.
    EXPECT_EQ(as<QLabel>(widget("Form11", "Label3"))->text(), "2)");
    clickRadio(widget("Form11", "Option1", 1));
    expectWindows({"Form11", "Form16", "Form42"});
    // Screen readers hear each card cell's number and state.
    EXPECT_EQ(widget("Form11", exam::cellName(2))->accessibleName(), "第2题 已答");
    EXPECT_EQ(widget("Form11", exam::cellName(33))->accessibleName(), "第33题 未答");
    click(byAccessibleName("Form11", "保存并退出"));

    // Label6 acts as the hand-in button, and the scripted box answers its question. Form42 hides
    // and Form25 appears.
    click(widget("Form42", "Label6"));  // 交卷, confirmed by the scripted box
    expectWindows({"Form16", "Form25"});
    wait(trainer, view, 5000);
    // After five more seconds nothing has moved on: Form25 waits for its input.
    expectWindows({"Form16", "Form25"});
    QTest::keyClicks(widget("Form25", "Text1"), "86079");
    click(widget("Form25", "Command1"));
    // Entering the text and pressing Command1 brings back Form42 and opens Form48 with it.
    expectWindows({"Form16", "Form42", "Form48"});
    click(widget("Form48", "Command1"));  // 是
    expectWindows({"Form16", "Form42"});
    // After handing in, Form42's Label6 reads "退出" instead of the hand-in caption.
    EXPECT_EQ(as<QLabel>(widget("Form42", "Label6"))->text(), "退出");
    click(byAccessibleName("Form16", "选择题"));
    click(widget("Form16", "Command4"));  // 试题评析 on the choice tab
    expectWindows({"Form16", "Form42", "Form61"});
    // Index 1 of Command3 shows question 1's analysis in Text1.
    click(widget("Form61", "Command3", 1));
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form61", "Text1"))->toPlainText().startsWith("1."));
    for (int q : {1, 2}) {
        // Right or wrong is read from the cell's back colour rather than fixed in the test,
        // because the answers to questions 1 and 2 were picked without regard to the key.
        const bool right = trainer.Form61.cells[q].props().backColor == exam::kJudgementRightColor;
        EXPECT_EQ(widget("Form61", exam::cellName(q))->accessibleName().toStdString(),
                  "第" + std::to_string(q) + "题 " + (right ? "答对" : "答错"));
    }
    // Question 40 was never answered during the exam, so it reads "未答".
    EXPECT_EQ(widget("Form61", exam::cellName(40))->accessibleName(), "第40题 未答");
    expectWindows({"Form16", "Form42", "Form61"});
}

TEST_F(ViewRoad, ChapterQuizFromTheMainMenuToTheAnalysis) {
    saveGrabs = true;
    prefix = "quiz-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command3"));  // 测验评析
    expectWindows({"Form4"});
    auto* chapters = as<QComboBox>(widget("Form4", "Combo1"));
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->currentText(), "Visual FoxPro基础");
    // The chapter combo holds 15 entries, and the first one is selected at the start.
    EXPECT_EQ(chapters->count(), 15);
    // A cell past the chapter's last question holds none, and a screen reader says so.
    auto cell = [this](const char* form, int q) { return widget(form, quiz::quizAnswerLabel(q))->accessibleName(); };
    EXPECT_EQ(cell("Form4", 17), "第17题 未答");
    // These two checks show that the first chapter has 17 questions, so cell 18 holds none.
    EXPECT_EQ(cell("Form4", 18), "第18题 无题");
    emit chapters->activated(chapters->findText("数据与数据运算"));
    // Picking the second chapter refills the card, which here has 30 questions.
    EXPECT_EQ(cell("Form4", 30), "第30题 未答");
    EXPECT_EQ(cell("Form4", 31), "第31题 无题");
    EXPECT_EQ(cell("Form4", 40), "第40题 无题");

    // A public-basics chapter moves the quiz to the twin window.
    emit chapters->activated(chapters->findText("数据结构与算法"));
    // The Visual FoxPro window Form4 hides, and Form41 takes its place.
    expectWindows({"Form41"});
    EXPECT_EQ(as<QComboBox>(widget("Form41", "Combo1"))->currentText(), "数据结构与算法");
    EXPECT_EQ(cell("Form41", 18), "第18题 未答");
    // The public-basics chapter picked here has 18 questions.
    EXPECT_EQ(cell("Form41", 19), "第19题 无题");

    // Back on the Visual FoxPro window, the database chapter fills the whole card.
    auto* basics = as<QComboBox>(widget("Form41", "Combo1"));
    emit basics->activated(basics->findText("Visual FoxPro数据库及其操作"));
    expectWindows({"Form4"});
    // This chapter has 40 questions, so cell 40 now holds a question.
    EXPECT_EQ(cell("Form4", 40), "第40题 未答");
    // The keys come from the question bank itself, one letter per question in order.
    const std::string keys = content::keysOf(quiz::findChapter("Visual FoxPro数据库及其操作")->questions->questions);
    for (int q = 1; q <= 40; ++q) {
        click(widget("Form4", "cmd", 1));
        const int key = keys[static_cast<std::size_t>(q - 1)] - 'A';
        // Every fifth question gets the next letter modulo 4, which makes 8 of the 40 answers
        // wrong. For example, key 'D' is 3, and (3+1)%4 is 0, which is 'A'.
        clickRadio(widget("Form4", "Optbutton", q % 5 == 0 ? (key + 1) % 4 : key));
        // At questions 3 and 38, no other window has come up during the quiz.
        if (q == 3 || q == 38) expectWindows({"Form4"});
    }
    const std::string last(1, static_cast<char>('A' + (keys[39] - 'A' + 1) % 4));
    EXPECT_EQ(as<QLabel>(widget("Form4", quiz::quizAnswerLabel(40)))->text().toStdString(), last);
    EXPECT_EQ(widget("Form4", quiz::quizAnswerLabel(40))->accessibleName().toStdString(), "第40题 已答 " + last);
    click(widget("Form4", "cmd", 1));  // past the last question
    expectWindows({"Form19", "Form4"});
    click(widget("Form19", "Command1"));

    click(widget("Form4", "Command1"));  // 评析
    // The analysis window replaces the quiz window.
    expectWindows({"Form3"});
    EXPECT_EQ(as<QLabel>(widget("Form3", "Label2"))->text(), "Visual FoxPro数据库及其操作");
    EXPECT_EQ(as<QLabel>(widget("Form3", "Label157"))->text(), "100");
    EXPECT_EQ(as<QLabel>(widget("Form3", "Label158"))->text(), "75");
    // Question 38 is not a multiple of 5, so it was answered with its key, whereas question 40 was
    // not.
    EXPECT_EQ(widget("Form3", quiz::analysisNumberCell(38))->accessibleName(), "第38题 答对");
    EXPECT_EQ(widget("Form3", quiz::analysisNumberCell(40))->accessibleName(), "第40题 答错");
    EXPECT_EQ(widget("Form3", quiz::analysisChosenCell(40))->accessibleName().toStdString(), "第40题 你的答案 " + last);
    EXPECT_EQ(widget("Form3", quiz::analysisKeyCell(40))->accessibleName().toStdString(),
              "第40题 正确答案 " + std::string(1, keys[39]));
    // Clicking a number cell loads that question's review into Text2: five lines that end with the
    // key.
    click(widget("Form3", quiz::analysisNumberCell(38)));
    auto* review = as<QPlainTextEdit>(widget("Form3", "Text2"));
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->document()->blockCount(), 5);
    EXPECT_TRUE(review->toPlainText().endsWith("正确答案：C"));
    expectWindows({"Form3"});

    click(widget("Form3", "Command5"));  // 返回
    expectWindows({"Form4"});
    // Command2 leaves the quiz for the main menu.
    click(widget("Form4", "Command2"));
    expectWindows({"Form59"});
}

TEST_F(ViewRoad, OperationAndApplicationTasksWithTheirHintsAndPictures) {
    saveGrabs = true;
    prefix = "tasks-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    // Chapter 4, section 1 opens Form43, whose type combo switches to the operation tasks on
    // Form7.
    clickRadio(widget("Form2", "Optton", 4));
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    click(list->viewport(), list->visualItemRect(list->item(1)).center());  // 查询功能
    click(widget("Form2", "Command1"));
    expectWindows({"Form43"});

    pickType(widget("Form43", "Combo3"), "操作题");
    expectWindows({"Form7"});
    const QString lines = as<QLabel>(widget("Form7", "Label3"))->text();
    // The task text begins with a line break and holds nine breaks in all.
    EXPECT_EQ(lines.count('\n'), 9);
    EXPECT_TRUE(lines.startsWith("\n1."));

    click(widget("Form7", "Command1", 1));  // the "?" of line 2
    expectWindows({"Form30", "Form7"});
    EXPECT_EQ(as<QLabel>(widget("Form30", "Label1"))->text().toStdString(),
              std::string(trainer.Form30.Label1.props().text));

    click(widget("Form7", "Command2"));  // 原题
    // "原题" opens four picture windows, while the hint window stays open.
    expectWindows({"Form30", "Form52", "Form53", "Form54", "Form55", "Form7"});
    EXPECT_EQ(view.window("Form55")->windowTitle(), "第二张");
    // Each window is about the size of its picture, shown from its top-left corner.
    const struct {
        practice::PictureWindowLook look;
        QSize size;
    } pictures[] = {
        {practice::screenshot(52), {467, 213}},  {practice::screenshot(53), {586, 297}},
        {practice::screenshot(54), {385, 227}},  {practice::screenshot(55), {359, 206}},
        {practice::screenshot(56), {217, 320}},  {practice::screenshot(57), {289, 296}},
        {practice::sampleSheet(31), {451, 368}}, {practice::sampleSheet(32), {419, 406}},
        {practice::sampleSheet(33), {497, 417}}, {practice::sampleSheet(34), {1024, 768}},
        {practice::sampleSheet(35), {1024, 768}},
    };
    // The picture is named in the failure message, so a wrong size points to its file.
    for (const auto& p : pictures) EXPECT_EQ(view::picture(p.look.picture).size(), p.size) << p.look.picture;
    // The window is a little wider than its picture: the back colour shows beside it, unstretched.
    EXPECT_EQ(view.window("Form52")->size(), QSize(470, 218));
    // Form52 is 470 wide against a 467-pixel picture, so x = 469 lies past the picture. Seeing
    // neither white nor black there shows the back colour, not a stretched picture.
    const QColor beside = view.window("Form52")->grab().toImage().pixelColor(469, 100);
    EXPECT_NE(beside, QColor(Qt::white));
    EXPECT_NE(beside, QColor(Qt::black));

    click(widget("Form7", "Command8"));  // 返回: the pop-ups stay
    // Returning closes Form7 and brings back Form2. The pop-ups opened from Form7 are left open.
    expectWindows({"Form2", "Form30", "Form52", "Form53", "Form54", "Form55"});

    clickRadio(widget("Form2", "Optton", 7));
    click(list->viewport(), list->visualItemRect(list->item(4)).center());  // 常用表单控件
    click(widget("Form2", "Command1"));
    // Chapter 7, section 4 opens Form45, and picking its application type opens Form8.
    pickType(widget("Form45", "Combo3"), "应用题");
    expectWindows({"Form30", "Form52", "Form53", "Form54", "Form55", "Form8"});
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form8", "Text1"))->toPlainText().startsWith("　设计一个用户登录表单"));
    click(widget("Form8", "Command3"));  // 图示
    click(widget("Form8", "Command1"));  // 提示
    // "图示" opens Form31 and "提示" opens Form51, both added to the pop-ups still open from before.
    expectWindows({"Form30", "Form31", "Form51", "Form52", "Form53", "Form54", "Form55", "Form8"});
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form51", "Text1"))->toPlainText().startsWith("编程步骤如下："));
}

TEST_F(ViewRoad, PickingTheSelectedSectionAgainRunsItsClick) {
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    // Writing into the model and syncing puts text into the box that only a rerun of the section
    // click would replace.
    trainer.Form2.Text1.setText("笔记");
    view.sync();
    auto* list = as<QListWidget>(widget("Form2", "List1"));
    ASSERT_NE(list, nullptr);
    // Row 0 is already the current row, so Qt reports no change. The expected text shows that the
    // click still reaches the model.
    click(list->viewport(), list->visualItemRect(list->item(0)).center());
    // With no chapter option clicked, the expected overview is chapter 11's first section, so that
    // is the chapter the screen opens on.
    EXPECT_EQ(trainer.Form2.Text1.text(), std::string(shell::kChapterCatalog[11].sections[0].overview));
}

TEST_F(ViewRoad, CloseBoxAsksTheModel) {
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command1"));
    expectWindows({"Form46", "Form59"});

    // Closing through Qt is handed to the model. The model unloads Form46 and the application
    // keeps running.
    view.window("Form46")->close();
    expectWindows({"Form59"});
    EXPECT_FALSE(trainer.Form46.loaded());
    EXPECT_FALSE(trainer.ended());
}

TEST_F(ViewRoad, TheExitWindowsQuitPictureClosesEveryWindow) {
    click(byAccessibleName("Form1", "退出"));
    expectWindows({"Form20"});
    // The exit confirmation's own "退出" ends the model, and then no Qt window is left visible.
    click(byAccessibleName("Form20", "退出"));
    EXPECT_TRUE(trainer.ended());
    EXPECT_TRUE(qtVisible().empty());
}

TEST_F(ViewRoad, RightButtonOnTheLockedStemPopsUpTheModelsMenuOnly) {
    // The model is driven directly. Only the sync then builds and shows the widgets for Form6.
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    trainer.click("Form2", "Optton", 0);
    trainer.click("Form2", "Command1");
    view.sync();
    ASSERT_TRUE(trainer.Form6.shown());

    auto* stem = as<QPlainTextEdit>(widget("Form6", "Text2"));
    ASSERT_NE(stem, nullptr);
    QWidget* area = stem->viewport();
    const QPoint at = area->rect().center();
    // A right click in the read-only stem must show the model's popup, recorded once by the
    // scripted platform with its single item.
    QTest::mouseClick(area, Qt::RightButton, {}, at);
    ASSERT_EQ(platform.menus.size(), 1u);
    EXPECT_EQ(platform.menus[0].items, std::vector<std::string>{"内容不可更改"});

    // The box's own edit menu must not come up; if it does, close it and fail.
    bool ownMenu = false;
    // The check is queued before the event is sent. A built-in edit menu would run its own event
    // loop, and this timer closes it from inside that loop so that the test does not hang.
    QTimer::singleShot(0, [&ownMenu] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ownMenu = true;
            popup->close();
        }
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, area->mapToGlobal(at));
    QApplication::sendEvent(area, &menuEvent);
    // Events are processed so the queued check runs even when no menu appeared.
    QApplication::processEvents();
    EXPECT_FALSE(ownMenu);
}

TEST_F(ViewRoad, PracticeFromTheStudySubjectsThroughChoiceAndFillInAndBack) {
    saveGrabs = true;
    prefix = "practice-";
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command2"));
    clickRadio(widget("Form2", "Optton", 0));
    click(widget("Form2", "Command1"));
    expectWindows({"Form6"});
    click(widget("Form6", "cmd", 1));  // 下一题
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form6", "Text2"))->toPlainText().startsWith("1."));
    clickRadio(widget("Form6", "Optbutton", 0));  // question 1 is keyed D: wrong
    EXPECT_EQ(as<QLineEdit>(widget("Form6", "Text1"))->text(), "错误");
    // Changing the option judges the answer again, so the result switches to "正确".
    clickRadio(widget("Form6", "Optbutton", 3));
    EXPECT_EQ(as<QLineEdit>(widget("Form6", "Text1"))->text(), "正确");
    expectWindows({"Form6"});
    click(widget("Form6", "Command1"));  // 分析
    expectWindows({"Form6", "Form9"});
    EXPECT_FALSE(as<QPlainTextEdit>(widget("Form9", "Text1"))->toPlainText().isEmpty());

    auto* types = as<QComboBox>(widget("Form6", "Combo3"));
    ASSERT_NE(types, nullptr);
    // Picking fill-in replaces Form6 with Form5, and the analysis window stays open.
    emit types->activated(types->findText("填空题"));
    expectWindows({"Form5", "Form9"});
    click(widget("Form5", "Command1", 1));
    expectWindows({"Form5"});  // a step hides the analysis
    QTest::keyClicks(widget("Form5", "Text1"), "DBMS");
    click(widget("Form5", "Command2"));
    // Command2 judges the typed answer and writes it, with the key, into Form9.
    EXPECT_TRUE(as<QPlainTextEdit>(widget("Form9", "Text1"))->toPlainText().startsWith("你输入的答案是：DBMS\n正确答案是："));
    expectWindows({"Form5", "Form9"});
    click(widget("Form5", "Command3"));  // 返回
    // Returning shows Form2, leaves Form9 open, and unloads the practice screen.
    expectWindows({"Form2", "Form9"});
    EXPECT_FALSE(trainer.Form6.loaded());
}

// Practice screens: "分析" takes the click itself, in the option frame or over it.
TEST_F(ViewRoad, AnalysisButtonsOfThePracticeScreensAreOnTop) {
    // Each row names a chapter and section, and the practice form it opens.
    const struct {
        int chapter, section;
        const char* form;
    } screens[] = {{0, 0, "Form6"}, {4, 0, "Form43"}, {7, 0, "Form45"}, {11, 0, "Form40"}};
    // The model is driven directly, and each row syncs the view before it is checked.
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    for (const auto& s : screens) {
        trainer.click("Form2", "Optton", s.chapter);
        trainer.select(trainer.Form2.List1, s.section);
        trainer.click("Form2", "Command1");
        view.sync();
        QWidget* button = widget(s.form, "Command1");
        ASSERT_NE(button, nullptr);
        QWidget* win = view.window(s.form);
        QPoint centre = button->mapTo(win, button->rect().center());
        // The widget found at the button's own centre is the button, so nothing else covers it.
        EXPECT_EQ(win->childAt(centre), button) << s.form;
        // Only the first screen's button stands on the form, over the option frame's edge.
        QWidget* frame = widget(s.form, "Frame1");
        // Form6's button is a sibling of the option frame, while on the other screens it sits
        // inside the frame.
        EXPECT_EQ(button->parentWidget(), std::string(s.form) == "Form6" ? frame->parentWidget() : frame) << s.form;
        expectNothingCutOff(s.form);
        // Command5 returns to Form2, so the next row's clicks find the subject screen again.
        trainer.click(s.form, "Command5");
    }
}

}  // namespace

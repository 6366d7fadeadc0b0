// What a screen reader hears: names of boxes, lists and combos, roles, exam pages named
// and kept out of the taskbar.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>

#include "view/road.h"

namespace {

using namespace view_road;

TEST_F(ViewRoad, ScreenReadersFindNamesAndRadioButtons) {
    trainer.click("Form1", "Image1");
    trainer.click("Form59", "Command2");
    trainer.click("Form2", "Optton", 0);
    trainer.click("Form2", "Command1");
    view.sync();
    EXPECT_EQ(widget("Form6", "Text1")->accessibleName(), "判断结果");
    // A combo box is named by its label, a set list by what it chooses.
    auto name = [this](const char* control) {
        return QAccessible::queryAccessibleInterface(widget("Form6", control))->text(QAccessible::Name).toStdString();
    };
    EXPECT_EQ(name("Combo3"), "习题类型");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widget("Form6", "Combo3"))->text(QAccessible::Value), "选择题");
    EXPECT_EQ(name("List1"), "套题选择");
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(widget("Form6", "Optbutton", 0));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->role(), QAccessible::RadioButton);
    // A group may still show none selected.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(as<QRadioButton>(widget("Form6", "Optbutton", i))->isChecked());
}

TEST_F(ViewRoad, ExamPagesAreNamedKeptOutOfTheTaskbarAndKeepTheFocusOnTheEntry) {
    click(byAccessibleName("Form1", "进入"));
    click(widget("Form59", "Command4"));
    clickRadio(widget("Form47", "Option1", 1));
    click(widget("Form47", "Command4"));
    EXPECT_EQ(view.window("Form12")->accessibleName(), "无纸化考试系统");
    click(byAccessibleName("Form12", "开始登录"));
    EXPECT_EQ(widget("Form13", "Text1")->accessibleName(), "准考证号");
    QTest::keyClicks(widget("Form13", "Text1"), "385526647735");
    click(byAccessibleName("Form13", "登 录"));
    click(byAccessibleName("Form14", "开始考试"));
    wait(trainer, view, 8000);
    click(widget("Form15", "Check1"));
    click(byAccessibleName("Form15", "开始考试并计时"));
    EXPECT_EQ(view.window("Form42")->accessibleName(), "考试状态条");
    for (const char* name : {"Form12", "Form13", "Form14", "Form15", "Form42"})
        EXPECT_EQ(view.window(name)->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << name;
    EXPECT_EQ(view.window("Form16")->windowFlags() & Qt::WindowType_Mask, Qt::Window);

    click(widget("Form42", "Label6"));
    wait(trainer, view, 5000);
    QWidget* entry = widget("Form25", "Text1");
    QWidget* end = widget("Form25", "Command1");
    for (const char* wrong : {"1", "2"}) {
        QTest::keyClicks(entry, wrong);
        EXPECT_TRUE(entry->accessibleName() == "结束密码");  // never the typed text
        end->setFocus();
        click(end);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), entry) << "after the wrong password " << wrong;
    }
}

}  // namespace

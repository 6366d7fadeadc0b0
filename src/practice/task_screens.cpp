#include "practice/task_screens.h"

#include <string_view>

#include "app/trainer.h"
#include "content/lookup.h"
#include "practice/banks/application_task_bank.h"
#include "practice/banks/operation_task_bank.h"
#include "practice/routing.h"

namespace practice {

namespace {

constexpr ui::Color kPaleOrange = 0x00C0E0FF;

// The task text of an operation set: each line after a blank line, LF alone.
std::string operationTaskText(const content::OperationTaskSet& set) {
    std::string out;
    for (std::size_t k = 0; k < set.lines.size(); ++k) {
        out += k == 0 ? "\n" : "\n\n";
        out += set.lines[k];
    }
    return out;
}

bool isKey(ui::Label& chapter, ui::Label& section, ui::ListBox& sets, std::string_view c, std::string_view s, int set) {
    return chapter.caption() == c && section.caption() == s && sets.listIndex() == set;
}

void headings(ui::Label& chapter, ui::Line& line, ui::Label& section, const char* chapterName, const char* sectionName) {
    chapter.move(16, 24, 201, 65);
    chapter.setAlignment(ui::Align::Center);
    chapter.setFont({"宋体", 18});
    chapter.setCaption(chapterName);
    line.setPoints(240, 48, 312, 48);
    section.move(320, 24, 225, 65);
    section.setAlignment(ui::Align::Center);
    section.setFont({"宋体", 18});
    section.setCaption(sectionName);
}

void typeAndSets(ui::Label& title, ui::ComboBox& combo, ui::ListBox& sets) {
    title.move(584, 8, 81, 17);
    title.setCaption("习题类型");
    title.setFont({"宋体", 12, true});
    combo.move(584, 32, 89, 20);
    sets.move(584, 56, 81, 40);
}

void backButton(ui::CommandButton& b) {
    b.move(608, 400, 49, 25);
    b.setCaption("返回");
}

}  // namespace

OperationPractice::OperationPractice(Trainer& t) : PracticeScreen(t, "Form7", QuestionType::Operation) {
    Combo3.onClick = [this] { typeSwitch(); };
    List1.onClick = [this] { List1_Click(); };
    Command1.onClick([this](int) { Command1_Click(); });
    Command2.onClick = [this] { Command2_Click(); };
    Command8.onClick = [this] { back(); };
}

void OperationPractice::design() {
    setCaption("操作题");
    setBorder(ui::Border::FixedSingle, false, false);
    move(136, 155);
    setSize(676, 440);
    Frame4.move(8, 0, 569, 97);
    headings(Label5, Line1, Label4, "Label5", "Label4");
    typeAndSets(Label2, Combo3, List1);
    nameTypeAndSets();
    Frame3.move(8, 104, 657, 273);
    Label1.move(8, 32, 633, 25);
    Label1.setCaption("  请按下列要求做题,如果需要提示，请将鼠标移到？处单击：");
    Label1.setBackColor(0x00E0E0E0);
    Label1.setBorder(true);
    Label1.setFont({"宋体", 12});
    Frame2.move(8, 72, 41, 177);
    const int tops[] = {16, 48, 72, 104, 136};
    const int heights[] = {21, 19, 19, 19, 21};
    for (int k = 0; k < 5; ++k) {
        Command1[k].move(8, tops[k], 25, heights[k]);
        Command1[k].setCaption("?");
        Command1[k].setAccessibleName("第" + std::to_string(k + 1) + "题提示");
        Command1[k].setGraphical(true);
        Command1[k].setBackColor(ui::sys::InfoBackground);
    }
    Label3.move(56, 72, 585, 177);
    Label3.setBorder(true);
    Label3.setBackColor(ui::sys::HighlightText);
    Label3.setFont({"宋体", 10.5});
    Frame1.move(304, 384, 73, 49);
    Command2.move(16, 16, 41, 25);
    Command2.setCaption("原题");
    backButton(Command8);
    Command8.setFont({"宋体", 9});
}

void OperationPractice::onLoad() {
    fillTypeCombo();
    for (const char* item : taskSetItems(t.Form2.chapter(), t.Form2.List1.listIndex(), ExtraType::Operation))
        List1.addItem(item);
}

void OperationPractice::List1_Click() {
    Label3.setCaption("");
    if (const content::OperationTaskSet* set =
            content::find<content::OperationTaskSet>(kPracticeOperationBank, Label5.caption(), Label4.caption(), List1.listIndex()))
        Label3.setCaption(operationTaskText(*set));
}

void OperationPractice::Command1_Click() {
    t.Form30.Show();
    const content::OperationTaskSet* set =
        content::find<content::OperationTaskSet>(kPracticeOperationBank, Label5.caption(), Label4.caption(), List1.listIndex());
    if (!set) return;
    // The button whose Click this is reads pressed; the first such gives the line.
    for (int k = 0; k < Command1.size(); ++k)
        if (Command1[k].value()) {
            t.Form30.Label1.setCaption(std::string(set->hints[static_cast<std::size_t>(k)]));
            return;
        }
}

void OperationPractice::Command2_Click() {
    if (isKey(Label5, Label4, List1, "Visual FoxPro数据库及其操作", "建立数据库表", 0)) {
        for (PictureWindow* f : {&t.Form56, &t.Form57}) f->Show();
    } else if (isKey(Label5, Label4, List1, "关系数据库标准语言SQL", "查询功能", 0)) {
        for (PictureWindow* f : {&t.Form52, &t.Form53, &t.Form54, &t.Form55}) f->Show();
    }
}

ApplicationPractice::ApplicationPractice(Trainer& t) : PracticeScreen(t, "Form8", QuestionType::Application) {
    Combo3.onClick = [this] { typeSwitch(); };
    List1.onClick = [this] { List1_Click(); };
    Command3.onClick = [this] { Command3_Click(); };
    Command1.onClick = [this] { Command1_Click(); };
    Command5.onClick = [this] { back(); };
    Text1.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text1, b, popmenu); };
    ui::readOnlyMenuItem(popmenu, "内容不可见");
}

void ApplicationPractice::design() {
    setCaption("应用题");
    setBorder(ui::Border::FixedSingle, false, false);
    move(136, 155);
    setSize(676, 440);
    Frame2.move(8, 0, 569, 97);
    headings(Label3, Line1, Label4, "Label3", "Label4");
    typeAndSets(Label2, Combo3, List1);
    nameTypeAndSets();
    Text1.move(8, 104, 657, 265);
    Text1.setAccessibleName("题目");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setLocked(true);
    Text1.setFont({"宋体", 14.25});
    Text1.setText("Text1");
    Frame3.move(224, 372, 225, 60);
    Command3.move(16, 16, 89, 33);
    Command3.setCaption("图示");
    Command1.move(120, 16, 89, 33);
    Command1.setCaption("提示");
    for (ui::CommandButton* b : {&Command3, &Command1}) {
        b->setGraphical(true);
        b->setBackColor(kPaleOrange);
        b->setFont({"宋体", 14.25});
    }
    backButton(Command5);
    Command5.setFont({"宋体", 9});
}

void ApplicationPractice::onLoad() {
    fillTypeCombo();
    for (const char* item : taskSetItems(t.Form2.chapter(), t.Form2.List1.listIndex(), ExtraType::Application))
        List1.addItem(item);
}

void ApplicationPractice::List1_Click() {
    if (const content::TaskRecord* task =
            content::find<content::TaskRecord>(kApplicationTaskBank, Label3.caption(), Label4.caption(), List1.listIndex()))
        Text1.setText(std::string(task->task));
}

void ApplicationPractice::Command1_Click() {
    t.Form51.Show();
    if (const content::TaskRecord* task =
            content::find<content::TaskRecord>(kApplicationTaskBank, Label3.caption(), Label4.caption(), List1.listIndex()))
        t.Form51.Text1.setText(std::string(task->answer));
}

void ApplicationPractice::Command3_Click() {
    const struct {
        std::string_view chapter, section;
        int set;
        ui::Form* sheet;
    } sheets[] = {
        {"表单设计与应用", "常用表单控件", 0, &t.Form31}, {"表单设计与应用", "常用表单控件", 1, &t.Form32},
        {"表单设计与应用", "常用表单控件", 2, &t.Form33}, {"菜单设计与应用", "下拉式菜单设计", 1, &t.Form34},
        {"菜单设计与应用", "快捷菜单设计", 0, &t.Form35},
    };
    for (const auto& s : sheets)
        if (isKey(Label3, Label4, List1, s.chapter, s.section, s.set)) {
            s.sheet->Show();
            return;
        }
}

HintWindow::HintWindow(Trainer& t) : Screen(t, "Form30") {}

void HintWindow::design() {
    setCaption("提示");
    setBackColor(kPaleOrange);
    setBorder(ui::Border::FixedSingle, false, false);
    move(236, 255);
    setSize(345, 211);
    Label1.move(0, 0, 345, 209);
    Label1.setBorder(true);
    Label1.setBackColor(kPaleOrange);
    Label1.setCaption("Label1");
}

PictureWindow::PictureWindow(Trainer& t, std::string name, PictureWindowLook look)
    : Screen(t, std::move(name)), look_(look) {}

void PictureWindow::design() {
    setCaption(look_.caption);
    setAccessibleName(look_.accessibleName);
    if (look_.sampleSheet) {
        setBorder(ui::Border::FixedDialog, false, false);
        setShowInTaskbar(false);
    } else {
        setBorder(ui::Border::FixedSingle, false, false);
    }
    move(36, 55);
    setSize(look_.width, look_.height);
    setPicture(look_.picture);
}

PictureWindowLook sampleSheet(int form) {
    switch (form) {
        case 31: return {"样张", "样张：用户登录表单", "sample-login.png", 441, 341, true};
        case 32: return {"样张", "样张：日期和时间表单", "sample-date-time.png", 408, 334, true};
        case 33: return {"样张", "样张：三个标签的表单", "sample-labels.png", 428, 356, true};
        case 34: return {"样张", "样张：带下拉菜单的表单", "sample-form-menu.png", 380, 254, true};
        default: break;
    }
    return {"样张", "样张：表单的快捷菜单", "sample-shortcut-menu.png", 381, 298, true};
}

PictureWindowLook screenshot(int form) {
    switch (form) {
        case 52: return {"第四张", "第四张", "sheet-suppliers.png", 470, 218, false};
        case 53: return {"第三张", "第三张", "sheet-orders.png", 588, 306, false};
        case 54: return {"第一张", "第一张", "sheet-staff.png", 387, 231, false};
        case 55: return {"第二张", "第二张", "sheet-warehouses.png", 361, 211, false};
        case 56: return {"", "学生成绩", "sheet-scores.png", 219, 323, false};
        default: break;
    }
    return {"", "学生资料", "sheet-students.png", 287, 302, false};
}

}  // namespace practice

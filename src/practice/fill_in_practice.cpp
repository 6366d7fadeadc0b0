#include "practice/fill_in_practice.h"

#include "app/trainer.h"
#include "content/lookup.h"
#include "content/step.h"
#include "content/texts.h"
#include "practice/banks/practice_fill_in_bank.h"
#include "practice/banks/vfp_programming_fill_in_bank.h"

namespace practice {

namespace {
constexpr const char* kFirstPrompt =
    "如果想重做，请单击“下一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。单击“返回”按钮，"
    "可选择其它章节进行训练。";
constexpr const char* kEndPrompt =
    "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。"
    "单击“返回”按钮，可选择其它章节进行训练。";
}  // namespace

FillInScreenStyle form5Style() {
    return {.bank = kPracticeFillInBank, .border = ui::Border::FixedSingle, .minButton = false, .maxButton = false,
            .left = 136, .top = 155, .width = 676, .height = 433, .columnShift = 0, .backResetsCounter = false};
}

FillInScreenStyle form44Style() {
    return {.bank = kVfpProgrammingFillInBank, .border = ui::Border::Sizable, .minButton = true, .maxButton = true,
            .left = 137, .top = 156, .width = 674, .height = 431, .columnShift = -8, .backResetsCounter = true};
}

FillInPractice::FillInPractice(Trainer& t, std::string name, FillInScreenStyle style)
    : PracticeScreen(t, std::move(name), QuestionType::FillIn), style_(style) {
    Command1.onClick([this](int i) { Command1_Click(i); });
    Command2.onClick = [this] { Command2_Click(); };
    Combo3.onClick = [this] { typeSwitch(); };
    Command3.onClick = [this] { back(); };
}

void FillInPractice::design() {
    setCaption("填空题");
    setBorder(style_.border, style_.minButton, style_.maxButton);
    move(style_.left, style_.top);
    setSize(style_.width, style_.height);
    const int shift = style_.columnShift;
    Frame1.move(8, 8, 569, 97);
    Label6.move(8, 32, 249, 57);
    Label6.setAlignment(ui::Align::Center);
    Label6.setFont({"宋体", 18});
    Label6.setCaption("Label6");
    Line1.setPoints(264, 48, 336, 48);
    Label3.move(344, 32, 209, 57);
    Label3.setAlignment(ui::Align::Center);
    Label3.setFont({"宋体", 18});
    Label3.setCaption("Label3");
    Label1.move(592 + shift, 16, 73, 17);
    Label1.setCaption("习题类型");
    Label1.setFont({"宋体", 12, true});
    Combo3.move(584, 40, 81, 20);
    List1.move(584, 64, 81, 40);
    nameTypeAndSets();
    Frame2.move(8, 112, 657, 257);
    Label4.move(8, 16, 537, 25);
    Label4.setCaption("  请仔细阅读填空题题目，然后将答案写在题后的答案处：");
    Label4.setForeColor(0x00000000);
    Label4.setBackColor(0x00E0E0E0);
    Label4.setBorder(true);
    Label4.setFont({"宋体", 12});
    // Seven pixels higher than designed: the longest stem fills it in the Song face.
    Label2.move(8, 40, 537, 208);
    Label2.setForeColor(0x00000080);
    Label2.setBackColor(0x00FFFFFF);
    Label2.setBorder(true);
    Label2.setFont({"宋体", 14.25, true});
    // 28 high, not 25, grown upwards: a framed label sets its line half an "x" below
    // its border, and the answer box right below would cover the line's foot.
    Label5.move(560, 12, 89, 28);
    Label5.setCaption("答案：");
    Label5.setForeColor(0x00FF0000);
    Label5.setBorder(true);
    Label5.setAlignment(ui::Align::Center);
    Label5.setFont({"宋体", 14.25, true});
    Text1.move(560, 40, 89, 39);
    Text1.setBackColor(0x0080C0FF);
    Text1.setFont({"宋体", 14.25});
    Text1.setAccessibleName("答案");
    Command2.move(568, 88, 73, 33);
    Command2.setCaption("分析");
    Command2.setGraphical(true);
    Command2.setBackColor(0x000080FF);
    Command2.setFont({"宋体", 10.5});
    Frame3.move(256 + shift, 376, 161, 49);
    Command1[0].move(16, 16, 57, 25);
    Command1[0].setCaption("上一题");
    Command1[1].move(88, 16, 57, 25);
    Command1[1].setCaption("下一题");
    Command3.move(608 + shift, 392, 49, 25);
    Command3.setCaption("返回");
    Command3.setFont({"宋体", 10.5});
}

const content::FillInBlock* FillInPractice::block() {
    return content::find(style_.bank, Label6.caption(), Label3.caption());
}

void FillInPractice::Command1_Click(int index) {
    t.Form9.Hide();
    Text1.setFocus();
    Label2.setAlignment(ui::Align::Left);
    const content::FillInBlock* b = block();
    content::Step s =
        content::step(t.CurrentQuestionNo, content::direction(index), b ? static_cast<int>(b->questions.size()) : -1);
    if (s.prompt == content::Prompt::First) {
        t.Form38.Label1.setCaption(kFirstPrompt);
        t.Form38.Show();
    }
    t.CurrentQuestionNo = s.no;
    if (s.show) Label2.setCaption(std::string(b->questions[static_cast<std::size_t>(s.no - 1)].stem));
    if (s.prompt == content::Prompt::End) {
        t.Form38.Label1.setCaption(kEndPrompt);
        t.Form38.Show();
    }
    Text1.setText("");
}

void FillInPractice::Command2_Click() {
    if (const content::FillInQuestion* q = content::question(block(), t.CurrentQuestionNo)) {
        ui::TextBox& analysis = t.Form9.Text1;  // loads the window first when it is not loaded
        analysis.setText(content::fillInAnswerText(Text1.text(), *q));
    }
    t.Form9.Show();
}

}  // namespace practice

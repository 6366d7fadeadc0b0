#include "practice/choice_practice.h"

#include "app/trainer.h"
#include "content/lookup.h"
#include "content/step.h"
#include "content/texts.h"
#include "practice/banks/vfp_data_choice_bank.h"
#include "practice/banks/vfp_intro_choice_bank.h"
#include "practice/banks/vfp_programming_choice_bank.h"
#include "practice/banks/basics_choice_bank.h"
#include "practice/routing.h"

namespace practice {

namespace {
constexpr const char* kFirstPromptWithOperations =
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”或“操作题”进行练习。";
constexpr const char* kFirstPrompt =
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";
// "！，" as the screens have always written it.
constexpr const char* kEndPrompt =
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";

// The options of Form43 and Form45 are higher than designed, to hold captions of
// three lines, and wider, to hold their longest line in the Song face.
constexpr ChoiceLayout kForm6Layout{
    .width = 674, .height = 438,
    .chapterLeft = 16, .stemWidth = 553,
    .optionWidth = 553, .optionHeight = 33,
    .analysisInFrame = false, .analysisLeft = 584, .analysisTop = 168,
    .stepsLeft = 240, .previousLeft = 16,
    .backLeft = 600, .backTop = 400,
};
constexpr ChoiceLayout kForm43Layout{
    .width = 672, .height = 436,
    .chapterLeft = 16, .stemWidth = 561,
    .optionWidth = 554, .optionHeight = 37,
    .analysisInFrame = true, .analysisLeft = 576, .analysisTop = 64,
    .stepsLeft = 240, .previousLeft = 16,
    .backLeft = 600, .backTop = 400,
};
constexpr ChoiceLayout kForm45Layout{
    .width = 671, .height = 440,
    .chapterLeft = 8, .stemWidth = 561,
    .optionWidth = 596, .optionHeight = 37,
    .analysisInFrame = true, .analysisLeft = 576, .analysisTop = 64,
    .stepsLeft = 256, .previousLeft = 24,
    .backLeft = 592, .backTop = 408,
};
constexpr ChoiceLayout kForm40Layout{
    .width = 673, .height = 442,
    .chapterLeft = 8, .stemWidth = 553,
    .optionWidth = 553, .optionHeight = 33,
    .analysisInFrame = true, .analysisLeft = 576, .analysisTop = 64,
    .stepsLeft = 264, .previousLeft = 24,
    .backLeft = 600, .backTop = 408,
};
}  // namespace

ChoiceScreenStyle form6Style() {
    return {.bank = kVfpIntroChoiceBank, .firstPrompt = kFirstPromptWithOperations, .stepFontSize = 13,
            .centreOnSetChoice = false, .setListClick = true, .layout = kForm6Layout};
}
ChoiceScreenStyle form43Style() {
    return {.bank = kVfpDataChoiceBank, .firstPrompt = kFirstPrompt, .stepFontSize = 13, .centreOnSetChoice = false,
            .setListClick = true, .layout = kForm43Layout};
}
ChoiceScreenStyle form45Style() {
    return {.bank = kVfpProgrammingChoiceBank, .firstPrompt = kFirstPrompt, .stepFontSize = 12,
            .centreOnSetChoice = true, .setListClick = true, .layout = kForm45Layout};
}
// The public-basics set list has no Click.
ChoiceScreenStyle form40Style() {
    return {.bank = kBasicsChoiceBank, .firstPrompt = kFirstPrompt, .stepFontSize = 12, .centreOnSetChoice = false,
            .setListClick = false, .layout = kForm40Layout};
}

ChoicePracticeFrame::ChoicePracticeFrame(Trainer& t, std::string name, ChoiceScreenStyle style)
    : PracticeScreen(t, std::move(name), QuestionType::Choice), style_(std::move(style)) {
    cmd.onClick([this](int i) { cmd_Click(i); });
    Optbutton.onClick([this](int) { Optbutton_Click(); });
    Command1.onClick = [this] { Command1_Click(); };
    Combo3.onClick = [this] { typeSwitch(); };
    if (style_.setListClick) List1.onClick = [this] { List1_Click(); };
    Command5.onClick = [this] { back(); };
}

void ChoicePracticeFrame::design() {
    setCaption("选择题");
    setBorder(ui::Border::FixedSingle, false, false);
    const ChoiceLayout& l = layout();
    move(136, 155);
    setSize(l.width, l.height);
    Frame2.move(8, 0, 569, 97);
    Label3.move(l.chapterLeft, 32, 233, 57);
    Label3.setAlignment(ui::Align::Center);
    Label3.setFont({"宋体", 18});
    Label3.setCaption("Label3");
    Line1.setPoints(264, 48, 336, 48);
    Label4.move(352, 32, 201, 57);
    Label4.setAlignment(ui::Align::Center);
    Label4.setFont({"宋体", 18});
    Label4.setCaption("Label4");
    Label2.move(592, 8, 73, 17);
    Label2.setCaption("习题类型");
    Label2.setFont({"宋体", 12, true});
    Combo3.move(584, 32, 81, 20);
    List1.move(584, 56, 81, 40);
    nameTypeAndSets();
    Command1.move(l.analysisLeft, l.analysisTop, 65, 25);
    Command1.setCaption("分析");
    Command1.setGraphical(true);
    Command1.setBackColor(0x000080FF);
    Command1.setFont({"宋体", 10.5, true});
    Frame1.move(8, 104, 657, 273);
    Text1.move(576, 16, 65, 41);
    Text1.setBackColor(0x0080C0FF);
    Text1.setAlignment(ui::Align::Center);
    Text1.setFont({"宋体", 18, true});
    Text1.setAccessibleName("判断结果");
    for (int i = 0; i < 4; ++i) {
        Optbutton[i].move(8, 104 + 40 * i, l.optionWidth, l.optionHeight);
        Optbutton[i].setBackColor(ui::sys::InactiveBorder);
        Optbutton[i].setCaption(kPlaceholderCaptions[static_cast<std::size_t>(i)]);
    }
    Frame3.move(l.stepsLeft, 384, 161, 49);
    cmd[0].move(l.previousLeft, 16, 57, 25);
    cmd[0].setCaption("上一题");
    cmd[1].move(88, 16, 57, 25);
    cmd[1].setCaption("下一题");
    Command5.move(l.backLeft, l.backTop, 49, 25);
    Command5.setCaption("返回");
}

void ChoicePracticeFrame::writeStartPrompt() {
    alignStem(ui::Align::Center);
    writeStem(kChoiceStartPrompt);
}

void ChoicePracticeFrame::writePlaceholders() {
    for (int i = 0; i < 4; ++i) Optbutton[i].setCaption(kPlaceholderCaptions[static_cast<std::size_t>(i)]);
}

const content::ChoiceBlock* ChoicePracticeFrame::block() {
    return content::find(style_.bank, Label3.caption(), Label4.caption(), List1.listIndex());
}

const content::ChoiceQuestion* ChoicePracticeFrame::current() { return content::question(block(), t.CurrentQuestionNo); }

void ChoicePracticeFrame::cmd_Click(int index) {
    t.Form9.Hide();
    alignStem(ui::Align::Left);
    setStemFontSize(style_.stepFontSize);
    Text1.setText("");
    for (int i = 0; i < 4; ++i) Optbutton[i].setValue(false);
    const content::ChoiceBlock* b = block();
    content::Step s =
        content::step(t.CurrentQuestionNo, content::direction(index), b ? static_cast<int>(b->questions.size()) : -1);
    if (s.prompt == content::Prompt::First) {
        t.Form38.Label1.setCaption(style_.firstPrompt);
        t.Form38.Show();
    }
    t.CurrentQuestionNo = s.no;
    if (s.show) {
        const content::ChoiceQuestion& q = b->questions[static_cast<std::size_t>(s.no - 1)];
        writeStem(content::shownStem(*b, q));
        for (int i = 0; i < 4; ++i) Optbutton[i].setCaption(std::string(q.options[static_cast<std::size_t>(i)]));
    }
    if (s.prompt == content::Prompt::End) {
        t.Form38.Label1.setCaption(kEndPrompt);
        t.Form38.Show();
    }
}

void ChoicePracticeFrame::Optbutton_Click() {
    const content::ChoiceQuestion* q = current();
    if (!q) return;
    int selected = -1;
    for (int i = 0; i < 4 && selected < 0; ++i)
        if (Optbutton[i].value()) selected = i;
    Text1.setText(std::string(content::judgement(q->key, selected)));
}

void ChoicePracticeFrame::Command1_Click() {
    if (const content::ChoiceQuestion* q = current()) t.Form9.Text1.setText(std::string(q->analysis));
    t.Form9.Show();
}

void ChoicePracticeFrame::List1_Click() {
    t.CurrentQuestionNo = 0;
    if (style_.centreOnSetChoice) alignStem(ui::Align::Center);
    writeStem(kChoiceStartPrompt);
    writePlaceholders();
}

ChoicePractice::ChoicePractice(Trainer& t, std::string name, ChoiceScreenStyle style, StemBox stem)
    : ChoicePracticeFrame(t, std::move(name), style), locked_(stem.locked) {
    if (stem.readOnlyMenu) {
        Text2.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text2, b, popmenu); };
        ui::readOnlyMenuItem(popmenu, "内容不可更改");
    }
}

void ChoicePractice::design() {
    ChoicePracticeFrame::design();
    Text2.move(8, 16, layout().stemWidth, 73);
    Text2.setAccessibleName("题目");
    Text2.setMultiLine(true);
    Text2.setScrollBars(ui::ScrollBars::Vertical);
    Text2.setLocked(locked_);
    Text2.setFont({"宋体", 14.25});
    Text2.setText("Text2");
}

PublicBasicsChoice::PublicBasicsChoice(Trainer& t) : ChoicePracticeFrame(t, "Form40", form40Style()) {}

void PublicBasicsChoice::design() {
    ChoicePracticeFrame::design();
    // Three pixels higher than designed: a stem of five lines fills it in the Song face.
    Label1.move(8, 16, layout().stemWidth, 76);
    Label1.setAlignment(ui::Align::Center);
    // Bold stays when a step sets the size.
    Label1.setFont({"宋体", 14.25, true});
    Label1.setForeColor(0x00FF0000);
    Label1.setBackColor(0x00E0E0E0);
    Label1.setCaption("提示:请单击“下一题”按钮开始做第一套题");
}

}  // namespace practice

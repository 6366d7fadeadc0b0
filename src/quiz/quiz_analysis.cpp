#include "quiz/quiz_analysis.h"

#include <algorithm>

#include "app/trainer.h"
#include "content/lookup.h"
#include "content/texts.h"
#include "quiz/banks/quiz_bank.h"
#include "quiz/chapter_quiz.h"

namespace quiz {

namespace {
constexpr ui::Color kPaleOrange = 0x00C0E0FF;
constexpr ui::Color kTitleText = 0x80000009u;

ui::Color colour(Mark m) {
    switch (m) {
        case Mark::Right: return kQuizRightColor;
        case Mark::Wrong: return kQuizWrongColor;
        default: return kQuizUnansweredColor;
    }
}

const char* markName(Mark m) {
    switch (m) {
        case Mark::Right: return "答对";
        case Mark::Wrong: return "答错";
        case Mark::Unanswered: return "未答";
        case Mark::NotJudged: break;
    }
    return "无题";
}

std::string reviewPrompt() {
    std::string s;
    for (int i = 0; i < 22; ++i) s += "　";
    return s + "说明：单击题号可查看该题的试题评析！";
}
}  // namespace

QuizAnalysis::QuizAnalysis(Trainer& t) : Screen(t, "Form3") {
    for (int q = 1; q <= 40; ++q) numbers[q].onClick = [this, q] { review(q); };
    Command5.onClick = [this] { Command5_Click(); };
    Text2.onMouseDown = [this](ui::MouseButton b, int, int) { readOnlyMenu(Text2, b, popmenu); };
    ui::readOnlyMenuItem(popmenu, "内容不可改动");
}

ui::Label& QuizAnalysis::topicName(int slot) {
    std::array<ui::Label*, 4> names = {&Label153, &Label154, &Label155, &Label156};
    return *names.at(static_cast<std::size_t>(slot));
}

ui::Label& QuizAnalysis::topicAccuracy(int slot) {
    std::array<ui::Label*, 4> accuracies = {&Label157, &Label158, &Label159, &Label160};
    return *accuracies.at(static_cast<std::size_t>(slot));
}

void QuizAnalysis::design() {
    setCaption(" 评析");
    setBorder(ui::Border::FixedSingle, false, false);
    setCentered(true);
    setSize(753, 476);
    Frame1.move(0, 0, 753, 49);
    Label1.move(40, 14, 256, 22);
    Label1.setCaption("本次测验评析项目：");
    Label1.setAlignment(ui::Align::Right);
    Label1.setBackColor(0x00FFFFFF);
    Label1.setForeColor(ui::sys::WindowText);
    Label1.setFont({"宋体", 14.25});
    // Two pixels higher than designed: a framed label sets its line half an "x" below its border.
    Label2.move(304, 12, 340, 28);
    Label2.setBorder(true);
    Label2.setBackColor(kTitleText);
    Label2.setFont({"宋体", 14.25, true});

    Frame3.move(0, 49, 753, 281);
    const std::pair<ui::Label*, const char*> rowCaptions[] = {
        {&Label8, "题号"}, {&Label10, "你选择的答案"}, {&Label104, "本题正确答案"}};
    int y = 24;
    for (auto [label, caption] : rowCaptions) {
        label->move(8, y, 84, 16);
        label->setCaption(caption);
        label->setAlignment(ui::Align::Right);
        y += 16;
    }
    for (int q = 1; q <= 40; ++q) {
        const int x = 96 + 16 * (q - 1);
        ui::Label& number = numbers[q];
        number.move(x, 24, 17, 17);
        number.setCaption(std::to_string(q));
        number.setBackColor(kNumberCellDesignColor);
        number.setAlignment(ui::Align::Center);
        if (q == 3) number.setForeColor(ui::sys::WindowText);
        for (ui::Label* cell : {&chosen[q], &keys[q]}) {
            cell->move(x, cell == &chosen[q] ? 40 : 56, 17, 17);
            cell->setBackColor(kPaleOrange);
            cell->setBorder(true);
            cell->setAlignment(ui::Align::Center);
        }
    }
    Label105.move(120, 80, 520, 17);
    Label105.setCaption("说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题或无题");
    Label105.setBackColor(0x00FFFF00);
    Label105.setForeColor(0x000000C0);
    Line1.setPoints(0, 102, 753, 102);
    Line1.setLineColor(0x0000FF00);
    Line1.setLineWidth(2);
    Label150.move(8, 126, 88, 46);
    Label150.setCaption("测验结果");
    Label150.setBorder(true);
    Label150.setAlignment(ui::Align::Center);
    Label150.setFont({"宋体", 14.25});
    const std::pair<ui::Label*, const char*> heads[] = {
        {&Label151, "章节"}, {&Label152, "正确率（%）"}, {&Label181, "章节"}, {&Label182, "正确率（%）"}};
    const int columns[] = {100, 324, 416, 640};
    const int widths[] = {222, 88, 222, 88};
    for (int i = 0; i < 4; ++i) {
        heads[i].first->move(columns[i], 108, widths[i], 17);
        heads[i].first->setCaption(heads[i].second);
        heads[i].first->setAlignment(ui::Align::Center);
    }
    for (int slot = 0; slot < 4; ++slot) {
        const int column = slot < 2 ? 0 : 2;
        const int row = 126 + 24 * (slot % 2);
        ui::Label& name = topicName(slot);
        name.move(columns[column], row, widths[column], 22);
        name.setBorder(true);
        name.setAlignment(ui::Align::Center);
        ui::Label& accuracy = topicAccuracy(slot);
        accuracy.move(columns[column + 1], row, widths[column + 1], 22);
        accuracy.setBorder(true);
        accuracy.setAlignment(ui::Align::Center);
        accuracy.setForeColor(0x000000FF);
        accuracy.setFont({"宋体", 12, true});
    }
    Line2.setPoints(0, 180, 753, 180);
    Line2.setLineColor(0x0000FF00);
    Line2.setLineWidth(2);
    Label139.move(8, 190, 88, 80);
    Label139.setCaption("结论");
    Label139.setBorder(true);
    Label139.setAlignment(ui::Align::Center);
    Label139.setFont({"宋体", 14.25});
    Text1.move(100, 190, 628, 80);
    Text1.setAccessibleName("评析结论");
    Text1.setMultiLine(true);
    Text1.setScrollBars(ui::ScrollBars::Vertical);
    Text1.setFont({"宋体", 14.25, true});

    Frame2.move(0, 330, 753, 121);
    Label140.move(8, 12, 56, 100);
    Label140.setCaption("评析");
    Label140.setBorder(true);
    Label140.setFont({"宋体", 14.25});
    Text2.move(68, 10, 676, 104);
    Text2.setAccessibleName("试题回顾");
    Text2.setMultiLine(true);
    Text2.setScrollBars(ui::ScrollBars::Vertical);
    Text2.setAlignment(ui::Align::Center);
    Text2.setLocked(true);
    Text2.setFont({"宋体", 18});
    Text2.setText("说明：单击题号可查看该题的试题评析！\r\n");
    Command5.move(672, 453, 73, 21);
    Command5.setCaption("返回");
    Command5.setGraphical(true);
    Command5.setBackColor(0x000080FF);
    Command5.setFont({"宋体", 10.5});
}

void QuizAnalysis::analyse(const std::string& chapter, const ChosenLetters& letters, const QuizChapterRow* table) {
    Show();
    Text2.setAlignment(ui::Align::Center);
    Text2.setFontSize(20);
    Text2.setText(reviewPrompt());
    Label2.setCaption(chapter);
    for (int q = 1; q <= 40; ++q) chosen[q].setCaption(letters[static_cast<std::size_t>(q - 1)]);
    for (int q = 1; q <= 40; ++q) keys[q].setCaption("");
    nameCells(nullptr, letters, nullptr);
    for (int slot = 0; slot < 4; ++slot) topicName(slot).setCaption("");
    for (int slot = 0; slot < 4; ++slot) topicAccuracy(slot).setCaption("");
    if (!table) return;
    for (int slot = 0; slot < 4; ++slot)
        topicName(slot).setCaption(std::string(table->topics[static_cast<std::size_t>(slot)].name));
    const QuizScore s = score(*table, letters);
    for (int q = 1; q <= std::min(table->count(), kCardSize); ++q) {
        keys[q].setCaption(std::string(1, table->key(q)));
        numbers[q].setBackColor(colour(s.marks[static_cast<std::size_t>(q - 1)]));
    }
    for (int slot = 0; slot < 4; ++slot)
        if (const auto& a = s.accuracies[static_cast<std::size_t>(slot)])
            topicAccuracy(slot).setCaption(std::to_string(*a));
    nameCells(table, letters, &s);
    Text1.setText(s.conclusion);
}

void QuizAnalysis::nameCells(const QuizChapterRow* table, const ChosenLetters& letters, const QuizScore* s) {
    for (int q = 1; q <= 40; ++q) {
        const auto at = static_cast<std::size_t>(q - 1);
        const bool asked = table && q <= std::min(table->count(), kCardSize);
        numbers[q].setAccessibleName(content::cardCellName(q, s ? markName(s->marks[at]) : "无题"));
        chosen[q].setAccessibleName(
            content::cardCellName(q, letters[at].empty() ? std::string("未答") : "你的答案 " + letters[at]));
        keys[q].setAccessibleName(
            content::cardCellName(q, asked ? "正确答案 " + std::string(1, table->key(q)) : std::string("无题")));
    }
}

void QuizAnalysis::review(int q) {
    Text2.setAlignment(ui::Align::Left);
    Text2.setFontSize(10);
    ui::Font f = Text2.font();
    f.name = "宋体";
    Text2.setFont(f);
    const content::QuizChapter* chapter = chapterQuestions(Label2.caption());
    if (const content::QuizQuestion* question = content::question(chapter, q))
        Text2.setText(content::reviewText(*question));
}

void QuizAnalysis::Command5_Click() {
    Hide();
    for (int q = 1; q <= 40; ++q) numbers[q].setBackColor(kQuizUnansweredColor);
    if (isPublicBasics(Label2.caption())) t.Form41.Show();
    else t.Form4.Show();
}

}  // namespace quiz

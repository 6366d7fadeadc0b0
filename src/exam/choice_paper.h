#pragma once
// Form11: the forty-question choice paper of a mock examination; Form61: the
// judgement screen whose card the paper colours as answers are picked.
#include <array>
#include <memory>
#include <vector>

#include "app/screen.h"
#include "content/records.h"

namespace exam {

// The forty numbered cells of an answer card: cell N is Label<N+3> for N up to 32
// and Label<N+4> from 33 on (there is no Label36).
class AnswerCardCells {
public:
    AnswerCardCells(ui::Form& form, ui::Control* container);
    ui::Label& operator[](int question);  // 1 to 40
    void design();

private:
    std::vector<std::unique_ptr<ui::Label>> cells_;
};

std::string cellName(int question);

inline constexpr ui::Color kUnansweredCellColor = 0x000000FF;
inline constexpr ui::Color kAnsweredCellColor = 0x00C0C000;
inline constexpr ui::Color kCurrentCellColor = 0x00FF0000;
inline constexpr ui::Color kJudgementRightColor = 0x0000C000;
inline constexpr ui::Color kJudgementWrongColor = 0x00FF00FF;

class ChoicePaper : public Screen {
public:
    explicit ChoicePaper(Trainer& t);
    ui::Shape Shape1{*this, "Shape1"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Shape Shape2{*this, "Shape2"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::ControlArray<ui::Image> Image1{*this, "Image1", 2};
    ui::ControlArray<ui::OptionButton> Option1{*this, "Option1", 4};
    ui::Image Image3{*this, "Image3"};
    ui::PictureBox Picture3{*this, "Picture3"};
    AnswerCardCells cells{*this, &Picture3};
    ui::Shape Shape3{*this, "Shape3"};
    ui::Label Label45{*this, "Label45"};
    ui::Label Label46{*this, "Label46"};
    ui::Shape Shape4{*this, "Shape4"};
    ui::Label Label47{*this, "Label47"};
    ui::Shape Shape5{*this, "Shape5"};
    ui::Label Label48{*this, "Label48"};
    ui::Label Label50{*this, "Label50"};
    ui::Label Label49{*this, "Label49"};
    ui::Timer Timer1{*this, "Timer1"};
    ui::Timer Timer2{*this, "Timer2"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

    int MinutesLeft = 129;
    int SecondsLeft = 60;

    // Puts question n (1 to 40) on the paper.
    void showQuestion(int n);
    void placeOptions(const std::array<std::string, 4>& options);

protected:
    void design() override;
    void onLoad() override;

private:
    void Image1_Click(int index);
    void Option1_Click();
    void Timer1_Timer();
    void Timer2_Timer();
};

class JudgementScreen : public Screen {
public:
    explicit JudgementScreen(Trainer& t);
    ui::Frame Frame2{*this, "Frame2"};
    ui::PictureBox Picture3{*this, "Picture3", -1, &Frame2};
    AnswerCardCells cells{*this, &Picture3};
    ui::Label Label129{*this, "Label129", -1, &Frame2};
    ui::ControlArray<ui::Frame> Frame5{*this, "Frame5", 1};
    ui::TextBox Text1{*this, "Text1", -1, &Frame5[0]};
    ui::Frame Frame1{*this, "Frame1", -1, &Frame5[0]};
    ui::ControlArray<ui::CommandButton> Command3{*this, "Command3", 2, &Frame1};
    ui::CommandButton Command2{*this, "Command2"};
    ui::Menu popmenu{*this, "popmenu", "快捷菜单"};

protected:
    void design() override;
    void onLoad() override;

private:
    void Command3_Click(int index);
};

// Question n of a mock choice set as the paper shows it; all empty when the set
// or the question is missing.
struct PaperQuestion {
    std::string stem;
    std::array<std::string, 4> options;
    std::string key;
    std::string analysis;
};
PaperQuestion paperQuestion(const content::ChoiceBlock* set, int n);
// "答案：<key>" CR LF "分析：<analysis>".
std::string paperAnalysisText(const PaperQuestion& q);
// Number, stem, options, key and analysis, as the judgement screen shows them.
std::string judgementAnalysisText(int n, const PaperQuestion& q);

// Where the paper's four options stand for a question: at their designed places while
// each fits its 33 pixels, else one below the other, each as high as its lines need;
// the answer card and what lies below it then move down, and the window grows, by `extra`.
struct OptionPlaces {
    std::array<int, 4> top{};
    std::array<int, 4> height{};
    int extra = 0;
};
OptionPlaces optionPlaces(const std::array<std::string, 4>& options);

}  // namespace exam

#pragma once
// The step rule of every question screen: one click of "上一题" or "下一题".
namespace content {

enum class Direction { Back = 0, Forward = 1 };
enum class Prompt { None, First, End };

struct Step {
    int no = 0;          // the counter after the click
    bool show = false;   // question `no` is to be written
    Prompt prompt = Prompt::None;
};

// Highest counter value: further forward clicks leave it there.
inline constexpr int kMaxQuestionNo = 32767;

// `last` is the number of the last question of the block on show, or -1 when
// no block matched (then the counter moves and nothing is shown).
// Back at or before the first question asks for the first prompt and stays;
// forward has no upper test until the block's end, where the end prompt is
// asked for and the counter goes back to the last question.
constexpr Step step(int no, Direction d, int last) {
    Step s{no, false, Prompt::None};
    if (d == Direction::Back) {
        if (no <= 1) s.prompt = Prompt::First;
        else --s.no;
    } else if (no < kMaxQuestionNo) {
        ++s.no;
    }
    if (last < 0) return s;
    if (s.no >= 1 && s.no <= last) {
        s.show = true;
    } else if (s.no > last) {
        s.prompt = Prompt::End;
        s.no = last;
    }
    return s;
}

constexpr Direction direction(int buttonIndex) { return buttonIndex == 0 ? Direction::Back : Direction::Forward; }

}  // namespace content

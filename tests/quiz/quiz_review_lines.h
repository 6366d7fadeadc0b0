#pragma once
// Reads a quiz review text back into its parts: the stem line, the four
// options as the review lays them out, the blanks between and after them, and
// the answer line. Options are compared with the asking captions by their
// wording, the marker and the blanks around each line set aside.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "content/lookup.h"
#include "content/records.h"
#include "content/texts.h"
#include "support/candidate.h"

namespace quiz_review {

inline const std::array<std::string, 4> kMarkers = {"(A)", "(B)", "(C)", "(D)"};

inline std::size_t trailingBlanks(const std::string& s) {
    std::size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? s.size() : s.size() - end - 1;
}

inline std::string trimmed(const std::string& s) {
    std::size_t from = s.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    return s.substr(from, s.find_last_not_of(' ') - from + 1);
}

struct Review {
    std::string stem;
    std::vector<std::string> optionLines;
    std::string answerLine;
    // A to D as laid out; a continued option keeps its second line after CR LF.
    std::array<std::string, 4> options;
    std::vector<std::size_t> runs;      // blanks between the two options of a line
    std::vector<std::size_t> trailing;  // blanks at the end of each option line
    bool markersInOrder = true;
};

// `layout`: '2' two options per line, '1' one per line, 'c' one per line with
// continued options. The stem is the first line.
inline Review read(content::Text text, char layout) {
    Review r;
    std::vector<std::string> lines = testing_support::splitLines(std::string(text));
    if (lines.size() < 3) return r;
    r.stem = lines.front();
    r.answerLine = lines.back();
    r.optionLines.assign(lines.begin() + 1, lines.end() - 1);
    int next = 0;
    auto take = [&](const std::string& chunk) {
        std::string body = trimmed(chunk);
        if (next < 4 && body.rfind(kMarkers[static_cast<std::size_t>(next)], 0) == 0) {
            r.options[static_cast<std::size_t>(next++)] = body;
        } else if (next > 0 && layout == 'c') {
            r.options[static_cast<std::size_t>(next - 1)] += "\r\n" + body;
        } else {
            r.markersInOrder = false;
        }
    };
    for (const std::string& line : r.optionLines) {
        r.trailing.push_back(trailingBlanks(line));
        if (layout != '2') {
            take(line);
            continue;
        }
        std::size_t second = line.find(kMarkers[static_cast<std::size_t>(next + 1) % 4], 3);
        if (second == std::string::npos) {
            r.markersInOrder = false;
            continue;
        }
        std::string left = line.substr(0, second);
        r.runs.push_back(trailingBlanks(left));
        take(left);
        take(line.substr(second));
    }
    if (next != 4) r.markersInOrder = false;
    return r;
}

// The wording of an option: its marker and the blanks around each line dropped.
inline std::string wording(const std::string& option) {
    std::vector<std::string> lines = testing_support::splitLines(option.substr(option.find(')') + 1));
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "\r\n" : "") + trimmed(lines[i]);
    return out;
}

// Blanks right after the marker of an option text.
inline std::size_t blanksAfterMarker(const std::string& option) {
    std::size_t from = option.find(')') + 1;
    std::size_t to = option.find_first_not_of(' ', from);
    return (to == std::string::npos ? option.size() : to) - from;
}

// An option whose review wording differs from its asking caption.
struct Reworded {
    const content::QuizChapter* block;
    int no;
    int option;
    content::Text asking, review;
};

template <std::size_t N>
bool reworded(const Reworded (&table)[N], const content::QuizChapter* block, int no, int option) {
    for (const Reworded& r : table)
        if (r.block == block && r.no == no && r.option == option) return true;
    return false;
}

// Every question of the chapters in turn: f(chapter, number, question, its review layout).
template <class Chapter, std::size_t N, class F>
void forEachQuestion(const Chapter (&chapters)[N], F f) {
    for (const Chapter& c : chapters)
        for (std::size_t k = 1; k <= c.block->questions.size(); ++k) {
            SCOPED_TRACE(std::string(c.name) + " q" + std::to_string(k));
            f(c, static_cast<int>(k), c.block->questions[k - 1], c.layouts[k - 1]);
        }
}

// A question as the bank must hold it, byte for byte; an empty stem, option or
// review is not quoted and not checked.
struct Quoted {
    const content::QuizChapter* chapter;
    int no;
    content::Text stem;
    std::array<content::Text, 4> options;
    content::Text review;
};

inline void expectQuoted(std::span<const Quoted> quoted) {
    for (const Quoted& want : quoted) {
        SCOPED_TRACE(std::string(want.chapter->key.chapter) + " q" + std::to_string(want.no));
        const content::QuizQuestion* q = content::question(want.chapter, want.no);
        ASSERT_NE(q, nullptr);
        if (!want.stem.empty()) {
            EXPECT_EQ(q->stem, want.stem);
        }
        for (std::size_t o = 0; o < 4; ++o)
            if (!want.options[o].empty()) {
                EXPECT_EQ(q->options[o], want.options[o]) << o;
            }
        if (!want.review.empty()) {
            EXPECT_EQ(content::reviewText(*q), want.review);
        }
    }
}

}  // namespace quiz_review

#pragma once
// What the fill-in bank tests share: the section rows, their questions in turn,
// gaps in a stem and the lines of an explanation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/records.h"
#include "support/candidate.h"

namespace fill_in_support {

using content::FillInBlock;
using content::FillInQuestion;
using content::Text;

// A section of a bank and the shape of each question's explanation.
struct Section {
    const FillInBlock* block;
    Text chapter;
    Text section;
    Text shapes;
};

// The explanation's lines; none when it is empty.
inline std::vector<std::string> lines(Text t) {
    return t.empty() ? std::vector<std::string>{} : testing_support::splitLines(std::string(t));
}

// Gaps: "（）" and runs of 4 to 14 underscores.
inline int gaps(Text stem) {
    int n = 0;
    for (std::size_t at = 0; (at = stem.find("（）", at)) != Text::npos; at += 1) ++n;
    for (std::size_t at = 0; (at = stem.find('_', at)) != Text::npos;) {
        std::size_t end = stem.find_first_not_of('_', at);
        if (end == Text::npos) end = stem.size();
        if (end - at >= 4 && end - at <= 14) ++n;
        at = end;
    }
    return n;
}

template <std::size_t N, class F>
void forEachQuestion(const Section (&sections)[N], F f) {
    for (const Section& s : sections)
        for (std::size_t k = 1; k <= s.block->questions.size(); ++k) {
            SCOPED_TRACE(std::string(s.section) + " q" + std::to_string(k));
            f(s, static_cast<int>(k), s.block->questions[k - 1]);
        }
}

}  // namespace fill_in_support

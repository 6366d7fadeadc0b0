#pragma once
// Small text helpers the bank tests share.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// The parts of a text between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// The lines of a text joined by CR LF ("" gives one empty line).
std::vector<std::string> lines(std::string_view text);

// Blanks at the start of a text (all of it when it is only blanks).
std::size_t leadingBlanks(std::string_view text);

// The cells of a table line parted by ASCII blanks, each with the display column it begins at.
std::vector<std::pair<std::size_t, std::string>> cells(std::string_view line);

// How often a part stands in a text, not overlapping.
std::size_t occurrences(std::string_view text, std::string_view part);

// Columns on screen: an ASCII character takes one, a CJK or full-width character two.
std::size_t displayWidth(std::string_view text);

inline bool startsWith(std::string_view s, std::string_view p) { return s.starts_with(p); }
inline bool endsWith(std::string_view s, std::string_view p) { return s.ends_with(p); }

}  // namespace testing_support

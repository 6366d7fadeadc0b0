#pragma once
// Small text helpers the bank tests share.
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The parts of a text between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view separator);

// How often a part stands in a text, not overlapping.
std::size_t occurrences(std::string_view text, std::string_view part);

// Columns on screen: an ASCII character takes one, a CJK or full-width character two.
std::size_t displayWidth(std::string_view text);

inline bool startsWith(std::string_view s, std::string_view p) { return s.starts_with(p); }
inline bool endsWith(std::string_view s, std::string_view p) { return s.ends_with(p); }

}  // namespace testing_support

#pragma once
// Text helpers: joining line lists, and counting or cutting by UTF-16 units as
// the screens' length/left/mid do.
#include <span>
#include <string>
#include <string_view>

namespace ui {

std::string join(std::span<const std::string_view> lines, std::string_view separator);
std::string join(std::span<const std::string> lines, std::string_view separator);

std::size_t utf16Length(std::string_view s);
std::string utf16Left(std::string_view s, std::size_t units);
std::string utf16Mid(std::string_view s, std::size_t start1, std::size_t units);
std::string trim(std::string_view s);

// The most a one-line text box holds, in UTF-16 units.
inline constexpr std::size_t kOneLineLimit = 32767;

// Whether a keyboard can type s into a one-line box: valid UTF-8 with no control
// characters, no line breaks and no U+FFFD, the mark a reader leaves where it met
// bytes that are not text.
bool typable(std::string_view s);
// Typed text repeated inside the program's own words. Where it could run right to
// left it is wrapped in Unicode isolates (U+2068 ... U+2069), its own isolates
// balanced, so that only the typed part can; other text comes back unchanged.
std::string isolated(std::string_view typed);

}  // namespace ui

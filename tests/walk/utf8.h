#pragma once
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
#include <string>
#include <string_view>

namespace walk {

// Length of the well-formed sequence at s[at], with its code point; 0 when ill-formed.
std::size_t decodeUtf8(std::string_view s, std::size_t at, char32_t& cp);
// Offset of the first ill-formed byte, or npos.
std::size_t firstBadUtf8(std::string_view s);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace walk

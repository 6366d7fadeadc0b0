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

}  // namespace ui

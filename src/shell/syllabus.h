#pragma once
// The examination syllabus shown by the syllabus window, one entry per line.
#include <array>
#include <string_view>

namespace shell {

extern const std::array<std::string_view, 141> kSyllabusLines;

}  // namespace shell

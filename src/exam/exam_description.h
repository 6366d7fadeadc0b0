#pragma once
// The explanation of the examination that the set chooser shows, one entry per line.
#include <array>
#include <string_view>

namespace exam {

extern const std::array<std::string_view, 257> kExamDescriptionLines;

}  // namespace exam

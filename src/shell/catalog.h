#pragma once
// The chapters and sections of synchronized training, with one overview per section.
#include <array>
#include <span>
#include <string_view>

namespace shell {

struct Section {
    std::string_view name;
    std::string_view overview;  // one line, no line break
};

struct Chapter {
    std::string_view caption;
    std::span<const Section> sections;
};

// Index 0 to 10: Visual FoxPro chapters; 11 to 14: public basics.
extern const std::array<Chapter, 15> kChapterCatalog;

}  // namespace shell

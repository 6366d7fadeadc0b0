#include "ui/text.h"

namespace ui {

namespace {
template <class Seq>
std::string joinAll(const Seq& lines, std::string_view sep) {
    std::string out;
    bool first = true;
    for (const auto& l : lines) {
        if (!first) out += sep;
        out += l;
        first = false;
    }
    return out;
}

// Length in bytes of the UTF-8 sequence starting with lead byte c.
std::size_t seqLen(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

// Byte offset after skipping `units` UTF-16 units from `from`.
std::size_t advanceUnits(std::string_view s, std::size_t from, std::size_t units) {
    std::size_t i = from;
    while (i < s.size() && units > 0) {
        std::size_t n = seqLen(static_cast<unsigned char>(s[i]));
        std::size_t u = n == 4 ? 2 : 1;
        if (u > units) break;
        units -= u;
        i += n;
    }
    return i < s.size() ? i : s.size();
}
}  // namespace

std::string join(std::span<const std::string_view> lines, std::string_view sep) { return joinAll(lines, sep); }
std::string join(std::span<const std::string> lines, std::string_view sep) { return joinAll(lines, sep); }

std::size_t utf16Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = seqLen(static_cast<unsigned char>(s[i]));
        n += len == 4 ? 2 : 1;
        i += len;
    }
    return n;
}

std::string utf16Left(std::string_view s, std::size_t units) { return std::string(s.substr(0, advanceUnits(s, 0, units))); }

std::string utf16Mid(std::string_view s, std::size_t start1, std::size_t units) {
    if (start1 == 0) start1 = 1;
    std::size_t b = advanceUnits(s, 0, start1 - 1);
    std::size_t e = advanceUnits(s, b, units);
    return std::string(s.substr(b, e - b));
}

std::string trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace ui

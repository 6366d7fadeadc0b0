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

// The code point at s[i], advancing i; -1 for a byte that starts no valid sequence.
long decode(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    const std::size_t n = seqLen(c);
    if (n == 1) {
        ++i;
        return c < 0x80 ? c : -1;
    }
    if (i + n > s.size()) {
        ++i;
        return -1;
    }
    long cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        cp = cp << 6 | (byte(i + k) & 0x3F);
    }
    static constexpr long kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += n;
    return cp;
}

constexpr long kFirstStrongIsolate = 0x2068, kPopIsolate = 0x2069;

// Characters that can make text run right to left: the right-to-left scripts and
// the explicit direction marks, embeddings, overrides and isolates.
bool steersDirection(long cp) {
    return (cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF) ||
           (cp >= 0x10800 && cp <= 0x10FFF) || (cp >= 0x1E800 && cp <= 0x1EFFF) || cp == 0x061C || cp == 0x200E ||
           cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// A code point of the Basic Multilingual Plane as UTF-8.
void append(std::string& out, long cp) {
    if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
    } else {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    }
    out += static_cast<char>(0x80 | (cp & 0x3F));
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

bool typable(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const long cp = decode(s, i);
        if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 || cp == 0xFFFD)
            return false;
    }
    return true;
}

std::string isolated(std::string_view typed) {
    bool steers = false;
    for (std::size_t i = 0; i < typed.size() && !steers;) steers = steersDirection(decode(typed, i));
    if (!steers) return std::string(typed);
    std::string out;
    append(out, kFirstStrongIsolate);
    int open = 0;  // isolates the typed text opened itself
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t from = i;
        const long cp = decode(typed, i);
        // A pop the typed text did not open would close ours.
        if (cp == kPopIsolate && open == 0) continue;
        if (cp >= 0x2066 && cp <= 0x2068) ++open;
        if (cp == kPopIsolate) --open;
        out.append(typed.substr(from, i - from));
    }
    for (; open > 0; --open) append(out, kPopIsolate);
    append(out, kPopIsolate);
    return out;
}

}  // namespace ui

#include "support/text_support.h"

#include <algorithm>

namespace testing_support {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + separator.size())
        out.emplace_back(text.substr(start, at - start));
    out.emplace_back(text.substr(start));
    return out;
}

std::vector<std::string> lines(std::string_view text) { return split(text, "\r\n"); }

std::size_t leadingBlanks(std::string_view text) { return std::min(text.find_first_not_of(' '), text.size()); }

std::vector<std::pair<std::size_t, std::string>> cells(std::string_view line) {
    std::vector<std::pair<std::size_t, std::string>> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = std::min(line.find(' ', i), line.size());
        out.emplace_back(displayWidth(line.substr(0, i)), std::string(line.substr(i, end - i)));
        i = end;
    }
    return out;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::size_t displayWidth(std::string_view text) {
    std::size_t w = 0;
    for (unsigned char c : text)
        if (c < 0x80) w += 1;
        else if ((c & 0xC0) != 0x80) w += 2;
    return w;
}

}  // namespace testing_support

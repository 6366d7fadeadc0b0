#include "walk/typed_text.h"

#include <utility>
#include <vector>

#include "exam/exam_bar.h"
#include "exam/exam_login.h"
#include "walk/utf8.h"

namespace walk {

namespace {

void put(std::string& s, char32_t cp) { appendUtf8(s, cp); }

void emojiSequence(std::string& s, Rng& rng) {
    switch (uniform(rng, 0, 5)) {
        case 0:  // family joined by ZWJ
            for (char32_t cp : {0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467, 0x200D, 0x1F466}) put(s, cp);
            break;
        case 1:  // flag: two regional indicators
            put(s, static_cast<char32_t>(0x1F1E6 + uniform(rng, 0, 25)));
            put(s, static_cast<char32_t>(0x1F1E6 + uniform(rng, 0, 25)));
            break;
        case 2:  // keycap
            put(s, static_cast<char32_t>('0' + uniform(rng, 0, 9)));
            put(s, 0xFE0F);
            put(s, 0x20E3);
            break;
        case 3:  // skin tone
            put(s, 0x1F44D);
            put(s, static_cast<char32_t>(0x1F3FB + uniform(rng, 0, 4)));
            break;
        case 4:  // rainbow flag
            for (char32_t cp : {0x1F3F3, 0xFE0F, 0x200D, 0x1F308}) put(s, cp);
            break;
        default:  // a lone emoji
            put(s, static_cast<char32_t>(0x1F600 + uniform(rng, 0, 0x4F)));
            break;
    }
}

// One character (or sequence) of a class.
void character(std::string& s, int cls, Rng& rng) {
    switch (cls) {
        case 0: put(s, static_cast<char32_t>(uniform(rng, 0x20, 0x7E))); break;
        case 1: put(s, static_cast<char32_t>(uniform(rng, '0', '9'))); break;
        case 2: put(s, static_cast<char32_t>(uniform(rng, 0xFF10, 0xFF19))); break;  // full-width digits
        case 3:  // CJK and its punctuation
            put(s, static_cast<char32_t>(uniform(rng, 0, 9) == 0 ? uniform(rng, 0x3000, 0x303F) : uniform(rng, 0x4E00, 0x9FFF)));
            break;
        case 4: {  // astral: CJK extension B, mathematical letters, pictographs
            static constexpr std::pair<char32_t, char32_t> ranges[] = {
                {0x20000, 0x2A6DF}, {0x1D400, 0x1D7FF}, {0x1F300, 0x1FAFF}, {0x10000, 0x1007F}};
            auto [lo, hi] = ranges[uniform(rng, 0, 3)];
            put(s, static_cast<char32_t>(uniform(rng, lo, hi)));
            break;
        }
        case 5: emojiSequence(s, rng); break;
        case 6: {  // control characters, C0 and C1, and line breaks
            int r = static_cast<int>(uniform(rng, 0, 9));
            if (r == 0) s += "\r\n";
            else if (r == 1) put(s, 0x7F);
            else if (r == 2) put(s, static_cast<char32_t>(uniform(rng, 0x80, 0x9F)));
            else put(s, static_cast<char32_t>(uniform(rng, 0, 0x1F)));
            break;
        }
        default: {  // marks and format characters
            static constexpr char32_t odd[] = {0x200B, 0x200D, 0x202E, 0xFEFF, 0xFFFD, 0xFFFF, 0x3000, 0x00A0, 0x0301, 0xE000};
            put(s, odd[uniform(rng, 0, 9)]);
            break;
        }
    }
}

constexpr long long kHour = 3600 * 1000;

}  // namespace

std::string typedText(Rng& rng) {
    const std::string ticket = exam::kTicketNumber;
    const std::string password = exam::kDefaultEndPassword;
    int r = static_cast<int>(uniform(rng, 0, 99));
    if (r < 8) return "";
    if (r < 18) return ticket;
    if (r < 26) return password;
    if (r < 29) return "３８５５２６６４７７３５";  // the ticket in full-width digits
    if (r < 32) {
        const std::string near[] = {ticket + " ", " " + ticket, ticket + "\r\n", ticket.substr(0, 11), password + " ",
                                    "８６０７９"};
        return near[uniform(rng, 0, 5)];
    }
    long long length = 0;
    int l = static_cast<int>(uniform(rng, 0, 99));
    if (l < 60) length = uniform(rng, 1, 12);
    else if (l < 90) length = uniform(rng, 13, 200);
    else length = uniform(rng, 201, 2000);
    std::vector<int> classes;
    for (long long n = uniform(rng, 1, 3); n > 0; --n) classes.push_back(static_cast<int>(uniform(rng, 0, 7)));
    std::string s;
    for (long long i = 0; i < length; ++i) character(s, any(rng, classes), rng);
    return s;
}

long long waitMs(Rng& rng) {
    int r = static_cast<int>(uniform(rng, 0, 99));
    if (r < 25) return uniform(rng, 0, 1000);
    if (r < 45) return 1000 * uniform(rng, 1, 120);
    if (r < 55) {
        const long long marks[] = {0, 5000, 8000, 63000, 2 * 63000, 125 * 63000, 129 * 63000, 130 * 63000, 3 * kHour};
        return marks[uniform(rng, 0, 8)];
    }
    if (r < 85) return uniform(rng, 0, 600000);
    return uniform(rng, 0, 3 * kHour);
}

}  // namespace walk

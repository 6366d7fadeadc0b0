#include "walk/actions.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "walk/utf8.h"

namespace walk {

namespace {

struct KindName {
    Action::Kind kind;
    const char* word;
};
constexpr KindName kKinds[] = {
    {Action::Kind::Click, "click"}, {Action::Kind::DoubleClick, "dblclick"}, {Action::Kind::Pick, "pick"},
    {Action::Kind::Type, "type"},   {Action::Kind::RightClick, "right"},     {Action::Kind::Menu, "menu"},
    {Action::Kind::Close, "close"}, {Action::Kind::Wait, "wait"},            {Action::Kind::Restart, "restart"},
};

const char* word(Action::Kind k) {
    for (const KindName& n : kKinds)
        if (n.kind == k) return n.word;
    return "?";
}

// Invisible or layout-changing code points are written as escapes, so a list
// pasted into a source file shows every character it types.
bool plain(char32_t cp) {
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) return false;
    if (cp == 0xAD || cp == 0x034F || (cp >= 0x0300 && cp < 0x0370)) return false;
    if ((cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) || (cp >= 0x2060 && cp <= 0x206F)) return false;
    if ((cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || (cp >= 0xFFF0 && cp <= 0xFFFF)) return false;
    if (cp >= 0xE0000) return false;
    return cp != 0x3000;  // the full-width blank looks like two blanks
}

std::string hex(unsigned v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*X", width, v);
    return buf;
}

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

class Reader {
public:
    Reader(std::string_view line, std::size_t lineNo) : s_(line), line_(lineNo) {}

    [[noreturn]] void fail(const std::string& why) const {
        throw std::invalid_argument("line " + std::to_string(line_) + ": " + why + ": " + std::string(s_));
    }
    void blanks() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\r')) ++at_;
    }
    bool done() {
        blanks();
        return at_ >= s_.size();
    }
    std::string_view token() {
        blanks();
        std::size_t from = at_;
        while (at_ < s_.size() && s_[at_] != ' ' && s_[at_] != '\t' && s_[at_] != '\r') ++at_;
        if (from == at_) fail("missing word");
        return s_.substr(from, at_ - from);
    }
    template <class T>
    T integer() {
        std::string_view t = token();
        T v{};
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc{} || p != t.data() + t.size()) fail("not a whole number");
        return v;
    }
    double real() {
        std::string t(token());
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(t, &used);
        } catch (const std::exception&) {
            fail("not a number");
        }
        if (used != t.size()) fail("not a number");
        return v;
    }
    // "Form.Control" or "Form.Control(3)".
    void target(Action& a, bool withControl) {
        std::string_view t = token();
        if (!withControl) {
            a.form = std::string(t);
            return;
        }
        std::size_t dot = t.find('.');
        if (dot == std::string_view::npos) fail("window.control expected");
        a.form = std::string(t.substr(0, dot));
        std::string_view c = t.substr(dot + 1);
        if (!c.empty() && c.back() == ')') {
            std::size_t open = c.find('(');
            if (open == std::string_view::npos) fail("bad index");
            std::string_view n = c.substr(open + 1, c.size() - open - 2);
            auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), a.index);
            if (ec != std::errc{} || p != n.data() + n.size()) fail("bad index");
            c = c.substr(0, open);
        }
        a.control = std::string(c);
    }
    std::string quoted() {
        blanks();
        if (at_ >= s_.size() || s_[at_] != '"') fail("quoted text expected");
        ++at_;
        std::string out;
        while (true) {
            if (at_ >= s_.size()) fail("unterminated text");
            char c = s_[at_++];
            if (c == '"') break;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= s_.size()) fail("bad escape");
            char e = s_[at_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case 'r': out += '\r'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'x': {
                    if (at_ + 2 > s_.size()) fail("bad escape");
                    unsigned v = 0;
                    auto [p, ec] = std::from_chars(s_.data() + at_, s_.data() + at_ + 2, v, 16);
                    if (ec != std::errc{} || p != s_.data() + at_ + 2) fail("bad escape");
                    out += static_cast<char>(v);
                    at_ += 2;
                    break;
                }
                case 'u': {
                    std::size_t close = s_.find('}', at_);
                    if (at_ >= s_.size() || s_[at_] != '{' || close == std::string_view::npos) fail("bad escape");
                    unsigned v = 0;
                    auto [p, ec] = std::from_chars(s_.data() + at_ + 1, s_.data() + close, v, 16);
                    if (ec != std::errc{} || p != s_.data() + close || v > 0x10FFFF) fail("bad escape");
                    appendUtf8(out, static_cast<char32_t>(v));
                    at_ = close + 1;
                    break;
                }
                default: fail("bad escape");
            }
        }
        return out;
    }

private:
    std::string_view s_;
    std::size_t line_;
    std::size_t at_ = 0;
};

}  // namespace

std::string quote(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        std::size_t n = decodeUtf8(s, i, cp);
        if (n == 0) {
            out += "\\x" + hex(static_cast<unsigned char>(s[i]), 2);
            ++i;
            continue;
        }
        if (cp == '"') out += "\\\"";
        else if (cp == '\\') out += "\\\\";
        else if (cp == '\r') out += "\\r";
        else if (cp == '\n') out += "\\n";
        else if (cp == '\t') out += "\\t";
        else if (plain(cp)) out.append(s.substr(i, n));
        else out += "\\u{" + hex(static_cast<unsigned>(cp), 4) + "}";
        i += n;
    }
    return out + "\"";
}

std::string format(const Action& a) {
    std::string out = word(a.kind);
    auto target = [&] {
        out += " " + a.form + "." + a.control;
        if (a.index >= 0) out += "(" + std::to_string(a.index) + ")";
    };
    switch (a.kind) {
        case Action::Kind::Click:
        case Action::Kind::DoubleClick:
        case Action::Kind::RightClick: target(); break;
        case Action::Kind::Pick:
        case Action::Kind::Menu:
            target();
            out += " " + std::to_string(a.item);
            break;
        case Action::Kind::Type:
            target();
            out += " " + quote(a.text);
            break;
        case Action::Kind::Close: out += " " + a.form; break;
        case Action::Kind::Wait: out += " " + std::to_string(a.ms); break;
        case Action::Kind::Restart: break;
    }
    if (a.boxes.empty() && a.popups.empty() && a.randoms.empty()) return out;
    out += " =>";
    for (int b : a.boxes) out += " box " + std::to_string(b);
    for (int p : a.popups) out += " popup " + std::to_string(p);
    for (double r : a.randoms) out += " rnd " + number(r);
    return out;
}

std::string format(const Actions& list) {
    std::string out;
    for (const Action& a : list) out += format(a) + "\n";
    return out;
}

Actions parse(std::string_view text) {
    Actions out;
    std::size_t lineNo = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        Reader r(line, lineNo);
        if (r.done()) continue;
        std::string_view w = r.token();
        if (w.front() == '#') continue;
        Action a;
        bool known = false;
        for (const KindName& n : kKinds)
            if (w == n.word) {
                a.kind = n.kind;
                known = true;
            }
        if (!known) r.fail("unknown action");
        switch (a.kind) {
            case Action::Kind::Click:
            case Action::Kind::DoubleClick:
            case Action::Kind::RightClick: r.target(a, true); break;
            case Action::Kind::Pick:
            case Action::Kind::Menu:
                r.target(a, true);
                a.item = r.integer<int>();
                break;
            case Action::Kind::Type:
                r.target(a, true);
                a.text = r.quoted();
                break;
            case Action::Kind::Close: r.target(a, false); break;
            case Action::Kind::Wait: a.ms = r.integer<long long>(); break;
            case Action::Kind::Restart: break;
        }
        if (!r.done()) {
            if (r.token() != "=>") r.fail("=> expected");
            while (!r.done()) {
                std::string_view k = r.token();
                if (k == "box") a.boxes.push_back(r.integer<int>());
                else if (k == "popup") a.popups.push_back(r.integer<int>());
                else if (k == "rnd") a.randoms.push_back(r.real());
                else r.fail("unknown answer");
            }
        }
        out.push_back(std::move(a));
    }
    return out;
}

}  // namespace walk

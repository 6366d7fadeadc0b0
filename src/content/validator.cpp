#include "content/validator.h"

#include <map>

#include "content/texts.h"

namespace content {

namespace {

std::string where(const Key& key, std::size_t k) { return describe(key) + " q" + std::to_string(k); }

// Whether the stem begins with "<lead><k>.".
bool startsWithNumber(Text stem, const Forms& forms, std::size_t k) {
    std::string want = std::string(forms.numberLead) + std::to_string(k) + ".";
    return stem.substr(0, want.size()) == want;
}

std::string prefix(int option, bool fullWidth) {
    std::string letter(1, static_cast<char>('A' + option));
    return fullWidth ? "（" + letter + "）" : "(" + letter + ")";
}

void checkText(std::vector<std::string>& out, const std::string& at, const char* what, Text t, bool raw,
               bool mayBeEmpty = false) {
    if (t.empty() && !mayBeEmpty) out.push_back(at + ": empty " + what);
    if (!breaksSound(t, raw)) out.push_back(at + ": " + what + " has a broken line break");
}

template <class Q>
void checkOptions(std::vector<std::string>& out, const std::string& at, const Q& q, const Forms& forms, bool raw) {
    for (int o = 0; o < 4; ++o) {
        Text text = q.options[static_cast<std::size_t>(o)];
        std::string p = prefix(o, forms.fullWidthPrefixes);
        if (text.substr(0, p.size()) != p) out.push_back(at + ": option " + std::to_string(o) + " lacks " + p);
        else if (text.size() == p.size()) out.push_back(at + ": option " + std::to_string(o) + " says nothing");
        checkText(out, at, "option", text, raw);
    }
}

void checkKeys(std::vector<std::string>& out, const Key& key, std::string got, Text want) {
    if (got != want) out.push_back(describe(key) + ": keys " + got + " instead of " + std::string(want));
}

// A question's identity for comparing banks: stem without its number, and the options.
std::string identity(const ChoiceQuestion& q) {
    Text stem = q.stem;
    std::size_t dot = stem.find('.');
    if (dot != Text::npos && dot <= 6 && stem.substr(0, dot).find_first_not_of(" 0123456789") == Text::npos)
        stem.remove_prefix(dot + 1);
    std::string id(stem);
    for (Text o : q.options) id += "\x1f" + std::string(o);
    return id;
}

struct MarkKind {
    const char* name;
    std::vector<Text> ascii, wide;
};

const MarkKind kMarkKinds[] = {
    {"quotes", {"\"", "'"}, {"“", "”", "‘", "’", "〝", "〞", "＂", "＇", "「", "」"}},
    {"commas", {","}, {"，"}},
    {"semicolons", {";"}, {"；"}},
    {"brackets", {"(", ")", "[", "]", "{", "}"}, {"（", "）", "［", "］", "｛", "｝", "【", "】"}},
};

// An option without its letter "(A)" or "（A）".
Text withoutLetter(Text option) {
    for (Text open : {Text("("), Text("（")}) {
        Text close = open == "(" ? ")" : "）";
        if (option.starts_with(open) && option.substr(open.size() + 1).starts_with(close))
            return option.substr(open.size() + 1 + close.size());
    }
    return option;
}

// Bit 1: the option types the kind in ASCII; bit 2: full-width.
int forms(Text option, const MarkKind& kind) {
    int f = 0;
    for (Text m : kind.ascii)
        if (option.find(m) != Text::npos) f |= 1;
    for (Text m : kind.wide)
        if (option.find(m) != Text::npos) f |= 2;
    return f;
}

// How the lines of an option end, all but its last: the semicolon or comma there,
// or "" for neither. Empty for an option of one line.
std::set<std::string> lineEnds(Text option) {
    std::set<std::string> out;
    for (std::size_t at; (at = option.find('\n')) != Text::npos; option.remove_prefix(at + 1)) {
        Text line = option.substr(0, at);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        std::string end;
        for (Text m : {Text(";"), Text("；"), Text(","), Text("，")})
            if (line.ends_with(m)) end = m;
        out.insert(end);
    }
    return out;
}

}  // namespace

std::vector<std::string> keyTypedApart(const std::array<Text, 4>& options, char key) {
    std::vector<std::string> out;
    const int k = key - 'A';
    if (k < 0 || k > 3) return out;
    auto others = [&](auto f) {
        for (int o = 0; o < 4; ++o)
            if (o != k) f(withoutLetter(options[static_cast<std::size_t>(o)]));
    };
    const Text keyed = withoutLetter(options[static_cast<std::size_t>(k)]);
    for (const MarkKind& kind : kMarkKinds) {
        int rest = 0;
        others([&](Text o) { rest |= forms(o, kind); });
        if (rest != 0 && (forms(keyed, kind) & ~rest) != 0) out.push_back(kind.name);
    }
    std::set<std::string> rest;
    others([&](Text o) { rest.merge(lineEnds(o)); });
    for (const std::string& end : lineEnds(keyed))
        if (!rest.empty() && !rest.count(end)) {
            out.push_back("line ends");
            break;
        }
    return out;
}

std::string describe(const Key& key) {
    std::string s = "«" + std::string(key.chapter) + "/" + std::string(key.section) + "»";
    if (key.set != kAnySet) s += " set " + std::to_string(key.set);
    return s;
}

bool breaksSound(Text t, bool anyBreaks) {
    if (anyBreaks) return true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && (i + 1 >= t.size() || t[i + 1] != '\n')) return false;
        if (t[i] == '\n' && (i == 0 || t[i - 1] != '\r')) return false;
    }
    return true;
}

std::vector<std::string> checkChoiceBlock(const ChoiceBlock& block, Text keys, const Forms& forms) {
    std::vector<std::string> out;
    if (block.questions.size() != keys.size())
        out.push_back(describe(block.key) + ": " + std::to_string(block.questions.size()) + " questions instead of " +
                      std::to_string(keys.size()));
    for (std::size_t k = 1; k <= block.questions.size(); ++k) {
        const ChoiceQuestion& q = block.questions[k - 1];
        std::string at = where(block.key, k);
        bool raw = forms.rawBreaks.count(static_cast<int>(k)) > 0;
        if (forms.numbered && !startsWithNumber(q.stem, forms, k)) out.push_back(at + ": stem does not begin with its number");
        checkText(out, at, "stem", q.stem, raw);
        checkText(out, at, "analysis", q.analysis, raw);
        checkOptions(out, at, q, forms, raw);
        if (q.key < 'A' || q.key > 'D') out.push_back(at + ": key is not A to D");
        if (q.preamble >= static_cast<int>(block.preambles.size())) out.push_back(at + ": no such preamble");
    }
    for (Text p : block.preambles) checkText(out, describe(block.key), "preamble", p, false);
    checkKeys(out, block.key, keysOf(block.questions), keys);
    return out;
}

std::vector<std::string> checkFillInBlock(const FillInBlock& block, std::size_t count, const Forms& forms) {
    std::vector<std::string> out;
    if (block.questions.size() != count)
        out.push_back(describe(block.key) + ": " + std::to_string(block.questions.size()) + " questions instead of " +
                      std::to_string(count));
    for (std::size_t k = 1; k <= block.questions.size(); ++k) {
        const FillInQuestion& q = block.questions[k - 1];
        std::string at = where(block.key, k);
        bool raw = forms.rawBreaks.count(static_cast<int>(k)) > 0;
        if (forms.numbered && !startsWithNumber(q.stem, forms, k)) out.push_back(at + ": stem does not begin with its number");
        checkText(out, at, "stem", q.stem, raw);
        checkText(out, at, "answer", q.answer, false, true);
        checkText(out, at, "explanation", q.explanation, false, true);
    }
    return out;
}

std::vector<std::string> checkQuizChapter(const QuizChapter& chapter, Text keys, const Forms& forms) {
    std::vector<std::string> out;
    if (chapter.questions.size() != keys.size())
        out.push_back(describe(chapter.key) + ": " + std::to_string(chapter.questions.size()) +
                      " questions instead of " + std::to_string(keys.size()));
    for (std::size_t k = 1; k <= chapter.questions.size(); ++k) {
        const QuizQuestion& q = chapter.questions[k - 1];
        std::string at = where(chapter.key, k);
        if (forms.numbered && !startsWithNumber(q.stem, forms, k)) out.push_back(at + ": stem does not begin with its number");
        if (forms.numbered && !startsWithNumber(q.review, forms, k))
            out.push_back(at + ": review does not begin with its number");
        checkText(out, at, "stem", q.stem, false);
        checkText(out, at, "review", q.review, false);
        checkOptions(out, at, q, forms, false);
        if (q.review.find("正确答案") != Text::npos) out.push_back(at + ": review holds an answer line of its own");
    }
    checkKeys(out, chapter.key, keysOf(chapter.questions), keys);
    return out;
}

std::vector<std::string> checkKeysUnique(std::span<const ChoiceBlock> table) {
    std::vector<Key> keys;
    for (const ChoiceBlock& b : table) keys.push_back(b.key);
    return checkKeysUnique(keys);
}

std::vector<std::string> checkKeysUnique(const std::vector<Key>& keys) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = 0; j < i; ++j) {
            const Key& a = keys[i];
            const Key& b = keys[j];
            if (a.chapter == b.chapter && a.section == b.section &&
                (a.set == b.set || a.set == kAnySet || b.set == kAnySet))
                out.push_back(describe(a) + " is hidden by an earlier block");
        }
    return out;
}

std::vector<std::string> checkOperationSet(const OperationTaskSet& set, std::size_t lines) {
    std::vector<std::string> out;
    const std::string at = describe(set.key);
    for (std::size_t k = 1; k <= set.lines.size(); ++k) {
        Text line = set.lines[k - 1];
        const std::string pos = at + " line " + std::to_string(k);
        if (k > lines) {
            if (!line.empty()) out.push_back(pos + ": a line after the last");
            continue;
        }
        std::string number = std::to_string(k) + ".";
        if (line.substr(0, number.size()) != number) out.push_back(pos + ": does not begin with " + number);
        else if (line.size() == number.size()) out.push_back(pos + ": says nothing");
        if (line.find_first_of("\r\n") != Text::npos) out.push_back(pos + ": holds a line break");
    }
    for (std::size_t k = 1; k <= set.hints.size(); ++k)
        if (!breaksSound(set.hints[k - 1])) out.push_back(at + " hint " + std::to_string(k) + ": a broken line break");
    return out;
}

std::vector<std::string> checkJoinedLines(const Key& key, const char* what, Text text, std::size_t lines) {
    std::vector<std::string> out;
    const std::string at = describe(key) + " " + what;
    if (!breaksSound(text)) out.push_back(at + ": a broken line break");
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find("\r\n", start);
        Text line = text.substr(start, end == Text::npos ? Text::npos : end - start);
        ++count;
        if (line.empty()) out.push_back(at + " line " + std::to_string(count) + ": empty");
        if (line.find('\t') != Text::npos) out.push_back(at + " line " + std::to_string(count) + ": holds a tab");
        if (end == Text::npos) break;
        start = end + 2;
    }
    if (count != lines)
        out.push_back(at + ": " + std::to_string(count) + " lines instead of " + std::to_string(lines));
    return out;
}

std::vector<std::string> checkSameQuestionSameKey(const std::vector<std::span<const ChoiceBlock>>& banks) {
    std::vector<std::string> out;
    std::map<std::string, std::pair<char, std::string>> seen;
    for (auto bank : banks)
        for (const ChoiceBlock& b : bank)
            for (std::size_t k = 1; k <= b.questions.size(); ++k) {
                const ChoiceQuestion& q = b.questions[k - 1];
                auto [it, fresh] = seen.emplace(identity(q), std::make_pair(q.key, where(b.key, k)));
                if (!fresh && it->second.first != q.key)
                    out.push_back(where(b.key, k) + " is keyed " + std::string(1, q.key) + " but " + it->second.second +
                                  " keys the same question " + std::string(1, it->second.first));
            }
    return out;
}

}  // namespace content

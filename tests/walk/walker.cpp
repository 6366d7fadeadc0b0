#include "walk/walker.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <typeinfo>

#include "app/trainer.h"
#include "content/step.h"
#include "exam/exam_bar.h"
#include "exam/exam_login.h"
#include "support/candidate.h"
#include "ui/scripted_platform.h"
#include "walk/utf8.h"

namespace walk {

namespace {

using Kind = Action::Kind;
using Rng = std::mt19937_64;

// A whole number in [lo, hi].
long long uniform(Rng& rng, long long lo, long long hi) {
    return std::uniform_int_distribution<long long>(lo, hi)(rng);
}
template <class T>
T& any(Rng& rng, std::vector<T>& v) {
    return v[static_cast<std::size_t>(uniform(rng, 0, static_cast<long long>(v.size()) - 1))];
}

// ---- What the candidate types ----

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

constexpr long long kHour = 3600 * 1000;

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

// ---- The platform: answers come from the seed while recording, from the list when replaying ----

class WalkPlatform : public ui::ScriptedPlatform {
public:
    using ScriptedPlatform::ScriptedPlatform;
    Rng* rng = nullptr;
    Action* action = nullptr;

    void begin(Action& a, Rng* r) {
        rng = r;
        action = &a;
        answers.assign(a.boxes.begin(), a.boxes.end());
        menuChoices.assign(a.popups.begin(), a.popups.end());
        randoms.assign(a.randoms.begin(), a.randoms.end());
        // While recording, the list keeps what was actually used.
        if (rng) {
            a.boxes.clear();
            a.popups.clear();
            a.randoms.clear();
        }
    }
    void end() {
        answers.clear();
        menuChoices.clear();
        randoms.clear();
        rng = nullptr;
        action = nullptr;
    }

    int messageBox(const ui::MessageBox& box) override {
        if (rng && answers.empty()) {
            std::vector<int> buttons = ui::buttonAnswers(box.buttons);
            answers.push_back(any(*rng, buttons));
        }
        int answer = ScriptedPlatform::messageBox(box);
        if (rng) action->boxes.push_back(answer);
        return answer;
    }
    int popupMenu(const ui::Form& form, const ui::Menu& menu) override {
        if (rng && menuChoices.empty())
            menuChoices.push_back(static_cast<int>(uniform(*rng, -1, static_cast<long long>(menu.items.size()) - 1)));
        int chosen = ScriptedPlatform::popupMenu(form, menu);
        if (rng) action->popups.push_back(chosen);
        return chosen;
    }
    double rnd() override {
        if (rng && randoms.empty()) {
            // Now and then the ends of the range.
            int r = static_cast<int>(uniform(*rng, 0, 19));
            double v = r == 0 ? 0.0 : r == 1 ? 0x1.fffffffffffffp-1 : std::generate_canonical<double, 53>(*rng);
            randoms.push_back(v);
        }
        double v = ScriptedPlatform::rnd();
        if (rng) action->randoms.push_back(v);
        return v;
    }
};

// ---- The countdown a candidate sees, against the clock ----

constexpr long long kMinuteMs = 63000;
constexpr long long kSecondMs = 1000;

struct CountdownParts {
    ui::Form& form;
    ui::Timer& minuteTimer;
    ui::Timer& secondTimer;
    const int& minutes;
    const int& seconds;
    ui::Label& minuteLabel;
    ui::Label& secondLabel;
};

// What the countdown must show, derived from its timers' firings alone.
class CountdownModel {
public:
    explicit CountdownModel(std::string name) : name_(std::move(name)) {}

    std::optional<std::string> after(const CountdownParts& c, long long elapsed) {
        if (!c.form.loaded()) {
            known_ = false;
            return {};
        }
        if (!known_) {
            known_ = true;
            // Loaded by a timer during a wait: when exactly is not known.
            trusted_ = elapsed == 0;
            minutes_ = trusted_ ? 129 : c.minutes;
            seconds_ = trusted_ ? 60 : c.seconds;
            minutePhase_ = secondPhase_ = 0;
        } else {
            if (minuteRunning_) {
                minutePhase_ += elapsed;
                minutes_ -= static_cast<int>(minutePhase_ / kMinuteMs);
                minutePhase_ %= kMinuteMs;
            }
            if (secondRunning_) {
                secondPhase_ += elapsed;
                long long ticks = secondPhase_ / kSecondMs;
                secondPhase_ %= kSecondMs;
                if (ticks > 0 && seconds_ == 60) {
                    seconds_ = 59;
                    --ticks;
                }
                if (ticks > 0) seconds_ = static_cast<int>(59 - (59 - seconds_ + ticks) % 60);
            }
        }
        bool minuteNow = c.minuteTimer.armed(), secondNow = c.secondTimer.armed();
        // A timer started during a step starts its wait from the step's end.
        if (minuteNow && !minuteRunning_) minutePhase_ = 0;
        if (secondNow && !secondRunning_) secondPhase_ = 0;
        minuteRunning_ = minuteNow;
        secondRunning_ = secondNow;

        if (c.seconds < 0 || c.seconds > 60) return name_ + " seconds " + std::to_string(c.seconds) + " outside 0..60";
        if (trusted_ && (c.minutes != minutes_ || c.seconds != seconds_))
            return name_ + " shows " + std::to_string(c.minutes) + ":" + std::to_string(c.seconds) + " but its clock says " +
                   std::to_string(minutes_) + ":" + std::to_string(seconds_);
        if (minuteRunning_ && c.minuteLabel.props().text != std::to_string(c.minutes))
            return name_ + " minutes read \"" + c.minuteLabel.props().text + "\" for " + std::to_string(c.minutes);
        if (secondRunning_ && c.secondLabel.props().text != std::to_string(c.seconds))
            return name_ + " seconds read \"" + c.secondLabel.props().text + "\" for " + std::to_string(c.seconds);
        return {};
    }

private:
    std::string name_;
    bool known_ = false, trusted_ = false;
    bool minuteRunning_ = false, secondRunning_ = false;
    long long minutePhase_ = 0, secondPhase_ = 0;
    int minutes_ = 0, seconds_ = 0;
};

// ---- One program run and the checks ----

std::string typeName(const std::exception& e) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(e).name();
    std::free(name);
    return out;
}

std::string id(const ui::Control& c) {
    std::string s = c.form().name() + "." + c.name();
    if (c.index() >= 0) s += "(" + std::to_string(c.index()) + ")";
    return s;
}

class Runner {
public:
    explicit Runner(const Options& options) : options_(options) { newLife(); }
    Trainer& app() { return life_->app; }

    // Plays one action; recording when rng is given (answers are drawn and kept in a).
    std::optional<Fault> play(Action& a, Rng* rng) {
        if (a.kind == Kind::Restart) {
            newLife();
            return check(0);
        }
        Trainer& t = app();
        if (t.ended()) return {};
        long long before = t.now();
        life_->platform.begin(a, rng);
        std::optional<Fault> thrown;
        try {
            act(a);
        } catch (const std::exception& e) {
            thrown = Fault{"exception", typeName(e) + ": " + e.what() + " after " + format(a)};
        } catch (...) {
            thrown = Fault{"exception", "unknown exception after " + format(a)};
        }
        life_->platform.end();
        if (thrown) return thrown;
        return check(t.now() - before);
    }

private:
    struct Life {
        testing_support::TempFolder folder;
        WalkPlatform platform{folder.path()};
        Trainer app{platform};
        CountdownModel bar{"exam bar"};
        CountdownModel paper{"choice paper"};
    };

    void newLife() {
        life_.reset();
        life_ = std::make_unique<Life>();
        life_->app.start();
    }

    ui::Control* target(const Action& a) {
        Trainer& t = app();
        ui::Form* f = nullptr;
        for (ui::Form* x : t.forms())
            if (x->name() == a.form) f = x;
        if (!f || !f->shown()) return nullptr;
        ui::Control* c = f->find(a.control, a.index);
        return c && t.usable(*c) ? c : nullptr;
    }

    // Runs the action when its target is on screen; otherwise does nothing.
    void act(const Action& a) {
        Trainer& t = app();
        switch (a.kind) {
            case Kind::Click:
            case Kind::DoubleClick:
                if (ui::Control* c = target(a)) {
                    t.click(*c);
                    // The second press of a double-click is another click, if the first left the control there.
                    if (a.kind == Kind::DoubleClick && t.usable(*c)) t.click(*c);
                }
                break;
            case Kind::Pick:
                if (ui::Control* c = target(a)) {
                    int count = c->kind() == ui::Kind::ListBox    ? static_cast<ui::ListBox*>(c)->listCount()
                                : c->kind() == ui::Kind::ComboBox ? static_cast<ui::ComboBox*>(c)->listCount()
                                                                  : 0;
                    if (a.item >= 0 && a.item < count) t.select(*c, a.item);
                }
                break;
            case Kind::Type:
                if (ui::Control* c = target(a)) {
                    bool typable = c->kind() == ui::Kind::TextBox ||
                                   (c->kind() == ui::Kind::ComboBox &&
                                    static_cast<ui::ComboBox*>(c)->style() == ui::ComboBox::Style::DropDownCombo);
                    if (typable) t.type(*c, a.text);
                }
                break;
            case Kind::RightClick:
                if (ui::Control* c = target(a)) t.mouseDown(*c, ui::MouseButton::Right);
                break;
            case Kind::Menu:
                for (ui::Form* f : t.visibleForms()) {
                    if (f->name() != a.form) continue;
                    for (ui::Menu* m : f->menus())
                        if (m->name() == a.control && m->visible && a.item >= 0 &&
                            static_cast<std::size_t>(a.item) < m->items.size()) {
                            t.chooseMenu(*f, *m, static_cast<std::size_t>(a.item));
                            return;
                        }
                }
                break;
            case Kind::Close:
                for (ui::Form* f : t.visibleForms())
                    if (f->name() == a.form) {
                        t.close(*f);
                        return;
                    }
                break;
            case Kind::Wait: t.advance(a.ms); break;
            case Kind::Restart: break;
        }
    }

    static std::optional<std::string> badText(const std::string& where, std::string_view s) {
        std::size_t at = firstBadUtf8(s);
        if (at == std::string_view::npos) return {};
        return where + " is not valid UTF-8 at byte " + std::to_string(at) + ": " + quote(s.substr(0, at + 4));
    }

    std::optional<std::string> texts() {
        Trainer& t = app();
        ui::ScriptedPlatform& p = life_->platform;
        for (const ui::MessageBox& b : p.boxes) {
            if (auto bad = badText("message box of " + b.owner, b.prompt)) return bad;
            if (auto bad = badText("message box title of " + b.owner, b.title)) return bad;
        }
        for (const auto& m : p.menus)
            for (const std::string& item : m.items)
                if (auto bad = badText("pop-up menu of " + m.form, item)) return bad;
        for (const ui::ShellRequest& r : p.opened)
            if (auto bad = badText("address opened", r.file)) return bad;
        p.boxes.clear();
        p.menus.clear();
        p.opened.clear();
        p.raised.clear();
        p.topmost.clear();
        for (ui::Form* f : t.visibleForms()) {
            if (auto bad = badText(f->name() + " caption", f->props().caption)) return bad;
            if (auto bad = badText(f->name() + " name", f->props().accessibleName)) return bad;
            for (ui::Menu* m : f->menus()) {
                if (auto bad = badText(f->name() + "." + m->name(), m->caption)) return bad;
                for (const ui::MenuItem& i : m->items)
                    if (auto bad = badText(f->name() + "." + m->name() + "." + i.name, i.caption)) return bad;
            }
            for (ui::Control* c : f->controls()) {
                const ui::Props& pr = c->props();
                if (auto bad = badText(id(*c), pr.text)) return bad;
                if (auto bad = badText(id(*c) + " name", pr.accessibleName)) return bad;
                const std::vector<std::string>* items = nullptr;
                if (c->kind() == ui::Kind::ListBox) items = &static_cast<ui::ListBox*>(c)->items();
                if (c->kind() == ui::Kind::ComboBox) items = &static_cast<ui::ComboBox*>(c)->items();
                if (items)
                    for (const std::string& item : *items)
                        if (auto bad = badText(id(*c) + " item", item)) return bad;
            }
        }
        return {};
    }

    std::optional<std::string> ranges() {
        Trainer& t = app();
        int no = t.CurrentQuestionNo;
        if (no < 0 || no > content::kMaxQuestionNo) return "question number " + std::to_string(no) + " outside 0..32767";
        for (ui::Form* f : {static_cast<ui::Form*>(&t.Form11), static_cast<ui::Form*>(&t.Form61)})
            if (f->shown() && no > 40) return "question number " + std::to_string(no) + " on " + f->name() + " outside 0..40";
        return {};
    }

    std::optional<std::string> lists() {
        // Only loaded windows: reading a property of an unloaded one would load it.
        for (ui::Form* f : app().forms()) {
            if (!f->loaded()) continue;
            for (ui::Control* c : f->controls()) {
                int index = 0, count = 0;
                if (c->kind() == ui::Kind::ListBox) {
                    auto* l = static_cast<ui::ListBox*>(c);
                    index = l->listIndex();
                    count = l->listCount();
                } else if (c->kind() == ui::Kind::ComboBox) {
                    auto* b = static_cast<ui::ComboBox*>(c);
                    index = b->listIndex();
                    count = b->listCount();
                } else {
                    continue;
                }
                if (index < -1 || index >= count)
                    return id(*c) + " ListIndex " + std::to_string(index) + " with " + std::to_string(count) + " items";
            }
        }
        return {};
    }

    std::optional<Fault> check(long long elapsed) {
        Trainer& t = app();
        auto fault = [](const char* kind, std::string detail) { return Fault{kind, std::move(detail)}; };
        if (!t.ended() && t.visibleForms().empty()) return fault("no window", "the program runs on with no window on screen");
        if (auto bad = texts()) return fault("utf8", *bad);
        if (auto bad = ranges()) return fault("question number", *bad);
        if (auto bad = lists()) return fault("list index", *bad);
        CountdownParts bar{t.Form42, t.Form42.Timer1, t.Form42.Timer2, t.Form42.MinutesLeft, t.Form42.SecondsLeft,
                           t.Form42.Label5, t.Form42.Label3};
        if (auto bad = life_->bar.after(bar, elapsed)) return fault("countdown", *bad);
        CountdownParts paper{t.Form11, t.Form11.Timer1, t.Form11.Timer2, t.Form11.MinutesLeft, t.Form11.SecondsLeft,
                             t.Form11.Label48, t.Form11.Label49};
        if (auto bad = life_->paper.after(paper, elapsed)) return fault("countdown", *bad);
        if (options_.extra)
            if (auto bad = options_.extra(t)) return fault("extra", *bad);
        return {};
    }

    const Options& options_;
    std::unique_ptr<Life> life_;
};

// ---- Choosing the next action ----

struct Weighted {
    Kind kind;
    int weight;
};
constexpr Weighted kWeights[] = {{Kind::Click, 30}, {Kind::DoubleClick, 4}, {Kind::Pick, 10}, {Kind::Type, 12},
                                 {Kind::RightClick, 6}, {Kind::Menu, 5},      {Kind::Close, 5}, {Kind::Wait, 12}};

bool eligible(Kind k, ui::Control& c) {
    switch (k) {
        case Kind::Click:
        case Kind::DoubleClick:
            // A list or combo is used by picking an item.
            return c.kind() != ui::Kind::ListBox && c.kind() != ui::Kind::ComboBox;
        case Kind::Pick:
            if (c.kind() == ui::Kind::ListBox) return static_cast<ui::ListBox&>(c).listCount() > 0;
            if (c.kind() == ui::Kind::ComboBox) return static_cast<ui::ComboBox&>(c).listCount() > 0;
            return false;
        case Kind::Type:
            return c.kind() == ui::Kind::TextBox ||
                   (c.kind() == ui::Kind::ComboBox &&
                    static_cast<ui::ComboBox&>(c).style() == ui::ComboBox::Style::DropDownCombo);
        case Kind::RightClick: return true;
        default: return false;
    }
}

Action onControl(Kind k, ui::Control& c) {
    Action a;
    a.kind = k;
    a.form = c.form().name();
    a.control = c.name();
    a.index = c.index();
    return a;
}

using Weights = std::vector<Weighted>;

// Each walk leaves some kinds of action out: a walk that never closes a window
// or never types gets deeper into what the others leave early.
Weights weightsFor(Rng& rng) {
    Weights out;
    for (Weighted w : kWeights) {
        bool keep = w.kind == Kind::Click || w.kind == Kind::Wait || uniform(rng, 0, 3) > 0;
        if (keep) out.push_back(w);
    }
    return out;
}

Action choose(Trainer& t, Rng& rng, const Weights& weights) {
    Action a;
    if (t.ended()) {
        a.kind = Kind::Restart;
        return a;
    }
    std::vector<ui::Form*> forms = t.visibleForms();
    int total = 0;
    for (const Weighted& w : weights) total += w.weight;
    while (true) {
        long long r = uniform(rng, 0, total - 1);
        Kind k = Kind::Wait;
        for (const Weighted& w : weights) {
            if (r < w.weight) {
                k = w.kind;
                break;
            }
            r -= w.weight;
        }
        switch (k) {
            case Kind::Wait:
                a.kind = Kind::Wait;
                a.ms = waitMs(rng);
                return a;
            case Kind::Close:
                a.kind = Kind::Close;
                a.form = any(rng, forms)->name();
                return a;
            case Kind::Menu: {
                std::vector<std::pair<ui::Form*, ui::Menu*>> bars;
                for (ui::Form* f : forms)
                    for (ui::Menu* m : f->menus())
                        if (m->visible && !m->items.empty()) bars.emplace_back(f, m);
                if (bars.empty()) continue;
                auto [f, m] = any(rng, bars);
                a.kind = Kind::Menu;
                a.form = f->name();
                a.control = m->name();
                a.item = static_cast<int>(uniform(rng, 0, static_cast<long long>(m->items.size()) - 1));
                return a;
            }
            default: {
                // A window first, then one of its controls: windows with many controls do not crowd out the rest.
                std::vector<std::vector<ui::Control*>> byForm;
                for (ui::Form* f : forms) {
                    std::vector<ui::Control*> cs;
                    for (ui::Control* c : t.usable(*f))
                        if (eligible(k, *c)) cs.push_back(c);
                    if (!cs.empty()) byForm.push_back(std::move(cs));
                }
                if (byForm.empty()) continue;
                ui::Control& c = *any(rng, any(rng, byForm));
                a = onControl(k, c);
                if (k == Kind::Pick) {
                    int count = c.kind() == ui::Kind::ListBox ? static_cast<ui::ListBox&>(c).listCount()
                                                              : static_cast<ui::ComboBox&>(c).listCount();
                    a.item = static_cast<int>(uniform(rng, 0, count - 1));
                }
                if (k == Kind::Type) a.text = typedText(rng);
                return a;
            }
        }
    }
}

// ---- Start points: short scripts into the depth of the program ----

Action scripted(Kind k, std::string form, std::string control, int index = -1) {
    Action a;
    a.kind = k;
    a.form = std::move(form);
    a.control = std::move(control);
    a.index = index;
    return a;
}

int listCount(ui::Form& f, ui::Control& c) {
    if (!f.loaded()) return 0;
    if (c.kind() == ui::Kind::ListBox) return static_cast<ui::ListBox&>(c).listCount();
    return static_cast<ui::ComboBox&>(c).listCount();
}

// Step `i` of the start script, generated against the program as it is now; nothing when the script is done.
std::optional<Action> scriptStep(Start s, std::size_t i, Trainer& t, Rng& rng) {
    auto pick = [&](ui::Form& f, ui::Control& c, int from) -> Action {
        Action a = scripted(Kind::Pick, f.name(), c.name());
        int n = listCount(f, c);
        a.item = n > from ? static_cast<int>(uniform(rng, from, n - 1)) : 0;
        return a;
    };
    std::vector<std::function<Action()>> steps;
    steps.push_back([] { return scripted(Kind::Click, "Form1", "Image1"); });
    switch (s) {
        case Start::StartWindow: return {};
        case Start::Training:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command4"); });
            steps.push_back([] { return scripted(Kind::Click, "Form47", "Command4"); });
            // Mostly a full mock set; now and then any line of the combo.
            steps.push_back([&] { return pick(t.Form10, t.Form10.Combo1, uniform(rng, 0, 3) == 0 ? 0 : 29); });
            steps.push_back([] { return scripted(Kind::Click, "Form10", "Command2"); });
            break;
        case Start::Exam:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command4"); });
            steps.push_back([] { return scripted(Kind::Click, "Form47", "Option1", 1); });
            steps.push_back([] { return scripted(Kind::Click, "Form47", "Command4"); });
            steps.push_back([] { return scripted(Kind::Click, "Form12", "Image3"); });
            steps.push_back([] {
                Action a = scripted(Kind::Type, "Form13", "Text1");
                a.text = exam::kTicketNumber;
                return a;
            });
            steps.push_back([] {
                Action a = scripted(Kind::Click, "Form13", "Image2");
                a.boxes = {ui::mb::Yes};
                return a;
            });
            steps.push_back([] { return scripted(Kind::Click, "Form14", "Image2"); });
            steps.push_back([] {
                Action a;
                a.ms = 8000;
                return a;
            });
            steps.push_back([] { return scripted(Kind::Click, "Form15", "Check1"); });
            steps.push_back([] { return scripted(Kind::Click, "Form15", "Image2"); });
            break;
        case Start::Practice:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command2"); });
            steps.push_back([&] { return scripted(Kind::Click, "Form2", "Optton", static_cast<int>(uniform(rng, 0, 14))); });
            steps.push_back([&] { return pick(t.Form2, t.Form2.List1, 0); });
            steps.push_back([] { return scripted(Kind::Click, "Form2", "Command1"); });
            break;
        case Start::Quiz:
            steps.push_back([] { return scripted(Kind::Click, "Form59", "Command3"); });
            steps.push_back([&] { return pick(t.Form4, t.Form4.Combo1, 0); });
            break;
    }
    if (i >= steps.size()) return {};
    return steps[i]();
}

}  // namespace

const char* startName(Start s) {
    switch (s) {
        case Start::StartWindow: return "start window";
        case Start::Training: return "training exam window";
        case Start::Exam: return "exam after login";
        case Start::Practice: return "practice screen";
        case Start::Quiz: return "quiz screen";
    }
    return "?";
}

Start startFor(std::uint64_t seed) { return static_cast<Start>(seed % 5); }

std::string describe(const Fault& f) {
    return f.kind + " at step " + std::to_string(f.step + 1) + ": " + f.detail;
}

Walk record(std::uint64_t seed, long long steps, const Options& options) {
    Walk w;
    w.seed = seed;
    w.start = startFor(seed);
    Rng rng(seed);
    const Weights weights = weightsFor(rng);
    Runner runner(options);
    std::size_t scriptAt = 0;
    bool inScript = true;
    while (static_cast<long long>(w.actions.size()) < steps) {
        std::optional<Action> next;
        if (inScript) {
            next = scriptStep(w.start, scriptAt++, runner.app(), rng);
            inScript = next.has_value();
        }
        Action a = next ? std::move(*next) : choose(runner.app(), rng, weights);
        std::optional<Fault> f = runner.play(a, &rng);
        w.actions.push_back(std::move(a));
        for (ui::Form* form : runner.app().visibleForms()) ++w.windows[form->name()];
        if (f) {
            f->step = w.actions.size() - 1;
            w.fault = std::move(f);
            break;
        }
        if (w.actions.back().kind == Kind::Restart) {
            ++w.lives;
            scriptAt = 0;
            inScript = true;
        }
    }
    return w;
}

std::optional<Fault> replay(const Actions& actions, const Options& options) {
    Runner runner(options);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        Action a = actions[i];
        if (std::optional<Fault> f = runner.play(a, nullptr)) {
            f->step = i;
            return f;
        }
    }
    return {};
}

Actions shrink(Actions actions, const std::string& kind, const Options& options, int budget) {
    auto fails = [&](const Actions& list) {
        if (budget <= 0) return false;
        --budget;
        std::optional<Fault> f = replay(list, options);
        return f && f->kind == kind;
    };
    std::optional<Fault> first = replay(actions, options);
    if (!first || first->kind != kind) return actions;
    actions.resize(first->step + 1);

    // Each program run starts afresh: what ran before the last restart cannot matter.
    for (std::size_t i = actions.size(); i-- > 0;)
        if (actions[i].kind == Kind::Restart) {
            Actions tail(actions.begin() + static_cast<std::ptrdiff_t>(i) + 1, actions.end());
            if (fails(tail)) actions = std::move(tail);
            break;
        }

    // Delta debugging: drop ever smaller chunks while the fault stays.
    std::size_t parts = 2;
    while (actions.size() >= 2 && budget > 0) {
        std::size_t chunk = (actions.size() + parts - 1) / parts;
        bool dropped = false;
        for (std::size_t from = 0; from < actions.size(); from += chunk) {
            Actions rest(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(from));
            rest.insert(rest.end(), actions.begin() + static_cast<std::ptrdiff_t>(std::min(from + chunk, actions.size())),
                        actions.end());
            if (fails(rest)) {
                actions = std::move(rest);
                parts = std::max<std::size_t>(parts - 1, 2);
                dropped = true;
                break;
            }
        }
        if (dropped) continue;
        if (chunk == 1) break;
        parts = std::min(parts * 2, actions.size());
    }

    // Simpler actions: shorter texts and waits, fewer answers.
    for (Action& a : actions) {
        if (a.kind == Kind::Type && !a.text.empty()) {
            Action keep = a;
            a.text.clear();
            if (!fails(actions)) a = keep;
            while (a.text.size() > 1) {
                std::size_t half = a.text.size() / 2;
                while (half > 0 && (static_cast<unsigned char>(a.text[half]) & 0xC0) == 0x80) --half;
                if (half == 0) break;
                Action before = a;
                a.text.resize(half);
                if (!fails(actions)) {
                    a = before;
                    break;
                }
            }
        }
        if (a.kind == Kind::Wait)
            while (a.ms > 0) {
                long long before = a.ms;
                a.ms /= 2;
                if (!fails(actions)) {
                    a.ms = before;
                    break;
                }
            }
    }
    return actions;
}

}  // namespace walk

#include "walk/walker.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/trainer.h"
#include "walk/choose.h"
#include "walk/rng.h"
#include "walk/runner.h"
#include "walk/start_script.h"

namespace walk {

namespace {

using Kind = Action::Kind;

}  // namespace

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

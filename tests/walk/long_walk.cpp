// The long walk: many seeds, many steps each; every fault is shrunk and printed
// as a list that `--replay` plays again.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "app/trainer.h"
#include "support/candidate.h"
#include "walk/walker.h"

namespace {

void usage() {
    std::cerr << "usage: walk_long [--first S] [--seeds N] [--steps N] [--out DIR]\n"
                 "       walk_long --seed S --steps N --print\n"
                 "       walk_long --replay FILE\n";
}

int replayFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    walk::Actions actions = walk::parse(text.str());
    if (auto f = walk::replay(actions)) {
        std::cout << describe(*f) << "\n";
        return 1;
    }
    std::cout << actions.size() << " actions replayed, no fault\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1, seeds = 200;
    long long steps = 5000;
    bool print = false;
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--first") first = std::stoull(value());
        else if (a == "--seeds") seeds = std::stoull(value());
        else if (a == "--steps") steps = std::stoll(value());
        else if (a == "--seed") first = std::stoull(value()), seeds = 1;
        else if (a == "--print") print = true;
        else if (a == "--out") out = value();
        else if (a == "--replay") return replayFile(value());
        else {
            usage();
            return 2;
        }
    }

    auto began = std::chrono::steady_clock::now();
    std::clock_t cpuBegan = std::clock();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    long long totalSteps = 0, lives = 0, faults = 0;
    std::map<std::string, long long> windows;
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        walk::Walk w = walk::record(seed, steps);
        totalSteps += static_cast<long long>(w.actions.size());
        lives += w.lives;
        for (auto& [name, n] : w.windows) windows[name] += n;
        if (print) std::cout << walk::format(w.actions);
        if ((seed - first + 1) % 10 == 0)
            std::cerr << "seed " << seed << ": " << totalSteps << " steps, " << faults << " faults, " << elapsed() << " s\n";
        if (!w.fault) continue;
        ++faults;
        std::string file = out + "/walk-seed-" + std::to_string(seed) + ".txt";
        std::ofstream(file, std::ios::binary) << walk::format(w.actions);
        walk::Actions shrunk = walk::shrink(w.actions, w.fault->kind);
        std::ofstream(out + "/walk-seed-" + std::to_string(seed) + "-shrunk.txt", std::ios::binary) << walk::format(shrunk);
        auto f = walk::replay(shrunk);
        std::cout << "seed " << seed << " (" << walk::startName(w.start) << "): " << describe(*w.fault) << "\n"
                  << "  whole list: " << file << " (" << w.actions.size() << " actions)\n"
                  << "  shrunk to " << shrunk.size() << " actions"
                  << (f ? ", replays as: " + describe(*f) : std::string(", which no longer fails")) << "\n"
                  << walk::format(shrunk) << std::flush;
    }
    double cpu = static_cast<double>(std::clock() - cpuBegan) / CLOCKS_PER_SEC;
    std::cout << "steps " << totalSteps << ", seeds " << seeds << " (" << first << " to " << first + seeds - 1
              << "), program runs " << lives << ", faults " << faults << ", " << elapsed() << " s (" << cpu
              << " s of processor time)\n";
    std::cout << "windows on screen (steps):";
    for (auto& [name, n] : windows) std::cout << " " << name << " " << n;
    std::cout << "\n";
    // A window no walk put on screen: no road leads there yet, or the walk misses one.
    testing_support::Candidate all;
    std::cout << "never on screen:";
    for (ui::Form* f : all.app.forms())
        if (!windows.count(f->name())) std::cout << " " << f->name();
    std::cout << "\n";
    return faults == 0 ? 0 : 1;
}

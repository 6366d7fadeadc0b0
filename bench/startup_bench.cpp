// Start to first window shown: the trainer against a bare Qt window program built
// beside it (the ratio is what counts), then the time of a hand-over in the
// headless core. Runs offscreen unless a display is set.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/trainer.h"
#include "ui/scripted_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Wall time of one run of a program, in milliseconds; negative when it failed.
double runOnce(const char* program) {
    auto start = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        // Qt's start-up notes would bury the report.
        if (FILE* null = std::freopen("/dev/null", "w", stderr)) (void)null;
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double median(const char* program, int runs) {
    std::vector<double> times;
    runOnce(program);  // warm the file cache
    for (int i = 0; i < runs; ++i) {
        double t = runOnce(program);
        if (t < 0) return -1;
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Start window → main menu → study-subject screen → routing to a practice screen.
double handOverMicroseconds(int rounds) {
    auto root = std::filesystem::temp_directory_path() / "vfp-trainer-bench";
    std::filesystem::create_directories(root);
    ui::ScriptedPlatform platform(root);
    double total = 0;
    for (int i = 0; i < rounds; ++i) {
        Trainer trainer(platform);
        auto start = Clock::now();
        trainer.start();
        trainer.click("Form1", "Image1");
        trainer.click("Form59", "Command2");
        trainer.click("Form2", "Command1");
        total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        if (!trainer.Form40.shown()) return -1;
    }
    return total / rounds;
}

}  // namespace

int main() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = 11;
    double bare = median(BARE_WINDOW, runs);
    double trainer = median(TRAINER_FIRST_WINDOW, runs);
    std::printf("start to first window shown, median of %d runs (%s)\n", runs,
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "display");
    std::printf("  bare Qt window program: %8.1f ms\n", bare);
    std::printf("  trainer:                %8.1f ms\n", trainer);
    if (bare > 0 && trainer > 0) std::printf("  ratio trainer / bare:   %8.2f\n", trainer / bare);
    double handOver = handOverMicroseconds(200);
    std::printf("headless hand-over, start to practice screen: %.1f us\n", handOver);
    return bare > 0 && trainer > 0 && handOver > 0 ? 0 : 1;
}

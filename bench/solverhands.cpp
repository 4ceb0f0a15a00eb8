// Solves every hand (or a range) in four cases, aces up and off, each with
// no help and with two shuffles, and prints the verdict table with the times.
// The reference search took 259 s of CPU for all hands with the aces up and
// both shuffles; the last column is this run's share of that.
//   bench_solver_hands [first last] [--automove]

#include "solvetool/range.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char **argv) {
    SolveOptions options;
    options.first = 0;
    options.last = 32766;
    options.autoMove = false;
    options.draws = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--automove") == 0)
            options.autoMove = true;
        else if (i + 1 < argc) {
            options.first = std::stoll(argv[i]);
            options.last = std::stoll(argv[++i]);
        }
    }
    std::printf("hands %lld to %lld, automove %s\n", static_cast<long long>(options.first),
                static_cast<long long>(options.last), options.autoMove ? "on" : "off");
    constexpr double ReferenceSeconds = 259.0;
    for (const bool acesUp : {true, false}) {
        for (const int shuffles : {0, 2}) {
            options.acesUp = acesUp;
            options.shuffles = shuffles;
            const auto start = std::chrono::steady_clock::now();
            const auto outcomes = SolveRange(options, [](const HandOutcome &) {});
            const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
            double cpu = 0;
            for (const HandOutcome &o : outcomes)
                cpu += o.cpuMilliseconds / 1000.0;
            std::printf("\n== aces %s, %s ==\n%s", acesUp ? "up" : "off",
                        shuffles ? "two shuffles" : "no help",
                        RangeSummary(outcomes, wall.count()).c_str());
            if (acesUp && shuffles && outcomes.size() == 32767)
                std::printf("CPU against the reference search: %.3f\n", cpu / ReferenceSeconds);
        }
    }
    return 0;
}

// corvale-solve: the verdict and a winning line for hands of the game.

#include "solvetool/options.h"
#include "solvetool/range.h"
#include "solvetool/report.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// With the defaults this reads "aces up, automove on, shuffles 2, draws 1, budget 3000000
// positions".
std::string SettingsText(const SolveOptions &o) {
    return std::string(o.acesUp ? "aces up" : "aces off") +
           (o.autoMove ? ", automove on" : ", automove off") + ", shuffles " +
           std::to_string(o.shuffles) + ", draws " + std::to_string(o.draws) + ", budget " +
           std::to_string(o.budget) + " positions";
}

int SolveOne(const SolveOptions &options) {
    // The parser has already kept the hand within 32 bits, so the cast keeps its value; the exit
    // code is 0 whatever the verdict.
    const HandOutcome outcome = SolveHand(static_cast<std::int32_t>(options.first), options);
    std::printf("hand %lld: %s\n", static_cast<long long>(options.first),
                VerdictText(outcome.result.verdict).c_str());
    std::printf("settings: %s\n", SettingsText(options).c_str());
    std::printf("searched: %llu positions in %.1f ms\n",
                static_cast<unsigned long long>(outcome.result.positions), outcome.cpuMilliseconds);
    int step = 0;
    for (const solver::Action &action : outcome.result.line)
        std::printf("%3d. %s\n", ++step, ActionText(action).c_str());
    return 0;
}

int SolveMany(const SolveOptions &options) {
    std::printf("settings: %s\n", SettingsText(options).c_str());
    // These column widths match the row format in the sink below, so the table lines up.
    std::printf("%11s  %-21s %7s %10s %9s\n", "hand", "verdict", "actions", "positions", "ms");
    const auto start = std::chrono::steady_clock::now();
    // SolveRange calls the sink once per hand, in hand order, so rows appear while later hands are
    // still being solved.
    const auto outcomes = SolveRange(options, [](const HandOutcome &o) {
        std::printf("%11d  %-21s %7zu %10llu %9.2f\n", o.hand,
                    VerdictText(o.result.verdict).c_str(), o.result.line.size(),
                    static_cast<unsigned long long>(o.result.positions), o.cpuMilliseconds);
    });
    // Wall time covers the whole range and is printed beside the per-hand CPU times that the
    // summary adds up.
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    std::printf("%s", RangeSummary(outcomes, wall.count()).c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // The program name is dropped; only the arguments reach the parser.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = ParseSolveOptions(args);
    if (const auto *error = std::get_if<std::string>(&parsed)) {
        // A refused command line prints the reason and the usage, then exits with 2.
        std::fprintf(stderr, "corvale-solve: %s\n%s", error->c_str(), SolveUsage);
        return 2;
    }
    const auto &options = std::get<SolveOptions>(parsed);
    return options.range ? SolveMany(options) : SolveOne(options);
}

/*
 * Solves a range of hands on several threads, then turns the outcomes into closing lines. Workers
 * take hand indices from a shared atomic counter, so each hand is solved once. Results go into a
 * presized vector under a mutex, which also serialises the sink so it sees outcomes strictly in
 * hand order.
 */
#include "solvetool/range.h"

#include "solvetool/report.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

std::vector<HandOutcome> SolveRange(const SolveOptions &options,
                                    const std::function<void(const HandOutcome &)> &sink) {
    const auto count = static_cast<std::size_t>(options.last - options.first + 1);
    std::vector<HandOutcome> outcomes(count);
    std::vector<char> done(count, 0);
    std::atomic<std::size_t> next{0};
    std::size_t reported = 0;
    std::mutex lock;
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            HandOutcome outcome = SolveHand(
                static_cast<std::int32_t>(options.first + static_cast<std::int64_t>(i)), options);
            const std::lock_guard<std::mutex> guard(lock);
            outcomes[i] = std::move(outcome);
            done[i] = 1;
            // reported moves only past consecutive finished hands. With hands 0 to 3, if hand 2
            // ends first nothing is passed on; when 0 ends, 0 goes out, and when 1 ends, 1 and 2
            // follow.
            for (; reported < count && done[reported]; ++reported)
                sink(outcomes[reported]);
        }
    };
    // hardware_concurrency may return 0, hence at least 1. The calling thread also works, so only
    // min(cores, count) - 1 threads are started.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < cores && t < count; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread &thread : threads)
        thread.join();
    return outcomes;
}

std::string RangeSummary(const std::vector<HandOutcome> &outcomes, double wallSeconds) {
    const std::size_t n = outcomes.size();
    std::string text;
    char line[160];
    for (const auto verdict :
         {solver::Verdict::Winnable, solver::Verdict::NotWinnable, solver::Verdict::Unknown}) {
        const auto k = std::count_if(outcomes.begin(), outcomes.end(), [&](const HandOutcome &o) {
            return o.result.verdict == verdict;
        });
        std::snprintf(line, sizeof line, "%-22s %8zu  %6.2f%%\n",
                      (VerdictText(verdict) + ":").c_str(), static_cast<std::size_t>(k),
                      n ? 100.0 * static_cast<double>(k) / static_cast<double>(n) : 0.0);
        text += line;
    }
    std::vector<double> times;
    double total = 0;
    for (const HandOutcome &o : outcomes) {
        times.push_back(o.cpuMilliseconds);
        total += o.cpuMilliseconds;
    }
    std::sort(times.begin(), times.end());
    // For 200 hands the median is index 100 and p99 is index 198. min keeps a share of 1 in range,
    // and the empty check stops n - 1 wrapping when there are no hands.
    auto at = [&](double share) {
        return times.empty()
                   ? 0.0
                   : times[std::min(n - 1,
                                    static_cast<std::size_t>(share * static_cast<double>(n)))];
    };
    std::snprintf(line, sizeof line,
                  "time per hand: median %.2f ms, p99 %.2f ms, max %.2f ms\n"
                  "total: %zu hands, %.1f s of CPU, %.1f s wall\n",
                  at(0.5), at(0.99), times.empty() ? 0.0 : times.back(), n, total / 1000.0,
                  wallSeconds);
    text += line;
    return text;
}

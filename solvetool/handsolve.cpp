/*
 * Builds the solver query for a freshly dealt hand from the command-line options, then solves it.
 * The timing uses only the calling thread's CPU time, so hands solved side by side on other
 * threads do not add to each other's times.
 */
#include "solvetool/handsolve.h"

#include <ctime>

namespace {
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
} // namespace

solver::Query HandQuery(std::int32_t hand, const SolveOptions &options) {
    solver::Query query;
    query.position = rules::DealtPosition(hand, options.acesUp, query.generator);
    query.shufflesLeft = options.shuffles;
    query.drawsLeft = options.draws;
    query.autoMove = options.autoMove;
    query.nodeBudget = options.budget;
    return query;
}

HandOutcome SolveHand(std::int32_t hand, const SolveOptions &options) {
    HandOutcome outcome;
    outcome.hand = hand;
    const double start = ThreadCpuMilliseconds();
    outcome.result = solver::Solve(HandQuery(hand, options));
    outcome.cpuMilliseconds = ThreadCpuMilliseconds() - start;
    return outcome;
}

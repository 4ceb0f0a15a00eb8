#pragma once

#include "solver/solver.h"
#include "solvetool/options.h"

#include <cstdint>

// The query for a hand right after its deal, with the options' settings.
solver::Query HandQuery(std::int32_t hand, const SolveOptions &options);

struct HandOutcome {
    std::int32_t hand = 0;
    solver::Result result;
    double cpuMilliseconds = 0; // the solving thread's own time
};

HandOutcome SolveHand(std::int32_t hand, const SolveOptions &options);

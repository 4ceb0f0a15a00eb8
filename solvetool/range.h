#pragma once

#include "solvetool/handsolve.h"

#include <functional>
#include <vector>

// Solves the options' range of hands on every core; each outcome is handed
// to the sink in hand order as soon as those before it are done.
std::vector<HandOutcome> SolveRange(const SolveOptions &options,
                                    const std::function<void(const HandOutcome &)> &sink);

// The closing lines: counts and shares of each verdict, median, p99 and
// largest time.
std::string RangeSummary(const std::vector<HandOutcome> &outcomes, double wallSeconds);

#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// What the command line asks for.
struct SolveOptions {
    bool range = false;
    std::int64_t first = 0; // the hand, or the first of the range
    std::int64_t last = 0;
    bool acesUp = true;
    bool autoMove = true;
    int shuffles = 2;
    int draws = 1;
    std::uint64_t budget = 3'000'000;
};

// The options, or the reason they are refused.
std::variant<SolveOptions, std::string> ParseSolveOptions(const std::vector<std::string> &args);

inline constexpr const char *SolveUsage =
    "usage: corvale-solve HAND [options]\n"
    "       corvale-solve --range A-B [options]\n"
    "options: --aces-up | --aces-off, --no-automove, --shuffles N, --draws N, --budget NODES\n";

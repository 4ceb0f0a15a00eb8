#pragma once

#include <cstdint>

// A small fixed generator, so the picture comes out the same on every run.
class RandomStream {
public:
    explicit RandomStream(std::uint32_t seed) : state(seed) {}

    // Uniform in [0, 1).
    double Next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state;
};

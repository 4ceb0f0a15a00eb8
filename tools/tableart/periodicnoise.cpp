/*
 * Value noise that repeats over a tile. PeriodicNoise fills a columns x rows lattice with seeded
 * values in [0, 1], and `at` blends the four surrounding corners with a smoothed fraction; indices
 * wrap, so the pattern has the lattice's period. TileNoise stacks octaves whose cell counts
 * double, weighs each by a persistence power, and divides by the weights' total so the result
 * stays in [0, 1].
 */
#include "periodicnoise.h"

#include <cmath>
#include <random>

namespace {

double smooth(double t) {
    // 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with zero slope and curvature at both ends, so cell
    // borders show no creases. At t = 0.5 it gives 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

int wrap(int i, int n) {
    // % keeps the sign of i, so the extra + n is needed: wrap(-1, 3) = ((-1) + 3) % 3 = 2.
    return ((i % n) + n) % n;
}

} // namespace

PeriodicNoise::PeriodicNoise(quint32 seed, int columns, int rows)
    : cellsX(columns), cellsY(rows), values(std::size_t(columns) * std::size_t(rows)) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (double &value : values)
        value = unit(random);
}

double PeriodicNoise::lattice(int i, int j) const {
    return values[std::size_t(wrap(j, cellsY)) * std::size_t(cellsX) +
                  std::size_t(wrap(i, cellsX))];
}

double PeriodicNoise::at(double u, double v) const {
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const int i = int(fu);
    const int j = int(fv);
    const double su = smooth(u - fu);
    const double sv = smooth(v - fv);
    const double top = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * su;
    const double bottom = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * su;
    return top + (bottom - top) * sv;
}

TileNoise::TileNoise(quint32 seed, QSize tile, int cellsX, int cellsY, int octaveCount,
                     double persistence)
    : cellsPerPixelX(double(cellsX) / tile.width()),
      cellsPerPixelY(double(cellsY) / tile.height()) {
    double weight = 1.0;
    for (int octave = 0; octave < octaveCount; ++octave) {
        // Each octave gets its own seed, and the cells double: 3 gives 3, 6, 12, 24.
        octaves.emplace_back(seed + quint32(octave) * 7919u, cellsX << octave, cellsY << octave);
        weights.push_back(weight);
        total += weight;
        weight *= persistence;
    }
}

double TileNoise::at(double x, double y) const {
    double sum = 0;
    for (std::size_t k = 0; k < octaves.size(); ++k) {
        // The scale matches the doubled cell count, so at x equal to the tile width every octave
        // reaches exactly its cell count and wraps.
        const double scale = double(1 << k);
        sum += weights[k] * octaves[k].at(x * scale * cellsPerPixelX, y * scale * cellsPerPixelY);
    }
    // With persistence 0.5 and four octaves, the weights 1, 0.5, 0.25 and 0.125 total 1.875.
    return sum / total;
}

#pragma once

#include <QSize>
#include <QtGlobal>
#include <vector>

// Value noise on a lattice that wraps around, so whatever is sampled over one
// tile continues seamlessly into its neighbours.
class PeriodicNoise {
public:
    PeriodicNoise(quint32 seed, int columns, int rows);
    // u and v count lattice cells and may be any value; the result is in [0, 1].
    double at(double u, double v) const;

private:
    double lattice(int i, int j) const;
    int cellsX;
    int cellsY;
    std::vector<double> values;
};

// Octaves of PeriodicNoise laid over a tile of pixels: each octave doubles the
// cell count, so every octave still wraps at the tile's edges.
class TileNoise {
public:
    TileNoise(quint32 seed, QSize tile, int cellsX, int cellsY, int octaves,
              double persistence = 0.5);
    // Pixel coordinates; the result is in [0, 1].
    double at(double x, double y) const;

private:
    double cellsPerPixelX;
    double cellsPerPixelY;
    std::vector<PeriodicNoise> octaves;
    std::vector<double> weights;
    double total = 0;
};

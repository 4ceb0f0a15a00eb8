#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <cmath>
#include <vector>

namespace {

constexpr int Pitch = 5;             // pixels per thread
constexpr int Threads = 160 / Pitch; // threads per tile, a multiple of the weave's 4
constexpr double Pi = 3.14159265358979;

// Light across a round thread: dark in the gaps, brightest along its middle.
double Roundness(double across) {
    return std::sin(Pi * across);
}

} // namespace

QImage BrownTextileWallpaper(int ratio) {
    const QSize tile(160, 160);
    const TileNoise mottle(1101, tile, 4, 4, 3);
    const TileNoise warpFibres(1102, tile, 64, 8, 2);
    const TileNoise weftFibres(1103, tile, 8, 64, 2);
    Dice dice(1104);
    std::vector<double> warpTone(Threads);
    std::vector<double> weftTone(Threads);
    for (int i = 0; i < Threads; ++i) {
        warpTone[i] = dice.uniform(0.88, 1.08);
        weftTone[i] = dice.uniform(0.9, 1.06);
    }
    const QColor warp(104, 70, 42);
    const QColor weft(136, 96, 58);

    return PaintPixels(tile, ratio, [&](double x, double y) {
        const int i = int(std::floor(x / Pitch));
        const int j = int(std::floor(y / Pitch));
        // Where the pixel's centre lies across its thread, from 0 to 1.
        const double lx = (x - i * Pitch + 0.5 / ratio) / Pitch;
        const double ly = (y - j * Pitch + 0.5 / ratio) / Pitch;
        // A 2/2 twill: each thread floats over two and under two, the step
        // moving by one per row, which draws the diagonal ribs of the cloth.
        const int phase = (i + j) % 4;
        const bool warpOnTop = phase < 2;
        const double along = warpOnTop ? (phase + ly) / 2 : (phase - 2 + lx) / 2;
        const double dive = 0.78 + 0.22 * std::sin(Pi * along);
        double light;
        QColor colour;
        if (warpOnTop) {
            light = Roundness(lx) * warpTone[i] * (0.8 + 0.4 * warpFibres.at(x, y));
            colour = warp;
        } else {
            light = Roundness(ly) * weftTone[j] * (0.8 + 0.4 * weftFibres.at(x, y));
            colour = weft;
        }
        light = (0.35 + 0.75 * light) * dive * (0.85 + 0.3 * mottle.at(x, y));
        return Scaled(colour, light);
    });
}

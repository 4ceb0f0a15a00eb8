#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <cmath>

QImage GoldenSheenWallpaper(int ratio) {
    const QSize tile(90, 90);
    constexpr double Tau = 6.28318530717959;
    // Long horizontal streaks, as on brushed metal.
    const TileNoise brush(1501, tile, 3, 45, 3, 0.6);
    const TileNoise fine(1502, tile, 6, 90, 1);
    return PaintPixels(tile, ratio, [&](double x, double y) {
        const double u = Tau * x / tile.width();
        const double v = Tau * y / tile.height();
        // Broad diagonal bands of light, one turn per tile in each direction.
        const double sheen = 0.5 + 0.5 * std::sin(u + v);
        const double streak = 0.65 * brush.at(x, y) + 0.35 * fine.at(x, y);
        const double light = 0.3 * sheen + 0.7 * streak;
        const QColor dark(92, 62, 14);
        const QColor gold(164, 120, 36);
        const QColor bright(208, 168, 76);
        return light < 0.55 ? Mix(dark, gold, light / 0.55)
                            : Mix(gold, bright, (light - 0.55) / 0.45);
    });
}

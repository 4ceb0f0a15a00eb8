#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <cmath>

QImage PurpleHazeWallpaper(int ratio) {
    const QSize tile(90, 90);
    const TileNoise haze(1401, tile, 4, 4, 4, 0.65);
    const TileNoise driftX(1402, tile, 2, 2, 3);
    const TileNoise driftY(1403, tile, 2, 2, 3);
    return PaintPixels(tile, ratio, [&](double x, double y) {
        // Sampling the haze through a smoothly shifted grid curls it into
        // wisps; the shift is periodic too, so the tile still wraps.
        const double wx = x + 28 * (driftX.at(x, y) - 0.5);
        const double wy = y + 28 * (driftY.at(x, y) - 0.5);
        const double h = SmoothStep(0.2, 0.85, haze.at(wx, wy));
        const QColor deep(56, 30, 86);
        const QColor mid(86, 50, 124);
        const QColor glow(138, 104, 174);
        return h < 0.6 ? Mix(deep, mid, h / 0.6) : Mix(mid, glow, (h - 0.6) / 0.4);
    });
}

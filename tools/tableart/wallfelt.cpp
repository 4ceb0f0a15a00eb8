/*
 * Paints a 90-pixel green felt tile. Fine fibre noise (45 cells, two pixels each) and broad mottle
 * are blended into a colour, which is darkened along a diagonal seam lattice.
 */
#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <cmath>

QImage FeltTile(int ratio) {
    const QSize tile(90, 90);
    const TileNoise fibres(1901, tile, 45, 45, 2, 0.7);
    const TileNoise mottle(1902, tile, 3, 3, 3);
    return PaintPixels(tile, ratio, [&](double x, double y) {
        // A faint diamond lattice, three to the tile, pressed into the cloth.
        const double a = std::fabs(std::fmod(x + y + 0.5, 30.0) - 15.0);
        // Adding 90.5 keeps x - y positive, since fmod of a negative value stays negative and
        // would break the pattern.
        const double b = std::fabs(std::fmod(x - y + 90.5, 30.0) - 15.0);
        const double seam = std::max(SmoothStep(13.6, 15.0, a), SmoothStep(13.6, 15.0, b));
        const double cloth = 0.6 * fibres.at(x, y) + 0.4 * mottle.at(x, y);
        QColor colour = Mix(QColor(24, 86, 44), QColor(44, 122, 64), cloth);
        // Seams darken the cloth by at most 12 percent.
        return Scaled(colour, 1.0 - 0.12 * seam);
    });
}

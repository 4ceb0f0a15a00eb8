#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979;

// Distance from a centre measured so that it wraps smoothly at the tile's
// edges: like the plain distance near the centre, and without a crease where
// neighbouring tiles meet.
double RingRadius(double x, double y, double cx, double cy, double size) {
    const double sx = std::sin(Pi * (x - cx) / size);
    const double sy = std::sin(Pi * (y - cy) / size);
    return size / Pi * std::sqrt(sx * sx + sy * sy);
}

// Thin lines, one every spacing pixels.
double Rings(double radius, double spacing) {
    return std::pow(0.5 + 0.5 * std::cos(2 * Pi * radius / spacing), 4.0);
}

} // namespace

QImage SkyMoireWallpaper(int ratio) {
    const QSize tile(90, 90);
    const double n = tile.width();
    const TileNoise clouds(1301, tile, 3, 3, 3);
    return PaintPixels(tile, ratio, [&](double x, double y) {
        // Two sets of fine rings around different centres: where their lines
        // fall in and out of step, broad moire fringes sweep across the sky.
        const double first = Rings(RingRadius(x, y, 20, 24, n), 3.6);
        const double second = Rings(RingRadius(x, y, 62, 58, n), 3.6);
        const QColor sky = Mix(QColor(60, 108, 160), QColor(88, 138, 188), clouds.at(x, y));
        return Mix(sky, QColor(186, 214, 242), 0.22 * first + 0.22 * second);
    });
}

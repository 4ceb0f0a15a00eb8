/*
 * Colour helpers plus two drawing frames for the wallpapers. PaintPixels builds an image one
 * device pixel at a time from a colour function, and DrawWrapped repeats a motif around the tile
 * so it joins seamlessly. Mix blends all four channels with t clamped to [0, 1]; Scaled multiplies
 * red, green and blue and clamps them, keeping alpha.
 */
#include "texturekit.h"

#include <QPainter>
#include <algorithm>

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double value) {
    // For example, SmoothStep(13.6, 15, 14.3) gives t = 0.5 and returns 0.5. Values past either
    // edge are clamped to 0 or 1.
    const double t = Clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

QColor Mix(const QColor &from, const QColor &to, double t) {
    t = Clamp01(t);
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

QColor Scaled(const QColor &colour, double factor) {
    return QColor::fromRgbF(float(Clamp01(colour.redF() * factor)),
                            float(Clamp01(colour.greenF() * factor)),
                            float(Clamp01(colour.blueF() * factor)), colour.alphaF());
}

QImage PaintPixels(QSize size, int ratio, const std::function<QColor(double x, double y)> &pixel) {
    // The image is opaque, and .rgb() drops alpha, so any transparency the pixel function returns
    // is lost. A 90 x 90 tile at ratio 2 gives 180 x 180 device pixels.
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, pixel(double(x) / ratio, double(y) / ratio).rgb());
    return image;
}

void DrawWrapped(QPainter &painter, QSize tile, const std::function<void()> &motif) {
    // The nine copies cover only one tile in each direction, so a motif must stay within one tile
    // of the tile's edges to wrap fully.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            painter.save();
            painter.translate(dx * tile.width(), dy * tile.height());
            motif();
            painter.restore();
        }
    }
}

/*
 * Paints a colour gradient across a rectangle, either left to right or top to bottom. The plain
 * way fills equal bands with evenly spaced colours from GradientStep. The quality way steps along
 * in fixed strides and fills each stride with the next colour. Over each stride it tiles the
 * previous colour, cut through a dither mask, so neighbouring colours mix at every edge. Masks are
 * converted once per name and kept.
 */
#include "mainwindow/gradient.h"

#include "resources/resourcestore.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

enum class Axis { Horizontal, Vertical };

// A dither mask as an alpha image: black (let the tile through) is opaque.
const QImage &MaskAlpha(const QString &name) {
    // Kept in a static cache for the program's life. Mask pixels whose gray value is below 128
    // become opaque black, and all others become fully transparent.
    static QHash<QString, QImage> cache;
    auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const QImage mask = LoadBitmapResource(name).convertToFormat(QImage::Format_RGB32);
    QImage alpha(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            alpha.setPixel(x, y, qGray(mask.pixel(x, y)) < 128 ? 0xFF000000u : 0u);
    return *cache.insert(name, alpha);
}

struct Frame {
    Axis axis;
    int width, height; // of the painted area
    int length() const { return axis == Axis::Horizontal ? width : height; }
    int across() const { return axis == Axis::Horizontal ? height : width; }
    // The stretch from `from` to `to` along the gradient, across everything.
    QRect band(int from, int to) const {
        return axis == Axis::Horizontal ? QRect(from, 0, to - from, height)
                                        : QRect(0, from, width, to - from);
    }
    QPoint at(int along, int acrossPos) const {
        return axis == Axis::Horizontal ? QPoint(along, acrossPos) : QPoint(acrossPos, along);
    }
};

void PaintGradient(Axis axis, QPainter &canvas, QColor startColor, QColor endColor,
                   TGradientRect rect, int bands, bool quality) {
    // Width and height are right minus left and bottom minus top; an empty or inverted rectangle
    // paints nothing.
    const Frame frame{axis, rect.right - rect.left, rect.bottom - rect.top};
    if (frame.width <= 0 || frame.height <= 0)
        return;
    const int L = frame.length();
    const int delta[3] = {endColor.red() - startColor.red(), endColor.green() - startColor.green(),
                          endColor.blue() - startColor.blue()};

    // A steep colour change needs the short mask, so each step stays small.
    // The ratio is taken against the width for both directions.
    const int D = std::abs(delta[0]) + std::abs(delta[1]) + std::abs(delta[2]);
    // For black to white, D is 765; across a 1000-pixel width, 0.765 reaches 5/7 (about 0.714), so
    // the narrow stride and mask are chosen.
    const bool narrow = static_cast<double>(D) / frame.width >= 5.0 / 7.0;
    const int T = narrow ? 14 : 69;
    const int C = narrow ? 28 : 30;
    const QString maskName = axis == Axis::Horizontal
                                 ? (narrow ? "DT_DITHGRADMASK3" : "DT_DITHGRADMASK1")
                                 : (narrow ? "DT_DITHGRADMASK4" : "DT_DITHGRADMASK2");
    // Fewer than two bands is taken as two, which keeps the N - 1 steps passed to GradientStep
    // above zero.
    int N = bands <= 1 ? 2 : bands;
    // Dithering is dropped when the length cannot hold two strides. This also keeps n at 3 or more
    // below, so n - 2 is never zero.
    if (2 * T > L)
        quality = false;

    canvas.save();
    // Painting past the rectangle is cut off, as on a work bitmap of its size.
    canvas.translate(rect.left, rect.top);
    canvas.setClipRect(QRect(0, 0, frame.width, frame.height));
    canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!quality) {
        for (int i = 0; i < N; ++i)
            canvas.fillRect(frame.band(i * L / N, (i + 1) * L / N),
                            GradientStep(startColor, endColor, i, N - 1));
        canvas.restore();
        return;
    }

    const int n = L / T + 1;
    const int E = L % T;
    const QImage &mask = MaskAlpha(maskName);
    QImage tile(mask.size(), QImage::Format_ARGB32_Premultiplied);
    int pos = 0;
    QColor prev = startColor;
    for (int i = 1; i <= n; ++i) {
        const QColor c = GradientStep(startColor, endColor, i, n - 1);
        // The tile takes the previous colour, and DestinationIn keeps it only where the mask is
        // opaque.
        tile.fill(prev);
        QPainter cut(&tile);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
        cut.end();
        // The stride is filled with the new colour first; then the masked tiles of the previous
        // colour go over it, every C pixels across.
        canvas.fillRect(frame.band(pos, pos + T), c);
        for (int across = 0; across < frame.across(); across += C)
            canvas.drawImage(frame.at(pos, across), tile);
        pos += T;
        if (E > 0) {
            // The remainder E of the length after whole strides is handed out as extra solid width
            // in the new colour behind each stride.
            const int q = E / (n - 2) + (i < E % (n - 2) ? 1 : 0);
            canvas.fillRect(frame.band(pos, pos + q), c);
            pos += q;
        }
        prev = c;
    }
    canvas.restore();
}

} // namespace

QColor GradientStep(QColor start, QColor end, int i, int steps) {
    auto channel = [&](int from, int to) {
        // Each channel is interpolated linearly with integer division and clamped to 0–255. For 0
        // to 255 in 2 steps, step 1 gives 0 + 255 / 2 = 127. steps must not be zero.
        return std::clamp(from + i * (to - from) / steps, 0, 255);
    };
    return QColor(channel(start.red(), end.red()), channel(start.green(), end.green()),
                  channel(start.blue(), end.blue()));
}

void PaintHorizontalGradient(QPainter &canvas, QColor start, QColor end, TGradientRect rect,
                             int bands, bool quality) {
    PaintGradient(Axis::Horizontal, canvas, start, end, rect, bands, quality);
}

void PaintVerticalGradient(QPainter &canvas, QColor start, QColor end, TGradientRect rect,
                           int bands, bool quality) {
    PaintGradient(Axis::Vertical, canvas, start, end, rect, bands, quality);
}

#include "tablepicture/gradient.h"

#include "resources/resourcestore.h"

#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

enum class Axis { Horizontal, Vertical };

// A dither mask as an alpha image: black (let the tile through) is opaque.
const QImage &MaskAlpha(const QString &name) {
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
    // The stretch from `from` to `to` along the gradient, across everything.
    QRect band(int from, int to) const {
        return axis == Axis::Horizontal ? QRect(from, 0, to - from, height)
                                        : QRect(0, from, width, to - from);
    }
    QPoint at(int along, int acrossPos) const {
        return axis == Axis::Horizontal ? QPoint(along, acrossPos) : QPoint(acrossPos, along);
    }
};

// Copies the strip over the area of the target, repeating it across the
// gradient: a horizontal gradient repeats its strip's rows down the area, a
// vertical one its strip's columns along it. Whatever lies outside the
// target is cut off.
void Replicate(QImage &target, QPoint origin, QSize area, const QImage &strip, Axis axis) {
    const QRect cut = QRect(origin, area) & target.rect();
    if (cut.isEmpty())
        return;
    const int S = axis == Axis::Horizontal ? strip.height() : strip.width();
    const int count = cut.width();
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        auto *to = reinterpret_cast<QRgb *>(target.scanLine(y)) + cut.left();
        const int local = y - origin.y();
        if (axis == Axis::Horizontal) {
            const auto *from = reinterpret_cast<const QRgb *>(strip.constScanLine(local % S));
            std::memcpy(to, from + (cut.left() - origin.x()), sizeof(QRgb) * count);
            continue;
        }
        const auto *from = reinterpret_cast<const QRgb *>(strip.constScanLine(local));
        const int phase = (cut.left() - origin.x()) % S;
        const int first = std::min(S, count);
        for (int x = 0; x < first; ++x)
            to[x] = from[(phase + x) % S];
        // The row repeats every S pixels, so each copy can double what is done.
        for (int done = first; done < count;) {
            const int more = std::min(done, count - done);
            std::memcpy(to + done, to, sizeof(QRgb) * more);
            done += more;
        }
    }
}

// Paints one period of the gradient across its direction: every band and,
// in the dithered mode, each band's masked tile of the previous colour.
QImage Strip(const Frame &frame, QColor startColor, QColor endColor, int bands, bool quality,
             bool narrow) {
    const int L = frame.length();
    const int T = narrow ? 14 : 69;
    const int S = quality ? (narrow ? 28 : 30) : 1;
    const Frame strip{frame.axis, frame.axis == Axis::Horizontal ? frame.width : S,
                      frame.axis == Axis::Horizontal ? S : frame.height};
    QImage image(strip.width, strip.height, QImage::Format_RGB32);
    QPainter canvas(&image);
    if (!quality) {
        for (int i = 0; i < bands; ++i)
            canvas.fillRect(strip.band(i * L / bands, (i + 1) * L / bands),
                            GradientStep(startColor, endColor, i, bands - 1));
        return image;
    }
    const QString maskName = frame.axis == Axis::Horizontal
                                 ? (narrow ? "DT_DITHGRADMASK3" : "DT_DITHGRADMASK1")
                                 : (narrow ? "DT_DITHGRADMASK4" : "DT_DITHGRADMASK2");
    const QImage &mask = MaskAlpha(maskName);
    QImage tile(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const int n = L / T + 1;
    const int E = L % T;
    int pos = 0;
    QColor prev = startColor;
    for (int i = 1; i <= n; ++i) {
        const QColor c = GradientStep(startColor, endColor, i, n - 1);
        tile.fill(prev);
        QPainter cut(&tile);
        cut.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        cut.drawImage(0, 0, mask);
        cut.end();
        canvas.fillRect(strip.band(pos, pos + T), c);
        canvas.drawImage(strip.at(pos, 0), tile);
        pos += T;
        if (E > 0) {
            const int q = E / (n - 2) + (i < E % (n - 2) ? 1 : 0);
            canvas.fillRect(strip.band(pos, pos + q), c);
            pos += q;
        }
        prev = c;
    }
    return image;
}

// The image the painter draws on, when pixels can be written straight into it.
QImage *DirectTarget(QPainter &canvas) {
    QPaintDevice *device = canvas.device();
    if (!device || device->devType() != QInternal::Image || canvas.hasClipping() ||
        canvas.worldTransform().type() > QTransform::TxTranslate)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    const bool direct = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                        format == QImage::Format_ARGB32_Premultiplied;
    return direct ? image : nullptr;
}

// How much of the rectangle, from its top-left corner, lies on the picture
// the painter draws on, in the painter's pixels; all of it when that is not
// known (not a picture, or a painter that scales or turns).
QSize CoveredPart(const QPainter &canvas, TGradientRect rect, qreal ratio) {
    const QSize all(rect.right - rect.left, rect.bottom - rect.top);
    const QPaintDevice *device = canvas.device();
    if (!device || device->devType() != QInternal::Image ||
        canvas.worldTransform().type() > QTransform::TxTranslate)
        return all;
    const auto *image = static_cast<const QImage *>(device);
    const QPointF corner = canvas.worldTransform().map(QPointF(rect.left, rect.top));
    const int width = static_cast<int>(std::ceil(image->width() / ratio - corner.x()));
    const int height = static_cast<int>(std::ceil(image->height() / ratio - corner.y()));
    return QSize(std::max(0, width), std::max(0, height));
}

// One period of the gradient over the frame (see Strip), null for an empty
// frame.
QImage FrameStrip(const Frame &frame, QColor startColor, QColor endColor, int bands, bool quality) {
    if (frame.width <= 0 || frame.height <= 0)
        return QImage();
    // A steep colour change needs the short mask, so each step stays small.
    // The ratio is taken against the width for both directions.
    const int D = std::abs(endColor.red() - startColor.red()) +
                  std::abs(endColor.green() - startColor.green()) +
                  std::abs(endColor.blue() - startColor.blue());
    const bool narrow = static_cast<double>(D) / frame.width >= 5.0 / 7.0;
    const int T = narrow ? 14 : 69;
    if (2 * T > frame.length())
        quality = false;
    return Strip(frame, startColor, endColor, bands <= 1 ? 2 : bands, quality, narrow);
}

void PaintGradient(Axis axis, QPainter &canvas, QColor startColor, QColor endColor,
                   TGradientRect rect, int bands, bool quality) {
    const Frame frame{axis, rect.right - rect.left, rect.bottom - rect.top};
    const QImage strip = FrameStrip(frame, startColor, endColor, bands, quality);
    if (strip.isNull())
        return;

    // Every row (across) or column (down) of a period is the same, so the
    // strip is painted once and copied over the whole rectangle.
    const QSize area(frame.width, frame.height);
    const qreal ratio = canvas.device() ? canvas.device()->devicePixelRatio() : 1.0;
    if (ratio != 1.0) {
        // On a finer picture the bands and the masks keep their pixels: each
        // covers ratio x ratio device pixels, each device pixel taking the
        // gradient's pixel under its centre. Only the part of the rectangle
        // that lies on the picture is made: the rest would be cut off.
        const QSize painted = area.boundedTo(CoveredPart(canvas, rect, ratio));
        if (painted.isEmpty())
            return;
        QImage work(painted, QImage::Format_RGB32);
        Replicate(work, QPoint(0, 0), area, strip, axis);
        canvas.save();
        canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
        canvas.drawImage(QRectF(rect.left, rect.top, painted.width(), painted.height()), work);
        canvas.restore();
        return;
    }
    if (QImage *target = DirectTarget(canvas)) {
        const QPointF offset = canvas.worldTransform().map(QPointF(0, 0));
        Replicate(*target, QPoint(rect.left, rect.top) + offset.toPoint(), area, strip, axis);
        return;
    }
    QImage work(area, QImage::Format_RGB32);
    Replicate(work, QPoint(0, 0), area, strip, axis);
    canvas.drawImage(rect.left, rect.top, work);
}

} // namespace

QColor GradientStep(QColor start, QColor end, int i, int steps) {
    auto channel = [&](int from, int to) {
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

QImage GradientTile(bool vertical, QColor start, QColor end, TGradientRect rect, int bands,
                    bool quality, QSize part) {
    const Axis axis = vertical ? Axis::Vertical : Axis::Horizontal;
    const Frame frame{axis, rect.right - rect.left, rect.bottom - rect.top};
    const QImage strip = FrameStrip(frame, start, end, bands, quality);
    // Beyond the rectangle the picture keeps its colour, which no tile
    // shows; a rectangle away from the corner would shift every period.
    if (strip.isNull() || part.isEmpty() || part.width() > frame.width ||
        part.height() > frame.height || rect.left != 0 || rect.top != 0)
        return QImage();
    // Whole periods, enough of them that laying the tile takes few copies.
    const int period = vertical ? strip.width() : strip.height();
    const int periods = (64 + period - 1) / period;
    const QSize size = vertical ? QSize(std::min(part.width(), period * periods), part.height())
                                : QSize(part.width(), std::min(part.height(), period * periods));
    QImage tile(size, QImage::Format_RGB32);
    Replicate(tile, QPoint(0, 0), QSize(frame.width, frame.height), strip, axis);
    return tile;
}

#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>

// The two card sizes the game offers. Each is drawn at its own size, so the
// small indices are hinted for their own pixel grid rather than scaled down.
enum class ArtSize { Large, Small };

// Where things go on a card of one size, in pixels.
struct CardMetrics {
    QSize size;
    qreal cornerRadius;
    int indexPixelSize;     // rank letters in the corner
    int indexTenPixelSize;  // the 0 of "10", condensed to fit the corner column
    qreal indexCentreX;     // the corner column, rank above suit
    qreal indexTop;         // top of the rank letters
    qreal indexSuitCentreY; // small suit pip under the rank
    qreal indexSuitSize;
    qreal pipSize;         // width of a pip on the 2 to 10
    qreal pipColumnOffset; // from the centre to the left and right pip columns
    qreal pipRowOffset;    // from the centre to the top and bottom pip rows
    qreal acePipSize;
    QRectF courtFrame; // the portrait of jacks, queens and kings
    qreal backInset;   // white margin around the pattern of a back
    qreal outline;     // width of thin strokes
    // Device pixels per card pixel of the bitmap being drawn. Everything
    // above stays in card pixels; only the bitmap gains resolution.
    qreal ratio = 1.0;

    QPointF centre() const { return QPointF(size.width() / 2.0, size.height() / 2.0); }
};

const CardMetrics &metricsFor(ArtSize size);
// The same card drawn `ratio` times finer, for high-density screens.
CardMetrics metricsFor(ArtSize size, qreal ratio);
// A card-pixel position moved to the nearest whole device pixel.
qreal snapToDevice(const CardMetrics &m, qreal position);

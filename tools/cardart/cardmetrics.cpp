/*
 * Holds the fixed layout of each card size and makes copies of it carrying a device-pixel ratio.
 */
#include "tools/cardart/cardmetrics.h"

namespace {

const CardMetrics large{
    .size = QSize(72, 100),
    .cornerRadius = 4.5,
    .indexPixelSize = 12,
    .indexTenPixelSize = 11,
    .indexCentreX = 7.5,
    .indexTop = 4.0,
    .indexSuitCentreY = 18.0,
    .indexSuitSize = 8.0,
    .pipSize = 13.0,
    .pipColumnOffset = 14.0,
    .pipRowOffset = 33.0,
    .acePipSize = 30.0,
    .courtFrame = QRectF(13.5, 8.5, 45.0, 83.0),
    .backInset = 3.0,
    .outline = 1.0,
};

const CardMetrics small{
    .size = QSize(45, 63),
    .cornerRadius = 3.0,
    .indexPixelSize = 9,
    .indexTenPixelSize = 8,
    .indexCentreX = 5.5,
    .indexTop = 3.0,
    .indexSuitCentreY = 13.5,
    .indexSuitSize = 5.0,
    .pipSize = 7.0,
    .pipColumnOffset = 8.5,
    .pipRowOffset = 20.0,
    .acePipSize = 19.0,
    .courtFrame = QRectF(9.5, 5.5, 26.0, 52.0),
    .backInset = 2.0,
    .outline = 1.0,
};

} // namespace

const CardMetrics &metricsFor(ArtSize size) {
    // Any size other than Large gets the small layout.
    return size == ArtSize::Large ? large : small;
}

CardMetrics metricsFor(ArtSize size, qreal ratio) {
    // A copy, so the shared layouts keep their ratio of 1.
    CardMetrics m = metricsFor(size);
    m.ratio = ratio;
    return m;
}

qreal snapToDevice(const CardMetrics &m, qreal position) {
    // With ratio 2, position 7.3 becomes 14.6, rounds to 15 and comes back as 7.5.
    return qRound(position * m.ratio) / m.ratio;
}

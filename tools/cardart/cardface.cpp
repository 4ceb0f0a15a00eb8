#include "tools/cardart/cardface.h"

#include "tools/cardart/textink.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor borderColor(40, 40, 40);

// The rank's letters, cropped to their ink. The "1" of a ten is a plain bar
// rather than the font's footed one, so "10" fits the narrow corner column.
QImage rankInk(const CardMetrics &m, const QString &rank, QColor color) {
    if (rank != QLatin1String("10"))
        return inkOfText(rank, boldFont(m.indexPixelSize), color, m.ratio);
    const QImage zero =
        inkOfText(QStringLiteral("0"), boldFont(m.indexTenPixelSize, true), color, m.ratio);
    const qreal zeroHeight = logicalSize(zero).height();
    const int flag = zeroHeight >= 8 ? 1 : 0;
    const int bar = 2;
    QImage ten(qRound((flag + bar + 1) * m.ratio) + zero.width(), zero.height(),
               QImage::Format_ARGB32_Premultiplied);
    ten.setDevicePixelRatio(m.ratio);
    ten.fill(Qt::transparent);
    QPainter p(&ten);
    p.fillRect(QRectF(flag, 0, bar, zeroHeight), color);
    p.fillRect(0, 1, flag, 1, color);
    p.drawImage(flag + bar + 1, 0, zero);
    return ten;
}

} // namespace

QImage blankLayer(const CardMetrics &m) {
    QImage layer(m.size * m.ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(m.ratio);
    layer.fill(Qt::transparent);
    return layer;
}

QRectF cardOutline(const CardMetrics &m) {
    // Half a pixel in, so a one-pixel stroke covers whole pixels.
    return QRectF(QPointF(0, 0), QSizeF(m.size)).adjusted(0.5, 0.5, -0.5, -0.5);
}

void drawBlankFace(QPainter &painter, const CardMetrics &m) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(borderColor, m.outline));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(cardOutline(m), m.cornerRadius, m.cornerRadius);
    painter.restore();
}

void drawCornerIndex(QPainter &painter, const CardMetrics &m, const QString &rank, QColor color,
                     const IndexMark &drawMark) {
    // The index is drawn once and the copy turned by mirroring the pixels, so
    // both corners keep the hinted, pixel-aligned letters.
    QImage corner = blankLayer(m);
    QPainter p(&corner);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage letters = rankInk(m, rank, color);
    const QSizeF lettersSize = logicalSize(letters);
    const qreal x = snapToDevice(m, m.indexCentreX - lettersSize.width() / 2.0);
    const qreal top = snapToDevice(m, m.indexTop);
    p.drawImage(QPointF(x, top), letters);
    // A descending J pushes the suit mark down rather than touching it.
    const qreal markTop = top + lettersSize.height() + 1;
    const QPointF markCentre(m.indexCentreX,
                             std::max(m.indexSuitCentreY, markTop + m.indexSuitSize / 2));
    drawMark(p, markCentre, m.indexSuitSize);
    p.end();
    painter.drawImage(0, 0, corner);
    painter.drawImage(0, 0, corner.mirrored(true, true));
}

void drawBothEnds(QPainter &painter, const CardMetrics &m,
                  const std::function<void(QPainter &)> &drawTopHalf) {
    QImage half = blankLayer(m);
    QPainter p(&half);
    p.setRenderHint(QPainter::Antialiasing);
    drawTopHalf(p);
    p.end();
    painter.drawImage(0, 0, half);
    painter.drawImage(0, 0, half.mirrored(true, true));
}

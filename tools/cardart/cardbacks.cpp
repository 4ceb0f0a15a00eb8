/*
 * Paints the three card backs. drawCardBack lays the white face, clips to a rounded rectangle
 * inset by backInset, and hands that area to one of three pattern painters chosen by design
 * number. The painters start their rows and lines outside the area and run past it, relying on the
 * clip to trim the overrun. Clipping is then turned off so a thin white rule can frame the
 * pattern, and save/restore keeps all of this off the caller's painter state.
 */
#include "tools/cardart/cardbacks.h"

#include "tools/cardart/cardface.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void redScales(QPainter &p, const QRectF &area, qreal step) {
    p.fillRect(area, QColor(150, 16, 30));
    p.setPen(QPen(QColor(240, 190, 170), step / 9));
    p.setBrush(QColor(186, 28, 44));
    // Rows of discs, each row half a disc lower and shifted half a disc, so the
    // row below covers all but the lower rim of the one above: fish scales.
    const qreal r = step / 2;
    int row = 0;
    // Rows begin one radius above the top and run to one radius past the bottom, so the area's top
    // and bottom edges are covered by part-rows. Rows are 0.8 of a radius apart.
    for (qreal y = area.top() - r; y < area.bottom() + r; y += r * 0.8, ++row) {
        const qreal shift = row % 2 ? r : 0;
        // Starting a whole step left of the area lets both shifted and unshifted rows reach past
        // the left edge.
        for (qreal x = area.left() - step + shift; x < area.right() + step; x += step)
            p.drawEllipse(QPointF(x, y), r, r);
    }
    // Leaves no fill brush behind for later drawing on the same painter.
    p.setBrush(Qt::NoBrush);
}

void blueLattice(QPainter &p, const QRectF &area, qreal step) {
    p.fillRect(area, QColor(28, 70, 150));
    // Each line falls the area's height while moving right by the same amount, so starting offsets
    // from minus to plus width plus height make sure every diagonal that crosses the area is
    // drawn.
    const qreal span = area.width() + area.height();
    // Dark diamonds under a fine white lattice, a dot at every crossing.
    p.setPen(QPen(QColor(18, 44, 104), step / 2.5));
    // Wide dark strokes in one direction only; the fine strokes below cross them.
    for (qreal d = -span; d < span; d += step) {
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + area.height(), area.bottom()));
    }
    p.setPen(QPen(QColor(200, 220, 250), step / 8));
    for (qreal d = -span; d < span; d += step) {
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + area.height(), area.bottom()));
        p.drawLine(QPointF(area.left() + d, area.bottom()),
                   QPointF(area.left() + d + area.height(), area.top()));
    }
}

void greenTartan(QPainter &p, const QRectF &area, qreal step) {
    p.fillRect(area, QColor(22, 110, 60));
    const QColor dark(10, 60, 34, 170), light(230, 240, 200, 120);
    for (qreal x = area.left(); x < area.right(); x += step) {
        p.fillRect(QRectF(x + step * 0.35, area.top(), step * 0.3, area.height()), dark);
        p.fillRect(QRectF(x + step * 0.9, area.top(), step * 0.08, area.height()), light);
    }
    for (qreal y = area.top(); y < area.bottom(); y += step) {
        p.fillRect(QRectF(area.left(), y + step * 0.35, area.width(), step * 0.3), dark);
        p.fillRect(QRectF(area.left(), y + step * 0.9, area.width(), step * 0.08), light);
    }
}

} // namespace

void drawCardBack(QPainter &painter, const CardMetrics &m, int design) {
    drawBlankFace(painter, m);
    // The pattern area, inset by backInset on every side.
    const QRectF area = QRectF(QPointF(0, 0), QSizeF(m.size))
                            .adjusted(m.backInset, m.backInset, -m.backInset, -m.backInset);
    const qreal radius = m.cornerRadius * 0.6;
    // For the large card 72 / 9 gives a step of 8; the scales get 8 × 1.4 = 11.2.
    const qreal step = m.size.width() / 9.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(area, radius, radius);
    painter.setClipPath(clip);
    // Any design other than 0 or 1, negative ones included, gets the tartan.
    if (design == 0)
        redScales(painter, area, step * 1.4);
    else if (design == 1)
        blueLattice(painter, area, step);
    else
        greenTartan(painter, area, step);
    painter.setClipping(false);
    // A fine white rule just inside the pattern's edge frames it.
    painter.setPen(QPen(QColor(255, 255, 255, 200), m.outline * 0.8));
    painter.setBrush(Qt::NoBrush);
    // The rule sits 1.5 outline widths inside the pattern's edge.
    const qreal in = m.outline * 1.5;
    painter.drawRoundedRect(area.adjusted(in, in, -in, -in), radius * 0.6, radius * 0.6);
    painter.restore();
}

/*
 * Draws the pile marks. Ring, Cross and Lattice each draw the card's outline and then their own
 * lines; Selected and Locked draw only a small centred plate with a word on it. drawPileMark saves
 * and restores the painter, so the pens and hints set here do not reach the caller.
 */
#include "tools/cardart/markart.h"

#include "tools/cardart/cardface.h"
#include "tools/cardart/textink.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Light lines with a dark edge stay visible on green felt and on dark blue alike.
const QColor outlineLight(225, 230, 215);
const QColor edgeDark(20, 30, 24);

void cardShape(QPainter &p, const CardMetrics &m) {
    // A wide dark stroke and then a light one a third as wide on the same rectangle leave a dark
    // edge one outline wide on each side of the light line.
    p.setPen(QPen(edgeDark, m.outline * 3));
    p.setBrush(Qt::NoBrush);
    const QRectF outline = cardOutline(m).adjusted(1, 1, -1, -1);
    p.drawRoundedRect(outline, m.cornerRadius, m.cornerRadius);
    p.setPen(QPen(outlineLight, m.outline));
    p.drawRoundedRect(outline, m.cornerRadius, m.cornerRadius);
}

// A thick stroke in `color` with a one-pixel dark edge on both sides.
void edgedStroke(QPainter &p, const QPainterPath &path, QColor color, qreal width) {
    // Two pixels wider than the colour stroke, so one pixel of dark shows on each side; flat caps
    // on both keep their ends flush.
    QPen pen(edgeDark, width + 2);
    pen.setCapStyle(Qt::FlatCap);
    p.strokePath(path, pen);
    pen.setColor(color);
    pen.setWidthF(width);
    p.strokePath(path, pen);
}

void ring(QPainter &p, const CardMetrics &m) {
    QPainterPath circle;
    const qreal r = m.size.width() * 0.26;
    circle.addEllipse(m.centre(), r, r);
    edgedStroke(p, circle, QColor(60, 220, 90), m.size.width() / 14.0);
}

void cross(QPainter &p, const CardMetrics &m) {
    const qreal r = m.size.width() * 0.24;
    QPainterPath bars;
    bars.moveTo(m.centre() + QPointF(-r, -r));
    bars.lineTo(m.centre() + QPointF(r, r));
    bars.moveTo(m.centre() + QPointF(r, -r));
    bars.lineTo(m.centre() + QPointF(-r, r));
    edgedStroke(p, bars, QColor(230, 40, 40), m.size.width() / 12.0);
    // The second bar crosses over the first without its dark edge cutting it.
    QPen pen(QColor(230, 40, 40), m.size.width() / 12.0);
    pen.setCapStyle(Qt::FlatCap);
    // Only the colour is stroked again, over the whole path, which covers the dark edge the second
    // bar laid across the first.
    p.strokePath(bars, pen);
}

void lattice(QPainter &p, const CardMetrics &m) {
    const QRectF inside = cardOutline(m).adjusted(3, 3, -3, -3);
    QPainterPath clip;
    clip.addRoundedRect(inside, m.cornerRadius * 0.5, m.cornerRadius * 0.5);
    p.save();
    p.setClipPath(clip);
    // Antialiasing is off so the one-pixel lines land on whole pixels. Lines run from d = -h to w
    // + h so both diagonal families reach every corner; the clip keeps them inside the inset
    // rounded outline.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(outlineLight, 1));
    const int step = m.size.width() > 60 ? 12 : 8;
    const int w = m.size.width(), h = m.size.height();
    for (int d = -h; d < w + h; d += step) {
        p.drawLine(d, 0, d + h, h);
        p.drawLine(d, h, d + h, 0);
    }
    p.restore();
}

void label(QPainter &p, const CardMetrics &m, const QString &text, QColor plate, QColor textColor) {
    const bool large = m.size.width() > 60;
    const QImage ink = inkOfText(text, boldFont(large ? 10 : 7, true), textColor, m.ratio);
    const int padX = large ? 4 : 2, padY = large ? 3 : 2;
    // Centred on whole device pixels, so the plate's edge stays one crisp line.
    const int r = qRound(m.ratio);
    const QSize box(ink.width() + 2 * padX * r, ink.height() + 2 * padY * r);
    // The leftover space is halved in whole device pixels before dividing by the ratio: with ratio
    // 1, a card 71 wide and a box 58 wide put the plate at x 6, not 6.5.
    const QPointF topLeft((m.size.width() * r - box.width()) / 2 / m.ratio,
                          (m.size.height() * r - box.height()) / 2 / m.ratio);
    p.setPen(QPen(edgeDark, 1));
    p.setBrush(plate);
    // Shrinking by half a pixel puts the one-pixel border on pixel centres.
    p.drawRoundedRect(QRectF(topLeft, QSizeF(box) / m.ratio).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p.drawImage(topLeft + QPointF(padX, padY), ink);
}

} // namespace

void drawPileMark(QPainter &painter, const CardMetrics &m, PileMark mark) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (mark) {
    case PileMark::Ring:
        cardShape(painter, m);
        ring(painter, m);
        break;
    case PileMark::Cross:
        cardShape(painter, m);
        cross(painter, m);
        break;
    case PileMark::Lattice:
        cardShape(painter, m);
        lattice(painter, m);
        break;
    case PileMark::Selected:
        label(painter, m, QStringLiteral("SELECTED"), QColor(255, 222, 60), QColor(30, 30, 30));
        break;
    case PileMark::Locked:
        label(painter, m, QStringLiteral("LOCKED"), QColor(180, 184, 188), QColor(40, 40, 44));
        break;
    }
    painter.restore();
}

/*
 * Draws a number card's pips around the card centre, scaling each pipLayout position by the column
 * and row offsets; an ace also gets one large pip, the ornate one for spades.
 */
#include "tools/cardart/numbercard.h"

#include "tools/cardart/piplayout.h"
#include "tools/cardart/suitpaths.h"

#include <QPainter>

namespace {

void drawAceOfSpades(QPainter &painter, const CardMetrics &m) {
    const QPointF centre = m.centre();
    const qreal size = m.acePipSize * 1.3;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // An oval cartouche behind the spade, in two fine rules.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(16, 16, 16), m.outline * 0.8));
    const QSizeF oval(size * 0.62, size * 0.78);
    painter.drawEllipse(centre, oval.width(), oval.height());
    painter.drawEllipse(centre, oval.width() - 2.2 * m.outline, oval.height() - 2.2 * m.outline);
    drawSuit(painter, FS_SPADES, centre, size);
    // A white inline and a small white spade inside give the big pip its ornament.
    painter.translate(centre - QPointF(0, size * 0.04));
    painter.scale(size * 0.62, size * 0.62);
    // The pen width is divided by the 0.62 × size scale so that, once scaled, the inline is 0.8
    // outlines wide like the cartouche rules. The inner spade is 0.4 of that again, about a
    // quarter of the big pip.
    painter.setPen(QPen(Qt::white, m.outline * 0.8 / (size * 0.62)));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(suitPath(FS_SPADES));
    painter.scale(0.4, 0.4);
    painter.translate(0, -0.05);
    painter.fillPath(suitPath(FS_SPADES), Qt::white);
    painter.restore();
}

} // namespace

void drawPips(QPainter &painter, const CardMetrics &m, _CardSuit suit, _CardValue value) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (value == FS_ACE) {
        if (suit == FS_SPADES)
            drawAceOfSpades(painter, m);
        else
            drawSuit(painter, suit, m.centre(), m.acePipSize);
    }
    const QPointF centre = m.centre();
    // value + 1 is taken as the pip count; pipLayout returns nothing below 2, so a count of 1
    // draws only the large pip above.
    for (const Pip &pip : pipLayout(value + 1)) {
        const QPointF at(centre.x() + pip.at.x() * m.pipColumnOffset,
                         centre.y() + pip.at.y() * m.pipRowOffset);
        drawSuit(painter, suit, at, m.pipSize, pip.inverted);
    }
    painter.restore();
}

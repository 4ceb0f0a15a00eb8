/*
 * Builds the four suit outlines on a 100 by 100 grid and has unitBox move them into a unit box
 * centred on the origin; drawSuit then places, turns and scales that path on the card in the
 * suit's colour.
 */
#include "tools/cardart/suitpaths.h"

#include <QPainter>
#include <QTransform>

namespace {

// The outlines are laid out on a 100 x 100 grid, then moved to the unit box.
QPainterPath heart() {
    QPainterPath p(QPointF(50, 97));
    p.cubicTo(30, 76, 0, 60, 0, 30);
    p.cubicTo(0, 12, 12, 2, 26, 2);
    p.cubicTo(38, 2, 47, 10, 50, 21);
    p.cubicTo(53, 10, 62, 2, 74, 2);
    p.cubicTo(88, 2, 100, 12, 100, 30);
    p.cubicTo(100, 60, 70, 76, 50, 97);
    p.closeSubpath();
    return p;
}

QPainterPath diamond() {
    QPainterPath p(QPointF(50, 0));
    p.quadTo(68, 28, 86, 50);
    p.quadTo(68, 72, 50, 100);
    p.quadTo(32, 72, 14, 50);
    p.quadTo(32, 28, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath spade() {
    QPainterPath p(QPointF(50, 0));
    p.cubicTo(62, 20, 100, 38, 100, 62);
    p.cubicTo(100, 77, 89, 85, 77, 85);
    p.cubicTo(67, 85, 59, 80, 54, 72);
    p.cubicTo(55, 86, 61, 94, 72, 100);
    p.lineTo(28, 100);
    p.cubicTo(39, 94, 45, 86, 46, 72);
    p.cubicTo(41, 80, 33, 85, 23, 85);
    p.cubicTo(11, 85, 0, 77, 0, 62);
    p.cubicTo(0, 38, 38, 20, 50, 0);
    p.closeSubpath();
    return p;
}

QPainterPath club() {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addEllipse(QPointF(50, 25), 23, 23);
    p.addEllipse(QPointF(24, 60), 23, 23);
    p.addEllipse(QPointF(76, 60), 23, 23);
    p.addEllipse(QPointF(50, 52), 12, 12);
    QPainterPath stem(QPointF(46, 55));
    stem.cubicTo(46, 78, 40, 92, 28, 100);
    stem.lineTo(72, 100);
    stem.cubicTo(60, 92, 54, 78, 54, 55);
    stem.closeSubpath();
    p.addPath(stem);
    // simplified merges the three lobes, the small disc filling the gap between them, and the stem
    // into one outline with no inner edges.
    return p.simplified();
}

QPainterPath unitBox(const QPainterPath &grid) {
    // Qt applies the last-added operation first, so points move by -50 and then shrink by 0.01:
    // grid (0, 0) lands on (-0.5, -0.5), and (50, 50) on the origin.
    QTransform t;
    t.scale(0.01, 0.01);
    t.translate(-50, -50);
    return t.map(grid);
}

} // namespace

QPainterPath suitPath(_CardSuit suit) {
    switch (suit) {
    case FS_CLUBS:
        return unitBox(club());
    case FS_SPADES:
        return unitBox(spade());
    case FS_DIAMONDS:
        return unitBox(diamond());
    case FS_HEARTS:
        return unitBox(heart());
    }
    return {};
}

bool isRedSuit(_CardSuit suit) {
    return suit == FS_DIAMONDS || suit == FS_HEARTS;
}

QColor suitColor(_CardSuit suit) {
    return isRedSuit(suit) ? QColor(206, 16, 32) : QColor(16, 16, 16);
}

void drawSuit(QPainter &painter, _CardSuit suit, QPointF centre, qreal size, bool inverted) {
    // The diamond is narrower than its box, so it is drawn a little taller to look as big.
    const qreal scale = suit == FS_DIAMONDS ? size * 1.12 : size;
    // With size 10, a diamond is scaled by 11.2, so its grid width from 14 to 86 becomes about 8
    // pixels.
    painter.save();
    painter.translate(centre);
    // Turning after the translate spins the symbol about its own centre; save and restore leave
    // the caller's transform unchanged.
    if (inverted)
        painter.rotate(180);
    painter.scale(scale, scale);
    painter.fillPath(suitPath(suit), suitColor(suit));
    painter.restore();
}

/*
 * Draws the court portraits. drawBothEnds receives the upper half: the figure, drawn in a unit
 * square mapped onto the top half of the frame and clipped to it, and the suit emblem beside it;
 * it repeats that half turned round. The frame outline and the dividing line are then drawn
 * straight onto the card.
 */
#include "tools/cardart/courtfigure.h"

#include "tools/cardart/cardface.h"
#include "tools/cardart/figureparts.h"
#include "tools/cardart/suitpaths.h"

#include <QPainter>

namespace {

// The upper half of the frame as the unit square the figure is drawn in.
QTransform upperHalf(const QRectF &frame) {
    // Maps (0,0)–(1,1) onto the frame's top half: translate first, then scale.
    QTransform t;
    t.translate(frame.left(), frame.top());
    t.scale(frame.width(), frame.height() / 2);
    return t;
}

void drawFigure(FigurePainter &f, _CardSuit suit, _CardValue value) {
    switch (value) {
    case FS_KING:
        f.king(suit);
        break;
    case FS_QUEEN:
        f.queen(suit);
        break;
    // Any value other than king or queen is drawn as a jack.
    default:
        f.jack(suit);
        break;
    }
}

} // namespace

void drawCourtPortrait(QPainter &painter, const CardMetrics &m, _CardSuit suit, _CardValue value) {
    const QRectF frame = m.courtFrame;
    drawBothEnds(painter, m, [&](QPainter &p) {
        p.save();
        // Set before the transform, so the clip is in card pixels.
        p.setClipRect(QRectF(frame.topLeft(), QSizeF(frame.width(), frame.height() / 2)));
        p.setTransform(upperHalf(frame));
        // The large card (72 wide) passes 0.8 and the small one (45 wide) 0.6.
        FigurePainter figure(p, m.size.width() > 60 ? 0.8 : 0.6);
        drawFigure(figure, suit, value);
        // Drops the clip and the unit-square transform, so the emblem is placed in card pixels.
        p.restore();
        // The suit's emblem in the free corner beside the head.
        const qreal emblem = frame.width() * 0.2;
        // The emblem is a fifth of the frame's width; on the large card that is 9, centred 7.2 in
        // from the frame's top left.
        drawSuit(p, suit, frame.topLeft() + QPointF(emblem * 0.8, emblem * 0.8), emblem);
    });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(suitColor(suit), m.outline * 0.8));
    painter.setBrush(Qt::NoBrush);
    // Drawn once after both halves, so the frame's lines are not doubled.
    painter.drawRect(frame);
    painter.setPen(QPen(QColor(40, 40, 40), m.outline * 0.6));
    painter.drawLine(QPointF(frame.left(), frame.center().y()),
                     QPointF(frame.right(), frame.center().y()));
    painter.restore();
}

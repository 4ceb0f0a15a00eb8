/*
 * Draws the joker: JOKER down two opposite corners, the FigurePainter jester scaled into a box
 * around the card centre, and a red star below it.
 */
#include "tools/cardart/joker.h"

#include "tools/cardart/cardface.h"
#include "tools/cardart/figureparts.h"
#include "tools/cardart/textink.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor jokerInk(30, 30, 30);

void drawStar(QPainter &painter, QPointF centre, qreal radius, QColor color) {
    QPainterPath star;
    // Ten corners 36 degrees apart alternate between the full radius and 0.42 of it; taking sin
    // for x and -cos for y starts at the top, so the star points up.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.42 : radius;
        const qreal angle = i * M_PI / 5;
        const QPointF point = centre + QPointF(r * std::sin(angle), -r * std::cos(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.fillPath(star, color);
}

// JOKER spelled downwards in the corner column, in place of a rank.
void drawCornerWord(QPainter &painter, const CardMetrics &m) {
    const QFont font = boldFont(m.indexPixelSize * 2 / 3 + 1, true);
    QImage corner = blankLayer(m);
    QPainter p(&corner);
    qreal top = snapToDevice(m, m.indexTop);
    for (const QChar letter : QStringLiteral("JOKER")) {
        const QImage ink = inkOfText(letter, font, jokerInk, m.ratio);
        const QSizeF size = logicalSize(ink);
        p.drawImage(QPointF(snapToDevice(m, m.indexCentreX - size.width() / 2.0), top), ink);
        top = snapToDevice(m, top + size.height() + 1);
    }
    p.end();
    painter.drawImage(0, 0, corner);
    // The word is drawn once into its own layer, then pasted again turned half round, so it reads
    // from the opposite corner too.
    painter.drawImage(0, 0, corner.mirrored(true, true));
}

} // namespace

void drawJoker(QPainter &painter, const CardMetrics &m) {
    drawCornerWord(painter, m);
    const qreal w = m.courtFrame.width();
    const QRectF box(m.centre() - QPointF(w / 2, w * 0.55), QSizeF(w, w * 1.1));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the unit square onto a box w wide and 1.1 w tall, combined with the transform the
    // painter already had.
    painter.setTransform(QTransform::fromTranslate(box.left(), box.top()).scale(w, box.height()),
                         true);
    FigurePainter figure(painter, m.size.width() > 60 ? 0.8 : 0.6);
    figure.jester();
    painter.restore();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawStar(painter, QPointF(m.centre().x(), box.bottom() + w * 0.18), w * 0.12,
             QColor(206, 16, 32));
    painter.restore();
}

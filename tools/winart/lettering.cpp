/*
 * Draws the dialog's texts onto the caller's painter. Each string is turned into an outline,
 * centred on a fixed point and shrunk to fit its space, then stroked in three halo passes and
 * filled on top.
 */
#include "lettering.h"

#include "nightscene.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

// The families are tried in the order given. The size is cut to a whole pixel count, so 34.9 would
// become 34.
QFont Script(double pixels) {
    QFont font;
    font.setFamilies({QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
    font.setPixelSize(static_cast<int>(pixels));
    return font;
}

// The text as an outline centred on `centre`, shrunk until it fits `width`.
QPainterPath Centred(const QString &text, QFont font, QPointF centre, double width) {
    // Shrinks one pixel at a time but stops at 8, so a very long text can still be wider than
    // width.
    while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    const QFontMetricsF metrics(font);
    // addText puts the baseline at the point given. Subtracting the ink box's centre, which lies
    // above the baseline, centres the visible letters instead.
    const QRectF box = metrics.tightBoundingRect(text);
    QPainterPath path;
    path.addText(centre - box.center(), font, text);
    return path;
}

// Fills the outline over a soft halo so it stands out from the sky.
void PaintGlowing(QPainter &p, const QPainterPath &path, QColor fill, QColor halo) {
    // The widest and faintest stroke goes first, and the narrower, stronger ones go over it. The
    // fill then covers the inner half of every stroke.
    for (int width : {7, 4, 2}) {
        halo.setAlpha(width == 7 ? 40 : width == 4 ? 70 : 120);
        p.strokePath(path, QPen(halo, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.fillPath(path, fill);
}

} // namespace

void PaintLettering(QPainter &p) {
    // save and restore keep the antialias hint from reaching the caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    PaintGlowing(p,
                 Centred(QStringLiteral("Congratulations - You Won!"), Script(34),
                         QPointF(kPictureWidth / 2.0, 24), kPictureWidth - 12),
                 Qt::white, QColor(120, 150, 255));

    QFont bold;
    bold.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")});
    bold.setPixelSize(12);
    bold.setBold(true);
    PaintGlowing(p,
                 Centred(QStringLiteral("Would you like to play another hand?"), bold,
                         QPointF(kPictureWidth / 2.0, 52), kPictureWidth - 16),
                 Qt::white, QColor(20, 20, 60));

    // The dialog's answer buttons cover (1, 196)-(50, 227) and (250, 196)-(300, 227).
    const QColor yellow(255, 220, 40);
    const QColor ember(160, 70, 0);
    // Centres at x 26 and 275 with width 46 keep each answer inside its button's span.
    PaintGlowing(p, Centred(QStringLiteral("Yes"), Script(28), QPointF(26, 211), 46), yellow,
                 ember);
    PaintGlowing(p, Centred(QStringLiteral("No"), Script(28), QPointF(275, 211), 46), yellow,
                 ember);
    p.restore();
}

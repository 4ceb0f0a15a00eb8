/*
 * Paints the scene's back layers in picture units: the sky with its stars and moon, the hill, and
 * the figure. Later calls paint over earlier ones, so the caller's order sets what hides what. The
 * figure's wire ends at kSparklerTip.
 */
#include "nightscene.h"

#include "randomstream.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

void PaintNightSky(QPainter &p) {
    QLinearGradient sky(0, 0, 0, kPictureHeight);
    sky.setColorAt(0.0, QColor(3, 4, 18));
    sky.setColorAt(0.55, QColor(16, 14, 52));
    sky.setColorAt(0.85, QColor(42, 24, 70));
    sky.setColorAt(1.0, QColor(60, 30, 62));
    p.fillRect(0, 0, kPictureWidth, kPictureHeight, sky);

    // Fixed seed: each star takes its values in a set order, so adding or reordering a draw moves
    // every later star.
    RandomStream random(20010310);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 110; ++i) {
        const QPointF at(random.Between(0, kPictureWidth), random.Between(0, 175));
        // About 12% of the stars get radius 1.6. Next is drawn for every star, and Between only
        // for the rest.
        const double size = random.Next() < 0.12 ? 1.6 : random.Between(0.5, 1.0);
        const int shine = static_cast<int>(random.Between(110, 255));
        // Stars are tinted blue by 30, capped at 255.
        p.setBrush(QColor(shine, shine, std::min(255, shine + 30)));
        p.drawEllipse(at, size, size);
    }

    // A thin crescent moon low on the right, clear of the lettering.
    const QPointF moon(262, 84);
    QRadialGradient halo(moon, 26);
    halo.setColorAt(0.0, QColor(255, 250, 220, 70));
    halo.setColorAt(1.0, QColor(255, 250, 220, 0));
    p.setBrush(halo);
    p.drawEllipse(moon, 26, 26);
    QPainterPath disc;
    disc.addEllipse(moon, 12, 12);
    // The 11-pixel bite, shifted up and left, leaves a lit rim on the moon's lower right.
    QPainterPath bite;
    bite.addEllipse(moon + QPointF(-6, -4), 11, 11);
    p.setBrush(QColor(250, 244, 210));
    p.drawPath(disc.subtracted(bite));
}

void PaintHill(QPainter &p) {
    QPainterPath hill;
    hill.moveTo(0, 176);
    hill.cubicTo(60, 168, 120, 170, 170, 182);
    hill.cubicTo(220, 192, 260, 186, kPictureWidth, 180);
    hill.lineTo(kPictureWidth, kPictureHeight);
    hill.lineTo(0, kPictureHeight);
    // Closing along the bottom edge fills the hill down to the picture's foot.
    hill.closeSubpath();
    QLinearGradient ground(0, 168, 0, kPictureHeight);
    ground.setColorAt(0.0, QColor(18, 16, 30));
    ground.setColorAt(1.0, QColor(4, 4, 8));
    p.setPen(QPen(QColor(70, 50, 70), 1));
    p.setBrush(ground);
    p.drawPath(hill);

    // Warm light the sparkler throws on the grass in front of the figure.
    QRadialGradient glow(QPointF(110, 178), 70);
    glow.setColorAt(0.0, QColor(255, 170, 60, 60));
    glow.setColorAt(1.0, QColor(255, 170, 60, 0));
    // The same path is painted again with the glow. With the pen off, the outline is not drawn
    // twice.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPath(hill);
}

void PaintFigure(QPainter &p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor shadow(8, 6, 14);
    const QColor lit(120, 70, 40);

    // Legs, body and the arm lowered on the far side.
    QPainterPath body;
    body.moveTo(72, 172);
    body.lineTo(78, 140);
    body.cubicTo(76, 128, 78, 118, 86, 114); // back up to the shoulder
    body.lineTo(96, 114);
    body.cubicTo(102, 122, 102, 132, 99, 142); // chest down to the hip
    body.lineTo(104, 173);
    body.lineTo(97, 174);
    body.lineTo(90, 148);
    body.lineTo(84, 174);
    body.closeSubpath();
    // Shadow runs across the figure until x ≈ 95.6 (76 + 0.7 × 28), then brightens towards the
    // sparkler's side. The head and arm reuse this gradient.
    QLinearGradient rim(76, 0, 104, 0);
    rim.setColorAt(0.0, shadow);
    rim.setColorAt(0.7, shadow);
    rim.setColorAt(1.0, lit);
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPath(body);

    // Head with a knitted cap, turned towards the sparkler.
    p.drawEllipse(QPointF(92, 104), 8, 9);
    QPainterPath cap;
    cap.moveTo(83, 102);
    cap.cubicTo(84, 90, 98, 88, 101, 100);
    cap.closeSubpath();
    p.setBrush(QColor(120, 24, 30));
    p.drawPath(cap);
    p.setBrush(QColor(230, 220, 200));
    p.drawEllipse(QPointF(91, 91), 2.5, 2.5);

    // The raised arm and the sparkler wire.
    QPen arm(rim, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(arm);
    QPainterPath reach;
    reach.moveTo(95, 118);
    reach.quadTo(104, 122, 110, 113);
    p.drawPath(reach);
    p.setPen(QPen(QColor(150, 140, 130), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The wire runs from the end of the arm's curve to the tip.
    p.drawLine(QPointF(110, 113), kSparklerTip);
    p.restore();
}

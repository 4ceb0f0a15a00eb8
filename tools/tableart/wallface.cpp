/*
 * Paints a 128-pixel blue wallpaper tile: a noise ground, a large face at the tile's centre and a
 * small winking face at the origin. Both faces are drawn through DrawWrapped, so the corner face
 * appears whole at all four corners. DrawFace works in multiples of r around the origin, and
 * callers place it by translating and rotating the painter first.
 */
#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// A round, grinning face of radius r at the origin; a winking one pokes its
// tongue out.
void DrawFace(QPainter &painter, double r, bool winking) {
    // The gradient's centre sits up and to the left, so the skin is lightest there and darkest at
    // the lower right.
    QRadialGradient skin(QPointF(-0.35 * r, -0.4 * r), 1.5 * r);
    skin.setColorAt(0.0, QColor(246, 206, 98));
    skin.setColorAt(0.7, QColor(222, 164, 50));
    skin.setColorAt(1.0, QColor(176, 112, 24));
    painter.setPen(QPen(QColor(110, 62, 14), 0.06 * r));
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(0, 0), r, r);

    painter.setPen(Qt::NoPen);
    // The cheeks are translucent so the skin gradient shows through them.
    painter.setBrush(QColor(232, 96, 80, 110));
    painter.drawEllipse(QPointF(-0.55 * r, 0.22 * r), 0.2 * r, 0.13 * r);
    painter.drawEllipse(QPointF(0.55 * r, 0.22 * r), 0.2 * r, 0.13 * r);

    const QColor ink(64, 34, 10);
    const QPointF leftEye(-0.33 * r, -0.2 * r);
    const QPointF rightEye(0.33 * r, -0.2 * r);
    painter.setBrush(ink);
    painter.drawEllipse(leftEye, 0.11 * r, 0.17 * r);
    painter.setBrush(Qt::white);
    painter.drawEllipse(leftEye + QPointF(-0.03 * r, -0.07 * r), 0.04 * r, 0.05 * r);
    // A winking face replaces the right eye with a stroked lid curve.
    if (winking) {
        QPainterPath lid;
        lid.moveTo(rightEye + QPointF(-0.14 * r, 0.02 * r));
        lid.quadTo(rightEye + QPointF(0, -0.12 * r), rightEye + QPointF(0.14 * r, 0.02 * r));
        painter.setPen(QPen(ink, 0.07 * r, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(lid);
    } else {
        painter.setBrush(ink);
        painter.drawEllipse(rightEye, 0.11 * r, 0.17 * r);
        painter.setBrush(Qt::white);
        painter.drawEllipse(rightEye + QPointF(-0.03 * r, -0.07 * r), 0.04 * r, 0.05 * r);
    }

    // The tongue comes before the smile: the smile's lowest point is at 0.54 r (0.25·0.3 +
    // 0.5·0.78 + 0.25·0.3) and crosses the tongue, so the mouth line lies on top.
    if (winking) {
        painter.setPen(QPen(QColor(150, 40, 50), 0.04 * r));
        painter.setBrush(QColor(226, 96, 110));
        painter.drawRoundedRect(QRectF(0.02 * r, 0.38 * r, 0.26 * r, 0.34 * r), 0.12 * r, 0.12 * r);
    }
    QPainterPath smile;
    smile.moveTo(-0.5 * r, 0.3 * r);
    smile.quadTo(0, 0.78 * r, 0.5 * r, 0.3 * r);
    painter.setPen(QPen(ink, 0.08 * r, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
}

} // namespace

QImage FaceWallpaper(int ratio) {
    const QSize tile(128, 128);
    const TileNoise ground(1701, tile, 4, 4, 3);
    QImage image = PaintPixels(tile, ratio, [&](double x, double y) {
        return Mix(QColor(30, 70, 104), QColor(46, 92, 128), ground.at(x, y));
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A big smiling face in the middle, a smaller winking one on the corners:
    // tiled, they alternate in a diagonal checker.
    DrawWrapped(painter, tile, [&] {
        painter.save();
        // The large face sits at the tile's centre, tilted 8 degrees.
        painter.translate(64, 64);
        painter.rotate(-8);
        DrawFace(painter, 27, false);
        painter.restore();
        painter.save();
        // Without a translate, the small face is centred on the corner, and the wrapped copies
        // complete it at the other three corners.
        painter.rotate(12);
        DrawFace(painter, 19, true);
        painter.restore();
    });
    return image;
}

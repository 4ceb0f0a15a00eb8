/*
 * Paints a 111 x 105 wallpaper tile: a noise ground under two Blossom records, each drawn through
 * DrawWrapped. DrawBlossom works around the blossom's centre: three leaves first so the flower
 * covers them, then five shaded petals, a gold heart and six seed dots. Each part turns with the
 * blossom's turn angle.
 */
#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

struct Blossom {
    QPointF centre;
    double size;  // petal length
    double turn;  // degrees
    QColor inner; // petal colour near the heart
    QColor outer; // petal colour at the tip
};

// A petal pointing up from the origin.
QPainterPath Petal(double length, double width) {
    // Two mirrored cubics meet at the tip (0, -length), so width sets how far the sides bulge.
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(-width, -0.35 * length, -0.75 * width, -length, 0, -length);
    path.cubicTo(0.75 * width, -length, width, -0.35 * length, 0, 0);
    return path;
}

void DrawLeaf(QPainter &painter, QPointF base, double length, double turn) {
    painter.save();
    painter.translate(base);
    painter.rotate(turn);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(-0.32 * length, -0.3 * length, -0.18 * length, -0.8 * length, 0, -length);
    leaf.cubicTo(0.2 * length, -0.75 * length, 0.3 * length, -0.3 * length, 0, 0);
    painter.setPen(QPen(QColor(30, 70, 40), 0.8));
    painter.setBrush(QColor(70, 124, 66));
    painter.drawPath(leaf);
    painter.setPen(QPen(QColor(112, 160, 96), 0.7));
    painter.drawLine(QPointF(0, -0.08 * length), QPointF(0, -0.85 * length));
    painter.restore();
}

void DrawBlossom(QPainter &painter, const Blossom &b) {
    painter.save();
    painter.translate(b.centre);
    // Leaves are 1.45 times the petal length so their tips show past the flower. They sit 120
    // degrees apart, offset 36 degrees from the petals.
    for (int leaf = 0; leaf < 3; ++leaf)
        DrawLeaf(painter, QPointF(0, 0), 1.45 * b.size, b.turn + 36 + 120 * leaf);

    // The gradient radius equals the petal length, so each tip reaches the outer colour.
    QRadialGradient shade(QPointF(0, 0), b.size);
    shade.setColorAt(0.0, b.inner);
    shade.setColorAt(1.0, b.outer);
    painter.setBrush(shade);
    painter.setPen(QPen(Scaled(b.inner, 0.7), 0.8));
    const QPainterPath petal = Petal(b.size, 0.62 * b.size);
    for (int k = 0; k < 5; ++k) {
        painter.save();
        // Five petals are placed 72 degrees apart.
        painter.rotate(b.turn + 72 * k);
        painter.drawPath(petal);
        painter.restore();
    }

    const double heart = 0.28 * b.size;
    QRadialGradient gold(QPointF(-0.3 * heart, -0.3 * heart), heart);
    gold.setColorAt(0.0, QColor(250, 214, 110));
    gold.setColorAt(1.0, QColor(196, 130, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawEllipse(QPointF(0, 0), heart, heart);
    painter.setBrush(QColor(120, 70, 20));
    for (int k = 0; k < 6; ++k) {
        // Seeds sit at 55 percent of the heart's radius. The extra 0.3 keeps them visible on small
        // hearts: at size 13 the heart is 3.64, so each dot is about 0.7.
        const double a = (60.0 * k + b.turn) * 3.14159265 / 180;
        painter.drawEllipse(QPointF(0.55 * heart * std::cos(a), 0.55 * heart * std::sin(a)),
                            0.11 * heart + 0.3, 0.11 * heart + 0.3);
    }
    painter.restore();
}

} // namespace

QImage FlowerWallpaper(int ratio) {
    // The tile is not square, and each TileNoise axis maps its own cell count onto its own side.
    const QSize tile(111, 105);
    const TileNoise ground(1601, tile, 3, 3, 4);
    QImage image = PaintPixels(tile, ratio, [&](double x, double y) {
        return Mix(QColor(22, 60, 58), QColor(38, 86, 78), ground.at(x, y));
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A large rose-pink bloom and a smaller pale one set half a tile away, so
    // the repeat reads as a loose, even scatter rather than a grid.
    const Blossom large{{38, 40}, 21, 8, QColor(196, 74, 112), QColor(238, 150, 176)};
    const Blossom small{{94, 90}, 13, -20, QColor(150, 110, 190), QColor(214, 190, 236)};
    // Each blossom is wrapped separately, so one that overlaps an edge is completed on the
    // opposite side.
    for (const Blossom &blossom : {large, small})
        DrawWrapped(painter, tile, [&] { DrawBlossom(painter, blossom); });
    return image;
}

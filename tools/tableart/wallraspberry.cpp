#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

// One little bead of the berry: a shaded sphere with a wet highlight.
void DrawDrupelet(QPainter &painter, QPointF centre, double radius, const QColor &colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 0, 10, 110));
    painter.drawEllipse(centre + QPointF(0.7, 1.0), radius, radius);

    const QPointF light = centre + QPointF(-0.35 * radius, -0.4 * radius);
    QRadialGradient body(centre, radius, light);
    body.setColorAt(0.0, Scaled(colour, 1.35));
    body.setColorAt(0.55, colour);
    body.setColorAt(1.0, Scaled(colour, 0.55));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    painter.setBrush(QColor(255, 225, 238, 95));
    painter.drawEllipse(light, 0.28 * radius, 0.2 * radius);
}

} // namespace

QImage RaspberryWallpaper(int ratio) {
    const QSize tile(80, 80);
    const TileNoise mottle(1001, tile, 4, 4, 3);
    QImage image = PaintPixels(tile, ratio, [&](double x, double y) {
        return Mix(QColor(40, 4, 20), QColor(72, 10, 34), mottle.at(x, y));
    });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Dice dice(1002);
    // Ten rows of eight, every other row shifted by half a bead: close to a
    // hexagonal packing and still periodic in 80 x 80.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 8; ++column) {
            const QPointF centre(column * 10 + (row % 2) * 5 + dice.uniform(-0.8, 0.8),
                                 row * 8 + 4 + dice.uniform(-0.6, 0.6));
            const double radius = dice.uniform(4.9, 5.7);
            const QColor colour =
                Mix(QColor(112, 14, 50), QColor(146, 28, 70), dice.uniform(0.0, 1.0));
            DrawWrapped(painter, tile, [&] { DrawDrupelet(painter, centre, radius, colour); });
        }
    }
    return image;
}

#include "tablepicture/tiling.h"

#include "resources/resourcestore.h"
#include "resources/tiles.h"

#include <QImage>
#include <QPainter>

void TileImage(QImage &target, const QImage &tile) {
    if (tile.isNull())
        return;
    TileDevicePixels(target, DeviceTile(tile, target.devicePixelRatio()));
}

QImage DeviceTile(const QImage &tile, double ratio) {
    QImage device = ImageAtRatio(tile, tile.deviceIndependentSize().toSize(), ratio);
    device.setDevicePixelRatio(1);
    return device;
}

void TileDevicePixels(QImage &target, const QImage &deviceTile) {
    if (deviceTile.isNull())
        return;
    // Tiles are laid in device pixels: a tile whose size in the target's own
    // pixels is fractional still repeats without gaps or overlaps.
    const qreal ratio = target.devicePixelRatio();
    target.setDevicePixelRatio(1);
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawTilesFromCorner(painter, target.rect(), QPixmap::fromImage(deviceTile), QPoint(0, 0));
    painter.end();
    target.setDevicePixelRatio(ratio);
}

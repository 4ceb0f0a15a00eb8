#include "tablepicture/tiling.h"

#include <QImage>
#include <QPainter>

void TileImage(QImage &target, const QImage &tile) {
    if (tile.isNull())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawTiledPixmap(target.rect(), QPixmap::fromImage(tile));
}

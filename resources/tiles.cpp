/*
 * Paints a rectangle with a repeating tile. It steps tile by tile from the tile that covers the
 * area's top-left corner and copies only each step's overlap with the area.
 */
#include "resources/tiles.h"

#include <QPainter>
#include <QPixmap>

void DrawTilesFromCorner(QPainter &painter, const QRect &area, const QPixmap &tile, QPoint at) {
    if (tile.isNull() || area.isEmpty())
        return;
    const int width = tile.width();
    const int height = tile.height();
    // A modulo that stays within 0 to size - 1 for negative offsets: into(-3, 10) is 7.
    const auto into = [](int offset, int size) { return (offset % size + size) % size; };
    // Where the tile that holds the area's corner begins.
    const int left = area.left() - into(at.x(), width);
    const int top = area.top() - into(at.y(), height);
    for (int y = top; y <= area.bottom(); y += height) {
        for (int x = left; x <= area.right(); x += width) {
            const QRect piece = QRect(x, y, width, height).intersected(area);
            painter.drawPixmap(piece.topLeft(), tile, piece.translated(-x, -y));
        }
    }
}

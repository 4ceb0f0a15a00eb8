#pragma once

#include <QPoint>

class QPainter;
class QPixmap;
class QRect;

// Paints `area` of a picture that repeats `tile` from its top-left corner,
// where `at` is the area's corner in that picture. The tile is copied piece
// by piece, as plain copies: Qt's own tiling composes span by span and hands
// every large fill to its thread pool, which costs a small picture more than
// it saves.
void DrawTilesFromCorner(QPainter &painter, const QRect &area, const QPixmap &tile, QPoint at);

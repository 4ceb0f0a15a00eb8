#pragma once

class QImage;

// Covers the target with copies of the tile from (0, 0) rightwards and down,
// unscaled; the last column and row of tiles are cut at the edges.
void TileImage(QImage &target, const QImage &tile);

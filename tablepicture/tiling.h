#pragma once

class QImage;

// Covers the target with copies of the tile from (0, 0) rightwards and down,
// unscaled; the last column and row of tiles are cut at the edges. A target
// finer than the tile (a higher devicePixelRatio) gets the tile scaled
// smoothly to its ratio, so the pattern keeps its size in the target's pixels.
void TileImage(QImage &target, const QImage &tile);

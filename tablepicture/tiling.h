#pragma once

class QImage;

// Covers the target with copies of the tile from (0, 0) rightwards and down,
// unscaled; the last column and row of tiles are cut at the edges. A target
// finer than the tile (a higher devicePixelRatio) gets the tile scaled
// smoothly to its ratio, so the pattern keeps its size in the target's pixels.
void TileImage(QImage &target, const QImage &tile);

// The two halves of TileImage, for callers that lay one tile many times:
// the tile brought to the device pixels of a target of `ratio`, and the
// laying of such a tile, unscaled, over a target.
QImage DeviceTile(const QImage &tile, double ratio);
void TileDevicePixels(QImage &target, const QImage &deviceTile);

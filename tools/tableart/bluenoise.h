#pragma once

#include <QtGlobal>
#include <vector>

// Ranks every cell of a width x height grid whose edges are joined: each next
// cell is the one farthest from all cells ranked before it (the emptiest
// spot). Taking the n lowest ranks of any region then gives n points spread
// evenly over it, without the clumps of white noise or the grid of a Bayer
// matrix. Result: rank of the cell at x, y in [y * width + x].
std::vector<int> BlueNoiseRanks(int width, int height, quint32 seed);

#pragma once

#include "namedart.h"

#include <vector>

// The one-bit masks of the dithered gradient. Black lets the colour of the
// band before show through, white leaves the band's own colour; each mask runs
// from all black at its leading edge to nearly white at its trailing edge.

// Black pixels per column of the horizontal masks (per row of the vertical ones).
std::vector<int> WideMaskProfile();   // 69 columns of 30 pixels
std::vector<int> NarrowMaskProfile(); // 14 columns of 28 pixels

QImage WideHorizontalMask();   // 69 x 30
QImage NarrowHorizontalMask(); // 14 x 28

// DT_DITHGRADMASK1 ... DT_DITHGRADMASK4; the vertical ones are the horizontal
// ones turned on their side.
ArtList DitherMasks();

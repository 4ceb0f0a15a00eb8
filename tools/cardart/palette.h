#pragma once

#include <QImage>

// Reduces an opaque image to an 8-bit palette so the committed PNGs stay
// small. Images of up to 256 colours keep them exactly; busier ones are cut
// down by median cut. Magenta always stays exact, and no other colour is ever
// turned into magenta, so the game's transparency is unchanged.
QImage toPalette(const QImage &image);

#pragma once

#include <QColor>
#include <QImage>

// The colour the game turns into transparency when it loads a bitmap.
inline constexpr QRgb TableMagenta = 0xFFFF00FF;

// Turns an antialiased drawing on a transparent image into the two-state
// bitmap the game expects: pixels less than half covered become exactly
// magenta, the rest their own colour at full opacity. Nothing is ever blended
// with magenta, so no pink fringe can appear around a card or a mark.
QImage flattenOntoMagenta(const QImage &drawing);

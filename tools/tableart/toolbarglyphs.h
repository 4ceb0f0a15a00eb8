#pragma once

#include "namedart.h"

// The disabled look of a glyph: a flat grey shape with a white light below and
// to its right, as if pressed into the button.
QImage Embossed(const QImage &glyph);

// GLYPH_NEWHAND, GLYPH_OPTIONS, GLYPH_SHUFFLE and GLYPH_SHUFFLE_DISABLED.
ArtList ToolbarGlyphs(int ratio = 1);

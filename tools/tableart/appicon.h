#pragma once

#include "namedart.h"

// The program's icon: a fan of three cards, a crowned raven on the front one.
QImage AppIcon(int size, int ratio = 1);

// CORVALE_ICON (32 x 32, the window's icon) and CORVALE_ICON_256 (for the
// desktop entry).
ArtList AppIcons();

// The sizes of a desktop icon theme's fixed-size folders (NxN/apps); each is
// drawn at its own size so the thin edges stay sharp.
QList<int> ThemeIconSizes();

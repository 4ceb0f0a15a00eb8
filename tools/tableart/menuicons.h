#pragma once

#include "namedart.h"

// The 16 x 16 menu icons, by the index the menus ask for:
// 0 Options, 1 Statistics, 2 Exit, 3 Help Contents, 4 Visit on the Web,
// 5 About, 6 Player Name, 7 New Hand, 8 Redeal Hand, 9 Select Hand,
// 10 Shuffle, 11 How To Play, 12 Draw.
constexpr int MenuIconCount = 13;
QImage MenuIcon(int index, int ratio = 1);

// MENUICON0 ... MENUICON12.
ArtList MenuIcons(int ratio = 1);

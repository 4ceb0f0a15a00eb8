#pragma once

#include "namedart.h"

// The eight built-in table wallpapers and the fallback tile. Each is a tile that
// the game repeats edge to edge over the whole table, so every one of them is
// periodic in its own size.

QImage RaspberryWallpaper();    // 80 x 80
QImage BrownTextileWallpaper(); // 160 x 160
QImage RedBubblyWallpaper();    // 128 x 128
QImage SkyMoireWallpaper();     // 90 x 90
QImage PurpleHazeWallpaper();   // 90 x 90
QImage GoldenSheenWallpaper();  // 90 x 90
QImage FlowerWallpaper();       // 111 x 105
QImage FaceWallpaper();         // 128 x 128
QImage FeltTile();              // 90 x 90, shown when the player's own picture is missing

// All nine under their resource names (WALLBMP100 ... WALLBMP107, IMGWALLPAPER).
ArtList Wallpapers();

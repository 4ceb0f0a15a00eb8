#pragma once

#include "namedart.h"

// The eight built-in table wallpapers and the fallback tile. Each is a tile that
// the game repeats edge to edge over the whole table, so every one of them is
// periodic in its own size. A ratio above 1 draws the same tile that many
// times finer, for high-density screens; it still repeats without seams.

QImage RaspberryWallpaper(int ratio = 1);    // 80 x 80
QImage BrownTextileWallpaper(int ratio = 1); // 160 x 160
QImage RedBubblyWallpaper(int ratio = 1);    // 128 x 128
QImage SkyMoireWallpaper(int ratio = 1);     // 90 x 90
QImage PurpleHazeWallpaper(int ratio = 1);   // 90 x 90
QImage GoldenSheenWallpaper(int ratio = 1);  // 90 x 90
QImage FlowerWallpaper(int ratio = 1);       // 111 x 105
QImage FaceWallpaper(int ratio = 1);         // 128 x 128
QImage FeltTile(int ratio = 1); // 90 x 90, shown when the player's own picture is missing

// All nine under their resource names (WALLBMP100 ... WALLBMP107, IMGWALLPAPER).
ArtList Wallpapers(int ratio = 1);

/*
 * Gathers the nine table tiles into one list, pairing each resource name with its image rendered
 * at the caller's ratio, with the fallback felt tile last.
 */
#include "wallpapers.h"

// Every image is painted as the list is built, so each call pays for all nine tiles.
ArtList Wallpapers(int ratio) {
    // Numbered as the Options dialog lists them: ImageNum 0 is WALLBMP100.
    return {
        {QStringLiteral("WALLBMP100"), RaspberryWallpaper(ratio)},
        {QStringLiteral("WALLBMP101"), BrownTextileWallpaper(ratio)},
        {QStringLiteral("WALLBMP102"), RedBubblyWallpaper(ratio)},
        {QStringLiteral("WALLBMP103"), SkyMoireWallpaper(ratio)},
        {QStringLiteral("WALLBMP104"), PurpleHazeWallpaper(ratio)},
        {QStringLiteral("WALLBMP105"), GoldenSheenWallpaper(ratio)},
        {QStringLiteral("WALLBMP106"), FlowerWallpaper(ratio)},
        {QStringLiteral("WALLBMP107"), FaceWallpaper(ratio)},
        {QStringLiteral("IMGWALLPAPER"), FeltTile(ratio)},
    };
}

#include "wallpapers.h"

ArtList Wallpapers() {
    // Numbered as the Options dialog lists them: ImageNum 0 is WALLBMP100.
    return {
        {QStringLiteral("WALLBMP100"), RaspberryWallpaper()},
        {QStringLiteral("WALLBMP101"), BrownTextileWallpaper()},
        {QStringLiteral("WALLBMP102"), RedBubblyWallpaper()},
        {QStringLiteral("WALLBMP103"), SkyMoireWallpaper()},
        {QStringLiteral("WALLBMP104"), PurpleHazeWallpaper()},
        {QStringLiteral("WALLBMP105"), GoldenSheenWallpaper()},
        {QStringLiteral("WALLBMP106"), FlowerWallpaper()},
        {QStringLiteral("WALLBMP107"), FaceWallpaper()},
        {QStringLiteral("IMGWALLPAPER"), FeltTile()},
    };
}

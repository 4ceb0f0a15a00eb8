#pragma once

#include <QImage>
#include <QString>

// One picture of everything in a bitmaps folder, for a person to judge: each
// wallpaper tiled 3 x 3 (seams show at once) with a blank card on it for
// contrast, the masks 8 times larger and the icons 4 times, without smoothing.
QImage ContactSheet(const QString &bitmapFolder);

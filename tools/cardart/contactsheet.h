#pragma once

#include <QImage>
#include <QString>

// All bitmaps found in `folder`, both sizes, laid out on green felt with the
// pile marks repeated on a dark-blue gradient, magenta shown as the game
// shows it, and doubled with whole pixels so each pixel can be judged.
QImage contactSheet(const QString &folder);

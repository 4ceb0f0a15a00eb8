#pragma once

#include <QImage>
#include <QString>

// Compiled-in resources by the names the game uses. Names are matched without
// regard to case ("sFSCARD100" finds "SFSCARD100"), as they are stored in capitals.

// The bitmap resource NAME, or a null image when there is none.
QImage LoadBitmapResource(const QString &name);
// The string-table entry ID, or an empty string when there is none.
QString LoadResourceString(int id);
// The path of a wave resource, for players that take a URL or a file.
QString WaveResourcePath(const QString &name);

#pragma once

#include <QImage>
#include <QString>

// Compiled-in resources by the names the game uses. Names are matched without
// regard to case ("sFSCARD100" finds "SFSCARD100"), as they are stored in capitals.

// The bitmap resource NAME, or a null image when there is none.
QImage LoadBitmapResource(const QString &name);
// The finest picture of NAME that a screen of `ratio` device pixels per
// pixel can use: NAME@2x, drawn twice as fine, for any ratio above 1 when
// there is one, otherwise NAME. Its devicePixelRatio says which it is.
// Nothing finer is read at ratio 1, so such screens pay nothing for it.
QImage LoadSharpBitmapResource(const QString &name, qreal ratio);
// `image` (of `logical` pixels at its own ratio) made `ratio` times finer:
// unchanged when it already is, otherwise scaled smoothly, once, to the
// nearest whole number of device pixels. The result carries `ratio`.
QImage ImageAtRatio(const QImage &image, QSize logical, qreal ratio);
// The string-table entry ID, or an empty string when there is none.
QString LoadResourceString(int id);
// The path of a wave resource, for players that take a URL or a file.
QString WaveResourcePath(const QString &name);

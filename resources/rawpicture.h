#pragma once

#include <QByteArray>
#include <QImage>

// A picture kept as the pixels a decoder made of it, so that reading it back
// is a copy: the pictures the window shows before its first frame are built
// into the program this way as well as in PNG (see CMakeLists.txt).
// The bytes hold the size, the pixel format, the resolution and the colour
// table as well, so the copy is the decoded picture exactly.
QByteArray RawPictureBytes(const QImage &image);

// The picture those bytes hold; a null image for bytes that are not one.
QImage ReadRawPicture(const uchar *data, qsizetype size);

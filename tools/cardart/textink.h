#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// `text` rendered with hinting and cropped to its visible pixels, so small
// letters can be placed on whole pixels by where their ink actually is.
// With a ratio above 1 the letters are rendered that much finer, and the
// image carries the ratio, so it still measures in card pixels.
QImage inkOfText(const QString &text, const QFont &font, QColor color, qreal ratio = 1.0);

// An image's size in the pixels of the picture it is drawn into.
QSizeF logicalSize(const QImage &image);

// A bold DejaVu font at a pixel size; condensed for narrow spaces.
QFont boldFont(int pixelSize, bool condensed = false, qreal letterSpacing = 0);

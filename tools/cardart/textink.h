#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// `text` rendered with hinting and cropped to its visible pixels, so small
// letters can be placed on whole pixels by where their ink actually is.
QImage inkOfText(const QString &text, const QFont &font, QColor color);

// A bold DejaVu font at a pixel size; condensed for narrow spaces.
QFont boldFont(int pixelSize, bool condensed = false, qreal letterSpacing = 0);

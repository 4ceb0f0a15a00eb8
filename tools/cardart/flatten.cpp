/*
 * Converting to ARGB32 gives one QRgb per pixel; alpha under 128 becomes exact magenta, and
 * anything else keeps its colour with alpha forced to 255.
 */
#include "tools/cardart/flatten.h"

QImage flattenOntoMagenta(const QImage &drawing) {
    QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? TableMagenta : (line[x] | 0xFF000000u);
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

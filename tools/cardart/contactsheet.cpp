/*
 * Builds a review sheet from bitmaps already on disk. drawRow loads one range of numbers at ratio
 * 1, turns their magenta transparent and paints them side by side, putting black where a file is
 * missing. contactSheet sizes the sheet, paints the large set and then the small one, repeating
 * the pile marks on a blue gradient, and doubles the result.
 */
#include "tools/cardart/contactsheet.h"

#include "tools/cardart/cardset.h"
#include "tools/cardart/flatten.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>

namespace {

const int gap = 6;
const QColor felt(0, 110, 40);

QImage asTableSees(const QImage &bitmap) {
    // Converted so every pixel can be compared as one QRgb; matching pixels become fully
    // transparent and the felt shows through.
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == TableMagenta)
                line[x] = 0;
        }
    }
    return image;
}

// Draws the bitmaps from `first` to `last` in a row; returns the row's height.
int drawRow(QPainter &p, const QDir &dir, ArtSize size, int first, int last, int top) {
    const CardMetrics &m = metricsFor(size);
    for (int number = first; number <= last; ++number) {
        // Only the ratio-1 file is read, since artFileName is called with its default ratio.
        const QImage bitmap(dir.filePath(artFileName(number, size)));
        // Column position: the third large card lands at 6 + 2 × 78 = 162.
        const int x = gap + (number - first) * (m.size.width() + gap);
        if (bitmap.isNull())
            p.fillRect(x, top, m.size.width(), m.size.height(), Qt::black);
        else
            p.drawImage(x, top, asTableSees(bitmap));
    }
    // The row's height counts whether or not any file loaded.
    return m.size.height() + gap;
}

} // namespace

QImage contactSheet(const QString &folder) {
    const QDir dir(folder);
    const QSize large = metricsFor(ArtSize::Large).size;
    const QSize small = metricsFor(ArtSize::Small).size;
    // Thirteen large columns: 6 + 13 × 78 = 1020; small rows are narrower and fit.
    const int width = gap + 13 * (large.width() + gap);
    // Six rows per size: four suits, joker to marks, and the repeated marks. Large rows take 106,
    // small 69, giving 6 + 636 + 414 = 1056.
    const int height = gap + 6 * (large.height() + gap) + 6 * (small.height() + gap);
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(felt);
    QPainter p(&sheet);
    int top = gap;
    for (ArtSize size : {ArtSize::Large, ArtSize::Small}) {
        for (int suit = 0; suit < 4; ++suit) {
            const int first = FirstFaceArt + suit * 13;
            top += drawRow(p, dir, size, first, first + 12, top);
        }
        top += drawRow(p, dir, size, JokerArt, LastArt, top);
        // The marks once more on the other kind of table the game offers.
        const int rowHeight = (size == ArtSize::Large ? large : small).height() + gap;
        QLinearGradient blue(0, top, 0, top + rowHeight);
        blue.setColorAt(0, QColor(10, 20, 70));
        blue.setColorAt(1, QColor(30, 60, 150));
        // The band starts half a gap above the row, so the marks sit framed in blue.
        p.fillRect(0, top - gap / 2, width, rowHeight, blue);
        top += drawRow(p, dir, size, FirstMarkArt, LastArt, top);
    }
    p.end();
    // Fast transformation copies pixels without blending, so each becomes a 2×2 block.
    return sheet.scaled(sheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

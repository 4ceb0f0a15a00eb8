/*
 * Lays out the tool's bitmaps on one grey canvas, left to right in captioned blocks that wrap into
 * rows. Sheet begins its painter in the constructor and ends it in finish, so every placement must
 * happen between the two; finish then crops the fixed 1500 x 4000 canvas to the rows used.
 */
#include "contactsheet.h"

#include <QDir>
#include <QPainter>
#include <QStringList>

namespace {

constexpr int Gap = 16;
constexpr int Caption = 16;

class Sheet {
public:
    explicit Sheet(const QString &bitmapFolder)
        : folder(bitmapFolder), canvas(1500, 4000, QImage::Format_RGB32) {
        canvas.fill(QColor(200, 200, 196));
        painter.begin(&canvas);
    }

    // Places a block of w x h with a caption, left to right, wrapping rows.
    QPoint place(const QString &caption, QSize block) {
        // A block that would reach into the right margin starts a new row, placed below the
        // tallest block of the current row plus its caption.
        if (x + block.width() > canvas.width() - Gap) {
            x = Gap;
            y += rowHeight + Caption + Gap;
            rowHeight = 0;
        }
        painter.setPen(Qt::black);
        // The caption's baseline sits 4 pixels above the block, which starts Caption pixels down:
        // on the first row the text is at y 28 and the block at 32.
        painter.drawText(QPoint(x, y + Caption - 4), caption);
        const QPoint at(x, y + Caption);
        x += block.width() + Gap;
        rowHeight = std::max(rowHeight, block.height());
        return at;
    }

    void tiled(const QString &name) {
        const QImage tile = load(name);
        const QSize block(tile.width() * 3, tile.height() * 3);
        const QPoint at = place(name, block);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                painter.drawImage(at + QPoint(column * tile.width(), row * tile.height()), tile);
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(Qt::white);
        // This white rounded rectangle is the blank card in the tiled block's top-right corner, to
        // judge the wallpaper against.
        painter.drawRoundedRect(QRect(at + QPoint(block.width() - 80, 8), QSize(72, 100)), 6, 6);
    }

    void enlarged(const QString &name, int factor) {
        const QImage image = load(name);
        // Each 8 x 8 checker square takes its shade from (cx + cy) / 8, so neighbouring squares
        // along a row or column differ.
        const QPoint at = place(name, image.size() * factor);
        // A checker behind shows where the icons are transparent.
        for (int cy = 0; cy < image.height() * factor; cy += 8)
            for (int cx = 0; cx < image.width() * factor; cx += 8)
                painter.fillRect(QRect(at + QPoint(cx, cy), QSize(8, 8)),
                                 ((cx + cy) / 8) % 2 ? QColor(236, 236, 236)
                                                     : QColor(250, 250, 250));
        // No smoothing hint is set on the painter, so the enlarged pixels stay as hard squares.
        painter.drawImage(QRect(at, image.size() * factor), image);
    }

    void actual(const QString &name) {
        const QImage image = load(name);
        painter.drawImage(place(name, image.size()), image);
    }

    // Pushing x to the full width makes the next place call wrap, whatever the block's width.
    void newRow() { x = canvas.width(); }

    QImage finish() {
        painter.end();
        return canvas.copy(0, 0, canvas.width(), y + rowHeight + Caption + Gap);
    }

private:
    QImage load(const QString &name) const {
        // A missing file gives a null image, so its block has zero size but its caption still
        // appears.
        return QImage(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    QString folder;
    QImage canvas;
    QPainter painter;
    int x = Gap;
    int y = Gap;
    int rowHeight = 0;
};

} // namespace

QImage ContactSheet(const QString &bitmapFolder) {
    Sheet sheet(bitmapFolder);
    for (int number = 100; number <= 107; ++number)
        sheet.tiled(QStringLiteral("WALLBMP%1").arg(number));
    sheet.tiled(QStringLiteral("IMGWALLPAPER"));
    sheet.newRow();
    for (int number = 1; number <= 4; ++number)
        sheet.enlarged(QStringLiteral("DT_DITHGRADMASK%1").arg(number), 8);
    sheet.newRow();
    sheet.enlarged(QStringLiteral("CORVALE_ICON"), 4);
    sheet.actual(QStringLiteral("CORVALE_ICON"));
    sheet.actual(QStringLiteral("CORVALE_ICON_256"));
    sheet.newRow();
    for (int index = 0; index < 13; ++index)
        sheet.enlarged(QStringLiteral("MENUICON%1").arg(index), 4);
    for (const char *glyph :
         {"GLYPH_NEWHAND", "GLYPH_OPTIONS", "GLYPH_SHUFFLE", "GLYPH_SHUFFLE_DISABLED"})
        sheet.enlarged(QString::fromLatin1(glyph), 4);
    sheet.newRow();
    for (int index = 0; index < 13; ++index)
        sheet.actual(QStringLiteral("MENUICON%1").arg(index));
    return sheet.finish();
}

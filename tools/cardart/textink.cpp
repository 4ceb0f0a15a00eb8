/*
 * Renders a string onto a transparent canvas with room to spare, then crops it to the pixels that
 * actually received ink, and builds the bold fonts used for such text.
 */
#include "tools/cardart/textink.h"

#include <QFontMetrics>
#include <QPainter>

QImage inkOfText(const QString &text, const QFont &font, QColor color, qreal ratio) {
    const QFontMetrics metrics(font);
    // A margin of one font height on the left and right, and a canvas three heights tall with the
    // baseline two heights down, leave room for ascenders and descenders, so no ink is clipped
    // before cropping.
    const int margin = metrics.height();
    const QSize logical(metrics.horizontalAdvance(text) + 2 * margin, 3 * margin);
    // The buffer is ratio times larger, but setting the device pixel ratio lets the painter keep
    // working in card pixels.
    QImage canvas(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(color);
    p.drawText(margin, 2 * margin, text);
    p.end();
    // The scan runs over physical pixels, and each inked pixel grows the union. If nothing is
    // inked, ink stays null and copy() returns the whole blank canvas.
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return canvas.copy(ink);
}

QFont boldFont(int pixelSize, bool condensed, qreal letterSpacing) {
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    // Zero leaves the font's own spacing; any other value is added in pixels after each character.
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

QSizeF logicalSize(const QImage &image) {
    return image.deviceIndependentSize();
}

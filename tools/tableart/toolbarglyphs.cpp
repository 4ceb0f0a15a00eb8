/*
 * Builds the toolbar pictures by reusing menu icons by index (7 New Hand, 0 Options, 10 Shuffle).
 * The disabled Shuffle is made by Embossed, which stacks two single-colour silhouettes of the
 * glyph, offset by one pixel.
 */
#include "toolbarglyphs.h"

#include "menuicons.h"

#include <QPainter>

namespace {

// glyph's shape in one flat colour, keeping its alpha.
QImage Silhouette(const QImage &glyph, const QColor &colour) {
    QImage shape(glyph.size(), QImage::Format_ARGB32);
    // Copying the ratio keeps the painter working in logical pixels, so the one-pixel offset in
    // Embossed looks the same at every ratio.
    shape.setDevicePixelRatio(glyph.devicePixelRatio());
    shape.fill(colour);
    QPainter painter(&shape);
    // DestinationIn keeps the flat colour only where the glyph has alpha, scaled by that alpha.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, glyph);
    return shape;
}

} // namespace

QImage Embossed(const QImage &glyph) {
    QImage result(glyph.size(), QImage::Format_ARGB32);
    result.setDevicePixelRatio(glyph.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The white copy goes first, so the grey one on top hides it everywhere except along the lower
    // right edge.
    painter.drawImage(1, 1, Silhouette(glyph, Qt::white));
    painter.drawImage(0, 0, Silhouette(glyph, QColor(128, 128, 128)));
    return result;
}

ArtList ToolbarGlyphs(int ratio) {
    // The toolbar shows the same pictures as the menu items of its commands.
    const QImage shuffle = MenuIcon(10, ratio);
    return {
        {QStringLiteral("GLYPH_NEWHAND"), MenuIcon(7, ratio)},
        {QStringLiteral("GLYPH_OPTIONS"), MenuIcon(0, ratio)},
        {QStringLiteral("GLYPH_SHUFFLE"), shuffle},
        {QStringLiteral("GLYPH_SHUFFLE_DISABLED"), Embossed(shuffle)},
    };
}

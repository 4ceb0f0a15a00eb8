/*
 * Stores equally sized pictures with one colour keyed out and hands out versions of each: the
 * ordinary picture, a copy tinted with the blend colour for the Selected style, and finer pictures
 * for screens above one device pixel per pixel, reloaded from the named resource. Derived pictures
 * are made on first draw and cached in mutable lists, so Draw and Picture stay const. AddMasked
 * keeps every per-image list the same length, which the indexing in Picture and SharpPicture
 * relies on.
 */
#include "model/imagelist.h"

#include "resources/resourcestore.h"

#include <QPainter>

#include <algorithm>

QImage MaskedImage(const QImage &image, QColor maskColor) {
    // Both the key and each pixel are forced opaque before comparing, so only the colour decides:
    // with magenta the key is 0xFFFF00FF and a half-transparent 0x80FF00FF pixel also matches,
    // while a fully transparent pixel never does.
    const QRgb key = maskColor.rgb() | 0xFF000000u;
    const auto masked = [key](QRgb pixel) {
        return (pixel | 0xFF000000u) == key && qAlpha(pixel) != 0;
    };
    // The stored pictures are palette images: masking their colours rather
    // than every pixel gives the same picture, converted once.
    if (image.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours = image.colorTable();
        for (QRgb &colour : colours)
            colour = masked(colour) ? 0 : colour;
        QImage recoloured = image;
        recoloured.setColorTable(colours);
        return recoloured.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (masked(line[x]))
                line[x] = 0;
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TImageList::TImageList(QSize imageSize, QColor blendColor)
    : BlendColor(blendColor), size(imageSize) {}

int TImageList::AddMasked(const QImage &image, QColor maskColor, const QString &resource) {
    // The empty slots added below keep blended and every ratio set aligned by index with images.
    images.append(QPixmap::fromImage(MaskedImage(image, maskColor)));
    blended.append(QPixmap());
    resources.append(resource);
    maskColors.append(maskColor);
    for (Sharp &set : sharp) {
        set.normal.append(QPixmap());
        set.selected.append(QPixmap());
    }
    return images.size() - 1;
}

void TImageList::Draw(QPainter &painter, QPoint at, int index) const {
    // An index outside the list draws nothing; Picture itself does no range check.
    if (index < 0 || index >= images.size())
        return;
    // A painter without a device is treated as ratio 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.drawPixmap(at, Picture(index, ratio, DrawingStyle));
}

QPixmap TImageList::Picture(int index, qreal ratio, TDrawingStyle style) const {
    // Only pictures added with a resource name can be redrawn finer; the others fall back to the
    // ordinary picture at any ratio.
    if (ratio > 1 && !resources.at(index).isEmpty())
        return SharpPicture(index, ratio, style);
    if (style == TDrawingStyle::Normal)
        return images.at(index);
    QPixmap &dark = blended[index];
    if (dark.isNull())
        dark = Blended(images.at(index));
    return dark;
}

const QPixmap &TImageList::SharpPicture(int index, qreal ratio, TDrawingStyle style) const {
    // Ratios are matched with qFuzzyCompare, so a ratio computed in two slightly different ways
    // lands in one set.
    auto set = std::find_if(sharp.begin(), sharp.end(),
                            [ratio](const Sharp &s) { return qFuzzyCompare(s.ratio, ratio); });
    if (set == sharp.end()) {
        // A new set starts with one empty slot per image, filled as each picture is first drawn.
        sharp.append(Sharp{ratio, QList<QPixmap>(images.size()), QList<QPixmap>(images.size())});
        set = sharp.end() - 1;
    }
    QPixmap &normal = set->normal[index];
    if (normal.isNull()) {
        const QSize logical = images.at(index).size();
        const QImage fine = LoadSharpBitmapResource(resources.at(index), ratio);
        // Cut as the ordinary picture was cut, then made transparent before
        // any smoothing, so no magenta bleeds into the card's edge.
        const qreal stored = fine.devicePixelRatio();
        // For a 71x96 picture stored at ratio 2 this cuts the top-left 142x192 device pixels.
        const QImage cut = fine.copy(QRect(QPoint(0, 0), (QSizeF(logical) * stored).toSize()));
        normal = QPixmap::fromImage(
            ImageAtRatio(MaskedImage(cut, maskColors.at(index)), logical, ratio));
    }
    if (style == TDrawingStyle::Normal)
        return normal;
    QPixmap &dark = set->selected[index];
    if (dark.isNull())
        dark = Blended(normal);
    return dark;
}

QPixmap TImageList::Blended(const QPixmap &picture) const {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Keeping the ratio makes deviceIndependentSize the logical size, so the fill below covers a
    // fine picture completely.
    image.setDevicePixelRatio(picture.devicePixelRatio());
    QPainter blend(&image);
    // SourceAtop paints only where the picture already has alpha, so transparent corners stay
    // transparent, and the colour at alpha 128 mixes half and half with the face.
    blend.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QColor half = BlendColor;
    half.setAlpha(128);
    blend.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), half);
    blend.end();
    return QPixmap::fromImage(image);
}

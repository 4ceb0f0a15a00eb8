#include "model/imagelist.h"

#include <QPainter>

QImage MaskedImage(const QImage &image, QColor maskColor) {
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = maskColor.rgb() | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key && qAlpha(line[x]) != 0)
                line[x] = 0;
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TImageList::TImageList(QSize size, QColor blendColor) : BlendColor(blendColor), size(size) {}

int TImageList::AddMasked(const QImage &image, QColor maskColor) {
    images.append(QPixmap::fromImage(MaskedImage(image, maskColor)));
    blended.append(QPixmap());
    return images.size() - 1;
}

void TImageList::Draw(QPainter &painter, QPoint at, int index) const {
    if (index < 0 || index >= images.size())
        return;
    if (DrawingStyle == TDrawingStyle::Normal) {
        painter.drawPixmap(at, images.at(index));
        return;
    }
    QPixmap &dark = blended[index];
    if (dark.isNull()) {
        QImage image =
            images.at(index).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter blend(&image);
        blend.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        QColor half = BlendColor;
        half.setAlpha(128);
        blend.fillRect(image.rect(), half);
        blend.end();
        dark = QPixmap::fromImage(image);
    }
    painter.drawPixmap(at, dark);
}

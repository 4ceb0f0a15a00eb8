#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>

class QPainter;

// Drawing styles of an image list: normal, or blended half and half with the
// list's blend colour (the highlighted card face).
enum class TDrawingStyle { Normal, Selected };

// A list of equally sized images drawn with a transparent colour, the way the
// card faces, backs and pile marks are kept.
class TImageList {
public:
    explicit TImageList(QSize size, QColor blendColor = Qt::black);

    QSize ImageSize() const { return size; }
    int Count() const { return images.size(); }
    TDrawingStyle DrawingStyle = TDrawingStyle::Normal;
    QColor BlendColor;

    // Adds the image with every pixel of maskColor made transparent; returns its index.
    int AddMasked(const QImage &image, QColor maskColor);
    void Draw(QPainter &painter, QPoint at, int index) const;
    const QPixmap &Image(int index) const { return images.at(index); }

private:
    QSize size;
    QList<QPixmap> images;
    mutable QList<QPixmap> blended; // Selected-style copies, made when first drawn
};

// The image with every pixel of exactly maskColor made transparent.
QImage MaskedImage(const QImage &image, QColor maskColor);

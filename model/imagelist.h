#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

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

    // Adds the image with every pixel of maskColor made transparent; returns
    // its index. `resource` names the bitmap resource it was loaded from, so
    // that screens of a higher pixel ratio can draw its finer picture.
    int AddMasked(const QImage &image, QColor maskColor, const QString &resource = QString());
    // Draws image `index` at `at`, in the finest picture the painter's device
    // can show; each picture is made once per ratio and kept.
    void Draw(QPainter &painter, QPoint at, int index) const;
    const QPixmap &Image(int index) const { return images.at(index); }
    // The image as a screen of `ratio` device pixels per pixel draws it.
    QPixmap Picture(int index, qreal ratio, TDrawingStyle style = TDrawingStyle::Normal) const;

private:
    // The pictures made for one screen ratio, filled as they are first drawn.
    struct Sharp {
        qreal ratio;
        QList<QPixmap> normal;
        QList<QPixmap> selected;
    };
    const QPixmap &SharpPicture(int index, qreal ratio, TDrawingStyle style) const;
    QPixmap Blended(const QPixmap &picture) const;

    QSize size;
    QList<QPixmap> images;
    mutable QList<QPixmap> blended; // Selected-style copies, made when first drawn
    QList<QString> resources;
    QList<QColor> maskColors;
    mutable QList<Sharp> sharp;
};

// The image with every pixel of exactly maskColor made transparent.
QImage MaskedImage(const QImage &image, QColor maskColor);

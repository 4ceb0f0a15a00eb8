#pragma once

#include "model/card.h"

#include <QColor>
#include <QPainterPath>

class QPainter;

// Paints the upper-half bust of a court figure. The painter is set up so the
// half frame is the unit square, x to the right and y down to the middle of
// the card; outlines keep a fixed width in pixels.
class FigurePainter {
public:
    FigurePainter(QPainter &painter, qreal outlineWidth);

    void king(_CardSuit suit);
    void queen(_CardSuit suit);
    void jack(_CardSuit suit);
    void jester();

private:
    void fill(const QPainterPath &path, QColor color);
    void dot(QPointF at, qreal radius, QColor color);
    void robe(QColor body, QColor band);
    void head();
    void face();
    void ermineCollar();
    void laceCollar();
    void ruffCollar();
    void pointedCrown(QColor jewel);
    void coronet(QColor jewel);
    void featheredCap(QColor cap);
    void beard();
    void longHair();
    void shortHair();
    void sword();
    void flower(QColor petals);
    void halberd();
    void jesterCap();
    void smile();

    QPainter &p;
    qreal outline;
};

#pragma once

#include "tools/cardart/cardmetrics.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;

// A transparent drawing surface of the card's size, for antialiased drawing
// that is flattened onto magenta afterwards.
QImage blankLayer(const CardMetrics &m);

// The card's outline: a rounded rectangle inside the image's pixel grid.
QRectF cardOutline(const CardMetrics &m);

// The white face with its thin dark border and rounded corners.
void drawBlankFace(QPainter &painter, const CardMetrics &m);

// The corner index: `rank` over a small mark drawn by `drawMark` around the
// given centre and size, top left and again upside down at the bottom right.
using IndexMark = std::function<void(QPainter &, QPointF centre, qreal size)>;
void drawCornerIndex(QPainter &painter, const CardMetrics &m, const QString &rank, QColor color,
                     const IndexMark &drawMark);

// Draws what `drawTopHalf` paints again turned half round the card centre,
// the way cards are printed to read from both ends.
void drawBothEnds(QPainter &painter, const CardMetrics &m,
                  const std::function<void(QPainter &)> &drawTopHalf);

#pragma once

#include <QPointF>

class QPainter;

// The picture's size and where the sparkler's tip is held.
inline constexpr int kPictureWidth = 300;
inline constexpr int kPictureHeight = 230;
inline constexpr QPointF kSparklerTip(124, 98);

// Night sky with stars and a moon, and the hill the figure stands on.
void PaintNightSky(QPainter &p);
void PaintHill(QPainter &p);
// The figure holding the sparkler up and to the right, lit from the tip.
void PaintFigure(QPainter &p);

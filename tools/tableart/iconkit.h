#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <functional>

class QPainter;

// Building blocks of the small icons. Coordinates are in icon pixels; a
// one-pixel line sits on half-pixel positions so it lands on one row of pixels.

namespace Ink {
inline const QColor Outline(40, 44, 58);
inline const QColor Blue(46, 110, 196);
inline const QColor Green(52, 150, 60);
inline const QColor Red(200, 40, 44);
inline const QColor Gold(240, 190, 40);
inline const QColor Paper(252, 252, 248);
} // namespace Ink

// A transparent size x size picture drawn by paint with antialiasing on;
// with a ratio above 1, drawn that many times finer in the same coordinates.
QImage PaintIcon(int size, int ratio, const std::function<void(QPainter &)> &paint);

// A playing card: white face, rounded corners, dark edge.
void DrawCard(QPainter &painter, const QRectF &card, const QColor &face = Ink::Paper);
// A filled arrow head whose tip is at tip, pointing along degrees (0 = right,
// 90 = down).
void DrawArrowHead(QPainter &painter, QPointF tip, double degrees, double length,
                   const QColor &colour);
// A thick line with a dark rim, so it stays readable on any background.
void StrokeOutlined(QPainter &painter, const QPainterPath &path, double width,
                    const QColor &colour);
// Suit shapes filling box.
QPainterPath HeartShape(const QRectF &box);
QPainterPath SpadeShape(const QRectF &box);
QPainterPath StarShape(QPointF centre, double outer, double inner, int points);

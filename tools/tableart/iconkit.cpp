/*
 * Holds the drawing helpers the icons share. PaintIcon supplies a transparent, antialiased canvas
 * in logical pixels; the shape helpers return paths in the caller's coordinates, and the drawing
 * helpers save and restore the painter so the caller's pen and brush are unchanged.
 */
#include "iconkit.h"

#include <QPainter>
#include <cmath>

QImage PaintIcon(int size, int ratio, const std::function<void(QPainter &)> &paint) {
    QImage icon(size * ratio, size * ratio, QImage::Format_ARGB32);
    // With the device pixel ratio set, the painter works in size x size logical units while the
    // buffer holds ratio times as many pixels per side.
    icon.setDevicePixelRatio(ratio);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return icon;
}

void DrawCard(QPainter &painter, const QRectF &card, const QColor &face) {
    painter.save();
    painter.setPen(QPen(Ink::Outline, 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(card, 1.5, 1.5);
    painter.restore();
}

void DrawArrowHead(QPainter &painter, QPointF tip, double degrees, double length,
                   const QColor &colour) {
    const double a = degrees * M_PI / 180;
    // back runs length against the pointing direction and side is perpendicular at 0.7 length:
    // degrees 0, length 4 and tip (10, 10) give base corners (6, 12.8) and (6, 7.2).
    const QPointF back(-std::cos(a) * length, -std::sin(a) * length);
    const QPointF side(-std::sin(a) * length * 0.7, std::cos(a) * length * 0.7);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip + back + side);
    head.lineTo(tip + back - side);
    head.closeSubpath();
    painter.save();
    painter.setPen(QPen(Ink::Outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(head);
    painter.restore();
}

void StrokeOutlined(QPainter &painter, const QPainterPath &path, double width,
                    const QColor &colour) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The outline is stroked 1.6 wider first and the colour drawn on top, leaving a 0.8 rim on
    // each side.
    painter.setPen(QPen(Ink::Outline, width + 1.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

QPainterPath HeartShape(const QRectF &box) {
    const double w = box.width();
    const double h = box.height();
    const QPointF o = box.topLeft();
    QPainterPath heart;
    heart.moveTo(o + QPointF(0.5 * w, h));
    // The lobes bulge to -0.05 and 1.05 of the width, slightly outside the box.
    heart.cubicTo(o + QPointF(0.1 * w, 0.62 * h), o + QPointF(-0.05 * w, 0.32 * h),
                  o + QPointF(0.12 * w, 0.1 * h));
    heart.cubicTo(o + QPointF(0.28 * w, -0.06 * h), o + QPointF(0.46 * w, 0.04 * h),
                  o + QPointF(0.5 * w, 0.22 * h));
    heart.cubicTo(o + QPointF(0.54 * w, 0.04 * h), o + QPointF(0.72 * w, -0.06 * h),
                  o + QPointF(0.88 * w, 0.1 * h));
    heart.cubicTo(o + QPointF(1.05 * w, 0.32 * h), o + QPointF(0.9 * w, 0.62 * h),
                  o + QPointF(0.5 * w, h));
    heart.closeSubpath();
    return heart;
}

QPainterPath SpadeShape(const QRectF &box) {
    const double w = box.width();
    const double h = box.height();
    const QPointF o = box.topLeft();
    // An upside-down heart for the blade, and a flared stem.
    QPainterPath blade = HeartShape(QRectF(0, 0, w, 0.8 * h));
    QTransform flip;
    flip.translate(o.x(), o.y() + 0.8 * h);
    flip.scale(1, -1);
    // The flip maps the heart's point at 0.8 h to the box's top and its lobes down to 0.8 h, where
    // the stem from 0.55 h to h joins them.
    QPainterPath spade = flip.map(blade);
    QPainterPath stem;
    stem.moveTo(o + QPointF(0.5 * w, 0.55 * h));
    stem.lineTo(o + QPointF(0.68 * w, h));
    stem.lineTo(o + QPointF(0.32 * w, h));
    stem.closeSubpath();
    return spade.united(stem);
}

QPainterPath StarShape(QPointF centre, double outer, double inner, int points) {
    QPainterPath star;
    for (int k = 0; k < 2 * points; ++k) {
        // Vertices alternate between outer and inner radius, starting straight up and stepping
        // pi/points: a five-point star steps 36 degrees.
        const double a = -M_PI / 2 + k * M_PI / points;
        const double r = (k % 2 == 0) ? outer : inner;
        const QPointF p = centre + QPointF(r * std::cos(a), r * std::sin(a));
        if (k == 0)
            star.moveTo(p);
        else
            star.lineTo(p);
    }
    star.closeSubpath();
    return star;
}

/*
 * Paints court-figure busts as stacks of filled paths in a unit square that the caller's painter
 * transform maps onto the card. Each public figure calls the private part painters in a fixed
 * back-to-front order, so later parts cover earlier ones. Nearly every shape goes through fill,
 * whose ink outline is a cosmetic pen of the constructor's width, so outlines keep their pixel
 * width whatever the scale. Pen, brush and render hints are changed on the shared painter and
 * never restored here.
 */
#include "tools/cardart/figureparts.h"

#include "tools/cardart/suitpaths.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor ink(34, 30, 30);
const QColor skin(246, 214, 176);
const QColor gold(232, 184, 40);
const QColor red(192, 38, 45);
const QColor blue(40, 78, 168);
const QColor steel(205, 212, 220);
const QColor wood(140, 90, 40);

// Red suits trim their figures in red, black suits in blue.
QColor accent(_CardSuit suit) {
    return isRedSuit(suit) ? red : blue;
}

// The first point starts the path, each later one adds a straight edge, and closeSubpath joins the
// last point back to the first.
QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    for (const QPointF &point : points) {
        if (path.elementCount() == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

} // namespace

// Antialiasing stays on in the caller's painter after this object is gone; drawJoker brackets its
// use with save and restore.
FigurePainter::FigurePainter(QPainter &painter, qreal outlineWidth)
    : p(painter), outline(outlineWidth) {
    p.setRenderHint(QPainter::Antialiasing);
}

void FigurePainter::fill(const QPainterPath &path, QColor color) {
    QPen pen(ink, outline);
    // Cosmetic, so the width counts in device pixels; without it a width of 0.8 in this unit
    // square would span most of the figure.
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(color);
    p.drawPath(path);
}

void FigurePainter::dot(QPointF at, qreal radius, QColor color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(at, radius, radius);
}

void FigurePainter::robe(QColor body, QColor band) {
    // The hem runs to y 1.02, past the half frame's bottom edge, so no gap shows there; the band
    // widens from 0.16 of the width at the collar to 0.24 at the hem.
    QPainterPath path(QPointF(0.10, 1.02));
    path.lineTo(0.12, 0.80);
    path.cubicTo(0.13, 0.71, 0.26, 0.67, 0.40, 0.64);
    path.lineTo(0.60, 0.64);
    path.cubicTo(0.74, 0.67, 0.87, 0.71, 0.88, 0.80);
    path.lineTo(0.90, 1.02);
    path.closeSubpath();
    fill(path, body);
    fill(polygon({{0.42, 0.66}, {0.58, 0.66}, {0.62, 1.02}, {0.38, 1.02}}), band);
}

void FigurePainter::head() {
    fill(polygon({{0.45, 0.54}, {0.55, 0.54}, {0.55, 0.67}, {0.45, 0.67}}), skin);
    fill(ellipse({0.5, 0.45}, 0.13, 0.16), skin);
}

void FigurePainter::face() {
    dot({0.45, 0.43}, 0.018, ink);
    dot({0.55, 0.43}, 0.018, ink);
    QPen pen(QColor(150, 40, 40), outline);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawLine(QPointF(0.47, 0.53), QPointF(0.53, 0.53));
}

void FigurePainter::ermineCollar() {
    fill(ellipse({0.5, 0.66}, 0.24, 0.06), Qt::white);
    for (qreal x : {0.34, 0.42, 0.58, 0.66})
        dot({x, 0.67}, 0.014, ink);
}

void FigurePainter::laceCollar() {
    QPainterPath path(QPointF(0.26, 0.66));
    path.cubicTo(0.36, 0.78, 0.64, 0.78, 0.74, 0.66);
    path.cubicTo(0.62, 0.62, 0.38, 0.62, 0.26, 0.66);
    fill(path, Qt::white);
    // The inner dots, at x 0.47 and 0.53, sit 0.02 lower, at 0.71, following the collar's deeper
    // middle.
    for (qreal x : {0.40, 0.47, 0.53, 0.60})
        dot({x, 0.69 + (x > 0.45 && x < 0.55 ? 0.02 : 0.0)}, 0.016, gold);
}

void FigurePainter::ruffCollar() {
    for (qreal x : {0.34, 0.42, 0.50, 0.58, 0.66})
        fill(ellipse({x, 0.66}, 0.055, 0.045), Qt::white);
}

void FigurePainter::pointedCrown(QColor jewel) {
    fill(polygon({{0.34, 0.33},
                  {0.33, 0.12},
                  {0.42, 0.22},
                  {0.50, 0.07},
                  {0.58, 0.22},
                  {0.67, 0.12},
                  {0.66, 0.33}}),
         gold);
    fill(polygon({{0.34, 0.27}, {0.66, 0.27}, {0.66, 0.33}, {0.34, 0.33}}), gold);
    dot({0.5, 0.30}, 0.03, jewel);
    // 0.50 and 0.5 are the same value, so only the middle ball lands on the tall peak at y 0.07;
    // the outer two sit on the peaks at 0.12.
    for (qreal x : {0.33, 0.50, 0.67})
        dot({x, x == 0.5 ? 0.07 : 0.12}, 0.025, gold);
}

void FigurePainter::coronet(QColor jewel) {
    fill(polygon({{0.37, 0.31}, {0.40, 0.22}, {0.60, 0.22}, {0.63, 0.31}}), gold);
    for (qreal x : {0.40, 0.50, 0.60})
        fill(ellipse({x, x == 0.5 ? 0.16 : 0.20}, 0.035, 0.035), gold);
    dot({0.5, 0.27}, 0.03, jewel);
}

void FigurePainter::featheredCap(QColor cap) {
    QPainterPath feather(QPointF(0.58, 0.28));
    feather.cubicTo(0.66, 0.14, 0.78, 0.06, 0.92, 0.05);
    feather.cubicTo(0.84, 0.14, 0.74, 0.24, 0.62, 0.31);
    feather.closeSubpath();
    fill(feather, Qt::white);
    QPainterPath crown(QPointF(0.33, 0.32));
    crown.cubicTo(0.32, 0.16, 0.66, 0.14, 0.67, 0.30);
    crown.closeSubpath();
    fill(crown, cap);
    fill(ellipse({0.5, 0.32}, 0.22, 0.045), cap);
}

void FigurePainter::beard() {
    // Its upper edge dips to about y 0.52 at the middle, leaving the eyes at 0.43 clear.
    QPainterPath path(QPointF(0.37, 0.45));
    path.cubicTo(0.37, 0.62, 0.44, 0.72, 0.50, 0.75);
    path.cubicTo(0.56, 0.72, 0.63, 0.62, 0.63, 0.45);
    path.cubicTo(0.58, 0.54, 0.42, 0.54, 0.37, 0.45);
    fill(path, QColor(225, 225, 220));
}

void FigurePainter::longHair() {
    QPainterPath path(QPointF(0.36, 0.32));
    path.cubicTo(0.24, 0.44, 0.24, 0.64, 0.28, 0.76);
    path.lineTo(0.72, 0.76);
    path.cubicTo(0.76, 0.64, 0.76, 0.44, 0.64, 0.32);
    path.closeSubpath();
    fill(path, QColor(214, 160, 50));
}

void FigurePainter::shortHair() {
    // Wider than the head (0.155 against 0.13) and centred higher, so the head drawn over it
    // leaves a fringe of hair round the face.
    fill(ellipse({0.5, 0.41}, 0.155, 0.15), QColor(110, 64, 30));
}

void FigurePainter::sword() {
    fill(polygon({{0.82, 0.10}, {0.86, 0.16}, {0.86, 0.72}, {0.82, 0.72}}), steel);
    fill(polygon({{0.75, 0.72}, {0.93, 0.72}, {0.93, 0.76}, {0.75, 0.76}}), gold);
    fill(polygon({{0.825, 0.76}, {0.855, 0.76}, {0.855, 0.88}, {0.825, 0.88}}), wood);
    fill(ellipse({0.84, 0.90}, 0.03, 0.03), gold);
}

void FigurePainter::flower(QColor petals) {
    // The stem goes first so the petals cover its top. Five petals sit 72 degrees apart at radius
    // 0.05; with y pointing down, angle 0 puts the first at (0.20, 0.61), straight above the
    // centre.
    QPen stem(QColor(40, 120, 50), outline * 1.4);
    stem.setCosmetic(true);
    p.setPen(stem);
    p.drawLine(QPointF(0.20, 0.70), QPointF(0.26, 0.98));
    for (int i = 0; i < 5; ++i) {
        const qreal angle = i * 2 * M_PI / 5;
        fill(ellipse({0.20 + 0.05 * std::sin(angle), 0.66 - 0.05 * std::cos(angle)}, 0.04, 0.04),
             petals);
    }
    dot({0.20, 0.66}, 0.03, gold);
}

void FigurePainter::halberd() {
    fill(polygon({{0.83, 0.12}, {0.86, 0.12}, {0.86, 1.02}, {0.83, 1.02}}), wood);
    QPainterPath blade(QPointF(0.86, 0.18));
    blade.cubicTo(0.97, 0.20, 0.97, 0.34, 0.86, 0.36);
    blade.closeSubpath();
    fill(blade, steel);
    fill(polygon({{0.83, 0.20}, {0.75, 0.27}, {0.83, 0.30}}), steel);
    fill(polygon({{0.83, 0.12}, {0.845, 0.04}, {0.86, 0.12}}), steel);
}

void FigurePainter::king(_CardSuit suit) {
    robe(red, gold);
    ermineCollar();
    head();
    face();
    beard();
    // The jewel takes the opposite trim colour: blue on a red suit, red on a black one.
    pointedCrown(accent(suit) == red ? blue : red);
    sword();
}

void FigurePainter::queen(_CardSuit suit) {
    longHair();
    robe(blue, gold);
    laceCollar();
    head();
    face();
    coronet(accent(suit));
    flower(accent(suit));
}

void FigurePainter::jack(_CardSuit suit) {
    robe(gold, accent(suit));
    ruffCollar();
    shortHair();
    head();
    face();
    featheredCap(accent(suit));
    halberd();
}

void FigurePainter::jesterCap() {
    // Three floppy points, each ending in a bell.
    const QColor colours[] = {red, QColor(40, 140, 60), blue};
    const QPointF tips[] = {{0.14, 0.34}, {0.5, 0.02}, {0.86, 0.34}};
    // Point i rises from a base spanning x 0.36 + 0.04i to 0.56 + 0.04i, bending through a control
    // midway between x 0.5 and its tip; the middle point's control sits higher, at y 0.05.
    for (int i = 0; i < 3; ++i) {
        const QPointF tip = tips[i];
        QPainterPath point(QPointF(0.36 + 0.04 * i, 0.33));
        point.quadTo(QPointF((0.5 + tip.x()) / 2, i == 1 ? 0.05 : 0.10), tip);
        point.quadTo(QPointF(0.5, 0.2), QPointF(0.56 + 0.04 * i, 0.33));
        point.closeSubpath();
        fill(point, colours[i]);
    }
    // Bells hang 0.035 below each tip; the gold band goes last to cover where the points meet.
    for (const QPointF &tip : tips)
        fill(ellipse(tip + QPointF(0, 0.035), 0.04, 0.04), gold);
    fill(ellipse({0.5, 0.33}, 0.17, 0.04), gold);
}

void FigurePainter::smile() {
    dot({0.45, 0.43}, 0.018, ink);
    dot({0.55, 0.43}, 0.018, ink);
    QPainterPath mouth(QPointF(0.44, 0.50));
    mouth.quadTo(0.5, 0.57, 0.56, 0.50);
    QPen pen(QColor(150, 40, 40), outline);
    pen.setCosmetic(true);
    p.setPen(pen);
    // Without clearing the brush, the open mouth curve would be filled in the ink colour the eye
    // dots left set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
    dot({0.40, 0.49}, 0.025, QColor(240, 150, 140));
    dot({0.60, 0.49}, 0.025, QColor(240, 150, 140));
}

void FigurePainter::jester() {
    QPainterPath left(QPointF(0.04, 1.0));
    left.lineTo(0.08, 0.84);
    left.cubicTo(0.10, 0.72, 0.24, 0.67, 0.40, 0.64);
    left.lineTo(0.5, 0.64);
    left.lineTo(0.5, 1.0);
    left.closeSubpath();
    fill(left, red);
    // Mapping x to 1 - x mirrors the red left half into a green right half, the two meeting on the
    // centre line x 0.5.
    fill(QTransform(-1, 0, 0, 1, 1, 0).map(left), QColor(40, 140, 60));
    ruffCollar();
    head();
    smile();
    jesterCap();
}

/*
 * Paints the thirteen 16 x 16 menu icons, one function per icon, each drawing in icon pixels on
 * the painter that PaintIcon hands it. MenuIcon picks the function from a fixed table whose order
 * must match the index list in menuicons.h, and the toolbar glyphs reuse indices 0, 7 and 10 from
 * it. RoundBadge and SmallPip are shared by several icons, and SmallPip restores the painter so
 * the caller's pen and brush survive.
 */
#include "menuicons.h"

#include "iconkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

void Gear(QPainter &p) {
    QPainterPath wheel;
    constexpr int Teeth = 8;
    for (int k = 0; k < Teeth * 4; ++k) {
        // Each tooth: rise, top, fall, root, a quarter of its pitch each.
        const double a = (k - 1.5) * 2 * M_PI / (Teeth * 4);
        // The first two points of every four lie on the outer circle and the other two on the root
        // circle, so straight flanks join tooth top and root.
        const double r = (k % 4 == 0 || k % 4 == 1) ? 7.3 : 5.3;
        const QPointF point(8 + r * std::cos(a), 8 + r * std::sin(a));
        if (k == 0)
            wheel.moveTo(point);
        else
            wheel.lineTo(point);
    }
    wheel.closeSubpath();
    wheel.addEllipse(QPointF(8, 8), 2.2, 2.2);
    // The hub circle lies inside the wheel, so odd-even filling leaves it as a hole.
    wheel.setFillRule(Qt::OddEvenFill);
    QLinearGradient steel(2, 2, 14, 14);
    steel.setColorAt(0, QColor(214, 220, 230));
    steel.setColorAt(1, QColor(110, 120, 138));
    p.setPen(QPen(Ink::Outline, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(wheel);
}

void BarChart(QPainter &p) {
    const struct {
        double left, top;
        QColor colour;
    } bars[] = {{3, 9, Ink::Blue}, {7, 3, Ink::Green}, {11, 6, Ink::Red}};
    p.setPen(QPen(Ink::Outline, 1.0));
    for (const auto &bar : bars) {
        p.setBrush(bar.colour);
        // The height is chosen so every bar ends at y 13.5; for example, top 9 gives a rectangle
        // from 9.5 of height 4. The axis then sits one pixel lower, at 14.5.
        p.drawRect(QRectF(bar.left + 0.5, bar.top + 0.5, 3, 13.5 - bar.top - 0.5));
    }
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
}

void Door(QPainter &p) {
    p.setPen(QPen(Ink::Outline, 1.0));
    p.setBrush(QColor(70, 50, 36));
    p.drawRect(QRectF(1.5, 1.5, 8, 13)); // the dark doorway
    QPolygonF leaf;                      // the door swung open towards us
    // The leaf shares the doorway's left edge and reaches lower (15.5) than the frame, so it looks
    // nearer than the opening.
    leaf << QPointF(1.5, 1.5) << QPointF(6, 3) << QPointF(6, 15.5) << QPointF(1.5, 14.5);
    p.setBrush(QColor(188, 130, 72));
    p.drawPolygon(leaf);
    p.setBrush(Ink::Gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(5, 9), 0.7, 0.7);
    QPainterPath shaft;
    shaft.moveTo(7.5, 8.5);
    shaft.lineTo(12, 8.5);
    // The arrow is stroked after the doorway and leaf so it lies on top of both, and its head tip
    // at 15.5 points right (0 degrees).
    StrokeOutlined(p, shaft, 2.2, Ink::Green);
    DrawArrowHead(p, QPointF(15.5, 8.5), 0, 4, Ink::Green);
}

void Book(QPainter &p) {
    p.setPen(QPen(Ink::Outline, 1.0));
    p.setBrush(Ink::Paper);
    // The pages come first so the cover, drawn next, hides their top edge.
    p.drawRect(QRectF(4.5, 12.5, 10, 2.5)); // page edges
    QLinearGradient cover(2, 0, 14, 0);
    cover.setColorAt(0, QColor(30, 70, 150));
    cover.setColorAt(1, QColor(70, 130, 214));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11.5, 11.5), 1, 1);
    p.setPen(QPen(QColor(20, 40, 90), 1.0));
    p.drawLine(QPointF(4.5, 2), QPointF(4.5, 12.5)); // spine
    p.setPen(QPen(Ink::Gold, 1.0));
    p.drawLine(QPointF(7, 4.5), QPointF(12, 4.5));
    p.drawLine(QPointF(7, 6.5), QPointF(11, 6.5));
    p.setPen(QPen(Ink::Outline, 1.0));
    // The short diagonal joins the cover's bottom-left corner to the pages' bottom-left corner at
    // (4.5, 15), giving the book its thickness.
    p.drawLine(QPointF(2.5, 13), QPointF(4.5, 15));
}

void Globe(QPainter &p) {
    QRadialGradient sea(QPointF(6, 5.5), 9);
    sea.setColorAt(0, QColor(140, 200, 250));
    sea.setColorAt(1, QColor(30, 90, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setBrush(QColor(70, 160, 70));
    QPainterPath land;
    land.moveTo(4, 4);
    // The first land mass ends back at its start (4, 4), so it closes without closeSubpath; moveTo
    // then starts a separate second mass.
    land.cubicTo(7, 2.5, 8, 5, 7, 7);
    land.cubicTo(6, 9, 7, 11, 5, 12);
    land.cubicTo(3, 11, 2, 7, 4, 4);
    land.moveTo(10, 8);
    land.cubicTo(12, 7, 14, 8, 13.5, 10);
    land.cubicTo(12.5, 13, 10.5, 13, 10, 11);
    land.closeSubpath();
    p.drawPath(land);
    p.setBrush(Qt::NoBrush);
    // The grid is half transparent so the land still shows through. The dark rim drawn after it
    // covers the grid lines' ends.
    p.setPen(QPen(QColor(230, 244, 255, 170), 0.7));
    p.drawEllipse(QPointF(8, 8), 3, 7);
    p.drawLine(QPointF(8, 1), QPointF(8, 15));
    p.drawLine(QPointF(1, 8), QPointF(15, 8));
    p.setPen(QPen(QColor(20, 50, 110), 1.0));
    p.drawEllipse(QPointF(8, 8), 7, 7);
}

void RoundBadge(QPainter &p, const QColor &colour) {
    // The gradient's centre sits up and to the left, so that side of the badge looks lit.
    QRadialGradient shade(QPointF(6, 5), 9);
    shade.setColorAt(0, colour.lighter(150));
    shade.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(170), 1.0));
    p.setBrush(shade);
    p.drawEllipse(QPointF(8, 8), 7, 7);
}

void InfoBadge(QPainter &p) {
    RoundBadge(p, Ink::Blue);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.6), 1.3, 1.3);
    p.drawRect(QRectF(7, 6.8, 2, 5.2));
    p.drawRect(QRectF(6, 6.8, 1, 1));    // the i's flag
    p.drawRect(QRectF(6, 11.5, 4, 1.2)); // and its foot
}

void Person(QPainter &p) {
    QPainterPath shoulders;
    shoulders.moveTo(1.5, 15.5);
    shoulders.cubicTo(1.5, 10, 4, 9, 8, 9);
    shoulders.cubicTo(12, 9, 14.5, 10, 14.5, 15.5);
    shoulders.closeSubpath();
    p.setPen(QPen(Ink::Outline, 1.0));
    p.setBrush(Ink::Blue);
    p.drawPath(shoulders);
    p.setBrush(QColor(244, 204, 164));
    // The head is drawn after the shoulders and overlaps their top.
    p.drawEllipse(QPointF(8, 5), 3.4, 3.6);
}

void SmallPip(QPainter &p, QPointF centre, bool heart) {
    const QRectF box(centre - QPointF(1.8, 1.8), QSizeF(3.6, 3.6));
    // Saving and restoring keeps the caller's pen and brush, which NewHand relies on for the star
    // it draws next.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(heart ? Ink::Red : Ink::Outline);
    p.drawPath(heart ? HeartShape(box) : SpadeShape(box));
    p.restore();
}

void NewHand(QPainter &p) {
    p.save();
    // Rotation is about (6, 14), and the card's bottom edge lies just above that point, so the
    // back card leans left from its foot. The front card drawn afterwards covers it.
    p.translate(6, 14);
    p.rotate(-16);
    DrawCard(p, QRectF(-4.5, -11.5, 8, 11));
    p.restore();
    DrawCard(p, QRectF(5.5, 4.5, 8, 11));
    SmallPip(p, QPointF(9.5, 10), true);
    p.setPen(QPen(QColor(150, 100, 0), 0.7));
    p.setBrush(Ink::Gold);
    p.drawPath(StarShape(QPointF(12.2, 3.6), 3.6, 1.4, 4));
}

void Redeal(QPainter &p) {
    DrawCard(p, QRectF(1.5, 1.5, 8, 11));
    SmallPip(p, QPointF(5.5, 7), false);
    QPainterPath loop;
    // The sweep goes from 100 degrees through -290 (clockwise), leaving a 70-degree gap where the
    // arrow head sits; arcMoveTo starts there without a line from the origin.
    loop.arcMoveTo(QRectF(7, 7, 7.5, 7.5), 100);
    loop.arcTo(QRectF(7, 7, 7.5, 7.5), 100, -290);
    StrokeOutlined(p, loop, 1.8, Ink::Green);
    // At 200 degrees the head points left and slightly up in DrawArrowHead's convention (0 right,
    // 90 down).
    DrawArrowHead(p, QPointF(10.2, 7.2), 200, 3.6, Ink::Green);
}

void SelectHand(QPainter &p) {
    DrawCard(p, QRectF(3.5, 1.5, 10, 14));
    p.setPen(QPen(Ink::Blue, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.6, 4.5), QPointF(6.6, 12.5)); // the number sign
    p.drawLine(QPointF(10.6, 4.5), QPointF(9.6, 12.5));
    p.drawLine(QPointF(5.5, 6.9), QPointF(11.8, 6.9));
    p.drawLine(QPointF(5.2, 10.1), QPointF(11.5, 10.1));
}

void CrossedArrows(QPainter &p) {
    QPainterPath down; // from the upper left to the lower right
    down.moveTo(0.5, 4.5);
    down.lineTo(3.5, 4.5);
    down.cubicTo(7.5, 4.5, 7.5, 11.5, 11.5, 11.5);
    QPainterPath up; // from the lower left to the upper right
    up.moveTo(0.5, 11.5);
    up.lineTo(3.5, 11.5);
    up.cubicTo(7.5, 11.5, 7.5, 4.5, 11.5, 4.5);
    // Orange is drawn first, so the blue curve crosses over it where the two meet. Both curves end
    // at x 11.5, and their heads reach to 15.5.
    StrokeOutlined(p, down, 1.8, QColor(230, 140, 30));
    DrawArrowHead(p, QPointF(15.5, 11.5), 0, 4.2, QColor(230, 140, 30));
    StrokeOutlined(p, up, 1.8, Ink::Blue);
    DrawArrowHead(p, QPointF(15.5, 4.5), 0, 4.2, Ink::Blue);
}

void QuestionMark(QPainter &p) {
    RoundBadge(p, Ink::Green);
    QPainterPath hook;
    hook.moveTo(5.3, 6);
    hook.cubicTo(5.3, 2.6, 10.8, 2.6, 10.8, 5.6);
    hook.cubicTo(10.8, 7.6, 8, 7.6, 8, 10);
    // The hook is only stroked; with no brush, its open curve would otherwise be filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 12.4), 1.1, 1.1);
}

void PullUp(QPainter &p) {
    // The back card uses a grey face so the white card above it stands out.
    DrawCard(p, QRectF(1.5, 6.5, 8, 9), QColor(214, 218, 226));
    DrawCard(p, QRectF(7.5, 1.5, 8, 11));
    SmallPip(p, QPointF(11.5, 7), true);
    QPainterPath shaft;
    shaft.moveTo(4, 5);
    shaft.lineTo(4, 2.5);
    StrokeOutlined(p, shaft, 1.8, Ink::Green);
    // -90 degrees points up, and the tip at y 0.2 keeps the head inside the icon.
    DrawArrowHead(p, QPointF(4, 0.2), -90, 3.4, Ink::Green);
}

} // namespace

QImage MenuIcon(int index, int ratio) {
    // index must lie from 0 to MenuIconCount - 1, because the table is read without a range check.
    static void (*const painters[MenuIconCount])(QPainter &) = {
        Gear,    BarChart, Door,       Book,          Globe,        InfoBadge, Person,
        NewHand, Redeal,   SelectHand, CrossedArrows, QuestionMark, PullUp};
    return PaintIcon(16, ratio, painters[index]);
}

ArtList MenuIcons(int ratio) {
    ArtList icons;
    for (int index = 0; index < MenuIconCount; ++index)
        icons.append({QStringLiteral("MENUICON%1").arg(index), MenuIcon(index, ratio)});
    return icons;
}

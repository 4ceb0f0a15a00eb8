#include "appicon.h"

#include "iconkit.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// All shapes are laid out on a 256-unit square and scaled to the icon's size.
constexpr double Units = 256;
const QRectF CardBox(-56, -170, 112, 160); // around the fan's pivot

// A raven facing right in a 100 x 100 box.
QPainterPath Raven() {
    QPainterPath bird;
    bird.moveTo(58, 18); // crown of the head
    bird.cubicTo(66, 16, 74, 20, 76, 26);
    bird.lineTo(97, 32); // beak
    bird.lineTo(76, 35);
    bird.cubicTo(74, 41, 72, 47, 68, 55); // throat and breast
    bird.cubicTo(62, 68, 50, 76, 36, 77);
    bird.lineTo(15, 93); // tail
    bird.lineTo(7, 87);
    bird.lineTo(24, 66);
    bird.cubicTo(24, 50, 34, 36, 46, 30); // back and nape
    bird.cubicTo(50, 24, 52, 20, 58, 18);
    bird.closeSubpath();
    return bird;
}

QPainterPath Wing() {
    QPainterPath wing;
    wing.moveTo(47, 39);
    wing.cubicTo(60, 41, 62, 58, 50, 67);
    wing.cubicTo(42, 72, 30, 73, 20, 80);
    wing.cubicTo(28, 62, 35, 46, 47, 39);
    wing.closeSubpath();
    return wing;
}

QPainterPath Crown() {
    QPainterPath crown;
    crown.moveTo(53, 19);
    crown.lineTo(50, 6);
    crown.lineTo(57, 12);
    crown.lineTo(62, 1);
    crown.lineTo(66, 12);
    crown.lineTo(74, 6);
    crown.lineTo(71, 19);
    crown.closeSubpath();
    return crown;
}

void DrawBigCard(QPainter &p, double turn, const QBrush &face, double edge) {
    p.save();
    p.rotate(turn);
    p.setPen(QPen(Ink::Outline, edge));
    p.setBrush(face);
    p.drawRoundedRect(CardBox, 14, 14);
    p.restore();
}

// The back: a deep blue panel with a light lattice, inside a white border.
QBrush CardBack() {
    QImage pattern(16, 16, QImage::Format_ARGB32);
    pattern.fill(QColor(34, 66, 140));
    QPainter painter(&pattern);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 160, 224), 2));
    painter.drawLine(0, 0, 16, 16);
    painter.drawLine(16, 0, 0, 16);
    return QBrush(pattern);
}

} // namespace

QImage AppIcon(int size, int ratio) {
    return PaintIcon(size, ratio, [size](QPainter &p) {
        p.scale(size / Units, size / Units);
        // At 32 pixels an edge must stay a whole pixel wide to be seen.
        const double edge = size <= 48 ? Units / size * 1.1 : 5;
        p.translate(128, 242);
        DrawBigCard(p, -24, CardBack(), edge);
        DrawBigCard(p, 24, QColor(250, 248, 240), edge);
        p.save();
        p.rotate(24);
        p.setPen(Qt::NoPen);
        p.setBrush(Ink::Red);
        p.drawPath(HeartShape(QRectF(18, -158, 28, 26)));
        p.restore();
        // The front card stands a little proud of the others, so their top
        // corners stay hidden behind it.
        p.translate(0, -12);
        DrawBigCard(p, 0, QColor(252, 252, 248), edge);

        p.save();
        p.translate(-50, -146);
        p.scale(1.04, 1.04);
        p.setPen(Qt::NoPen);
        p.setPen(QPen(QColor(24, 24, 34), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(44, 72), QPointF(42, 88)); // legs
        p.drawLine(QPointF(53, 70), QPointF(55, 88));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(24, 24, 34));
        p.drawPath(Raven());
        p.setBrush(QColor(62, 66, 88));
        p.drawPath(Wing());
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(67, 25), 3.2, 3.2);
        QLinearGradient gold(0, 0, 0, 18);
        gold.setColorAt(0, QColor(255, 222, 90));
        gold.setColorAt(1, QColor(206, 142, 20));
        p.setPen(QPen(QColor(120, 80, 0), 1.5));
        p.setBrush(gold);
        p.drawPath(Crown());
        p.restore();
    });
}

ArtList AppIcons() {
    return {
        {QStringLiteral("CORVALE_ICON"), AppIcon(32)},
        {QStringLiteral("CORVALE_ICON_256"), AppIcon(256)},
    };
}

QList<int> ThemeIconSizes() {
    return {16, 24, 32, 48, 64, 128, 256};
}

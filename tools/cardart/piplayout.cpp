/*
 * Places the pips of 2 to 10 on a grid of three columns; pipLayout marks those below the middle as
 * inverted.
 */
#include "tools/cardart/piplayout.h"

namespace {

void addColumn(QList<QPointF> &points, qreal x, std::initializer_list<qreal> rows) {
    for (qreal y : rows)
        points.append(QPointF(x, y));
}

QList<QPointF> pipPoints(int count) {
    QList<QPointF> points;
    const qreal third = 1.0 / 3.0;
    // The side columns carry two, three or four pips; the centre column fills in.
    if (count >= 4) {
        const bool fourRows = count >= 9;
        const bool threeRows = count >= 6 && count <= 8;
        for (qreal x : {-1.0, 1.0}) {
            if (fourRows)
                addColumn(points, x, {-1.0, -third, third, 1.0});
            else if (threeRows)
                addColumn(points, x, {-1.0, 0.0, 1.0});
            else
                addColumn(points, x, {-1.0, 1.0});
        }
    }
    switch (count) {
    case 2:
        addColumn(points, 0, {-1.0, 1.0});
        break;
    case 3:
        addColumn(points, 0, {-1.0, 0.0, 1.0});
        break;
    case 5:
    case 9:
        addColumn(points, 0, {0.0});
        break;
    case 7:
        addColumn(points, 0, {-0.5});
        break;
    case 8:
        addColumn(points, 0, {-0.5, 0.5});
        break;
    case 10:
        addColumn(points, 0, {-2 * third, 2 * third});
        break;
    default:
        break;
    }
    return points;
}

} // namespace

QList<Pip> pipLayout(int count) {
    if (count < 2 || count > 10)
        return {};
    QList<Pip> pips;
    for (const QPointF &at : pipPoints(count))
        pips.append(Pip{at, at.y() > 0});
    return pips;
}

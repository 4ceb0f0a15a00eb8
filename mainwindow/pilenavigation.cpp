#include "mainwindow/pilenavigation.h"

#include <Qt>

#include <cstdlib>
#include <limits>

// Picks the pile an arrow key leads to by scoring every other pile whose centre lies ahead of
// `from`.
int NearestPile(const QList<QRect> &places, int from, int key) {
    int dx = 0, dy = 0;
    switch (key) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        return from;
    }
    // Centres doubled, so halves of odd sizes are not lost.
    const auto centre = [&](int i) {
        const QRect &r = places.at(i);
        return QPoint(2 * r.x() + r.width(), 2 * r.y() + r.height());
    };
    const QPoint origin = centre(from);
    int best = from;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 0; i < places.size(); ++i) {
        const QPoint d = centre(i) - origin;
        // How far the candidate lies along the key's direction; piles level with `from` or behind
        // it give zero or less and are skipped.
        const long ahead = static_cast<long>(d.x()) * dx + static_cast<long>(d.y()) * dy;
        if (i == from || ahead <= 0)
            continue;
        const long aside = std::labs(dx != 0 ? d.y() : d.x());
        // A sideways offset counts double: pressing Right from a doubled centre at (0, 0), a pile
        // at (200, 40) scores 280 and beats one at (300, 0), which scores 300.
        const long distance = ahead + 2 * aside;
        // Strictly less, so on a tie the pile earlier in the list wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

/*
 * Paints a 128-pixel red wallpaper tile. A noise ground is blended between two dark reds, then
 * non-overlapping bubbles are placed by random trials with wrapped distances and drawn through
 * DrawWrapped, so bubbles crossing an edge continue on the opposite side.
 */
#include "periodicnoise.h"
#include "texturekit.h"
#include "wallpapers.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <vector>

namespace {

struct Bubble {
    QPointF centre;
    double radius;
};

// Distance between two points of the tile when its edges are joined.
double WrappedDistance(QPointF a, QPointF b, QSize tile) {
    double dx = std::fabs(a.x() - b.x());
    double dy = std::fabs(a.y() - b.y());
    // Across a joined edge the shorter way round wins: x 2 and 126 on a 128 tile are 4 apart, not
    // 124.
    dx = std::min(dx, tile.width() - dx);
    dy = std::min(dy, tile.height() - dy);
    return std::hypot(dx, dy);
}

// Bubbles that do not overlap, largest first, so the small ones fill the gaps.
std::vector<Bubble> PlaceBubbles(QSize tile) {
    // The fixed seed gives the same layout on every run.
    Dice dice(1202);
    std::vector<Bubble> bubbles;
    // Placement stops at 34 bubbles or after 4000 trials, whichever comes first.
    for (int attempt = 0; attempt < 4000 && bubbles.size() < 34; ++attempt) {
        const double progress = double(attempt) / 4000;
        const Bubble candidate{{dice.uniform(0, tile.width()), dice.uniform(0, tile.height())},
                               16.0 - 12.5 * std::sqrt(progress) + dice.uniform(-1.0, 1.0)};
        bool fits = true;
        for (const Bubble &other : bubbles)
            fits = fits && WrappedDistance(candidate.centre, other.centre, tile) >
                               candidate.radius + other.radius + 2.5;
        if (fits)
            bubbles.push_back(candidate);
    }
    return bubbles;
}

// A clear bubble: the table red seen through it, a lit rim and a window glint.
void DrawBubble(QPainter &painter, const Bubble &bubble) {
    const QPointF c = bubble.centre;
    const double r = bubble.radius;
    painter.setPen(Qt::NoPen);
    // The focal point sits down and to the right. The clear centre lets the ground show, and the
    // rim stops grow denser and darker.
    QRadialGradient glass(c, r, c + QPointF(0.25 * r, 0.3 * r));
    glass.setColorAt(0.0, QColor(120, 10, 18, 0));
    glass.setColorAt(0.72, QColor(200, 50, 56, 40));
    glass.setColorAt(0.93, QColor(236, 110, 110, 150));
    glass.setColorAt(1.0, QColor(90, 0, 8, 160));
    painter.setBrush(glass);
    painter.drawEllipse(c, r, r);

    // Two translucent glints, upper left and lower right, scale with the radius.
    painter.setBrush(QColor(255, 225, 220, 150));
    painter.drawEllipse(c + QPointF(-0.42 * r, -0.45 * r), 0.22 * r, 0.14 * r);
    painter.setBrush(QColor(255, 200, 200, 60));
    painter.drawEllipse(c + QPointF(0.45 * r, 0.5 * r), 0.12 * r, 0.08 * r);
}

} // namespace

QImage RedBubblyWallpaper(int ratio) {
    const QSize tile(128, 128);
    const TileNoise depth(1201, tile, 3, 3, 4);
    QImage image = PaintPixels(tile, ratio, [&](double x, double y) {
        return Mix(QColor(70, 4, 10), QColor(124, 16, 24), depth.at(x, y));
    });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Bubble &bubble : PlaceBubbles(tile))
        DrawWrapped(painter, tile, [&] { DrawBubble(painter, bubble); });
    return image;
}

#include "mainwindow/placement.h"

#include <QRect>

#include <algorithm>
#include <cstdint>

namespace {

// Deep enough for any caption, shallow enough that the band lies inside it.
constexpr int kTitleBarHeight = 24;

// Far beyond any desktop: a place outside it is off every screen either way,
// and the rectangles built from it cannot overflow.
constexpr int kFarAway = 1 << 24;

} // namespace

int CentredEdge(int screenExtent, int windowExtent) {
    const std::int64_t edge =
        (static_cast<std::int64_t>(screenExtent) - static_cast<std::int64_t>(windowExtent)) / 2;
    return static_cast<int>(std::clamp<std::int64_t>(edge, INT32_MIN, INT32_MAX));
}

QPoint PlaceOnAScreen(QPoint stored, QSize frame, const ScreenMetrics &screen) {
    const int width = std::clamp(frame.width(), 1, kFarAway);
    const QPoint place(std::clamp(stored.x(), -kFarAway, kFarAway),
                       std::clamp(stored.y(), -kFarAway, kFarAway));
    const QRect titleBar(place, QSize(width, kTitleBarHeight));
    for (const QRect &each : screen.screens)
        if (each.intersects(titleBar))
            return stored;
    return QPoint(CentredEdge(screen.size.width(), frame.width()),
                  std::max(CentredEdge(screen.size.height(), frame.height()), 0));
}

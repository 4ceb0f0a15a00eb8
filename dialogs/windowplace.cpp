#include "dialogs/windowplace.h"

#include "platform/desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// A window not yet framed does not know its frame; its owner, framed by the
// same window manager, gives the best guess.
QMargins FrameMargins(const QWidget *window) {
    const QWindow *handle = window->windowHandle();
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QWidget *owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner != window && owner->windowHandle())
        return owner->windowHandle()->frameMargins();
    return {};
}

} // namespace

void PlaceFrame(QWidget *window, QPoint corner) {
    // A move of a window that already exists places its client area; its
    // handle is then told that the corner is the frame's. The widget and its
    // handle agree on the rectangle, so showing the window keeps that.
    window->move(corner);
    if (QWindow *handle = window->windowHandle())
        handle->setFramePosition(corner);
}

void CentreFrame(QWidget *window, const QRect &area) {
    const QSize frame = window->size().grownBy(FrameMargins(window));
    PlaceFrame(window, QPoint(area.x() + (area.width() - frame.width()) / 2,
                              area.y() + (area.height() - frame.height()) / 2));
}

QRect ScreenArea() {
    return QRect(QPoint(0, 0), desktop().screen().size);
}

QRect DesktopArea() {
    const ScreenMetrics metrics = desktop().screen();
    QRect all;
    for (const QRect &each : metrics.screens)
        all |= each;
    return all.isEmpty() ? QRect(QPoint(0, 0), metrics.size) : all;
}

bool WindowPlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

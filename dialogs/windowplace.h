#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// Window places count from the outer corner of the frame the window manager
// draws, so a place that is read back and set again puts the window where it
// was, and a centred window's frame sits in the middle.

// Puts the frame's top-left corner at corner.
void PlaceFrame(QWidget *window, QPoint corner);
// Centres the frame in area; each halving cuts toward zero.
void CentreFrame(QWidget *window, const QRect &area);
// The whole primary screen, and the desktop that all the screens make up.
QRect ScreenArea();
QRect DesktopArea();
// False where the window system gives a client no global position (Wayland):
// a window's place is then neither set nor known to the program.
bool WindowPlacesKnown();

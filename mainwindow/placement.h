#pragma once

#include "platform/desktop.h"

#include <QPoint>
#include <QSize>

// The window's place on the desktop, computed so that no value a settings
// file can hold overflows or hides the window.

// (screen - window) / 2, cut toward zero, for any two 32-bit values.
int CentredEdge(int screenExtent, int windowExtent);

// Where a window whose frame has the given size goes when the file asks for
// stored: there, as long as part of its title bar is on one of the screens;
// otherwise centred on the primary screen with its title bar inside it.
QPoint PlaceOnAScreen(QPoint stored, QSize frame, const ScreenMetrics &screen);

#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

// What the X server and the window manager say about a window, asked with
// xprop and xwininfo rather than Qt, which could share the fault under test.

// The caption the window manager shows (_NET_WM_NAME); empty until set.
QString CaptionOnScreen(const QWidget *window);
// The window manager's frame around the window, in screen coordinates;
// empty until the window manager has framed it.
QRect FrameOnScreen(const QWidget *window);
// Waits (bounded) until the window is framed and its frame stands still.
bool WaitUntilFramed(const QWidget *window);

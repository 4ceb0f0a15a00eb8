/*
 * Implements the fake desktop's recording answers and makes the object the current desktop for as
 * long as it exists.
 */
#include "fakedesktop.h"

FakeDesktop::FakeDesktop() {
    // A fixed 1024×768 screen with a 740-pixel-high work area gives every test the same layout.
    metrics.size = QSize(1024, 768);
    metrics.workArea = QRect(0, 0, 1024, 740);
    metrics.pixelsPerInch = 96;
    metrics.colorDepth = 32;
    metrics.screens = {QRect(0, 0, 1024, 768)};
    // Registers this object as the desktop; the destructor sets it back to null so a destroyed
    // fake is not left in use.
    setDesktop(this);
}

FakeDesktop::~FakeDesktop() {
    setDesktop(nullptr);
}

void FakeDesktop::pause(int milliseconds) {
    // Nothing waits here: the call only adds to the total time and the count of pauses.
    pausedMilliseconds += milliseconds;
    ++pauses;
}

bool FakeDesktop::confirm(QWidget *, const QString &text) {
    confirmations << text;
    return confirmAnswer;
}

void FakeDesktop::inform(QWidget *, const QString &caption, const QString &text) {
    informations << caption + QLatin1Char('|') + text;
}

void FakeDesktop::showError(QWidget *, const QString &text) {
    errors << text;
}

bool FakeDesktop::chooseColor(QWidget *, QColor, QColor *chosen) {
    // The caller's colour is written only when accepted, and otherwise left as it was.
    if (colorAccepted)
        *chosen = colorAnswer;
    return colorAccepted;
}

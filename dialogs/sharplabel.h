#pragma once

#include <QString>

class QLabel;

// Shows the bitmap resource NAME on `label` in the finest picture its screen
// can use, and keeps it so when the window moves to a screen of another pixel
// ratio. Ordinary screens get exactly the plain picture.
void ShowSharpPicture(QLabel *label, const QString &name);

/*
 * Paints only a one-pixel shaded frame, and only while enabled and hovered or pressed.
 */
#include "dialogs/framebutton.h"

#include <QPainter>
#include <qdrawutil.h>

void TFrameButton::paintEvent(QPaintEvent *) {
    if (!isEnabled() || !(underMouse() || isDown()))
        return;
    QPainter painter(this);
    qDrawShadeRect(&painter, rect(), palette(), isDown(), 1);
}

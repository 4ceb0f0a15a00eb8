/*
 * A QLabel drawn as a raised panel, with its caption on a colour held in the palette; it emits
 * clicked for a left press and release inside it.
 */
#include "dialogs/optionscolorpanel.h"

#include <QMouseEvent>

TOptionsColorPanel::TOptionsColorPanel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void TOptionsColorPanel::SetColor(const QColor &color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    // qGray weights red, green and blue about 11:16:5, so navy (0,0,128) gives 20, which is under
    // 110 and so gets a white caption.
    colors.setColor(QPalette::WindowText, qGray(color.rgb()) < 110 ? Qt::white : Qt::black);
    setPalette(colors);
}

QColor TOptionsColorPanel::Color() const {
    return palette().color(QPalette::Window);
}

void TOptionsColorPanel::mousePressEvent(QMouseEvent *event) {
    pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release inside the panel, like a button's.
void TOptionsColorPanel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed = false;
    if (click)
        emit clicked();
}

/*
 * Frames the pile a hint points at with a gold border that lets clicks through, and hides itself
 * when its single-shot timer runs out.
 */
#include "mainwindow/hintoutline.h"

#include <QPainter>

namespace {
constexpr int Border = 3;
} // namespace

THintOutline::THintOutline(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HintOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    timer.setSingleShot(true);
    timer.setInterval(ShowMilliseconds);
    connect(&timer, &QTimer::timeout, this, &THintOutline::Clear);
}

void THintOutline::Outline(const QWidget *pile) {
    // Grown by Border on each side so the frame surrounds the pile. raise keeps it above the
    // sibling piles, and restarting the timer gives a repeated hint its full time.
    setGeometry(pile->geometry().adjusted(-Border, -Border, Border, Border));
    raise();
    show();
    timer.start();
}

void THintOutline::Clear() {
    timer.stop();
    hide();
}

void THintOutline::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 215, 0), Border, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

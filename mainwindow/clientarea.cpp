/*
 * A plain widget that passes its paints, with the exposed region, and its resizes to callbacks set
 * by its owner; without OnPaint it shows only its filled background.
 */
#include "mainwindow/clientarea.h"

#include <QPaintEvent>
#include <QPainter>

TClientArea::TClientArea(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ClientArea"));
    setAutoFillBackground(true);
}

void TClientArea::paintEvent(QPaintEvent *event) {
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter, event->region());
}

void TClientArea::resizeEvent(QResizeEvent *) {
    if (OnResize)
        OnResize();
}

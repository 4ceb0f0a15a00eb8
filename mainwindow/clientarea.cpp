#include "mainwindow/clientarea.h"

#include "mainwindow/mainform.h"

#include <QPaintEvent>
#include <QPainter>

TClientArea::TClientArea(TMainForm *form) : QWidget(form), form(form) {
    setObjectName(QStringLiteral("ClientArea"));
    setAutoFillBackground(true);
}

void TClientArea::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    form->FormPaint(painter, event->rect());
    form->FirstPaintDone();
}

void TClientArea::resizeEvent(QResizeEvent *) {
    form->FormResize();
}

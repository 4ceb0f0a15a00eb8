/*
 * Lays out one sunken label per width, left to right, each slot starting where the previous one
 * ended.
 */
#include "mainwindow/statuspanels.h"

#include <QLabel>

TStatusPanels::TStatusPanels(QWidget *parent, const QList<int> &widths) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    int left = 0;
    for (int width : widths) {
        auto *panel = new QLabel(this);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setIndent(3);
        // Each label is 2 pixels narrower than its slot, which leaves a gap between panels.
        panel->setGeometry(left, 1, width - 2, 18);
        panels.append(panel);
        left += width;
    }
}

void TStatusPanels::SetPanelText(int panel, const QString &text) {
    panels.at(panel)->setText(text);
}

QString TStatusPanels::PanelText(int panel) const {
    return panels.at(panel)->text();
}

int TStatusPanels::PanelWidth(int panel) const {
    // Adds the 2 pixels back, so it answers the slot width, such as 150 for panel 1; the index
    // must be below PanelCount.
    return panels.at(panel)->width() + 2;
}

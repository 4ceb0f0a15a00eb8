#include "mainwindow/toolbarbutton.h"

#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

// Draws a push-button panel from the tool button's own state, then draws the tool button's label
// inside the panel's content area.
void TToolbarButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionToolButton tool;
    initStyleOption(&tool);
    QStyleOptionButton panel;
    // Copies only the shared QStyleOption part (rect, state, palette and the like) into the
    // push-button option.
    static_cast<QStyleOption &>(panel) = tool;
    panel.state &= ~(QStyle::State_Sunken | QStyle::State_Raised);
    panel.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawPrimitive(QStyle::PE_PanelButtonCommand, panel);
    tool.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &panel, this);
    // Mouse-over is dropped, so the label looks the same whether or not the pointer is over it.
    tool.state = panel.state & ~QStyle::State_MouseOver;
    painter.drawControl(QStyle::CE_ToolButtonLabel, tool);
}

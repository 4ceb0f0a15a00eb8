#pragma once

#include <QToolButton>

// A toolbar button drawn as a push button, raised at rest and sunken while
// pressed, with its glyph beside the caption. A tool button in a toolbar
// shows no bevel until the pointer is over it.
class TToolbarButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

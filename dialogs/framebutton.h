#pragma once

#include <QToolButton>

// A flat button without caption over words painted beneath it: it draws
// nothing but a frame while the pointer is over it (sunken while pressed),
// so the words stay visible. The style's own hover look fills the button.
class TFrameButton : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

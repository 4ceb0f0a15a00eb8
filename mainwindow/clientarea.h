#pragma once

#include <QWidget>

class TMainForm;

// The client area of the main window: it paints the table picture and lays
// out the pile views whenever its height changes.
class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(TMainForm *form);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TMainForm *form;
};

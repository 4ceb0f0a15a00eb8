#pragma once

#include <QWidget>

#include <functional>

// The client area of the main window. It knows nothing of the window: the
// owner tells it how to paint the table and what to do when its height
// changes, so the dependency runs one way only.
class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget *parent);

    std::function<void(QPainter &canvas, const QRegion &exposed)> OnPaint;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

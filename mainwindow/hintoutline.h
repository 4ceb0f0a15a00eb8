#pragma once

#include <QTimer>
#include <QWidget>

// A frame drawn around the pile a hint points at, for about a second. It
// lets every click through to the pile beneath.
class THintOutline : public QWidget {
    Q_OBJECT
public:
    static constexpr int ShowMilliseconds = 1000;

    explicit THintOutline(QWidget *parent);
    // Frames the widget (a child of the same parent) and starts the second.
    void Outline(const QWidget *pile);
    void Clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer timer;
};

#pragma once

#include <QLabel>

// A raised panel with a caption that shows a colour and reports clicks; the
// gradient's "Start" and "End" colours are picked by clicking these.
class TOptionsColorPanel : public QLabel {
    Q_OBJECT
public:
    TOptionsColorPanel(const QString &caption, QWidget *parent);

    // Fills the panel with the colour; the caption turns white on dark colours
    // so it stays readable.
    void SetColor(const QColor &color);
    QColor Color() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed = false;
};

#pragma once

#include <QWidget>

class QLabel;

// The status bar: four sunken panels of fixed widths along the bottom.
class TStatusPanels : public QWidget {
    Q_OBJECT
public:
    explicit TStatusPanels(QWidget *parent, const QList<int> &widths);
    void SetPanelText(int panel, const QString &text);
    QString PanelText(int panel) const;
    int PanelCount() const { return static_cast<int>(panels.size()); }
    int PanelWidth(int panel) const;

private:
    QList<QLabel *> panels;
};

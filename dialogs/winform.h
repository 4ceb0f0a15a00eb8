#pragma once

#include <QDialog>

// The answer of the won dialog: false plays another hand, true exits.
extern bool WinAnswer;

// Congratulates the player and asks whether to play another hand.
// For now a plain dialog with two buttons; the painted picture comes later.
class TWinForm : public QDialog {
    Q_OBJECT
public:
    explicit TWinForm(QWidget *parent = nullptr);

    void SpeedButton1Click(); // Yes
    void SpeedButton2Click(); // No

protected:
    void showEvent(QShowEvent *event) override;
};

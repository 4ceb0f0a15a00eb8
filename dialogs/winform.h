#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

// The answer of the won dialog: false plays another hand, true exits.
extern bool WinAnswer;

// Congratulates the player and asks whether to play another hand. The whole
// face is one picture; the answers are invisible flat buttons lying over the
// words Yes and No painted in it.
class TWinForm : public QDialog {
    Q_OBJECT
public:
    explicit TWinForm(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QToolButton *SpeedButton1 = nullptr; // Yes
    QToolButton *SpeedButton2 = nullptr; // No

    void FormActivate();
    void SpeedButton1Click();
    void SpeedButton2Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *AddAnswerButton(const char *name, QSize size);
    int Scaled(int length) const;
};

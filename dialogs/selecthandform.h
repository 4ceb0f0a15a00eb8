#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Asks for a hand number. The number travels in Tag both ways: the current
// hand going in, the hand to deal (or -1 for nothing) coming out.
class TSelectHandForm : public QDialog {
    Q_OBJECT
public:
    explicit TSelectHandForm(QWidget *parent = nullptr);
    // The one dialog of the program, created on first use.
    static TSelectHandForm &Instance(QWidget *parent = nullptr);

    int Tag = 0;
    QLabel *Label1 = nullptr;
    QLineEdit *EditHandNumber = nullptr;
    QWidget *UpDownHandNumber = nullptr; // holds the two arrows
    QToolButton *UpButton = nullptr;
    QToolButton *DownButton = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void FormActivate();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    void PlaceLabel();
    void Step(int by);
    int position = 1;
};

// Reads a 32-bit signed number: blanks, an optional sign, then decimal
// digits or hexadecimal ones after "$", "x" or "0x". False when it is not one.
bool ParseHandNumber(const QString &text, int *number);

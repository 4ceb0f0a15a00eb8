#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;
class TCardPile;
class TCardPileView;

// The Draw dialog: shows every card of one fan for three seconds and lets the
// player bring one of them to the top. The fan's cards arrive in, and the
// chosen order goes back through, the owner's hand-over pile; the owner's
// result slot becomes 1 only when the dialog is closed with OK.
class TPeekForm : public QDialog {
    Q_OBJECT
public:
    TPeekForm(QWidget *owner, TCardPile &handOverPile, int &resultSlot);

    // The allowance: above zero the player may draw, otherwise only look.
    int Tag = 0;

    TCardPileView *CardPileViewPeek = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnOK = nullptr;
    QLabel *PanelStatusBar = nullptr;
    QTimer *TimerPeek = nullptr;

    void FormCreate();
    void FormActivate();
    void CardPileViewPeekClick();
    void btnOKClick();
    void btnCancelClick();
    void TimerPeekTimer();

    // The card the arrow keys have reached, -1 until the first arrow key.
    int KeyCard() const { return keyCard; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool CardKey(const QKeyEvent &event);
    void ShowKeyCard(int index);

    int keyCard = -1;
    TCardPile &handOver;
    int &result;
};

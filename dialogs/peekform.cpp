#include "dialogs/peekform.h"

#include "pileview/cardpileview.h"
#include "platform/desktop.h"
#include "sound/sound.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kPeekMilliseconds = 3000;
}

TPeekForm::TPeekForm(QWidget *owner, TCardPile &handOverPile, int &resultSlot)
    : QDialog(owner), handOver(handOverPile), result(resultSlot) {
    setObjectName(QStringLiteral("PeekForm"));
    setFixedSize(447, 132);

    CardPileViewPeek = new TCardPileView(this);
    CardPileViewPeek->setObjectName(QStringLiteral("CardPileViewPeek"));
    CardPileViewPeek->setGeometry(4, 5, 365, 100);
    CardPileViewPeek->XOffset = 16.0f;
    CardPileViewPeek->State = FS_EMPTY;

    // Esc works Cancel; Enter works whichever button has the focus, Cancel at first.
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(384, 76, 57, 29);
    btnCancel->setDefault(true);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(384, 44, 57, 29);
    btnOK->setEnabled(false);
    setTabOrder(btnCancel, btnOK);

    PanelStatusBar = new QLabel(this);
    PanelStatusBar->setObjectName(QStringLiteral("PanelStatusBar"));
    PanelStatusBar->setGeometry(0, height() - 21, width(), 21);
    PanelStatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelStatusBar->setIndent(4);

    TimerPeek = new QTimer(this);
    TimerPeek->setObjectName(QStringLiteral("TimerPeek"));
    TimerPeek->setInterval(kPeekMilliseconds);

    connect(CardPileViewPeek, &TCardPileView::Click, this, &TPeekForm::CardPileViewPeekClick);
    connect(btnCancel, &QPushButton::clicked, this, &TPeekForm::btnCancelClick);
    connect(btnOK, &QPushButton::clicked, this, &TPeekForm::btnOKClick);
    connect(TimerPeek, &QTimer::timeout, this, &TPeekForm::TimerPeekTimer);
    FormCreate();
}

void TPeekForm::FormCreate() {
    setWindowTitle(QStringLiteral("Corvale Peek"));
    // Centred over the owner, pulled back only past the right and bottom screen edges.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    int left = outer.left() + (outer.width() - width()) / 2;
    int top = outer.top() + (outer.height() - height()) / 2;
    const QSize screen = desktop().screen().size;
    if (left + width() > screen.width())
        left = screen.width() - width();
    if (top + height() > screen.height())
        top = screen.height() - height();
    move(left, top);
}

void TPeekForm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TPeekForm::FormActivate() {
    CardPileViewPeek->CardPile->Empty(false);
    handOver.CopyPileTo(*CardPileViewPeek->CardPile);
    CardPileViewPeek->Repaint();
    TimerPeek->start(kPeekMilliseconds);
    btnOK->setEnabled(false);
    PanelStatusBar->setText(QStringLiteral("Select a card to draw (or press Esc to exit)"));
}

void TPeekForm::CardPileViewPeekClick() {
    if (Tag <= 0) {
        PlayErrorSound();
        return;
    }
    TCardPile &pile = *CardPileViewPeek->CardPile;
    if (pile.Cards.isEmpty())
        return;
    if (TCard *card = CardPileViewPeek->ClickedCard) {
        pile.RemoveCard(card);
        pile.AddCard(card);
        CardPileViewPeek->Repaint();
        handOver.Empty(false);
        pile.CopyPileTo(handOver);
        btnOK->setEnabled(true);
        TimerPeek->stop();
    }
    PanelStatusBar->setText(QStringLiteral("Click \"OK\" to accept, or \"Cancel\" to exit)"));
}

void TPeekForm::btnOKClick() {
    result = 1;
    accept();
}

void TPeekForm::btnCancelClick() {
    result = 0;
    reject();
}

void TPeekForm::TimerPeekTimer() {
    TimerPeek->stop();
    btnCancelClick();
}

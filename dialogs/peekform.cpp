/*
 * Shows the cards of the owner's hand-over pile fanned out, and lets the player move one of them
 * to the top within a three-second limit. Each time the dialog is shown, the view's own pile is
 * refilled from the hand-over pile and the timer restarts; if the timer runs out, the dialog
 * cancels. When the allowance in Tag is above zero, clicking a card moves it to the end of the
 * view's pile, copies the new order back into the hand-over pile, enables OK and stops the timer.
 * OK writes 1 into the owner's result slot, while Cancel and the timeout write 0. The keyboard
 * keeps its own position in keyCard, shows it as a frame, and picks through the same click
 * handler.
 */
#include "dialogs/peekform.h"

#include "pileview/cardpileview.h"
#include "platform/desktop.h"
#include "sound/sound.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
// This single value sets the timer interval and is also what every showing restarts the timer
// with.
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
    CardPileViewPeek->setAccessibleName(QStringLiteral("Cards of the fan"));

    // Esc works Cancel; Enter works whichever button has the focus, Cancel at first.
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(384, 76, 57, 29);
    btnCancel->setDefault(true);
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(384, 44, 57, 29);
    // OK stays disabled until a card has been picked, so it can only accept a reordered pile.
    btnOK->setEnabled(false);
    setTabOrder(btnCancel, btnOK);

    PanelStatusBar = new QLabel(this);
    PanelStatusBar->setObjectName(QStringLiteral("PanelStatusBar"));
    // This runs after setFixedSize, so the bar spans the full 447 px width along the bottom 21 px,
    // from y 111 down.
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
    // The buttons would take the arrow keys to move the focus between them.
    btnCancel->installEventFilter(this);
    btnOK->installEventFilter(this);
    // Pressing the mouse on the fan clears the keyboard frame, so the keyboard and the mouse never
    // show two different cards at once.
    connect(CardPileViewPeek, &TCardPileView::MouseDown, this, [this] { ShowKeyCard(-1); });
    FormCreate();
}

void TPeekForm::FormCreate() {
    setWindowTitle(QStringLiteral("Corvale Peek"));
    // Centred over the owner, pulled back only past the right and bottom screen edges.
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    // For example, an owner window 800 x 600 at (100, 50) puts the dialog at (276, 284).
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
    // Runs after the base handler, so every showing, not only the first, reloads the fan and
    // restarts the timer.
    FormActivate();
}

void TPeekForm::FormActivate() {
    // The view's pile is emptied first, so showing the dialog again does not pile copies on top of
    // the earlier cards.
    CardPileViewPeek->CardPile->Empty(false);
    handOver.CopyPileTo(*CardPileViewPeek->CardPile);
    CardPileViewPeek->Repaint();
    TimerPeek->start(kPeekMilliseconds);
    btnOK->setEnabled(false);
    PanelStatusBar->setText(QStringLiteral("Select a card to draw (or press Esc to exit)"));
}

void TPeekForm::CardPileViewPeekClick() {
    // With no allowance, a click only plays the error sound. Nothing moves and the timer keeps
    // running.
    if (Tag <= 0) {
        PlayErrorSound();
        return;
    }
    TCardPile &pile = *CardPileViewPeek->CardPile;
    if (pile.Cards.isEmpty())
        return;
    if (TCard *card = CardPileViewPeek->ClickedCard) {
        // Removing the card and adding it again puts it last, which is the top card that CardKey
        // later frames.
        pile.RemoveCard(card);
        pile.AddCard(card);
        CardPileViewPeek->Repaint();
        // The hand-over pile is cleared and then receives the whole new order, not just the chosen
        // card.
        handOver.Empty(false);
        pile.CopyPileTo(handOver);
        btnOK->setEnabled(true);
        // Stopping the timer keeps the pick from being cancelled by the timeout.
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
    // The timeout goes through the Cancel handler, so the result slot gets 0.
    btnCancelClick();
}

// From the keyboard: the arrow keys move a frame among the fan's cards and
// Enter picks the framed card as a click on it would. The buttons keep their
// own keys; after a pick the focus goes to OK, so a second Enter accepts.

void TPeekForm::keyPressEvent(QKeyEvent *event) {
    // Keys that CardKey does not take, such as Esc or Enter before any arrow key, get the dialog's
    // usual handling.
    if (!CardKey(*event))
        QDialog::keyPressEvent(event);
}

bool TPeekForm::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // Only arrow keys are taken from the buttons. Enter and Space on a focused button still
        // press that button.
        if (arrow && CardKey(*key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TPeekForm::CardKey(const QKeyEvent &event) {
    // Any modifier apart from the keypad one makes the key a plain key. For example, Shift+Left is
    // passed on.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const TCardPile &pile = *CardPileViewPeek->CardPile;
    // With 5 cards, last is 4. An empty pile also gives 0.
    const int last = std::max(0, static_cast<int>(pile.Cards.size()) - 1);
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The first arrow key shows the top card, the one a draw replaces.
        ShowKeyCard(keyCard < 0 ? last : std::max(0, keyCard - 1));
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        ShowKeyCard(keyCard < 0 ? last : std::min(last, keyCard + 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A focused button takes its own Enter before the dialog sees it.
        if (keyCard < 0)
            return false;
        // For an empty pile the clicked card is cleared. The click handler returns early on an
        // empty pile anyway.
        CardPileViewPeek->ClickedCard = pile.Cards.isEmpty() ? nullptr : pile.Cards.at(keyCard);
        CardPileViewPeekClick();
        // OK is enabled only if the click moved a card, which takes an allowance above zero.
        if (btnOK->isEnabled()) {
            ShowKeyCard(last); // the picked card, now on top
            btnOK->setFocus();
        }
        return true;
    default:
        return false;
    }
}

void TPeekForm::ShowKeyCard(int index) {
    keyCard = index;
    if (index < 0) {
        CardPileViewPeek->SetFocusFrame(QRect());
        return;
    }
    // The frame sits where the card is drawn: index 3 with XOffset 16 starts at x 48, one card
    // wide and high.
    CardPileViewPeek->SetFocusFrame(
        QRect(static_cast<int>(static_cast<float>(index) * CardPileViewPeek->XOffset), 0,
              TCard::CardWidth(), TCard::CardHeight()));
    CardPileViewPeek->setFocus();
}

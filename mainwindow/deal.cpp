#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "settings/gamedata.h"
#include "sound/sound.h"

#include <QApplication>
#include <QToolButton>

void TMainForm::StartHand(int dealType) {
    if (movesMade > 0 && ReadSettingBool("Options", "ConfirmationsEnabled", true) && !handWon &&
        !desktop().confirm(
            this, QStringLiteral("Are you sure you want to abandon this hand and deal a new one?")))
        return;
    // A refused statistics write is shown, and the new hand is dealt all the
    // same: stopping here would keep the player on this hand for good.
    if (movesMade > 0)
        RunGuarded(this, [this] { RecordHandStatistics(); });
    for (TCardPileView *view : PileViews) {
        view->CardPile->Empty(true);
        view->Repaint();
    }
    deck->CardPile->Empty(true);
    deck->Repaint();
    Deal(dealType);
}

void TMainForm::Deal(int dealType) {
    Client->repaint();
    PlayShuffleSound();
    TCardPile &cards = *deck->CardPile;
    cards.CreateAndShufflePile(dealType, 52);
    setWindowTitle(QApplication::applicationName() +
                   QStringLiteral(" [Hand Number %1]").arg(cards.HandNumber));
    handNumber = cards.HandNumber;
    const bool acesUp = ReadSettingBool("Options", "AutoFoundAces", true);
    for (int f = 0; f < FAN_COUNT; ++f) {
        TCardPile &fan = *Fan(f)->CardPile;
        while (fan.GetCardCount() < 3 && cards.GetCardCount() > 0) {
            TCard *card = cards.CardAt(PILE_TOP);
            cards.RemoveCard(card);
            card->Flip();
            TCardPileView *target = Fan(f);
            if (acesUp && card->Value == FS_ACE) {
                for (int j = 0; j < FOUNDATION_COUNT; ++j) {
                    if (Foundation(j)->CardPile->GetCardCount() == 0) {
                        target = Foundation(j);
                        break;
                    }
                }
            }
            target->CardPile->AddCard(card);
            target->Repaint();
            PlayCardSound();
        }
        Fan(f)->Tag = f;
    }
    deck->Repaint();
    deck->setToolTip(QString::number(cards.GetCardCount()));
    handWon = false;
    movesMade = 0;
    ResetHandState();
    if (acesUp)
        score = 4;
    ShowScore();
    ShowShufflesLeft();
    ShowDrawsLeft();
    deck->State = FS_RECYCLE;
    deck->Repaint();
    btnShuffle->setEnabled(true);
    mnuGameShuffle->setEnabled(true);
    Client->repaint();
}

void TMainForm::ResetHandState() {
    score = 0;
    shufflesLeft = 2;
    drawsLeft = 1;
}

/*
 * Deals a new hand onto the window's piles. StartHand asks before abandoning a hand in play,
 * records that hand's statistics, empties every pile and the deck, then calls Deal. Deal shuffles
 * 52 cards into the deck and lets rules::DealHand decide where each card goes, while TDealing
 * moves, flips, repaints and sounds each card in turn. It then resets the hand's counters, score
 * and controls.
 */
#include "mainwindow/mainform.h"

#include "mainwindow/clientarea.h"
#include "mainwindow/enginetable.h"
#include "platform/desktop.h"
#include "platform/guarded.h"
#include "rules/consolidate.h"
#include "settings/gamedata.h"
#include "settings/settingkeys.h"
#include "sound/sound.h"

#include <QApplication>
#include <QToolButton>

namespace {

// The deal the window's way: each card is seen and heard as it lands.
class TDealing : public TEngineTable {
public:
    using TEngineTable::TEngineTable;

    int DeckCount() const { return form.deck->CardPile->GetCardCount(); }
    rules::Card DeckTop() const {
        return static_cast<rules::Card>(form.deck->CardPile->CardAt(PILE_TOP)->CardNumber);
    }
    void DealTop(int fan) { DealTo(form.Fan(fan)); }
    void DealTopToFoundation(int foundation) { DealTo(form.Foundation(foundation)); }

private:
    // Takes the deck's top card, turns it over and adds it to the target. The target is repainted
    // before the sound plays, so each card is drawn as it is heard.
    void DealTo(TCardPileView *target) {
        TCardPile &deck = *form.deck->CardPile;
        TCard *card = deck.CardAt(PILE_TOP);
        deck.RemoveCard(card);
        card->Flip();
        target->CardPile->AddCard(card);
        target->Repaint();
        PlayCardSound();
    }
};

} // namespace

void TMainForm::StartHand(int dealType) {
    // PlayerActs comes first, so a running hint search is stopped and its outline and text cleared
    // before the table is wiped.
    PlayerActs();
    if (movesMade > 0 && ReadSetting(Setting::ConfirmationsEnabled) && !handWon &&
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
    const bool acesUp = ReadSetting(Setting::AutoFoundAces);
    TDealing table(*this);
    rules::DealHand(table, acesUp);
    // Fan tags are set after the deal; TableauMouseDown accepts a right press only from a view
    // whose Tag lies in 0 to 17.
    for (int f = 0; f < FAN_COUNT; ++f)
        Fan(f)->Tag = f;
    // A shuffle is foreseeable from here until something reseeds.
    dealSeeds = GeneratorSeedCount();
    deck->Repaint();
    deck->setToolTip(QString::number(cards.GetCardCount()));
    handWon = false;
    movesMade = 0;
    // ResetHandState sets score to 0, so the aces-up score of 4 has to be set after it, not
    // before.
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

/*
 * Consolidates the tableau when the player shuffles: rules::Consolidate drives a TConsolidation,
 * whose calls move each card between the fans and the deck with a repaint and a sound. DeckClick
 * refuses when no shuffles are left and otherwise spends one.
 */
#include "mainwindow/mainform.h"

#include "mainwindow/enginetable.h"
#include "rules/consolidate.h"
#include "sound/sound.h"

namespace {

// A consolidation the window's way: every card is seen and heard as it goes
// up into the deck and comes down again.
class TConsolidation : public TEngineTable {
public:
    using TEngineTable::TEngineTable;

    int DeckCount() const { return Deck().GetCardCount(); }
    void GatherTop(int fan) {
        TCardPile &pile = *form.Fan(fan)->CardPile;
        TCard *card = pile.CardAt(PILE_TOP);
        pile.RemoveCard(card);
        // Flipped on the way into the deck, and flipped again by DealTop on the way out.
        card->Flip();
        Deck().AddCard(card);
        form.Fan(fan)->Repaint();
        if (Deck().GetCardCount() < 3)
            form.deck->Repaint();
        PlayCardUpSound();
    }
    void ShuffleDeck() {
        form.deck->Repaint();
        Deck().Shuffle();
    }
    void DealTop(int fan) {
        TCard *card = Deck().CardAt(PILE_TOP);
        Deck().RemoveCard(card);
        card->Flip();
        form.Fan(fan)->CardPile->AddCard(card);
        form.Fan(fan)->Repaint();
        PlayCardDownSound();
    }

private:
    TCardPile &Deck() const { return *form.deck->CardPile; }
};

} // namespace

void TMainForm::DeckClick() {
    // Called before the check, so even a refused shuffle cancels the hint.
    PlayerActs();
    if (shufflesLeft <= 0) {
        PlayErrorSound();
        return;
    }
    TConsolidation table(*this);
    rules::Consolidate(table);
    deck->Repaint();
    // The tooltip shows how many cards the deck holds after consolidating.
    deck->setToolTip(QString::number(deck->CardPile->GetCardCount()));
    --shufflesLeft;
    ShowShufflesLeft();
}

/*
 * Answers the rules' questions about the table from the window's piles, with TopOf giving
 * rules::NO_CARD for an empty pile, and carries out the rules' moves through the form.
 */
#include "mainwindow/enginetable.h"

#include "mainwindow/mainform.h"
#include "platform/desktop.h"
#include "sound/sound.h"

namespace {

rules::Card TopOf(const TCardPileView *view) {
    const TCard *card = view->CardPile->CardAt(PILE_TOP);
    return card ? static_cast<rules::Card>(card->CardNumber) : rules::NO_CARD;
}

} // namespace

rules::Card TTableReader::FanTop(int fan) const {
    return TopOf(window.Fan(fan));
}

rules::Card TTableReader::FoundationTop(int foundation) const {
    return TopOf(window.Foundation(foundation));
}

int TTableReader::FanCount(int fan) const {
    return static_cast<int>(window.Fan(fan)->CardPile->Cards.size());
}

void TEngineTable::MoveToTableau(int fromFan, int toFan) {
    form.MoveToTableau(fromFan, toFan);
}

void TEngineTable::MoveToFoundation(int fromFan, int foundation) {
    form.MoveToFoundation(fromFan, foundation);
}

void TEngineTable::CardPlayed() {
    PlayCardSound();
}

void TEngineTable::FoundationGained(int foundation) {
    // Only the card that brings a foundation to rules::FULL_FOUNDATION cards plays the full sound;
    // every earlier one plays the foundation sound.
    if (form.Foundation(foundation)->CardPile->Cards.size() == rules::FULL_FOUNDATION)
        PlayFullSound();
    else
        PlayFoundationSound();
}

void TEngineTable::Pause() {
    desktop().pause(250);
}

#pragma once

#include "rules/cards.h"
#include "rules/table.h"

// Dealing a hand and consolidating the tableau, over any table that offers:
//   int FanCount(int fan) const;
//   int DeckCount() const;
//   Card DeckTop() const;
//   void GatherTop(int fan);              the fan's top card onto the deck
//   void ShuffleDeck();                   the generator's shuffle of the deck
//   void DealTop(int fan);                the deck's top card onto the fan
//   void DealTopToFoundation(int foundation);
//   Card FoundationTop(int foundation) const;

namespace rules {

// Fills the fans from the deck, three cards each in order; with acesUp an ace
// goes to the first empty foundation instead and the fan keeps filling.
template <class Table> void DealHand(Table &table, bool acesUp) {
    for (int f = 0; f < FAN_COUNT; ++f) {
        while (table.FanCount(f) < FAN_DEAL_SIZE && table.DeckCount() > 0) {
            int foundation = -1;
            if (acesUp && RankOf(table.DeckTop()) == ACE)
                for (int j = 0; j < FOUNDATION_COUNT && foundation < 0; ++j)
                    if (table.FoundationTop(j) == NO_CARD)
                        foundation = j;
            if (foundation >= 0)
                table.DealTopToFoundation(foundation);
            else
                table.DealTop(f);
        }
    }
}

// Gathers every fan, from fan 0 and each from its top card down, shuffles
// the deck and deals it again in threes from fan 0.
template <class Table> void Consolidate(Table &table) {
    for (int f = 0; f < FAN_COUNT; ++f)
        for (int n = table.FanCount(f); n > 0; --n)
            table.GatherTop(f);
    table.ShuffleDeck();
    for (int f = 0; f < FAN_COUNT; ++f)
        for (int i = 0; i < FAN_DEAL_SIZE && table.DeckCount() > 0; ++i)
            table.DealTop(f);
}

} // namespace rules

#pragma once

#include "rules/cards.h"
#include "rules/generator.h"
#include "rules/table.h"

#include <array>
#include <cstdint>
#include <vector>

namespace rules {

// A table as plain data, small enough to copy at every step of a search:
// each fan is a chain of cards from its top down, linked through the card
// beneath each card. It offers what the rules of play ask of a table.
class Position {
public:
    Position();

    Card FanTop(int fan) const { return top[static_cast<std::size_t>(fan)]; }
    int FanCount(int fan) const { return count[static_cast<std::size_t>(fan)]; }
    Card Below(Card card) const { return below[card]; }
    Card FoundationTop(int foundation) const {
        return foundation_[static_cast<std::size_t>(foundation)];
    }
    int TableauCount() const { return tableauCount; }
    bool Won() const { return tableauCount == 0; }

    void MoveToTableau(int fromFan, int toFan);
    void MoveToFoundation(int fromFan, int foundation);
    void CardPlayed() {}
    void FoundationGained(int) {}
    void Pause() {}

    // The fan's cards, bottom first.
    std::vector<Card> FanCards(int fan) const;
    // Replaces the fan's cards (bottom first); the cards must not lie elsewhere.
    void SetFan(int fan, const std::vector<Card> &bottomFirst);
    // A foundation built up to the given card (NO_CARD: empty).
    void SetFoundation(int foundation, Card topCard) {
        foundation_[static_cast<std::size_t>(foundation)] = topCard;
    }
    // A draw: the card, which lies in the fan, comes to its top.
    void BringToTop(int fan, Card card);
    // Puts a card on top of a fan.
    void Push(int fan, Card card);
    // Takes the top card off a fan.
    Card Pop(int fan);

    bool operator==(const Position &) const = default;

private:
    std::array<Card, DECK_SIZE> below;
    std::array<Card, FAN_COUNT> top;
    std::array<std::uint8_t, FAN_COUNT> count{};
    std::array<Card, FOUNDATION_COUNT> foundation_;
    int tableauCount = 0;
};

// Consolidates the tableau of a position with the given generator.
void Consolidate(Position &position, Generator &generator);

// The table right after dealing a hand, and the generator as the deal leaves it.
Position DealtPosition(std::int32_t hand, bool acesUp, Generator &generator);

} // namespace rules

#pragma once

#include "rules/cards.h"
#include "rules/table.h"

// The rules of play over any table. The window's engine and the solver both
// run them, each on its own table type, which offers:
//   Card FanTop(int fan) const;              NO_CARD when the fan is empty
//   Card FoundationTop(int foundation) const; NO_CARD when it is empty
//   void MoveToTableau(int fromFan, int toFan);
//   void MoveToFoundation(int fromFan, int foundation);
//   void CardPlayed();                 after a move within the tableau
//   void FoundationGained(int foundation); after each move to a foundation
//   void Pause();                      the wait that lets a move be seen
// The hooks are where the window repaints, plays sounds and waits; a search
// leaves them empty.

namespace rules {

// Whether the foundation takes the card: an empty one an ace, another the
// next card of its suit.
template <class Table> bool Accepts(const Table &table, int foundation, Card card) {
    const Card top = table.FoundationTop(foundation);
    return top != NO_CARD ? SuitOf(top) == SuitOf(card) && RankOf(top) == RankOf(card) - 1
                          : RankOf(card) == ACE;
}

// The first foundation that takes the card, or -1.
template <class Table> int FoundationFor(const Table &table, Card card) {
    for (int j = 0; j < FOUNDATION_COUNT; ++j)
        if (Accepts(table, j, card))
            return j;
    return -1;
}

// Where the card may go: a foundation before a fan (the first fan whose top
// card is the same suit one rank higher), NO_DESTINATION for nowhere.
template <class Table> int FindDestination(const Table &table, Card card) {
    const int foundation = FoundationFor(table, card);
    if (foundation >= 0)
        return FoundationDestination(foundation);
    for (int f = 0; f < FAN_COUNT; ++f) {
        const Card top = table.FanTop(f);
        if (top != NO_CARD && SuitOf(top) == SuitOf(card) && RankOf(top) == RankOf(card) + 1)
            return f;
    }
    return NO_DESTINATION;
}

// The first fan whose top card goes onto the foundation, or -1.
template <class Table> int FanForFoundation(const Table &table, int foundation) {
    for (int f = 0; f < FAN_COUNT; ++f) {
        const Card top = table.FanTop(f);
        // The first test is the cheap half of the second.
        if (top != NO_CARD && Accepts(table, foundation, top) &&
            FoundationFor(table, top) == foundation)
            return f;
    }
    return -1;
}

// A click on a fan: its top card goes where it may. False (and nothing moves)
// when the fan is empty or the card can go nowhere.
template <class Table> bool PlayFan(Table &table, int fan) {
    const Card card = table.FanTop(fan);
    const int destination = card != NO_CARD ? FindDestination(table, card) : NO_DESTINATION;
    if (destination == NO_DESTINATION)
        return false;
    if (IsFoundationDestination(destination)) {
        const int foundation = destination - FIRST_FOUNDATION_DESTINATION;
        table.MoveToFoundation(fan, foundation);
        table.FoundationGained(foundation);
    } else {
        table.MoveToTableau(fan, destination);
        table.CardPlayed();
    }
    return true;
}

// A click on a foundation: every card that fits it comes up, the first fan in
// order each time. True when at least one card moved.
template <class Table> bool PullFoundation(Table &table, int foundation) {
    bool moved = false;
    for (int fan = FanForFoundation(table, foundation); fan >= 0;
         fan = FanForFoundation(table, foundation)) {
        table.MoveToFoundation(fan, foundation);
        table.FoundationGained(foundation);
        table.Pause();
        moved = true;
    }
    return moved;
}

// The automatic moves: passes over the foundations, at most one card onto
// each per pass, until a pass moves nothing. True when any card moved.
template <class Table> bool AutoMoves(Table &table) {
    bool anyMoved = false;
    for (bool pass = true; pass;) {
        pass = false;
        for (int j = 0; j < FOUNDATION_COUNT; ++j) {
            const int fan = FanForFoundation(table, j);
            if (fan < 0)
                continue;
            table.Pause();
            table.MoveToFoundation(fan, j);
            table.FoundationGained(j);
            pass = anyMoved = true;
        }
    }
    return anyMoved;
}

} // namespace rules

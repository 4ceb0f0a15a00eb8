/*
 * Keeps each fan as a chain linked through a per-card below array, with a top card and a count per
 * fan, so pushing, popping and moving a card take constant time whatever the fan's length.
 * FanCards, SetFan and BringToTop walk or rebuild these chains. DeckTable pairs a Position with a
 * deck vector and the generator and is handed to Consolidate and DealHand. Cards pass between fan
 * tops and the deck's back, and dealing also sets foundations straight from the deck's back.
 */
#include "rules/position.h"

#include "rules/consolidate.h"
#include "rules/handorder.h"

#include <algorithm>

namespace rules {

namespace {

// A position with a deck beside it, as consolidating and dealing need.
class DeckTable {
public:
    // Holds references only, so the position and generator must outlive it.
    DeckTable(Position &table, Generator &random) : position(table), generator(random) {}

    int FanCount(int fan) const { return position.FanCount(fan); }
    Card FoundationTop(int foundation) const { return position.FoundationTop(foundation); }
    int DeckCount() const { return static_cast<int>(deck.size()); }
    // DeckTop, DealTop and DealTopToFoundation all read deck.back(), so the deck must hold a card
    // when they are called.
    Card DeckTop() const { return deck.back(); }
    void GatherTop(int fan) { deck.push_back(position.Pop(fan)); }
    void ShuffleDeck() { ShuffleSequence(deck, generator); }
    void DealTop(int fan) {
        position.Push(fan, deck.back());
        deck.pop_back();
    }
    void DealTopToFoundation(int foundation) {
        position.SetFoundation(foundation, deck.back());
        deck.pop_back();
    }
    std::vector<Card> deck;

private:
    Position &position;
    Generator &generator;
};

} // namespace

// NO_CARD marks an empty fan top, an empty foundation and the bottom of each chain; count starts
// at zero from its initializer.
Position::Position() {
    below.fill(NO_CARD);
    top.fill(NO_CARD);
    foundation_.fill(NO_CARD);
}

// The card must not already lie in a fan: its old link is overwritten, and the fan that held it
// would be left pointing through it.
void Position::Push(int fan, Card card) {
    const auto f = static_cast<std::size_t>(fan);
    below[card] = top[f];
    top[f] = card;
    ++count[f];
    ++tableauCount;
}

// The fan must not be empty. The popped card's link is reset to NO_CARD, so equal tables compare
// equal under operator==.
Card Position::Pop(int fan) {
    const auto f = static_cast<std::size_t>(fan);
    const Card card = top[f];
    top[f] = below[card];
    below[card] = NO_CARD;
    --count[f];
    --tableauCount;
    return card;
}

void Position::MoveToTableau(int fromFan, int toFan) {
    Push(toFan, Pop(fromFan));
}

void Position::MoveToFoundation(int fromFan, int foundation) {
    foundation_[static_cast<std::size_t>(foundation)] = Pop(fromFan);
}

std::vector<Card> Position::FanCards(int fan) const {
    std::vector<Card> cards;
    // Walks top to bottom: a fan with A at the bottom and B on top gives B, A, which the reverse
    // turns into A, B.
    for (Card c = FanTop(fan); c != NO_CARD; c = below[c])
        cards.push_back(c);
    std::reverse(cards.begin(), cards.end());
    return cards;
}

void Position::SetFan(int fan, const std::vector<Card> &bottomFirst) {
    // Popping first keeps count and tableauCount right when the new cards are pushed.
    while (FanCount(fan) > 0)
        Pop(fan);
    for (Card card : bottomFirst)
        Push(fan, card);
}

void Position::BringToTop(int fan, Card card) {
    const auto f = static_cast<std::size_t>(fan);
    if (top[f] == card)
        return;
    Card above = top[f];
    // Seeks the card lying just above the wanted one. With X on Y on Z and card Z, this stops at
    // Y; Y is then linked to what lay under Z, and Z goes over X, giving Z, X, Y. A card not in
    // the fan leaves it unchanged, and the count never changes.
    while (above != NO_CARD && below[above] != card)
        above = below[above];
    if (above == NO_CARD)
        return;
    below[above] = below[card];
    below[card] = top[f];
    top[f] = card;
}

void Consolidate(Position &position, Generator &generator) {
    DeckTable table(position, generator);
    // Reserving the full deck means gathering every tableau card never reallocates.
    table.deck.reserve(DECK_SIZE);
    Consolidate(table);
}

Position DealtPosition(std::int32_t hand, bool acesUp, Generator &generator) {
    Position position;
    DeckTable table(position, generator);
    // The last number pushed becomes the deck's back, which is the first card DealTop takes.
    for (int number : HandOrder(hand, DECK_SIZE, generator))
        table.deck.push_back(static_cast<Card>(number));
    DealHand(table, acesUp);
    return position;
}

} // namespace rules

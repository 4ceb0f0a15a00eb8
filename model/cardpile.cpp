/*
 * Keeps an ordered list of card pointers, bottom first, and moves them between piles without
 * copying or owning a card; only Empty(true) deletes cards. Positions outside the list are
 * reported through ReportContractViolation and then clamped, or answered with nullptr, so a
 * release build carries on. Dealing runs on the one program-wide generator: CreateAndShufflePile
 * seeds it from the hand number just before building the order, so the generator state handed to
 * HandOrder is fixed by the hand number alone.
 */
#include "model/cardpile.h"

#include "model/contract.h"
#include "rules/handorder.h"

#include <stdexcept>
#include <string>

TCardPile::TCardPile(QObject *owner) {
    Q_UNUSED(owner);
    // Every pile built reseeds the shared generator from the clock and adds one to
    // GeneratorSeedCount.
    Randomize();
}

void TCardPile::AddCard(TCard *card) {
    Cards.append(card);
}

void TCardPile::InsertCard(TCard *card, int index) {
    if (index == PILE_TOP) {
        Cards.append(card);
        return;
    }
    if (index < 0 || index > Cards.size()) {
        // After the report the position is clamped to the nearest end: -3 goes to the bottom,
        // size()+5 to the top.
        ReportContractViolation("TCardPile::InsertCard: position outside the pile");
        // Keep the card on the table rather than lose it.
        Cards.insert(index < 0 ? 0 : Cards.size(), card);
        return;
    }
    Cards.insert(index, card);
}

int TCardPile::AddPile(const TCardPile &pile) {
    return InsertPile(pile, PILE_TOP);
}

int TCardPile::InsertPile(const TCardPile &pile, int index) {
    // Copy first: the given pile may be this one.
    const QList<TCard *> incoming = pile.Cards;
    // With an index other than PILE_TOP each card goes to the same position, so the incoming cards
    // end up reversed: a, b, c inserted at 2 read c, b, a.
    for (TCard *card : incoming)
        InsertCard(card, index);
    return static_cast<int>(incoming.size());
}

int TCardPile::CopyPileTo(TCardPile &pile) const {
    const QList<TCard *> outgoing = Cards;
    for (TCard *card : outgoing)
        pile.AddCard(card);
    return static_cast<int>(outgoing.size());
}

int TCardPile::RemoveCard(TCard *card) {
    // Returns the card's former position, or -1 when it is not in the pile.
    const int index = static_cast<int>(Cards.indexOf(card));
    if (index >= 0)
        Cards.removeAt(index);
    return index;
}

TCard *TCardPile::CardAt(int index) const {
    // An empty pile answers nullptr with no report, even for PILE_TOP.
    if (Cards.isEmpty())
        return nullptr;
    if (index == PILE_TOP)
        return Cards.last();
    if (index < 0 || index >= Cards.size()) {
        ReportContractViolation("TCardPile::CardAt: position outside the pile");
        return nullptr;
    }
    return Cards.at(index);
}

int TCardPile::CardIndex(const TCard *card) const {
    return static_cast<int>(Cards.indexOf(const_cast<TCard *>(card)));
}

void TCardPile::AddDeck() {
    // Value-major order: ace of clubs, spades, diamonds, hearts, then the twos, giving 52 new
    // cards that only Empty(true) will free.
    for (int value = FS_ACE; value <= FS_KING; ++value)
        for (int suit = FS_CLUBS; suit <= FS_HEARTS; ++suit)
            AddCard(new TCard(static_cast<_CardSuit>(suit), static_cast<_CardValue>(value)));
}

void TCardPile::Empty(bool freeCards) {
    if (freeCards) {
        for (qsizetype i = Cards.size() - 1; i >= 0; --i)
            delete Cards.at(i);
    }
    Cards.clear();
}

void TCardPile::Flip() {
    // Taking each card from the end back toward the front reverses the order: a, b, c becomes c,
    // b, a, with every card turned over.
    for (qsizetype i = Cards.size() - 1; i >= 0; --i) {
        TCard *card = Cards.takeAt(i);
        Cards.append(card);
        card->Flip();
    }
}

void TCardPile::Shuffle() {
    rules::ShuffleSequence(Cards, TheGenerator());
}

void TCardPile::CreateAndShufflePile(int hand, int count) {
    if (count < 0 || count > MAX_SHUFFLE_COUNT)
        throw std::invalid_argument("CreateAndShufflePile: a count of " + std::to_string(count) +
                                    " is outside 0 to 208");
    // The clock seed makes the hand chosen for -2 differ between runs.
    Randomize();
    // -2 picks a new hand number from RandomBelow(32767) that differs from the current one; -1
    // keeps the current one; any other value is used as given.
    if (hand == -2) {
        std::int32_t h;
        do {
            h = RandomBelow(32767);
        } while (h == HandNumber);
        HandNumber = h;
    } else if (hand != -1) {
        HandNumber = hand;
    }
    // The order reseeds the generator, and is counted as a seeding.
    SeedGenerator(static_cast<std::uint32_t>(HandNumber));
    // Cards are appended after whatever the pile already holds.
    for (int number : rules::HandOrder(HandNumber, count, TheGenerator()))
        AddCard(new TCard(number));
}

#pragma once

#include "model/card.h"
#include "model/generator.h"

#include <QList>

#include <cstdint>

class QObject;

// The position that means "the top card" wherever a pile takes one.
inline constexpr int PILE_TOP = 9999;
// The largest count CreateAndShufflePile deals.
inline constexpr int MAX_SHUFFLE_COUNT = 208;

// An ordered list of card references, bottom card first. A pile never owns
// its cards: only Empty(true) destroys them.
class TCardPile {
public:
    // The owner is not kept. Construction reseeds the generator from the clock.
    explicit TCardPile(QObject *owner = nullptr);
    ~TCardPile() = default;
    TCardPile(const TCardPile &) = delete;
    TCardPile &operator=(const TCardPile &) = delete;

    std::int32_t CachedCount = 0;
    QList<TCard *> Cards;
    std::int32_t HandNumber = 0;

    void AddCard(TCard *card);
    void InsertCard(TCard *card, int index);
    int AddPile(const TCardPile &pile);
    int InsertPile(const TCardPile &pile, int index);
    int CopyPileTo(TCardPile &pile) const;
    int RemoveCard(TCard *card);
    TCard *CardAt(int index) const;
    int CardIndex(const TCard *card) const;
    void AddDeck();
    void Empty(bool freeCards);
    void Flip();
    void Shuffle();
    // Throws std::invalid_argument for a count outside 0 to 208.
    void CreateAndShufflePile(int hand, int count);
    int GetCardCount() {
        CachedCount = static_cast<std::int32_t>(Cards.size());
        return CachedCount;
    }
};

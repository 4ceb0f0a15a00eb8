#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// A card by its number: suit × 13 + rank, suits clubs, spades, diamonds,
// hearts and ranks ace (0) to king (12), the same numbering the card images use.
using Card = std::uint8_t;

inline constexpr Card NO_CARD = 0xFF;
inline constexpr int SUIT_COUNT = 4;
inline constexpr int RANK_COUNT = 13;
inline constexpr int DECK_SIZE = 52;
inline constexpr int ACE = 0;
inline constexpr int KING = 12;

constexpr int SuitOf(Card card) {
    return card / RANK_COUNT;
}
constexpr int RankOf(Card card) {
    return card % RANK_COUNT;
}
constexpr Card MakeCard(int suit, int rank) {
    return static_cast<Card>(suit * RANK_COUNT + rank);
}

// Two letters, rank then suit: "AC", "TD", "KH".
std::string ShortName(Card card);
// The reverse of ShortName, case-insensitive; nothing for anything else.
std::optional<Card> ParseShortName(std::string_view name);
// Words for the player: "2 of hearts", "queen of spades".
std::string LongName(Card card);

} // namespace rules

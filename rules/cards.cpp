/*
 * Converts cards to and from their two-letter names, and into words, by indexing fixed tables with
 * the card's rank and suit.
 */
#include "rules/cards.h"

#include <array>
#include <cctype>

namespace rules {

namespace {
constexpr std::string_view RankLetters = "A23456789TJQK";
constexpr std::string_view SuitLetters = "CSDH";
constexpr std::array<std::string_view, SUIT_COUNT> SuitWords{"clubs", "spades", "diamonds",
                                                             "hearts"};
constexpr std::array<std::string_view, RANK_COUNT> RankWords{
    "ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
} // namespace

std::string ShortName(Card card) {
    // Card 22 is suit 1, rank 9, which gives 'T' and 'S', so "TS".
    return {RankLetters[static_cast<std::size_t>(RankOf(card))],
            SuitLetters[static_cast<std::size_t>(SuitOf(card))]};
}

std::optional<Card> ParseShortName(std::string_view name) {
    if (name.size() != 2)
        return std::nullopt;
    // find returns npos for a letter outside the table, and that rejects the name. "9s" parses as
    // rank 8, suit 1, which is card 21.
    const auto rank = RankLetters.find(static_cast<char>(std::toupper(name[0])));
    const auto suit = SuitLetters.find(static_cast<char>(std::toupper(name[1])));
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        return std::nullopt;
    return MakeCard(static_cast<int>(suit), static_cast<int>(rank));
}

std::string LongName(Card card) {
    return std::string(RankWords[static_cast<std::size_t>(RankOf(card))]) + " of " +
           std::string(SuitWords[static_cast<std::size_t>(SuitOf(card))]);
}

} // namespace rules

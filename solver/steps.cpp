#include "solver/steps.h"

#include "rules/play.h"

#include <array>
#include <bit>
#include <cstdint>

namespace solver {

using namespace rules;

bool ClickFan(Position &position, int fan, bool autoMove) {
    if (!PlayFan(position, fan))
        return false;
    if (autoMove)
        AutoMoves(position);
    return true;
}

namespace {

// Depth-first search for a cycle among the cards' "goes up before" edges.
bool ReachesCycle(int card, const std::array<std::uint64_t, DECK_SIZE> &before, std::uint64_t &open,
                  std::uint64_t &closed) {
    open |= std::uint64_t{1} << card;
    for (std::uint64_t next = before[static_cast<std::size_t>(card)]; next != 0; next &= next - 1) {
        const int c = std::countr_zero(next);
        if ((open >> c) & 1u)
            return true;
        if (!((closed >> c) & 1u) && ReachesCycle(c, before, open, closed))
            return true;
    }
    open &= ~(std::uint64_t{1} << card);
    closed |= std::uint64_t{1} << card;
    return false;
}

} // namespace

bool IsDead(const Position &position) {
    // Edge a -> b: a must reach its foundation before b can. A suit goes up in
    // order; a card that can never move within the tableau (a king, or one
    // lying above its own successor) must go up before anything beneath it.
    std::array<std::uint64_t, DECK_SIZE> before{};
    std::uint64_t inTableau = 0;
    std::array<Card, DECK_SIZE> fan{};
    for (int f = 0; f < FAN_COUNT; ++f) {
        int n = 0;
        for (Card c = position.FanTop(f); c != NO_CARD; c = position.Below(c))
            fan[static_cast<std::size_t>(n++)] = c;
        std::uint64_t beneath = 0;
        for (int i = n - 1; i >= 0; --i) {
            const Card card = fan[static_cast<std::size_t>(i)];
            if (RankOf(card) == KING || ((beneath >> (card + 1)) & 1u))
                before[card] |= beneath;
            beneath |= std::uint64_t{1} << card;
        }
        inTableau |= beneath;
    }
    for (Card c = 0; c < DECK_SIZE; ++c)
        if (RankOf(c) != KING && ((inTableau >> c) & 1u) && ((inTableau >> (c + 1)) & 1u))
            before[c] |= std::uint64_t{1} << (c + 1);
    std::uint64_t open = 0;
    std::uint64_t closed = 0;
    for (int c = 0; c < DECK_SIZE; ++c)
        if (((inTableau >> c) & 1u) && !((closed >> c) & 1u) &&
            ReachesCycle(c, before, open, closed))
            return true;
    return false;
}

} // namespace solver

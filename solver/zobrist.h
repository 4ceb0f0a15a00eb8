#pragma once

#include "rules/cards.h"
#include "rules/table.h"

#include <array>
#include <cstdint>

namespace solver {

// Random words for hashing positions, the same in every run.
struct Zobrist {
    Zobrist();
    // A card lying on another (index 52: on the table itself).
    std::array<std::array<std::uint64_t, rules::DECK_SIZE + 1>, rules::DECK_SIZE> onCard;
    // A fan's bottom card, which places its whole chain.
    std::array<std::array<std::uint64_t, rules::DECK_SIZE>, rules::FAN_COUNT> bottomInFan;
    std::array<std::uint64_t, 64> helps;

    static const Zobrist &Get();
};

} // namespace solver

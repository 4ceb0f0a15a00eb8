#pragma once

#include <cstdint>
#include <utility>

namespace rules {

// The state of the game's random generator and its two steps. Deals and
// shuffles must come out the same forever, so this is never to be replaced by
// a library generator. The game keeps one for the whole run; a search keeps
// copies, so looking ahead never disturbs the game's own.
struct Generator {
    std::uint32_t Low = 0;
    std::uint32_t High = 0; // used only by the 31-bit step

    void Seed(std::uint32_t seed) {
        Low = seed;
        High = 0;
    }
    // 0 to 32767.
    int NextRand15() {
        Low = Low * 22695477u + 1u;
        return static_cast<int>((Low >> 16) & 0x7FFFu);
    }
    // 0 to 2^31 - 1.
    std::int32_t NextRand31() {
        std::uint64_t state = (static_cast<std::uint64_t>(High) << 32) | Low;
        state = state * 0x15A00004E35ull + 1u;
        Low = static_cast<std::uint32_t>(state);
        High = static_cast<std::uint32_t>(state >> 32);
        return static_cast<std::int32_t>(High & 0x7FFFFFFFu);
    }
    // 0 to n - 1; 0 when n is 0.
    std::int32_t RandomBelow(std::int32_t n) { return n == 0 ? 0 : NextRand31() % n; }

    bool operator==(const Generator &) const = default;
};

// Reorders a sequence in place, continuing from the generator's state: the
// shuffle of a consolidation.
template <class Sequence> void ShuffleSequence(Sequence &cards, Generator &generator) {
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i <= n - 2; ++i) {
        const int j = i + generator.NextRand15() % (n - i);
        using std::swap;
        swap(cards[i], cards[j]);
    }
}

} // namespace rules

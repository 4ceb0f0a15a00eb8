/*
 * Fills each word table in turn from one fixed seed, so every run hashes a position to the same
 * value; changing the fill order would change every word. Get builds the tables once, on first
 * use.
 */
#include "solver/zobrist.h"

namespace solver {

namespace {
std::uint64_t SplitMix(std::uint64_t &state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

Zobrist::Zobrist() {
    std::uint64_t state = 0x636F7276616C65ull;
    for (auto &row : onCard)
        for (auto &word : row)
            word = SplitMix(state);
    for (auto &row : bottomInFan)
        for (auto &word : row)
            word = SplitMix(state);
    for (auto &word : helps)
        word = SplitMix(state);
}

const Zobrist &Zobrist::Get() {
    static const Zobrist words;
    return words;
}

} // namespace solver

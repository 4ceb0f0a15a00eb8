#include "model/generator.h"

#include "platform/desktop.h"

namespace {
std::uint32_t LowWord = 0;
std::uint32_t HighWord = 0;
} // namespace

void SeedGenerator(std::uint32_t seed) {
    LowWord = seed;
    HighWord = 0;
}

void Randomize() {
    SeedGenerator(static_cast<std::uint32_t>(desktop().clockSeconds()));
}

int NextRand15() {
    LowWord = LowWord * 22695477u + 1u;
    return static_cast<int>((LowWord >> 16) & 0x7FFFu);
}

std::int32_t NextRand31() {
    std::uint64_t state = (static_cast<std::uint64_t>(HighWord) << 32) | LowWord;
    state = state * 0x15A00004E35ull + 1u;
    LowWord = static_cast<std::uint32_t>(state);
    HighWord = static_cast<std::uint32_t>(state >> 32);
    return static_cast<std::int32_t>(HighWord & 0x7FFFFFFFu);
}

std::int32_t RandomBelow(std::int32_t n) {
    if (n == 0)
        return 0;
    return NextRand31() % n;
}

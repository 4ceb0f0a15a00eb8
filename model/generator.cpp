/*
 * Wraps one shared generator state and counts every seeding, clock seeds from Randomize included,
 * so GeneratorSeedCount changes whenever the sequence may have been disturbed.
 */
#include "model/generator.h"

#include "platform/desktop.h"

namespace {
rules::Generator State;
std::uint64_t Seeds = 0;
} // namespace

void SeedGenerator(std::uint32_t seed) {
    State.Seed(seed);
    ++Seeds;
}

void Randomize() {
    SeedGenerator(static_cast<std::uint32_t>(desktop().clockSeconds()));
}

int NextRand15() {
    return State.NextRand15();
}

std::int32_t NextRand31() {
    return State.NextRand31();
}

std::int32_t RandomBelow(std::int32_t n) {
    return State.RandomBelow(n);
}

rules::Generator &TheGenerator() {
    return State;
}

std::uint64_t GeneratorSeedCount() {
    return Seeds;
}

#pragma once

#include "rules/generator.h"

#include <cstdint>

// The program's own random generator, one state for the whole run. Deals must
// come out the same for a hand number forever, so this is never to be
// replaced by a library generator.

void SeedGenerator(std::uint32_t seed);
// Seeds from the calendar time in whole seconds (through the desktop seam).
void Randomize();
// 0 to 32767.
int NextRand15();
// 0 to 2^31 - 1.
std::int32_t NextRand31();
// 0 to n - 1; 0 when n is 0.
std::int32_t RandomBelow(std::int32_t n);

// The generator itself, for the pile operations that run on it.
rules::Generator &TheGenerator();
// How many times it has been seeded: a shuffle is foreseeable only while this
// has not changed since the deal.
std::uint64_t GeneratorSeedCount();

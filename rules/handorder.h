#pragma once

#include "rules/generator.h"

#include <cstdint>
#include <vector>

namespace rules {

// The largest count a hand order is made for.
inline constexpr int MAX_ORDER_COUNT = 208;

// The order of count cards that a hand number gives, bottom first (the last
// one is dealt first). It reseeds the generator with the hand number and
// leaves it where the order's draws end, which is where a later shuffle
// continues from. Throws std::invalid_argument for a count outside 0 to 208.
std::vector<int> HandOrder(std::int32_t hand, int count, Generator &generator);

} // namespace rules

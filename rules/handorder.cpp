/*
 * Builds the deal order for a hand number. It seeds the shared generator with the hand number,
 * then makes 3 × count swaps; each swap takes position r modulo count, cycling through the order,
 * and exchanges it with a random index.
 */
#include "rules/handorder.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace rules {

std::vector<int> HandOrder(std::int32_t hand, int count, Generator &generator) {
    if (count < 0 || count > MAX_ORDER_COUNT)
        throw std::invalid_argument("a count of " + std::to_string(count) + " is outside 0 to 208");
    generator.Seed(static_cast<std::uint32_t>(hand));
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        order[static_cast<std::size_t>(i)] = i;
    for (int r = 0; r < 3 * count; ++r) {
        const int j = generator.RandomBelow(count);
        std::swap(order[static_cast<std::size_t>(r % count)], order[static_cast<std::size_t>(j)]);
    }
    return order;
}

} // namespace rules

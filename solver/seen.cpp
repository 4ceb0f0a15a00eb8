/*
 * Remembers 64-bit keys in an open-addressing table that searches at most Probe slots on from each
 * key's home slot. A slot holding 0 is empty, so key 0 is stored as 1 and the two count as one
 * key. Add doubles the table while it is at least half full and below the budget, then inserts.
 * Contains walks the same slots and stops at the first empty one; this stays correct because a
 * filled slot is never emptied again.
 */
#include "solver/seen.h"

namespace solver {

namespace {
constexpr std::size_t FirstSize = std::size_t{1} << 12;
} // namespace

SeenPositions::SeenPositions(std::size_t bytes) {
    largest = FirstSize;
    // With the default 64 MiB budget, doubling stops at 2^23 slots, since 2^24 eight-byte slots
    // would need 128 MiB; a budget under 64 KiB keeps the first 4096 slots.
    while (largest * 2 * sizeof(std::uint64_t) <= bytes)
        largest *= 2;
    slots.assign(FirstSize, 0);
    mask = FirstSize - 1;
}

namespace {
std::uint64_t Stored(std::uint64_t key) {
    return key == 0 ? 1 : key; // 0 marks a free slot
}
} // namespace

bool SeenPositions::Contains(std::uint64_t key) const {
    key = Stored(key);
    const std::size_t home = static_cast<std::size_t>(key ^ (key >> 29)) & mask;
    for (int i = 0; i < Probe; ++i) {
        const std::uint64_t slot = slots[(home + static_cast<std::size_t>(i)) & mask];
        if (slot == key)
            return true;
        if (slot == 0)
            return false;
    }
    return false;
}

void SeenPositions::Add(std::uint64_t key) {
    key = Stored(key);
    if (used * 2 >= slots.size() && slots.size() < largest)
        Grow();
    if (!Insert(key)) {
        const std::size_t home = static_cast<std::size_t>(key ^ (key >> 29)) & mask;
        // Every slot in the neighbourhood is taken and the table cannot grow, so the counter
        // cycles which of them is overwritten; used is left unchanged.
        slots[(home + evictions++ % Probe) & mask] = key; // full: one gives way
    }
}

bool SeenPositions::Insert(std::uint64_t key) {
    const std::size_t home = static_cast<std::size_t>(key ^ (key >> 29)) & mask;
    for (int i = 0; i < Probe; ++i) {
        std::uint64_t &slot = slots[(home + static_cast<std::size_t>(i)) & mask];
        if (slot == 0) {
            slot = key;
            ++used;
            return true;
        }
    }
    return false;
}

void SeenPositions::Grow() {
    std::vector<std::uint64_t> old(slots.size() * 2, 0);
    old.swap(slots);
    mask = slots.size() - 1;
    used = 0;
    for (std::uint64_t key : old)
        if (key != 0)
            Insert(key);
}

} // namespace solver

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

// The positions a search has already found no win from, by their 64-bit
// keys. The table starts small and doubles up to its memory budget; once it
// can grow no more, an old key gives way in a full neighbourhood: forgetting
// costs only time, never a wrong answer.
class SeenPositions {
public:
    explicit SeenPositions(std::size_t bytes);
    bool Contains(std::uint64_t key) const;
    void Add(std::uint64_t key);

private:
    static constexpr int Probe = 8;
    bool Insert(std::uint64_t key);
    void Grow();

    std::vector<std::uint64_t> slots;
    std::size_t mask = 0;
    std::size_t used = 0;
    std::size_t largest = 0; // slots the budget allows
    std::size_t evictions = 0;
};

} // namespace solver

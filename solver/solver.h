#pragma once

#include "rules/position.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace solver {

enum class Verdict { Winnable, NotWinnable, Unknown };

// One thing the player does.
struct Action {
    enum class Kind { ClickFan, ClickFoundation, Shuffle, Draw };
    Kind kind = Kind::ClickFan;
    int pile = -1;                     // fan 0-17 or foundation 0-3; -1 for a shuffle
    rules::Card card = rules::NO_CARD; // the fan's top card clicked, or the card drawn
    bool operator==(const Action &) const = default;
};

// The positions a hint in the game may search before it answers "no answer in time".
inline constexpr std::uint64_t HINT_NODE_BUDGET = 600'000;

struct Query {
    rules::Position position;
    int shufflesLeft = 2;
    int drawsLeft = 1;
    // Where the game's generator stands: a shuffle continues from it.
    rules::Generator generator;
    // Something has reseeded the generator since the deal, so the shuffles
    // left come out at random and no certain win may use them.
    bool reseeded = false;
    bool autoMove = false;
    std::uint64_t nodeBudget = 3'000'000;
    std::size_t memoryBudget = std::size_t{64} << 20; // bytes for remembered positions
    // Set by another thread to stop the search; it then ends as Unknown.
    const std::atomic<bool> *cancel = nullptr;
};

struct Result {
    Verdict verdict = Verdict::Unknown;
    std::vector<Action> line; // a winning line when Winnable, replayed before it is given
    std::uint64_t positions = 0;
};

Result Solve(const Query &query);

// Plays the line from the query's position by the rules: true when every
// action was allowed and the hand ends won. A shuffle is allowed only while
// its outcome is certain: shuffles left, no reseed and no draw before it.
bool Replay(const Query &query, const std::vector<Action> &line);

} // namespace solver

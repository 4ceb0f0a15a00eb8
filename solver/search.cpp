#include "rules/play.h"
#include "solver/seen.h"
#include "solver/solver.h"
#include "solver/steps.h"
#include "solver/zobrist.h"

#include <algorithm>

namespace solver {

using namespace rules;

namespace {

// A position with the helps that can still be counted on.
struct Node {
    Position position;
    int shuffles = 0; // certain shuffles left: none after a reseed or a draw
    int draws = 0;
    Generator generator;
};

class Search {
public:
    explicit Search(const Query &q) : query(q), seen(q.memoryBudget) {}

    // A win with at most the given helps within the given number of
    // positions; the line is then in path.
    bool Run(const Node &node, std::uint64_t limit);
    bool Aborted() const { return aborted; }
    bool Cancelled() const { return cancelled; }
    std::uint64_t Positions() const { return positions; }
    std::vector<Action> path;

private:
    bool Explore(Node node);
    bool OutOfBudget();
    void ForceFoundationMoves(Position &position);
    std::uint64_t Key(const Node &node) const;
    bool Try(const Node &child, Action action);

    const Query &query;
    SeenPositions seen;
    std::uint64_t budget = 0;
    std::uint64_t positions = 0;
    bool aborted = false;
    bool cancelled = false;
};

bool Search::Run(const Node &node, std::uint64_t limit) {
    budget = positions + limit;
    aborted = false;
    path.clear();
    return Explore(node);
}

bool Search::OutOfBudget() {
    if (++positions > budget)
        aborted = true;
    else if ((positions & 1023u) == 0 && query.cancel && query.cancel->load())
        aborted = cancelled = true;
    return aborted;
}

// Once no shuffle can follow, a card that can go up always should: nothing
// can need it in the tableau, as the card it could carry is already up.
void Search::ForceFoundationMoves(Position &position) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int f = 0; f < FAN_COUNT; ++f) {
            const Card top = position.FanTop(f);
            if (top == NO_CARD || FoundationFor(position, top) < 0)
                continue;
            ClickFan(position, f, query.autoMove);
            path.push_back({Action::Kind::ClickFan, f, top});
            moved = true;
        }
    }
}

// While a shuffle can follow, the fans' places and the generator decide what
// it deals, so they are part of the key; after that only the set of fans is.
std::uint64_t Search::Key(const Node &node) const {
    const Zobrist &z = Zobrist::Get();
    const bool placed = node.shuffles > 0;
    std::uint64_t key = 0;
    for (int f = 0; f < FAN_COUNT; ++f) {
        Card last = NO_CARD;
        for (Card c = node.position.FanTop(f); c != NO_CARD; c = node.position.Below(c)) {
            const Card under = node.position.Below(c);
            key ^= z.onCard[c][under == NO_CARD ? DECK_SIZE : under];
            last = c;
        }
        if (placed && last != NO_CARD)
            key ^= z.bottomInFan[static_cast<std::size_t>(f)][last];
    }
    key ^=
        z.helps[static_cast<std::size_t>(std::min(node.shuffles, 7) * 8 + std::min(node.draws, 7))];
    if (placed)
        key ^= (node.generator.Low | std::uint64_t{1} << 32) * 0x9E3779B97F4A7C15ull;
    return key;
}

bool Search::Try(const Node &child, Action action) {
    path.push_back(action);
    if (Explore(child))
        return true;
    path.pop_back();
    return false;
}

bool Search::Explore(Node node) {
    if (OutOfBudget())
        return false;
    const std::size_t mark = path.size();
    if (node.shuffles == 0)
        ForceFoundationMoves(node.position);
    const Position &position = node.position;
    if (position.Won())
        return true;
    const std::uint64_t key = Key(node);
    if ((node.shuffles == 0 && node.draws == 0 && IsDead(position)) || seen.Contains(key)) {
        path.resize(mark);
        return false;
    }
    // Clicks, those that send a card up first.
    for (const bool up : {true, false}) {
        for (int f = 0; f < FAN_COUNT; ++f) {
            const Card top = position.FanTop(f);
            if (top == NO_CARD)
                continue;
            const int destination = FindDestination(position, top);
            if (destination == NO_DESTINATION || IsFoundationDestination(destination) != up)
                continue;
            Node child = node;
            ClickFan(child.position, f, query.autoMove);
            if (Try(child, {Action::Kind::ClickFan, f, top}))
                return true;
            if (aborted)
                return false;
        }
    }
    if (node.shuffles > 0) {
        Node child = node;
        Consolidate(child.position, child.generator);
        --child.shuffles;
        if (Try(child, {Action::Kind::Shuffle, -1, NO_CARD}))
            return true;
        if (aborted)
            return false;
    }
    if (node.draws > 0) {
        // Cards that can move once on top first.
        for (const bool playable : {true, false}) {
            for (int f = 0; f < FAN_COUNT; ++f) {
                const Card top = position.FanTop(f);
                for (Card c = top == NO_CARD ? NO_CARD : position.Below(top); c != NO_CARD;
                     c = position.Below(c)) {
                    if ((FindDestination(position, c) != NO_DESTINATION) != playable)
                        continue;
                    Node child = node;
                    child.position.BringToTop(f, c);
                    --child.draws;
                    child.shuffles = 0; // the Draw dialog reseeds the generator
                    if (Try(child, {Action::Kind::Draw, f, c}))
                        return true;
                    if (aborted)
                        return false;
                }
            }
        }
    }
    // Remembered only once searched to the end, so that a search stopped by
    // its budget leaves nothing false behind for the next round.
    seen.Add(key);
    path.resize(mark);
    return false;
}

} // namespace

Result Solve(const Query &query) {
    Node root;
    root.position = query.position;
    root.shuffles = query.reseeded ? 0 : std::max(query.shufflesLeft, 0);
    root.draws = std::max(query.drawsLeft, 0);
    root.generator = query.generator;

    // Widen one help at a time, shuffles before the draw. A search with a
    // help to spare spends it at the first block and may search long behind
    // it, while a narrower one would have won sooner, or the other way round;
    // so every width gets a budget that grows by rounds, and each is dropped
    // once searched to its end.
    struct Phase {
        int shuffles;
        int draws;
        bool exhausted = false;
    };
    std::vector<Phase> phases;
    phases.push_back({0, 0});
    for (int draws = 0; draws <= root.draws; ++draws)
        for (int shuffles = root.shuffles; shuffles >= (draws == 0 ? 1 : 0); --shuffles)
            phases.push_back({shuffles, draws});

    Search search(query);
    Result result;
    for (std::uint64_t round = 20000;; round *= 4) {
        for (Phase &phase : phases) {
            if (phase.exhausted)
                continue;
            Node node = root;
            node.shuffles = phase.shuffles;
            node.draws = phase.draws;
            const bool won =
                search.Run(node, std::min(round, query.nodeBudget - search.Positions()));
            result.positions = search.Positions();
            if (won) {
                // Only a line the rules themselves carry to a win is given.
                if (Replay(query, search.path)) {
                    result.verdict = Verdict::Winnable;
                    result.line = search.path;
                }
                return result;
            }
            if (search.Cancelled() || result.positions >= query.nodeBudget)
                return result;
            if (!search.Aborted()) {
                phase.exhausted = true;
                // No win with every help there is: none with fewer either.
                if (phase.shuffles == root.shuffles && phase.draws == root.draws) {
                    result.verdict = Verdict::NotWinnable;
                    return result;
                }
            }
        }
    }
}

} // namespace solver

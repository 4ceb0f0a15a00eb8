/*
 * Plays a solver line through the game rules from the query's position, using its own copies of
 * the generator and help counts. It returns whether the position ends won; any action the rules
 * refuse makes it false.
 */
#include "rules/play.h"
#include "solver/solver.h"
#include "solver/steps.h"

#include <algorithm>

namespace solver {

using namespace rules;

bool Replay(const Query &query, const std::vector<Action> &line) {
    Position position = query.position;
    Generator generator = query.generator;
    int shuffles = query.shufflesLeft;
    int draws = query.drawsLeft;
    bool drawn = false;
    for (const Action &action : line) {
        switch (action.kind) {
        case Action::Kind::ClickFan:
            // The recorded card must be the fan's top, so a line built on another position fails
            // here rather than playing a different card.
            if (action.pile < 0 || action.pile >= FAN_COUNT ||
                position.FanTop(action.pile) != action.card ||
                !ClickFan(position, action.pile, query.autoMove))
                return false;
            break;
        case Action::Kind::ClickFoundation:
            if (action.pile < 0 || action.pile >= FOUNDATION_COUNT)
                return false;
            // A fruitless pull still sets off the automatic moves.
            PullFoundation(position, action.pile);
            if (query.autoMove)
                AutoMoves(position);
            break;
        case Action::Kind::Shuffle:
            // No shuffle after a reseeded query or after a draw, since the generator copied here
            // then no longer matches the game's.
            if (shuffles <= 0 || query.reseeded || drawn)
                return false;
            Consolidate(position, generator);
            --shuffles;
            break;
        case Action::Kind::Draw: {
            if (draws <= 0 || action.pile < 0 || action.pile >= FAN_COUNT)
                return false;
            // The drawn card may lie anywhere in that fan.
            const std::vector<Card> cards = position.FanCards(action.pile);
            if (std::find(cards.begin(), cards.end(), action.card) == cards.end())
                return false;
            position.BringToTop(action.pile, action.card);
            --draws;
            drawn = true; // the dialog reseeds the generator
            break;
        }
        }
    }
    // A line that runs out before the win counts as failed.
    return position.Won();
}

} // namespace solver

/*
 * Decides whether a position can be won by depth-first search over every move. It tries each fan
 * click, then each foundation pull, each followed by the automatic moves when they are on. After
 * those come one shuffle with a copy of the generator, and then each draw that brings a buried fan
 * card to the top. Every branch works on its own copy of the position, so nothing has to be
 * undone, and the first branch that wins ends the search.
 */
#include "bruteforce.h"

#include "rules/play.h"

using namespace rules;

namespace {

bool Search(const Position &position, int shuffles, int draws, const Generator &generator,
            bool autoMove) {
    if (position.Won())
        return true;
    for (int f = 0; f < FAN_COUNT; ++f) {
        Position next = position;
        if (!PlayFan(next, f))
            continue;
        if (autoMove)
            AutoMoves(next);
        if (Search(next, shuffles, draws, generator, autoMove))
            return true;
    }
    for (int j = 0; j < FOUNDATION_COUNT; ++j) {
        Position next = position;
        if (!PullFoundation(next, j))
            continue;
        if (autoMove)
            AutoMoves(next);
        if (Search(next, shuffles, draws, generator, autoMove))
            return true;
    }
    if (shuffles > 0) {
        Position next = position;
        Generator random = generator;
        Consolidate(next, random);
        // The generator as the shuffle left it is passed down, so a later shuffle follows from
        // this one.
        if (Search(next, shuffles - 1, draws, random, autoMove))
            return true;
    }
    if (draws > 0) {
        for (int f = 0; f < FAN_COUNT; ++f) {
            for (Card card : position.FanCards(f)) {
                // The card already on top would give the same position, so it is not tried as a
                // draw.
                if (card == position.FanTop(f))
                    continue;
                Position next = position;
                next.BringToTop(f, card);
                // The Draw dialog reseeds, so no certain shuffle follows.
                if (Search(next, 0, draws - 1, generator, autoMove))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool BruteForceWinnable(const Position &position, int shuffles, int draws, Generator generator,
                        bool autoMove) {
    return Search(position, shuffles, draws, generator, autoMove);
}

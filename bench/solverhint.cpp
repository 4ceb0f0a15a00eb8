// Plays hands at random and asks for a hint at every position on the way,
// as the game's H key does, then prints the median and worst answer times
// and the peak memory.
//   bench_solver_hint [hands] [--automove]

#include "rules/play.h"
#include "solver/solver.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

using namespace rules;

namespace {

// The help counters start at two shuffles and one draw and only go down; the first draw sets
// reseeded, which goes with every later hint query.
struct Game {
    Position position;
    Generator generator;
    int shuffles = 2;
    int draws = 1;
    bool reseeded = false;
};

// One random step a player could take; false when nothing is left to do.
bool RandomStep(Game &game, bool autoMove, std::mt19937 &random) {
    std::vector<int> fans;
    for (int f = 0; f < FAN_COUNT; ++f)
        if (game.position.FanTop(f) != NO_CARD &&
            FindDestination(game.position, game.position.FanTop(f)) != NO_DESTINATION)
            fans.push_back(f);
    const int helps = (game.shuffles > 0 ? 1 : 0) + (game.draws > 0 ? 1 : 0);
    if (fans.empty() && helps == 0)
        return false;
    // The range has fans.size() + 3 values: one per movable fan, then one slot for a shuffle and
    // two for a draw; with two movable fans, no shuffles left and one draw, choices 2, 3 and 4 all
    // become the draw.
    const auto choice = std::uniform_int_distribution<std::size_t>(0, fans.size() + 2)(random);
    if (choice < fans.size()) {
        PlayFan(game.position, fans[choice]);
        if (autoMove)
            AutoMoves(game.position);
    } else if (game.shuffles > 0 && (choice == fans.size() || game.draws <= 0)) {
        Consolidate(game.position, game.generator);
        --game.shuffles;
    } else if (game.draws > 0) {
        std::vector<std::pair<int, Card>> cards;
        for (int f = 0; f < FAN_COUNT; ++f)
            for (Card c : game.position.FanCards(f))
                cards.emplace_back(f, c);
        if (cards.empty())
            return false;
        const auto [fan, card] =
            cards[std::uniform_int_distribution<std::size_t>(0, cards.size() - 1)(random)];
        game.position.BringToTop(fan, card);
        --game.draws;
        // The Draw dialog reseeds from the clock.
        game.reseeded = true;
        // Seeding from the benchmark's own engine rather than the clock keeps each run's sequence
        // of positions repeatable.
        game.generator.Seed(static_cast<std::uint32_t>(random()));
    } else if (fans.empty()) {
        // Reached only when the choice fell on a used-up help; if a fan could move instead,
        // nothing changes and the step still returns true, so the same position is queried again.
        return false;
    }
    // A winning move ends the hand, so no hint is asked for a won position.
    return !game.position.Won();
}

// The process's own time, so that other work on the machine does not count.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    int hands = 200;
    bool autoMove = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--automove") == 0)
            autoMove = true;
        else
            hands = std::stoi(argv[i]);
    }
    // A fixed seed plays the same random moves on every run, so timings compare between runs.
    std::mt19937 random(1);
    std::vector<double> times;
    // Indexed by the verdict's integer value, in the order printed below: winnable, not winnable,
    // no answer in time.
    int counts[3] = {0, 0, 0};
    for (int hand = 0; hand < hands; ++hand) {
        Game game;
        game.position = DealtPosition(hand, hand % 2 == 0, game.generator);
        // A hint is timed at the deal and again after every step that leaves the game going.
        do {
            solver::Query query;
            query.position = game.position;
            query.generator = game.generator;
            query.shufflesLeft = game.shuffles;
            query.drawsLeft = game.draws;
            query.reseeded = game.reseeded;
            query.autoMove = autoMove;
            query.nodeBudget = solver::HINT_NODE_BUDGET;
            const double start = CpuMilliseconds();
            const solver::Result result = solver::Solve(query);
            times.push_back(CpuMilliseconds() - start);
            ++counts[static_cast<int>(result.verdict)];
        } while (RandomStep(game, autoMove, random));
    }
    // Sorted so the middle, the 99th-percentile index and the last entry can be read directly;
    // with 200 answers the p99 is element 198.
    std::sort(times.begin(), times.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%zu hints from %d hands played at random, automove %s\n", times.size(), hands,
                autoMove ? "on" : "off");
    std::printf("winnable %d, not winnable %d, no answer in time %d\n", counts[0], counts[1],
                counts[2]);
    std::printf("answer time (CPU): median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
                times[times.size() / 2], times[times.size() * 99 / 100], times.back());
    // ru_maxrss is in kibibytes on Linux, so dividing by 1024 gives the megabytes printed.
    std::printf("peak memory: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

/*
 * Checks the solver's verdicts on small positions in three ways: hand-made tables with known
 * answers, a random sample compared with the unpruned BruteForceWinnable, and Replay refusing
 * steps a player could not make. QueryFor seeds every generator with the same value, so a shuffle
 * comes out the same for the solver and for the brute-force search. A winnable verdict must come
 * with a line Replay accepts, and any other verdict with a line it refuses.
 */
#include "bruteforce.h"
#include "solver/solver.h"
#include "tests/support/positionnames.h"

#include <QtTest>

#include <algorithm>
#include <random>

using namespace rules;
using solver::Action;
using solver::Verdict;

// Lets Verdict be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(Verdict)

namespace {

// A few short runs of two or three suits, each run's foundation built up to
// just below it, the cards strewn over a few fans. Won when the fans are empty.
Position SmallPosition(std::mt19937 &random) {
    // Both bounds are inclusive, so pick(2, 3) can return 2 or 3.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::vector<int> suits{0, 1, 2, 3};
    std::shuffle(suits.begin(), suits.end(), random);
    Position position;
    std::vector<Card> cards;
    // Either two runs of up to 5 cards or three runs of up to 3, so a table holds at most 10 cards
    // and the brute-force search stays quick.
    const int suitCount = pick(2, 3);
    for (int i = 0; i < suitCount; ++i) {
        const int length = pick(1, suitCount == 2 ? 5 : 3);
        // low runs from 0 to RANK_COUNT - length, so the run's highest rank, low + length - 1, is
        // still a valid rank.
        const int low = pick(0, RANK_COUNT - length);
        for (int rank = low; rank < low + length; ++rank)
            cards.push_back(MakeCard(suits[static_cast<std::size_t>(i)], rank));
        // Foundation i takes the card just below run i in that run's suit, or stays empty when the
        // run starts at rank 0, so the run's lowest card can go up first.
        position.SetFoundation(i, low == 0 ? NO_CARD
                                           : MakeCard(suits[static_cast<std::size_t>(i)], low - 1));
    }
    std::shuffle(cards.begin(), cards.end(), random);
    // Each card goes onto a random fan among the first 2 to 5, so some fans may stay empty.
    const int fans = pick(2, 5);
    for (Card card : cards)
        position.Push(pick(0, fans - 1), card);
    return position;
}

// Printed when a check fails, so a failing random table can be rebuilt by hand.
QString Describe(const Position &position) {
    QStringList foundations;
    for (int j = 0; j < FOUNDATION_COUNT; ++j)
        foundations << (position.FoundationTop(j) == NO_CARD
                            ? QStringLiteral("-")
                            : QString::fromStdString(ShortName(position.FoundationTop(j))));
    return FanNames(position) + " / " + foundations.join(' ');
}

solver::Query QueryFor(const Position &position, int shuffles, int draws, bool autoMove) {
    solver::Query query;
    query.position = position;
    query.shufflesLeft = shuffles;
    query.drawsLeft = draws;
    query.autoMove = autoMove;
    // A fixed seed makes every shuffle repeatable between the solver, Replay and the brute-force
    // search.
    query.generator.Seed(12345);
    return query;
}

} // namespace

class SolverVerdictsTest : public QObject {
    Q_OBJECT
private slots:
    void handMadePositions_data() {
        QTest::addColumn<QStringList>("fans");
        QTest::addColumn<QStringList>("foundations");
        QTest::addColumn<int>("draws");
        QTest::addColumn<Verdict>("verdict");
        const QStringList upToJack{SuitUpTo('H', 11)};
        // Each table is paired with its answer; the one-draw rows show a single draw turning a
        // stuck table into a won one.
        QTest::newRow("king over queen")
            << QStringList{"KH QH"} << upToJack << 0 << Verdict::Winnable;
        QTest::newRow("queen over king")
            << QStringList{"QH KH"} << upToJack << 0 << Verdict::NotWinnable;
        QTest::newRow("queen over king, one draw")
            << QStringList{"QH KH"} << upToJack << 1 << Verdict::Winnable;
        // With no foundations, each fan's ace lies under a two of the other suit, and one draw of
        // AC frees everything, as the line at the end of replayRefusesWhatThePlayerCannotDo shows.
        QTest::newRow("aces crossed")
            << QStringList{"AC 2S", "AS 2C"} << QStringList{} << 0 << Verdict::NotWinnable;
        QTest::newRow("aces crossed, one draw")
            << QStringList{"AC 2S", "AS 2C"} << QStringList{} << 1 << Verdict::Winnable;
        QTest::newRow("a move within the tableau frees the way")
            << QStringList{"4D 3H 5D", "6D"} << QStringList{"AH 2H", "AD 2D 3D"} << 0
            << Verdict::Winnable;
        QTest::newRow("the successor lies beneath")
            << QStringList{"6D 4D 3H 5D"} << QStringList{"AH 2H", "AD 2D 3D"} << 0
            << Verdict::NotWinnable;
    }

    void handMadePositions() {
        QFETCH(QStringList, fans);
        QFETCH(QStringList, foundations);
        QFETCH(int, draws);
        QFETCH(Verdict, verdict);
        // The verdict must not depend on the automove setting for these tables.
        for (bool autoMove : {false, true}) {
            const solver::Query query = QueryFor(PositionOf(fans, foundations), 0, draws, autoMove);
            const solver::Result result = solver::Solve(query);
            QCOMPARE(result.verdict, verdict);
            QCOMPARE(solver::Replay(query, result.line), verdict == Verdict::Winnable);
        }
    }

    // The solver's cuts (remembered positions, forced moves, dead positions)
    // must never change a verdict: compare with a search that has none.
    void agreesWithAnUnprunedSearch_data() {
        QTest::addColumn<bool>("autoMove");
        QTest::addColumn<int>("shuffles");
        QTest::addColumn<int>("draws");
        for (bool autoMove : {false, true}) {
            const char *mode = autoMove ? "automove" : "by hand";
            QTest::addRow("%s, no help", mode) << autoMove << 0 << 0;
            QTest::addRow("%s, a shuffle", mode) << autoMove << 1 << 0;
            QTest::addRow("%s, a draw", mode) << autoMove << 0 << 1;
            QTest::addRow("%s, two shuffles", mode) << autoMove << 2 << 0;
            QTest::addRow("%s, a shuffle and a draw", mode) << autoMove << 1 << 1;
        }
    }

    void agreesWithAnUnprunedSearch() {
        QFETCH(bool, autoMove);
        QFETCH(int, shuffles);
        QFETCH(int, draws);
        // The seed differs for each row, so every row tests different tables while any run can
        // still be repeated.
        std::mt19937 random(20261212u + static_cast<unsigned>(shuffles * 10 + draws));
        int wins = 0;
        int losses = 0;
        for (int i = 0; i < 600; ++i) {
            const Position position = SmallPosition(random);
            const solver::Query query = QueryFor(position, shuffles, draws, autoMove);
            const solver::Result result = solver::Solve(query);
            const bool expected =
                BruteForceWinnable(position, shuffles, draws, query.generator, autoMove);
            QVERIFY2(result.verdict == (expected ? Verdict::Winnable : Verdict::NotWinnable),
                     qPrintable(Describe(position)));
            QVERIFY2(solver::Replay(query, result.line) == expected,
                     qPrintable(Describe(position)));
            (expected ? wins : losses)++;
        }
        // Both answers must occur, or the sample proves little.
        QVERIFY(wins >= 5);
        QVERIFY(losses >= 5);
    }

    void replayRefusesWhatThePlayerCannotDo_data() {
        QTest::addColumn<bool>("reseeded");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QList<int>>("steps"); // kind, pile, card number
        const int click = int(Action::Kind::ClickFan), shuffle = int(Action::Kind::Shuffle),
                  draw = int(Action::Kind::Draw);
        const int ac = CardNamed("AC"), as = CardNamed("AS"), twoS = CardNamed("2S");
        // The draw uses the only draw left, and the shuffle after it is refused even though one
        // shuffle remains.
        QTest::newRow("a shuffle after a draw")
            << false << 1 << QList<int>{draw, 0, ac, shuffle, -1, 255};
        QTest::newRow("a shuffle after a reseed") << true << 1 << QList<int>{shuffle, -1, 255};
        // AC lies under 2S in fan 0.
        QTest::newRow("clicking a card that is not on top")
            << false << 1 << QList<int>{click, 0, ac};
        // With every foundation empty, 2S has no place to go.
        QTest::newRow("a card that can go nowhere") << false << 1 << QList<int>{click, 0, twoS};
        // With draws set to 0, even the draw that wins the table is refused.
        QTest::newRow("a draw with none left") << false << 0 << QList<int>{draw, 0, ac};
        // AS is in fan 1, not fan 0.
        QTest::newRow("a draw of a card from another fan") << false << 1 << QList<int>{draw, 0, as};
    }

    void replayRefusesWhatThePlayerCannotDo() {
        QFETCH(bool, reseeded);
        QFETCH(int, draws);
        QFETCH(QList<int>, steps);
        // The query allows one shuffle, takes its draws from the row, and has automove off.
        solver::Query query = QueryFor(PositionOf({"AC 2S", "AS 2C"}), 1, draws, false);
        query.reseeded = reseeded;
        std::vector<Action> line;
        // Steps are read three at a time, and any incomplete group at the end is dropped.
        for (int i = 0; i + 2 < steps.size(); i += 3)
            line.push_back({Action::Kind(steps[i]), steps[i + 1], static_cast<Card>(steps[i + 2])});
        QVERIFY(!solver::Replay(query, line));
        // The same table is won by a draw and clicks, so the refusal is the step's fault.
        QVERIFY(solver::Replay(QueryFor(PositionOf({"AC 2S", "AS 2C"}), 1, 1, false),
                               {{Action::Kind::Draw, 0, CardNamed("AC")},
                                {Action::Kind::ClickFan, 0, CardNamed("AC")},
                                {Action::Kind::ClickFan, 1, CardNamed("2C")},
                                {Action::Kind::ClickFan, 1, CardNamed("AS")},
                                {Action::Kind::ClickFan, 0, CardNamed("2S")}}));
    }
};

QTEST_APPLESS_MAIN(SolverVerdictsTest)
#include "test_solver_verdicts.moc"

/*
 * Tests the solver on dealt hands. Each query is built from a hand number with the aces-up and
 * automove settings, solved, and its line replayed to confirm it wins. The cases cover a reseed
 * that rules out shuffles, lines that contain a draw, the node budget and the cancel flag, and how
 * the settings change the line that works.
 */
#include "solver/solver.h"

#include <QtTest>

#include <algorithm>

using namespace rules;
using solver::Action;
using solver::Verdict;

namespace {

solver::Query HandQuery(int hand, bool acesUp, bool autoMove) {
    solver::Query query;
    // The deal is given query.generator, so the generator the query carries belongs to the hand
    // that was dealt.
    query.position = DealtPosition(hand, acesUp, query.generator);
    query.autoMove = autoMove;
    return query;
}

bool HasShuffle(const std::vector<Action> &line) {
    return std::any_of(line.begin(), line.end(),
                       [](const Action &a) { return a.kind == Action::Kind::Shuffle; });
}

} // namespace

class SolverHandsTest : public QObject {
    Q_OBJECT
private slots:
    // Hand 2 is won only through its shuffles; hand 4 by clicks and the draw.
    void aReseedLeavesOnlyClicksAndTheDraw_data() {
        QTest::addColumn<int>("hand");
        QTest::addColumn<Verdict>("afterReseed");
        QTest::newRow("hand 2") << 2 << Verdict::NotWinnable;
        QTest::newRow("hand 4") << 4 << Verdict::Winnable;
    }

    void aReseedLeavesOnlyClicksAndTheDraw() {
        QFETCH(int, hand);
        QFETCH(Verdict, afterReseed);
        solver::Query query = HandQuery(hand, true, true);
        const solver::Result planned = solver::Solve(query);
        QCOMPARE(planned.verdict, Verdict::Winnable);
        QVERIFY(solver::Replay(query, planned.line));

        // After a reseed the solver may use no shuffle, so hand 2 becomes a loss while hand 4
        // still wins.
        query.reseeded = true;
        const solver::Result result = solver::Solve(query);
        QCOMPARE(result.verdict, afterReseed);
        QVERIFY(!HasShuffle(result.line));
        // A planned line that shuffles must now fail to replay, because the query is marked
        // reseeded.
        if (HasShuffle(planned.line))
            QVERIFY(!solver::Replay(query, planned.line));
    }

    // A draw opens the Draw dialog, which reseeds: no line shuffles after one.
    void noLineShufflesAfterADraw() {
        for (int hand = 0; hand < 40; ++hand) {
            // Aces are up on even hands and automove is on for multiples of three, so the forty
            // hands cover every mix of settings.
            const solver::Query query = HandQuery(hand, hand % 2 == 0, hand % 3 == 0);
            const solver::Result result = solver::Solve(query);
            QVERIFY(result.verdict != Verdict::Unknown);
            if (result.verdict != Verdict::Winnable)
                continue;
            QVERIFY(solver::Replay(query, result.line));
            // When a line has no draw, find_if returns end and none_of over the empty range
            // passes.
            const auto draw =
                std::find_if(result.line.begin(), result.line.end(),
                             [](const Action &a) { return a.kind == Action::Kind::Draw; });
            QVERIFY(std::none_of(draw, result.line.end(),
                                 [](const Action &a) { return a.kind == Action::Kind::Shuffle; }));
        }
    }

    void aSearchEndsWithinItsBudgetOrWhenCancelled() {
        solver::Query query = HandQuery(9, true, true);
        // 500 nodes are not enough to settle hand 9, so the verdict is Unknown, the line is empty,
        // and the count may exceed the budget by at most one.
        query.nodeBudget = 500;
        solver::Result result = solver::Solve(query);
        QCOMPARE(result.verdict, Verdict::Unknown);
        QVERIFY(result.line.empty());
        QVERIFY(result.positions <= 501);

        // The flag is set before the search starts, so even with a budget of a hundred million it
        // must stop within 1024 positions.
        const std::atomic<bool> cancel{true};
        query.nodeBudget = 100'000'000;
        query.cancel = &cancel;
        result = solver::Solve(query);
        QCOMPARE(result.verdict, Verdict::Unknown);
        QVERIFY(result.positions <= 1024);
    }

    // The settings change the table and so the answer; each line fits its own.
    void linesDependOnTheSettings() {
        const solver::Query off = HandQuery(1, true, false);
        const solver::Query on = HandQuery(1, true, true);
        const solver::Result lineOff = solver::Solve(off);
        const solver::Result lineOn = solver::Solve(on);
        QCOMPARE(lineOff.verdict, Verdict::Winnable);
        QCOMPARE(lineOn.verdict, Verdict::Winnable);
        QVERIFY(solver::Replay(off, lineOff.line));
        QVERIFY(solver::Replay(on, lineOn.line));
        // Without the automatic moves the cards they would carry up stay down.
        QVERIFY(!solver::Replay(off, lineOn.line));
    }
};

QTEST_APPLESS_MAIN(SolverHandsTest)
#include "test_solver_hands.moc"

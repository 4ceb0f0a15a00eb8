/*
 * Checks that moves the solver finds for a dealt hand play out on the real main window. DealtQuery
 * builds the solver's start position without the window. Solve returns a line of actions, and
 * PlayLine replays them on the form. The first test plays a winnable line to the won dialog. The
 * second opens the Draw dialog at the first planned shuffle and expects the line to break off.
 */
#include "linereplay.h"
#include "mainformfixture.h"
#include "tablesetup.h"
#include "tests/support/modalanswer.h"
#include "tests/support/positionnames.h"

#include <QtTest>

#include <algorithm>

using solver::Action;

namespace {

// Builds the ini text the fixture writes, with each flag as 0 or 1; for example, Options(true,
// false) gives AutoFoundAces=1 and AutoMove=0.
QByteArray Options(bool acesUp, bool autoMove) {
    return "[Main]\nInit=1\n[Options]\nAutoFoundAces=" + QByteArray(acesUp ? "1" : "0") +
           "\nAutoMove=" + QByteArray(autoMove ? "1" : "0") + "\n";
}

// The solver's view of the hand right after its deal, worked out apart from
// the window.
solver::Query DealtQuery(int hand, bool acesUp, bool autoMove) {
    solver::Query query;
    query.position = rules::DealtPosition(hand, acesUp, query.generator);
    query.autoMove = autoMove;
    return query;
}

int FirstShuffle(const std::vector<Action> &line) {
    const auto it = std::find_if(line.begin(), line.end(),
                                 [](const Action &a) { return a.kind == Action::Kind::Shuffle; });
    // Gives the index of the first Shuffle action, or -1 when the line has none; for example,
    // Move, Move, Shuffle gives 2.
    return it == line.end() ? -1 : static_cast<int>(it - line.begin());
}

} // namespace

class EngineSolverLinesTest : public QObject {
    Q_OBJECT
private slots:
    void aWinningLineWinsOnTheWindow_data() {
        QTest::addColumn<int>("hand");
        QTest::addColumn<bool>("acesUp");
        QTest::addColumn<bool>("autoMove");
        // Each hand runs both without and with automove, always with aces going up; hand 12345
        // adds the case of aces left in the fans.
        for (int hand : {1, 2, 4, 7}) {
            QTest::addRow("hand %d, by hand", hand) << hand << true << false;
            QTest::addRow("hand %d, automove", hand) << hand << true << true;
        }
        QTest::newRow("hand 12345, aces left in the fans") << 12345 << false << true;
    }

    void aWinningLineWinsOnTheWindow() {
        QFETCH(int, hand);
        QFETCH(bool, acesUp);
        QFETCH(bool, autoMove);
        MainFormFixture f;
        f.WriteIni(Options(acesUp, autoMove));
        TMainForm &form = f.Show();
        form.StartHand(hand);
        const solver::Query query = DealtQuery(hand, acesUp, autoMove);
        // The window must deal the same fans the solver starts from, so a mismatch fails here
        // rather than partway through the line.
        QCOMPARE(Fans(form), FanNames(query.position));
        const solver::Result result = solver::Solve(query);
        QCOMPARE(result.verdict, solver::Verdict::Winnable);
        const LineOutcome outcome = PlayLine(form, result.line);
        // Every action of the line must be accepted, and the won dialog must appear.
        QCOMPARE(outcome.played, int(result.line.size()));
        QVERIFY(outcome.wonDialog);
    }

    // Opening the Draw dialog reseeds the generator, so a shuffle after it no
    // longer deals what the line planned.
    void aLookIntoTheDrawDialogSpoilsThePlannedShuffle() {
        const solver::Query query = DealtQuery(1, true, true);
        const solver::Result result = solver::Solve(query);
        const int shuffle = FirstShuffle(result.line);
        // Hand 1's line must hold a shuffle, or the test would have no step at which to spoil it.
        QVERIFY(shuffle >= 0);

        MainFormFixture f;
        f.WriteIni(Options(true, true));
        TMainForm &form = f.Show();
        form.StartHand(1);
        // The callback gets each step's index and acts only at the planned shuffle's index.
        const LineOutcome outcome = PlayLine(form, result.line, [&](int step) {
            if (step != shuffle)
                return;
            // Right-click a fan and let the dialog go without drawing.
            ModalAnswer look([](QWidget &peek) { peek.close(); });
            QTest::mousePress(form.Fan(0), Qt::RightButton, {}, QPoint(4, 50));
            QVERIFY(look.Answered());
            QCOMPARE(form.drawsLeft, 1);
        });
        // Play gets past the shuffle but not to the end, and no win follows: the reseeded shuffle
        // dealt what the line did not plan for.
        QVERIFY(outcome.played > shuffle);
        QVERIFY(outcome.played < int(result.line.size()));
        QVERIFY(!outcome.wonDialog);
    }
};

QTEST_MAIN(EngineSolverLinesTest)
#include "test_engine_solverlines.moc"

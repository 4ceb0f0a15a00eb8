/*
 * Tests the hint command. HintAnswerText turns a solver result into status text. Pressing H runs a
 * search through form.HintSearch, whose answer later shows in status panel 3, with the hint
 * outline placed over the pile it names. HeldSearch replaces the solve function with one that
 * waits on flags, so tests can show that the key does not block, that another action cancels the
 * search and that a cancelled answer never appears. The other tests use the real solver on small
 * tables built by SetTable.
 */
#include "mainformfixture.h"
#include "mainwindow/hintoutline.h"
#include "mainwindow/hintsearch.h"
#include "mainwindow/hinttext.h"
#include "mainwindow/statuspanels.h"
#include "tablesetup.h"
#include "tests/support/modalanswer.h"
#include "tests/support/positionnames.h"

#include <QtTest>

#include <chrono>
#include <thread>

using solver::Action;
using solver::Verdict;

// Lets solver::Result serve as a QTest data column.
Q_DECLARE_METATYPE(solver::Result)

namespace {

QString Panel3(const TMainForm &form) {
    return form.StatusBar->PanelText(3);
}

// A search that does not answer until the test lets it go or the window
// cancels it; it notes which of the two came first.
struct HeldSearch {
    // The flags are atomic because the test sets and reads them while the solve function polls
    // them.
    std::atomic<bool> release{false};
    std::atomic<bool> sawCancel{false};
    std::atomic<bool> started{false};

    THintSearch::SolveFunction Function() {
        return [this](const solver::Query &query) {
            started = true;
            // The 20-second limit ends the wait if the test never releases it, so a failing test
            // cannot hang.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!release && std::chrono::steady_clock::now() < giveUp) {
                // Cancellation is checked only when the query carries a flag; a cancelled search
                // returns an empty Result.
                if (query.cancel && query.cancel->load()) {
                    sawCancel = true;
                    return solver::Result{};
                }
                std::this_thread::yield();
            }
            solver::Result result;
            result.verdict = Verdict::Winnable;
            // A released search answers with a single shuffle, which the window words as "Hint:
            // shuffle".
            result.line = {{Action::Kind::Shuffle, -1, rules::NO_CARD}};
            return result;
        };
    }
};

// Builds a result from a verdict and an optional line of actions, the first of which is the one
// worded.
solver::Result Answer(Verdict verdict, std::vector<Action> line = {}) {
    solver::Result result;
    result.verdict = verdict;
    result.line = std::move(line);
    return result;
}

} // namespace

class MainFormHintTest : public QObject {
    Q_OBJECT
private slots:
    void theAnswerIsPutInWords_data() {
        QTest::addColumn<solver::Result>("result");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QString>("text");
        const rules::Card twoH = CardNamed("2H"), queenS = CardNamed("QS");
        QTest::newRow("a click") << Answer(Verdict::Winnable, {{Action::Kind::ClickFan, 3, twoH}})
                                 << false << "Hint: play the 2 of hearts";
        QTest::newRow("a shuffle") << Answer(Verdict::Winnable, {{Action::Kind::Shuffle, -1, 0}})
                                   << false << "Hint: shuffle";
        QTest::newRow("a draw") << Answer(Verdict::Winnable, {{Action::Kind::Draw, 2, queenS}})
                                << false << "Hint: draw the queen of spades in this fan";
        QTest::newRow("no win") << Answer(Verdict::NotWinnable) << false
                                << "No certain win from here";
        QTest::newRow("out of time") << Answer(Verdict::Unknown) << false << "No answer in time";
        // The limited flag adds the reseed note to a no-win answer.
        QTest::newRow("no win after a reseed")
            << Answer(Verdict::NotWinnable) << true
            << "No certain win from here (shuffles now random: draw and clicks only)";
    }

    void theAnswerIsPutInWords() {
        QFETCH(solver::Result, result);
        QFETCH(bool, limited);
        QFETCH(QString, text);
        QCOMPARE(HintAnswerText(result, limited), text);
    }

    // The key returns at once while the search goes on, and the window keeps
    // painting; the answer arrives later by itself.
    void theKeyNeverBlocksTheWindow() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        HeldSearch held;
        form.HintSearch->solve = held.Function();
        QTest::keyClick(&form, Qt::Key_H);
        // The waiting text is already set when keyClick returns, before the search has started.
        QCOMPARE(Panel3(form), QStringLiteral("Looking for a hint..."));
        QTRY_VERIFY(held.started);
        // A forced paint and event pass while the search is held must leave the waiting text in
        // place.
        form.Fan(0)->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(Panel3(form), QStringLiteral("Looking for a hint..."));
        held.release = true;
        QTRY_COMPARE(Panel3(form), QStringLiteral("Hint: shuffle"));
        QVERIFY(form.HintOutline->isVisible());
        // A shuffle hint outlines the deck.
        QCOMPARE(form.HintOutline->geometry().center(), form.deck->geometry().center());
    }

    void anActionCancelsTheSearchAndClearsTheText() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // A click on fan 1 plays 4D onto the diamonds foundation, an action that must cancel the
        // held search.
        SetTable(form, {"KS", "5D 4D"}, {"AD 2D 3D"});
        HeldSearch held;
        form.HintSearch->solve = held.Function();
        QTest::keyClick(&form, Qt::Key_H);
        QTRY_VERIFY(held.started);
        QTest::mouseClick(form.Fan(1), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(Names(form.Foundation(0)), QStringLiteral("AD 2D 3D 4D"));
        QCOMPARE(Panel3(form), QString());
        QTRY_VERIFY(held.sawCancel);
        QTest::qWait(50); // a cancelled answer must never show up
        QCOMPARE(Panel3(form), QString());
        QVERIFY(!form.HintOutline->isVisible());
    }

    void theRealSolverPointsAtThePileToPlay() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // With hearts already on a foundation, the queen in fan 1 is the card the solver must
        // name, and the outline must centre on that fan.
        SetTable(form, {"KH", "QH"}, {SuitUpTo('H', 11)});
        QTest::keyClick(&form, Qt::Key_H);
        QTRY_COMPARE(Panel3(form), QStringLiteral("Hint: play the queen of hearts"));
        QCOMPARE(form.HintOutline->geometry().center(), form.Fan(1)->geometry().center());
        QTest::mouseClick(form.Fan(1), Qt::LeftButton, {}, QPoint(50, 50));
        // Playing the hinted card clears the text and hides the outline.
        QCOMPARE(Panel3(form), QString());
        QVERIFY(!form.HintOutline->isVisible());

        // A lost table says so.
        SetTable(form, {"QH KH"}, {SuitUpTo('H', 11)});
        form.drawsLeft = 0;
        form.shufflesLeft = 0;
        QTest::keyClick(&form, Qt::Key_H);
        QTRY_COMPARE(Panel3(form), QStringLiteral("No certain win from here"));
        QVERIFY(!form.HintOutline->isVisible());
    }

    // Looking into the Draw dialog reseeds: the hint then plans no shuffle.
    void afterAReseedTheHintCountsOnClicksAndTheDraw() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.StartHand(2);
        QVERIFY(!form.HintQuery().reseeded);
        ModalAnswer look([](QWidget &peek) { peek.close(); });
        // A right press on fan 0 opens the Draw dialog, which the handler closes at once; looking
        // alone is enough to reseed.
        QTest::mousePress(form.Fan(0), Qt::RightButton, {}, QPoint(4, 50));
        QVERIFY(look.Answered());
        const solver::Query query = form.HintQuery();
        QVERIFY(query.reseeded);
        // The same query given straight to the solver finds no win, which the hint text below must
        // report.
        QCOMPARE(solver::Solve(query).verdict, Verdict::NotWinnable);
        // The desktop gives the focus back when the dialog closes; offscreen, the test does.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_H);
        // The waiting text already carries the reseed note before the answer arrives.
        QVERIFY(Panel3(form).endsWith("(shuffles now random: draw and clicks only)"));
        QTRY_COMPARE(Panel3(form), QStringLiteral("No certain win from here (shuffles now random: "
                                                  "draw and clicks only)"));
    }
};

QTEST_MAIN(MainFormHintTest)
#include "test_mainform_hint.moc"

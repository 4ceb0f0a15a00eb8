/*
 * Checks the play rules on small positions that PositionOf builds from fan and foundation strings,
 * where the last name in each string is the top card. Recorder wraps a Position and logs each move
 * and each sound or pause hook, passing moves on to Position. Its event list therefore shows which
 * calls PlayFan, PullFoundation and AutoMoves make and in what order. Won, FindDestination and
 * BringToTop are checked on plain positions.
 */
#include "rules/play.h"
#include "rules/position.h"
#include "tests/support/positionnames.h"

#include <QtTest>

using namespace rules;

namespace {

// A position that writes down what the window would show and play, in order.
class Recorder : public Position {
public:
    // Copies the position, so the table starts from the given layout with an empty event list.
    explicit Recorder(const Position &position) : Position(position) {}
    QStringList events;
    void MoveToTableau(int from, int to) {
        events << QStringLiteral("fan %1 to fan %2").arg(from).arg(to);
        // Logs first and then makes the real move, so later checks such as FanTop and Won see the
        // changed table.
        Position::MoveToTableau(from, to);
    }
    void MoveToFoundation(int from, int j) {
        events << QStringLiteral("fan %1 up to %2").arg(from).arg(j);
        Position::MoveToFoundation(from, j);
    }
    // These hooks only log; they change nothing on the table.
    void CardPlayed() { events << QStringLiteral("card sound"); }
    void FoundationGained(int j) { events << QStringLiteral("foundation %1 sound").arg(j); }
    void Pause() { events << QStringLiteral("pause"); }
};

} // namespace

class RulesPlayTest : public QObject {
    Q_OBJECT
private slots:
    void findingWhereACardGoes_data() {
        QTest::addColumn<QStringList>("fans");
        QTest::addColumn<QStringList>("foundations");
        QTest::addColumn<int>("destination");
        // The engine's own tests hold the common cases; these are the corners.
        QTest::newRow("a buried successor does not count")
            << QStringList{"5H", "6H 2C"} << QStringList{} << 25;
        // All four foundations are started, so the ace has nowhere to go; in the row above, 6H
        // lies under 2C and so isn't offered to 5H.
        QTest::newRow("an ace with every foundation taken stays")
            << QStringList{"AC"} << QStringList{"AH", "AS", "AD 2D", "KC"} << 25;
    }

    void findingWhereACardGoes() {
        QFETCH(QStringList, fans);
        QFETCH(QStringList, foundations);
        QFETCH(int, destination);
        const Position position = PositionOf(fans, foundations);
        // FanTop(0) is the card whose destination is sought.
        QCOMPARE(FindDestination(position, position.FanTop(0)), destination);
    }

    void aClickMovesTheTopCardOrNothing_data() {
        QTest::addColumn<QStringList>("fans");
        QTest::addColumn<QStringList>("foundations");
        QTest::addColumn<bool>("played");
        QTest::addColumn<QStringList>("events");
        // 5H on top fits onto 4H; one click moves one card, so 6H stays even though it would fit
        // next.
        QTest::newRow("to a foundation")
            << QStringList{"6H 5H"} << QStringList{"AH 2H 3H 4H"} << true
            << QStringList{"fan 0 up to 0", "foundation 0 sound"};
        // 5D goes onto 6D and sounds as a card played, not as a foundation.
        QTest::newRow("onto a fan") << QStringList{"9C 5D", "6D"} << QStringList{} << true
                                    << QStringList{"fan 0 to fan 1", "card sound"};
        QTest::newRow("nowhere") << QStringList{"KS"} << QStringList{"AS"} << false
                                 << QStringList{};
        // An empty fan string gives a fan with no top card, and the click does nothing.
        QTest::newRow("an empty fan") << QStringList{""} << QStringList{} << false << QStringList{};
    }

    void aClickMovesTheTopCardOrNothing() {
        QFETCH(QStringList, fans);
        QFETCH(QStringList, foundations);
        QFETCH(bool, played);
        QFETCH(QStringList, events);
        Recorder table(PositionOf(fans, foundations));
        QCOMPARE(PlayFan(table, 0), played);
        QCOMPARE(table.events, events);
    }

    // Each card pulled is seen (moved, sounded) before the pause that follows it.
    void aFoundationPullsEveryCardThatFits() {
        // Hearts stand at 4H: 5H and 6H come off fan 0, then 7H from fan 2, while 2C fits
        // foundation 1, not the one being pulled.
        Recorder table(PositionOf({"6H 5H", "2C", "7H"}, {"AH 2H 3H 4H", "AC"}));
        QVERIFY(PullFoundation(table, 0));
        QCOMPARE(table.events, QStringList({"fan 0 up to 0", "foundation 0 sound", "pause",
                                            "fan 0 up to 0", "foundation 0 sound", "pause",
                                            "fan 2 up to 0", "foundation 0 sound", "pause"}));
        QCOMPARE(table.FanTop(1), CardNamed("2C")); // another foundation's card stays
        // Nothing more fits foundation 0, so a second pull reports false.
        QVERIFY(!PullFoundation(table, 0));
    }

    void anAceBelongsToTheFirstEmptyFoundation() {
        // Foundations 1 and 2 are both empty, and AC may go only to 1, the first of them.
        Position table = PositionOf({"AC"}, {"AH", "", ""});
        QVERIFY(!PullFoundation(table, 2));
        QVERIFY(PullFoundation(table, 1));
        QCOMPARE(table.FoundationTop(1), CardNamed("AC"));
    }

    // Automatic moves wait before each card, take at most one per foundation
    // in a pass, and go on until a pass moves nothing.
    void automaticMovesCascadeInPasses() {
        // Pass one moves 2H and 2C, one per foundation; 3H waits for pass two and 4H for pass
        // three, and a pause comes before each card.
        Recorder table(PositionOf({"3H 2H", "2C", "4H"}, {"AH", "AC"}));
        QVERIFY(AutoMoves(table));
        QCOMPARE(table.events, QStringList({"pause", "fan 0 up to 0", "foundation 0 sound", "pause",
                                            "fan 1 up to 1", "foundation 1 sound", "pause",
                                            "fan 0 up to 0", "foundation 0 sound", "pause",
                                            "fan 2 up to 0", "foundation 0 sound"}));
        // Won holds here once every fan is empty, although no foundation reaches a king.
        QVERIFY(table.Won());
        // With nothing left to move, AutoMoves reports false.
        QVERIFY(!AutoMoves(table));
    }

    void theLastCardWinsTheTable() {
        Position table = PositionOf(
            {"KH"}, {SuitUpTo('C', 13), SuitUpTo('S', 13), SuitUpTo('D', 13), SuitUpTo('H', 12)});
        QVERIFY(!table.Won());
        QVERIFY(PlayFan(table, 0));
        QVERIFY(table.Won());
    }

    void aDrawBringsAnyCardToTheTop() {
        Position table = PositionOf({"9C QH 8S"});
        // 9C moves from the bottom to the top, and the other cards keep their order.
        table.BringToTop(0, CardNamed("9C"));
        QCOMPARE(FanNames(table).section(" | ", 0, 0), QStringLiteral("QH 8S 9C"));
        table.BringToTop(0, CardNamed("9C")); // already on top
        table.BringToTop(0, CardNamed("2D")); // not in the fan
        QCOMPARE(FanNames(table).section(" | ", 0, 0), QStringLiteral("QH 8S 9C"));
    }
};

QTEST_APPLESS_MAIN(RulesPlayTest)
#include "test_rules_play.moc"

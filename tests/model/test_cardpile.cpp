/*
 * Unit tests for TCardPile, the ordered list of card pointers from bottom (index 0) to top. Before
 * each test, init installs Record as the contract handler, so contract failures go into
 * `violations` and can be counted. cleanup then restores the previous handler. A pile does not own
 * its cards. Each test therefore ends by freeing every card exactly once, either with Empty(true)
 * or with delete after the pile has given the card up, because cards shared between two piles must
 * not be freed twice.
 */
#include "deletionlog.h"
#include "model/cardpile.h"
#include "model/contract.h"
#include "tests/support/cardnames.h"
#include "tests/support/fakedesktop.h"

#include <QtTest>

namespace {

// Collects the message of each contract failure reported during one test. init clears it, so the
// counts the tests check belong to that test alone.
QStringList violations;
// The handler given to SetContractHandler. It records the failure text so a test can count and
// inspect the failures.
void Record(const char *what) {
    violations << QString::fromLatin1(what);
}

} // namespace

class CardPileTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;
    // The handler in force before init swapped in Record. cleanup puts it back so Record stays
    // installed only while a test runs.
    ContractHandler previous = nullptr;

private slots:
    // Qt Test calls init before every test function, so each test starts with an empty list and
    // the recording handler installed.
    void init() {
        violations.clear();
        previous = SetContractHandler(Record);
    }
    void cleanup() { SetContractHandler(previous); }

    // On an empty pile, every lookup returns nullptr, whether top, zero or negative, and none of
    // them records a violation. On a filled pile, the out-of-range lookups tested further down do
    // record one.
    void anEmptyPileHasNoCardAtAnyPosition() {
        TCardPile pile;
        QCOMPARE(pile.CardAt(PILE_TOP), nullptr);
        QCOMPARE(pile.CardAt(0), nullptr);
        QCOMPARE(pile.CardAt(-5), nullptr);
        QCOMPARE(pile.GetCardCount(), 0);
        QVERIFY(violations.isEmpty());
    }

    // FillPile lays the names bottom to top, so position 0 is AC and PILE_TOP is the last card,
    // 3C. CachedCount must agree with GetCardCount after filling.
    void positionsCountFromTheBottomAndTopMeansTheLast() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 2C 3C"));
        QCOMPARE(pile.CardAt(0)->ShortName, QStringLiteral("AC"));
        QCOMPARE(pile.CardAt(PILE_TOP)->ShortName, QStringLiteral("3C"));
        QCOMPARE(pile.CardIndex(pile.CardAt(1)), 1);
        QCOMPARE(pile.GetCardCount(), 3);
        QCOMPARE(pile.CachedCount, 3);
        pile.Empty(true);
    }

    // InsertPile at position 0 places the block reversed: AH 2H 3H goes in as 3H 2H AH ahead of KS
    // QS. It returns the 3 cards moved and leaves the block as it was, so both piles now hold the
    // hearts. The spades are deleted by hand, the shared references are dropped with Empty(false),
    // and AddPile then shows it keeps the block's order. The block alone frees the hearts.
    void insertingAPileAtAPositionReversesTheBlock() {
        TCardPile target, block;
        FillPile(target, QStringLiteral("KS QS"));
        FillPile(block, QStringLiteral("AH 2H 3H"));
        QCOMPARE(target.InsertPile(block, 0), 3);
        QCOMPARE(PileNames(target), QStringLiteral("3H 2H AH KS QS"));
        QCOMPARE(PileNames(block), QStringLiteral("AH 2H 3H"));
        delete target.CardAt(3); // the two cards only the target held
        delete target.CardAt(4);
        target.Empty(false);
        target.AddPile(block);
        QCOMPARE(PileNames(target), QStringLiteral("AH 2H 3H"));
        target.Empty(false);
        block.Empty(true);
    }

    // CopyPileTo appends the same pointers, not new cards, and returns how many it added. Removing
    // position 1 twice takes 5D and then 6D out of the target. After that, Empty(true) on each
    // pile frees each card exactly once.
    void copyingAppendsAndLeavesTheSourceAlone() {
        TCardPile source, target;
        FillPile(source, QStringLiteral("5D 6D"));
        FillPile(target, QStringLiteral("JC"));
        QCOMPARE(source.CopyPileTo(target), 2);
        QCOMPARE(PileNames(target), QStringLiteral("JC 5D 6D"));
        QCOMPARE(PileNames(source), QStringLiteral("5D 6D"));
        QCOMPARE(target.CardAt(1), source.CardAt(0)); // the same card, referenced twice
        target.RemoveCard(target.CardAt(1));
        target.RemoveCard(target.CardAt(1));
        target.Empty(true);
        source.Empty(true);
    }

    // Position 1 inserts between AC and 3C. PILE_TOP appends 4C. Position 4 equals the count at
    // that moment (AC 2C 3C 4C), so it also appends, and no violation is recorded.
    void insertingAtAPositionAndOnTop() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 3C"));
        TCard *two = new TCard(FS_CLUBS, FS_TWO);
        TCard *four = new TCard(FS_CLUBS, FS_FOUR);
        TCard *five = new TCard(FS_CLUBS, FS_FIVE);
        pile.InsertCard(two, 1);
        pile.InsertCard(four, PILE_TOP);
        pile.InsertCard(five, 4); // the count itself also appends
        QCOMPARE(PileNames(pile), QStringLiteral("AC 2C 3C 4C 5C"));
        QVERIFY(violations.isEmpty());
        pile.Empty(true);
    }

    // RemoveCard returns the index the card had. A second removal of the same card finds nothing
    // and returns -1. The pile no longer refers to the removed card, so the test must delete it.
    void removingReportsTheFormerPosition() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 2C 3C"));
        TCard *middle = pile.CardAt(1);
        QCOMPARE(pile.RemoveCard(middle), 1);
        QCOMPARE(pile.RemoveCard(middle), -1);
        QCOMPARE(pile.CardIndex(middle), -1);
        QCOMPARE(PileNames(pile), QStringLiteral("AC 3C"));
        delete middle;
        pile.Empty(true);
    }

    // Three violations are expected: CardAt(2) and CardAt(-1) on a two-card pile, and InsertCard
    // at 50. Each lookup returns nullptr. The out-of-range insert places the card on top.
    void positionsOutsideThePileAreReportedAndNeverTouchMemory() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 2C"));
        QCOMPARE(pile.CardAt(2), nullptr);
        QCOMPARE(pile.CardAt(-1), nullptr);
        TCard *stray = new TCard(FS_HEARTS, FS_KING);
        pile.InsertCard(stray, 50);
        QCOMPARE(violations.size(), 3);
        // The card is kept on the pile rather than lost.
        QCOMPARE(pile.CardAt(PILE_TOP), stray);
        pile.Empty(true);
    }

    // Empty(true) deletes the cards from the top down, so the log should list card 2, then 1, then
    // 0. The log may also hold unrelated frees made during the window, so only these pointers are
    // kept before comparing.
    void emptyingWithFreeingDestroysEachCardOnceFromTheTop() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 2C 3C"));
        const QList<const void *> expected{pile.Cards.at(2), pile.Cards.at(1), pile.Cards.at(0)};
        DeletionLog::Start();
        pile.Empty(true);
        QList<const void *> freed = DeletionLog::Stop();
        freed.removeIf([&](const void *p) { return !expected.contains(p); });
        QCOMPARE(freed, expected);
        QCOMPARE(pile.Cards.size(), 0);
    }

    // Empty(false) drops the pointers without deleting anything. `other` still refers to both
    // cards, reads their names and frees them at the end.
    void emptyingWithoutFreeingLeavesTheCardsAlive() {
        TCardPile pile, other;
        FillPile(pile, QStringLiteral("AC 2C"));
        pile.CopyPileTo(other);
        const QList<const void *> cards{pile.Cards.at(0), pile.Cards.at(1)};
        DeletionLog::Start();
        pile.Empty(false);
        const QList<const void *> freed = DeletionLog::Stop();
        for (const void *card : cards)
            QVERIFY(!freed.contains(card));
        QCOMPARE(PileNames(other), QStringLiteral("AC 2C")); // still readable
        other.Empty(true);
    }

    // Flip reverses the order and turns every card over. AC was set face up at the bottom and ends
    // on top face down. 3C ends at the bottom face up.
    void flippingTurnsTheWholePileOver() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 2C 3C"));
        pile.CardAt(0)->FaceUp = true;
        pile.Flip();
        QCOMPARE(PileNames(pile), QStringLiteral("3C 2C AC"));
        QCOMPARE(pile.CardAt(0)->FaceUp, true);
        QCOMPARE(pile.CardAt(2)->FaceUp, false);
        pile.Empty(true);
    }

    // AddDeck builds 52 cards rank by rank, in the suit order clubs, spades, diamonds, hearts,
    // ending with KH on top. The first 23 characters hold eight two-letter names and seven spaces.
    void aNewDeckIsRankMajor() {
        TCardPile pile;
        pile.AddDeck();
        QCOMPARE(pile.Cards.size(), 52);
        QCOMPARE(PileNames(pile).left(23), QStringLiteral("AC AS AD AH 2C 2S 2D 2H"));
        QCOMPARE(pile.CardAt(PILE_TOP)->ShortName, QStringLiteral("KH"));
        pile.Empty(true);
    }

    // Shuffle draws from the shared generator without reseeding it, so seeding with 1 just before
    // fixes the resulting order.
    void shufflingContinuesFromTheGeneratorState() {
        TCardPile pile;
        FillPile(pile, QStringLiteral("AC 2C 3C 4C 5C 6C 7C 8C 9C TC"));
        SeedGenerator(1);
        pile.Shuffle();
        QCOMPARE(PileNames(pile), QStringLiteral("7C 6C 9C 3C 4C 8C TC 5C 2C AC"));
        pile.Empty(true);
    }

    void shufflingZeroOrOneCardDrawsNothing_data() {
        QTest::addColumn<QString>("cards");
        QTest::newRow("empty") << QString();
        QTest::newRow("one card") << QStringLiteral("QH");
    }

    // Shuffling fewer than two cards must consume no random value. The first draw after seed 1
    // still returns 346, the value test_generator expects first.
    void shufflingZeroOrOneCardDrawsNothing() {
        QFETCH(QString, cards);
        TCardPile pile;
        FillPile(pile, cards);
        SeedGenerator(1);
        pile.Shuffle();
        QCOMPARE(PileNames(pile), cards);
        QCOMPARE(NextRand15(), 346); // the first draw after the seed is still unused
        pile.Empty(true);
    }

    // Constructing a pile reseeds the generator from the fake clock. With the clock at 1, the next
    // draw equals the first draw after seed 1, and the earlier seed 99 has no effect.
    void constructingAPileReseedsFromTheClock() {
        fake.clock = 1;
        SeedGenerator(99);
        TCardPile pile;
        QCOMPARE(NextRand15(), 346);
    }
};

// QTEST_MAIN supplies main() with an application object. The .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(CardPileTest)
#include "test_cardpile.moc"

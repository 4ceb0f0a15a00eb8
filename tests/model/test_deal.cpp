/*
 * Tests for TCardPile::CreateAndShufflePile(hand, count), which appends `count` face-down cards in
 * an order fixed by the hand number. Some hand arguments have special meanings: -1 redeals the
 * stored HandNumber, and -2 picks a new hand in 0..32766 that differs from the last one, even
 * while the fake clock stands still. Counts outside 0..208 throw std::invalid_argument before the
 * pile or HandNumber changes. Each deal is freed with Empty(true) before the next.
 */
#include "model/cardpile.h"
#include "tests/support/cardnames.h"
#include "tests/support/fakedesktop.h"

#include <QtTest>

namespace {

// The expected names, bottom to top, for hands 1 and 12345. Any change to the deal or the
// generator shows up as a mismatch here.
const char Hand1[] = "AC 5D AH QS 3D 8C 2C KH 3S TH AS 8H 3H 2S 9H 5S 7S KD 4C 7D TS 2H 8D JS 8S "
                     "QH 9C 9D 6H 6D JC 7H QC TC KC 6S JH 4D 4H QD JD 7C 6C AD TD 3C 5C KS 2D 4S "
                     "9S 5H";
const char Hand12345[] = "TD 9H 2S JD QC KC AS 6H AD 5C TH 4C JH TC AC 2H 8H 6D KS 2D 8D 9S KH AH "
                         "7D QS KD 8C TS 6S JS 3D 9C 8S 7S 3H 2C 4D 6C 5S 3C 7C 4H JC 4S QD 3S 5H "
                         "QH 5D 7H 9D";

} // namespace

class DealTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    void aHandNumberFixesTheWholeOrder_data() {
        QTest::addColumn<int>("hand");
        QTest::addColumn<QString>("bottomToTop");
        QTest::newRow("hand 1") << 1 << QString::fromLatin1(Hand1);
        QTest::newRow("hand 12345") << 12345 << QString::fromLatin1(Hand12345);
    }

    void aHandNumberFixesTheWholeOrder() {
        QFETCH(int, hand);
        QFETCH(QString, bottomToTop);
        // Each hand is dealt under two different clock values. Getting the same order both times
        // shows the hand number alone seeds the shuffle.
        for (qint64 clock : {0LL, 1234567LL}) { // the clock must not matter
            fake.clock = clock;
            TCardPile pile;
            pile.CreateAndShufflePile(hand, 52);
            QCOMPARE(pile.HandNumber, hand);
            QCOMPARE(PileNames(pile), bottomToTop);
            // Every dealt card must be face down.
            for (const TCard *card : pile.Cards)
                QVERIFY(!card->FaceUp);
            pile.Empty(true);
        }
    }

    // A hand of -1 deals the HandNumber stored by the previous call, here 1, so it reproduces
    // Hand1 exactly.
    void theSameHandAgainRedealsTheStoredNumber() {
        TCardPile pile;
        pile.CreateAndShufflePile(1, 52);
        pile.Empty(true);
        pile.CreateAndShufflePile(-1, 52);
        QCOMPARE(pile.HandNumber, 1);
        QCOMPARE(PileNames(pile), QString::fromLatin1(Hand1));
        pile.Empty(true);
    }

    // Hand 0 is dealt as a real hand. The pile records 0, deals 52 cards, and gives an order
    // different from hand 1.
    void handZeroIsAHandOfItsOwn() {
        TCardPile zero, one;
        zero.HandNumber = 5; // so that 0 is a real choice, not the start value
        zero.CreateAndShufflePile(0, 52);
        one.CreateAndShufflePile(1, 52);
        QCOMPARE(zero.HandNumber, 0);
        QCOMPARE(zero.Cards.size(), 52);
        QVERIFY(PileNames(zero) != PileNames(one));
        zero.Empty(true);
        one.Empty(true);
    }

    // With the clock frozen, 200 deals in a row each pick a number different from the one before
    // and stay within 0..32766.
    void aNewHandNeverRepeatsTheLastEvenWithinOneSecond() {
        fake.clock = 1700000000; // the clock stands still for the whole loop
        TCardPile pile;
        int previous = pile.HandNumber;
        for (int i = 0; i < 200; ++i) {
            pile.CreateAndShufflePile(-2, 52);
            QVERIFY(pile.HandNumber != previous);
            QVERIFY(pile.HandNumber >= 0 && pile.HandNumber <= 32766);
            previous = pile.HandNumber;
            pile.Empty(true);
        }
    }

    // Each of these hand numbers yields 52 distinct CardNumber values, including the edge values 0
    // and 32766 and the negative -7.
    void everyDealHoldsEachCardOnce() {
        TCardPile pile;
        for (int hand : {0, 1, 2, 12345, 32766, -7}) {
            pile.CreateAndShufflePile(hand, 52);
            QSet<int> seen;
            for (const TCard *card : pile.Cards)
                seen.insert(card->CardNumber);
            QCOMPARE(seen.size(), 52);
            pile.Empty(true);
        }
    }

    // Dealing adds to the cards already there rather than replacing them. Hand 1 twice with 3
    // cards gives six cards: the same three names repeated.
    void dealingAddsToWhatThePileHolds() {
        TCardPile pile;
        pile.CreateAndShufflePile(1, 3);
        const QString first = PileNames(pile);
        pile.CreateAndShufflePile(1, 3);
        QCOMPARE(pile.Cards.size(), 6);
        QCOMPARE(PileNames(pile), first + QLatin1Char(' ') + first);
        pile.Empty(true);
    }

    // 209 is one past the largest count accepted, 208, which the last test deals. Negative counts
    // are refused as well.
    void countsOutsideTheWorkArrayAreRefused_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("one too many") << 209;
        QTest::newRow("far too many") << 100000;
        QTest::newRow("negative") << -1;
    }

    // The exception must come before any change: the pile stays empty and HandNumber keeps 77
    // instead of becoming 5.
    void countsOutsideTheWorkArrayAreRefused() {
        QFETCH(int, count);
        TCardPile pile;
        pile.HandNumber = 77;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, pile.CreateAndShufflePile(5, count));
        QCOMPARE(pile.Cards.size(), 0);
        QCOMPARE(pile.HandNumber, 77);
    }

    // At the largest accepted count, 208 cards come out, each with its own CardNumber.
    void theLargestCountDealsEveryNumberOnce() {
        TCardPile pile;
        pile.CreateAndShufflePile(3, 208);
        QCOMPARE(pile.Cards.size(), 208);
        QSet<int> seen;
        for (const TCard *card : pile.Cards)
            seen.insert(card->CardNumber);
        QCOMPARE(seen.size(), 208);
        pile.Empty(true);
    }
};

QTEST_MAIN(DealTest)
#include "test_deal.moc"

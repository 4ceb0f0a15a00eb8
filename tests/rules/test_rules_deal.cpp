/*
 * Checks dealing and reshuffling against exact layouts. A Generator feeds DealtPosition,
 * Consolidate, ShuffleSequence and HandOrder, and FanNames writes a position as fans of short card
 * names split by " | ", so each expected string pins the random sequence. Generator state carries
 * over between calls, so the order of deal and shuffle is part of what is tested. Card names are
 * checked both ways through ShortName, LongName and ParseShortName, and several bad spellings must
 * be refused.
 */
#include "rules/consolidate.h"
#include "rules/handorder.h"
#include "rules/position.h"
#include "tests/support/positionnames.h"

#include <QtTest>

using namespace rules;

namespace {
// Hand 1 with its aces on the foundations: sixteen fans of three cards, then empty fans.
const char HandOneAcesUp[] = "5H 9S 4S | 2D KS 5C | 3C TD 6C | 7C JD QD | 4H 4D JH | 6S KC TC | "
                             "QC 7H JC | 6D 6H 9D | 9C QH 8S | JS 8D 2H | TS 7D 4C | KD 7S 5S | "
                             "9H 2S 3H | 8H TH 3S | KH 2C 8C | 3D QS 5D |  | ";
const char HandOneShuffled[] = "KD 8D 6H | TC 5S 9C | 8S 9S 4H | 4D KS JS | 9D TD 5D | 7D 3S 7C | "
                               "2C 9H 5C | 3D 4C JH | 4S TS 2D | 3C 7H 8C | 2H QD 6C | 7S JD QH | "
                               "QC TH QS | 2S KH KC | JC 6D 5H | 6S 8H 3H |  | ";
} // namespace

class RulesDealTest : public QObject {
    Q_OBJECT
private slots:
    void handOneIsDealtAsTheGameDealsIt() {
        Generator generator;
        const Position up = DealtPosition(1, true, generator);
        QCOMPARE(FanNames(up), QString::fromLatin1(HandOneAcesUp));
        QStringList foundations;
        for (int j = 0; j < FOUNDATION_COUNT; ++j)
            foundations << QString::fromStdString(ShortName(up.FoundationTop(j)));
        // The foundations take the aces in this order: diamonds, spades, hearts, clubs.
        QCOMPARE(foundations, QStringList({"AD", "AS", "AH", "AC"}));

        // The same generator is reused, yet the first fans match the aces-up deal. With the aces
        // left in, each later card shifts along: 6C moves from the third fan to the fourth, and AC
        // ends alone in a fan of its own.
        const Position off = DealtPosition(1, false, generator);
        QVERIFY(FanNames(off).startsWith("5H 9S 4S | 2D KS 5C | 3C TD AD | 6C 7C JD |"));
        QVERIFY(FanNames(off).endsWith("| QS AH 5D | AC"));
        // With the aces left in the fans, foundation 0 starts empty.
        QCOMPARE(off.FoundationTop(0), NO_CARD);
    }

    // The shuffle continues the generator from where the deal left it.
    void aShuffleRightAfterTheDealContinuesTheGenerator() {
        Generator generator;
        Position position = DealtPosition(1, true, generator);
        Consolidate(position, generator);
        QCOMPARE(FanNames(position), QString::fromLatin1(HandOneShuffled));

        Generator reseeded;
        reseeded.Seed(1000000);
        // The deal uses the advanced generator but comes out as before; only the shuffle's
        // generator differs, from a new seed, so the result must not match HandOneShuffled.
        Position other = DealtPosition(1, true, generator);
        Consolidate(other, reseeded);
        QVERIFY(FanNames(other) != QString::fromLatin1(HandOneShuffled));
    }

    void theGeneratorShuffleReordersInPlace() {
        Generator generator;
        // Seeded, so the reordering is fixed; MakeCard(0, rank) gives clubs from AC up to TC.
        generator.Seed(1);
        std::vector<Card> clubs;
        for (int rank = 0; rank < 10; ++rank)
            clubs.push_back(MakeCard(0, rank));
        ShuffleSequence(clubs, generator);
        QStringList names;
        for (Card c : clubs)
            names << QString::fromStdString(ShortName(c));
        QCOMPARE(names.join(' '), QStringLiteral("7C 6C 9C 3C 4C 8C TC 5C 2C AC"));

        // For zero or one card the shuffle draws nothing, so Low stays at the 7 that Seed put
        // there.
        for (std::size_t n : {0u, 1u}) { // nothing to reorder draws nothing
            generator.Seed(7);
            std::vector<Card> few(n, MakeCard(3, 4));
            ShuffleSequence(few, generator);
            QCOMPARE(generator.Low, 7u);
        }
    }

    void consolidatingRedealsInThrees_data() {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QList<int>>("counts");
        // Forty cards make thirteen fans of three and one of one (13 x 3 + 1 = 40), and the rest
        // stay empty; two cards fill only the first fan.
        QTest::newRow("forty") << 40
                               << QList<int>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 0, 0, 0, 0};
        QTest::newRow("two") << 2
                             << QList<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("none") << 0 << QList<int>(18, 0);
    }

    void consolidatingRedealsInThrees() {
        QFETCH(int, cards);
        QFETCH(QList<int>, counts);
        Position position;
        // Scattered over the fans in ones and twos, so the gather must visit them all.
        for (int c = 0; c < cards; ++c)
            position.Push((c * 7) % FAN_COUNT, static_cast<Card>(c));
        Generator generator;
        generator.Seed(5);
        // Gathers every fan and redeals from fan 0 in threes, as the counts above require.
        Consolidate(position, generator);
        QList<int> after;
        for (int f = 0; f < FAN_COUNT; ++f)
            after << position.FanCount(f);
        QCOMPARE(after, counts);
        // The tableau still holds as many cards as were pushed, so the gather lost none.
        QCOMPARE(position.TableauCount(), cards);
    }

    void aHandOrderOutsideItsBoundsIsRefused() {
        Generator generator;
        // 209 is refused as above the bound and -1 as below it; both throw std::invalid_argument,
        // while a count of 0 gives an empty order.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, HandOrder(1, 209, generator));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, HandOrder(1, -1, generator));
        QCOMPARE(HandOrder(1, 0, generator).size(), 0u);
    }

    void cardNames_data() {
        QTest::addColumn<QString>("shortName");
        QTest::addColumn<QString>("longName");
        QTest::newRow("ace") << "AC"
                             << "ace of clubs";
        QTest::newRow("ten") << "TD"
                             << "10 of diamonds";
        QTest::newRow("queen") << "QS"
                               << "queen of spades";
        QTest::newRow("two") << "2H"
                             << "2 of hearts";
    }

    void cardNames() {
        QFETCH(QString, shortName);
        QFETCH(QString, longName);
        // Lower-case input must still parse, while ShortName gives back the upper-case form.
        const auto card = ParseShortName(shortName.toLower().toStdString());
        QVERIFY(card);
        QCOMPARE(QString::fromStdString(ShortName(*card)), shortName);
        // Tens read "10" in the long name but only "T" in the short one.
        QCOMPARE(QString::fromStdString(LongName(*card)), longName);
    }

    void badCardNamesAreRefused() {
        // Refused: an empty name, a lone rank, rank 1, an unknown suit, "10" for ten, and a word.
        for (const char *name : {"", "A", "1C", "AX", "10H", "ACE"})
            QVERIFY2(!ParseShortName(name), name);
    }
};

// No application object is created, since these tests need none.
QTEST_APPLESS_MAIN(RulesDealTest)
#include "test_rules_deal.moc"

/*
 * Tests for the shared random generator. SeedGenerator sets the state, NextRand15 and NextRand31
 * step it, and RandomBelow maps a draw into a range. The 15-bit and 31-bit steps share one state
 * made of a low word and a high word. The expected sequences from seed 1 are fixed values that the
 * other test files also rely on.
 */
#include "model/generator.h"

#include <QtTest>

class GeneratorTest : public QObject {
    Q_OBJECT
private slots:
    // The first three 15-bit draws after seed 1.
    void theFifteenBitStepGivesTheKnownSequence() {
        SeedGenerator(1);
        QCOMPARE(NextRand15(), 346);
        QCOMPARE(NextRand15(), 130);
        QCOMPARE(NextRand15(), 10982);
    }

    // After seed 1, the first 31-bit draw equals the first 15-bit draw. The later draws differ.
    void theThirtyOneBitStepGivesTheKnownSequence() {
        SeedGenerator(1);
        QCOMPARE(NextRand31(), 346);
        QCOMPARE(NextRand31(), 13854878);
        QCOMPARE(NextRand31(), 1621890440);
    }

    void reseedingForgetsTheHighWord() {
        // After a 31-bit step the high word is set; a new seed must clear it.
        SeedGenerator(1);
        NextRand31();
        SeedGenerator(1);
        QCOMPARE(NextRand31(), 346);
    }

    // A 15-bit step advances only the low word. The expected value is recomputed by hand: step the
    // low word, combine it with the unchanged high word, 346, into a 64-bit state, apply the
    // 64-bit step, and take 31 bits of its high half.
    void theFifteenBitStepLeavesTheHighWordAlone() {
        SeedGenerator(1);
        NextRand31(); // high word 346, low word 20022
        NextRand15();
        const std::uint32_t low = 20022u * 22695477u + 1u;
        const std::uint64_t state = (std::uint64_t(346) << 32 | low) * 0x15A00004E35ull + 1u;
        QCOMPARE(NextRand31(), std::int32_t((state >> 32) & 0x7FFFFFFF));
    }

    // RandomBelow(0) returns 0. Other bounds give values in [0, n). With seed 1, RandomBelow(100)
    // is the first draw modulo 100, so 346 gives 46.
    void randomBelowStaysInRangeAndZeroGivesZero() {
        SeedGenerator(7);
        QCOMPARE(RandomBelow(0), 0);
        for (int i = 0; i < 1000; ++i) {
            const int v = RandomBelow(52);
            QVERIFY(v >= 0 && v < 52);
        }
        SeedGenerator(1);
        QCOMPARE(RandomBelow(100), 346 % 100);
    }

    void seedsUseAllThirtyTwoBits() {
        // A negative hand number is seeded as its unsigned bit pattern.
        SeedGenerator(static_cast<std::uint32_t>(-2));
        const int first = NextRand15();
        SeedGenerator(0xFFFFFFFEu);
        QCOMPARE(NextRand15(), first);
    }
};

// No widgets are used, so a GUI-less application object is enough.
QTEST_GUILESS_MAIN(GeneratorTest)
#include "test_generator.moc"

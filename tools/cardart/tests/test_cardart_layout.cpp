/*
 * Qt Test cases for the card-art tool's layout rules: where pipLayout puts the pips for counts two
 * to ten, whether those pips fit on a card at both art sizes using the offsets from metricsFor,
 * and how face cards map to numbered bitmap file names. Each row-driven case pairs a _data method
 * that fills the table with a test that fetches one row at a time.
 */
#include "tools/cardart/cardmetrics.h"
#include "tools/cardart/cardset.h"
#include "tools/cardart/piplayout.h"

#include <QtTest>

class CardArtLayoutTest : public QObject {
    Q_OBJECT
private slots:
    // Expected pips per column: an x below zero counts as left, exactly zero as centre, and above
    // zero as right. Eight, for instance, has three pips on each side and two down the middle.
    void pipsStandInTheUsualColumns_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("right");
        QTest::newRow("two") << 2 << 0 << 2 << 0;
        QTest::newRow("three") << 3 << 0 << 3 << 0;
        QTest::newRow("four") << 4 << 2 << 0 << 2;
        QTest::newRow("five") << 5 << 2 << 1 << 2;
        QTest::newRow("six") << 6 << 3 << 0 << 3;
        QTest::newRow("seven") << 7 << 3 << 1 << 3;
        QTest::newRow("eight") << 8 << 3 << 2 << 3;
        QTest::newRow("nine") << 9 << 4 << 1 << 4;
        QTest::newRow("ten") << 10 << 4 << 2 << 4;
    }

    void pipsStandInTheUsualColumns() {
        QFETCH(int, count);
        QFETCH(int, left);
        QFETCH(int, centre);
        QFETCH(int, right);
        const QList<Pip> pips = pipLayout(count);
        QCOMPARE(pips.size(), count);
        QCOMPARE(std::count_if(pips.begin(), pips.end(), [](auto &p) { return p.at.x() < 0; }),
                 left);
        QCOMPARE(std::count_if(pips.begin(), pips.end(), [](auto &p) { return p.at.x() == 0; }),
                 centre);
        QCOMPARE(std::count_if(pips.begin(), pips.end(), [](auto &p) { return p.at.x() > 0; }),
                 right);
        // Pip positions are in units of the column and row offsets, so y stays within one row
        // either side of the centre. Pips below the middle have y above zero, since y grows
        // downward, and are drawn upside down.
        for (const Pip &pip : pips) {
            QVERIFY(pip.at.y() >= -1 && pip.at.y() <= 1);
            QCOMPARE(pip.inverted, pip.at.y() > 0);
        }
    }

    // Checks that turning the card half a turn maps each pip onto another pip, so that every (x,
    // y) has a partner at (-x, -y).
    void everyLayoutButTheSevenReadsTheSameFromBothEnds() {
        for (int count = 2; count <= 10; ++count) {
            const QList<Pip> pips = pipLayout(count);
            int unmatched = 0;
            for (const Pip &pip : pips) {
                const bool turned = std::any_of(pips.begin(), pips.end(), [&](const Pip &other) {
                    // One is added to both sides because qFuzzyCompare cannot compare against
                    // zero. For example, a pip at (-1, 0) is matched by one at (1, 0), since 1 + 1
                    // equals 1 - (-1) and 1 + 0 equals 1 - 0.
                    return qFuzzyCompare(1 + other.at.x(), 1 - pip.at.x()) &&
                           qFuzzyCompare(1 + other.at.y(), 1 - pip.at.y());
                });
                unmatched += turned ? 0 : 1;
            }
            // The seven's odd pip sits in the upper half, as on printed cards.
            QVERIFY2(unmatched == (count == 7 ? 1 : 0), qPrintable(QString::number(count)));
        }
    }

    // Places a pip-sized box at the centre plus x times the column offset and y times the row
    // offset. No two boxes in a layout may touch, and every box must lie inside the card.
    void pipsKeepClearOfEachOtherAtBothSizes() {
        for (ArtSize size : {ArtSize::Large, ArtSize::Small}) {
            const CardMetrics &m = metricsFor(size);
            // The diamond is the tallest pip, slightly taller than wide.
            const QSizeF box(m.pipSize, m.pipSize * 1.12);
            for (int count = 2; count <= 10; ++count) {
                QList<QRectF> placed;
                for (const Pip &pip : pipLayout(count)) {
                    QRectF r(QPointF(), box);
                    r.moveCenter(m.centre() + QPointF(pip.at.x() * m.pipColumnOffset,
                                                      pip.at.y() * m.pipRowOffset));
                    for (const QRectF &other : placed)
                        QVERIFY2(!r.intersects(other), qPrintable(QString::number(count)));
                    QVERIFY(QRectF(QPointF(), QSizeF(m.size)).contains(r));
                    placed.append(r);
                }
            }
        }
    }

    // Only counts two to ten have a layout; anything else, including negatives and counts above
    // ten, yields an empty list.
    void otherCountsHaveNoLayout() {
        for (int count : {-1, 0, 1, 11, 13})
            QVERIFY(pipLayout(count).isEmpty());
    }

    // The rows imply thirteen numbers per suit from 100, in the order clubs, spades, diamonds,
    // hearts. The diamonds ace is 126, so the ten is 135, and hearts run from 139 to 151.
    void bitmapsAreNumberedAsTheGameLoadsThem_data() {
        QTest::addColumn<int>("suit");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("number");
        QTest::newRow("ace of clubs") << int(FS_CLUBS) << int(FS_ACE) << 100;
        QTest::newRow("king of clubs") << int(FS_CLUBS) << int(FS_KING) << 112;
        QTest::newRow("ace of spades") << int(FS_SPADES) << int(FS_ACE) << 113;
        QTest::newRow("ten of diamonds") << int(FS_DIAMONDS) << int(FS_TEN) << 135;
        QTest::newRow("king of hearts") << int(FS_HEARTS) << int(FS_KING) << 151;
    }

    void bitmapsAreNumberedAsTheGameLoadsThem() {
        QFETCH(int, suit);
        QFETCH(int, value);
        QFETCH(int, number);
        QCOMPARE(faceArtNumber(_CardSuit(suit), _CardValue(value)), number);
        // The same number names both bitmaps; the small art only adds an S in front.
        QCOMPARE(artFileName(number, ArtSize::Large), QStringLiteral("FSCARD%1.png").arg(number));
        QCOMPARE(artFileName(number, ArtSize::Small), QStringLiteral("SFSCARD%1.png").arg(number));
    }
};

QTEST_GUILESS_MAIN(CardArtLayoutTest)
#include "test_cardart_layout.moc"

/*
 * Tests the deck's shuffle: the fixed result of shuffling hand 1 straight after the deal, and how
 * 40 remaining cards are dealt back. It also follows the shuffle count down to zero and back up
 * through the increment menu. Both DeckClick and a left click on the deck shuffle, and the cards
 * come back face up in fans of three.
 */
#include "mainformfixture.h"
#include "mainwindow/statuspanels.h"
#include "tablesetup.h"

#include <QToolButton>
#include <QtTest>

class EngineShuffleTest : public QObject {
    Q_OBJECT
private slots:
    void shufflingHandOneRightAfterTheDeal() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.StartHand(1);
        f.fake.sounds.clear();
        form.DeckClick();
        QCOMPARE(Fans(form),
                 QStringLiteral("KD 8D 6H | TC 5S 9C | 8S 9S 4H | 4D KS JS | 9D TD 5D | "
                                "7D 3S 7C | 2C 9H 5C | 3D 4C JH | 4S TS 2D | 3C 7H 8C | "
                                "2H QD 6C | 7S JD QH | QC TH QS | 2S KH KC | JC 6D 5H | "
                                "6S 8H 3H |  | "));
        // Each of the 48 tableau cards makes one up sound and one down sound.
        QCOMPARE(f.fake.sounds.count(QStringLiteral("SOUND_CARD_UP")), 48);
        QCOMPARE(f.fake.sounds.count(QStringLiteral("SOUND_CARD_DOWN")), 48);
        // Hand 1 starts with two shuffles and one is used; moves and score stay as dealt.
        QCOMPARE(form.shufflesLeft, 1);
        QCOMPARE(form.StatusBar->PanelText(1), QStringLiteral("Shuffles Left: 1"));
        QCOMPARE(form.movesMade, 0);
        QCOMPARE(form.score, 4);
    }

    void fortyCardsFillThirteenFansAndOneCard() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // After hand 5 is dealt with the aces up, 48 cards lie in the fans; the steps below remove
        // eight of them, leaving 40.
        form.StartHand(5);
        // Take eight cards off the table: fans 0 and 1, and two of fan 2.
        for (int i = 0; i < 2; ++i)
            form.PileViews[i]->CardPile->Empty(true);
        for (int i = 0; i < 2; ++i) {
            TCard *top = form.PileViews[2]->CardPile->CardAt(PILE_TOP);
            form.PileViews[2]->CardPile->RemoveCard(top);
            // The test deletes each card it takes off fan 2 after RemoveCard.
            delete top;
        }
        form.DeckClick();
        for (int fan = 0; fan < 18; ++fan) {
            // 40 cards make thirteen fans of three (39) plus one card in fan 13, and fans 14 to 17
            // stay empty.
            const int expected = fan < 13 ? 3 : fan == 13 ? 1 : 0;
            QCOMPARE(form.PileViews[fan]->CardPile->Cards.size(), expected);
            for (const TCard *card : form.PileViews[fan]->CardPile->Cards)
                QVERIFY(card->FaceUp);
        }
        QCOMPARE(form.deck->CardPile->Cards.size(), 0);
    }

    void twoShufflesUseThemUp() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, {});
        form.DeckClick(); // an empty tableau still uses a shuffle
        // The second shuffle, through a click on the deck, leaves none.
        QTest::mouseClick(form.deck, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(form.shufflesLeft, 0);
        QCOMPARE(form.deck->State, FS_EMPTY);
        QVERIFY(!form.btnShuffle->isEnabled());
        QVERIFY(!form.mnuGameShuffle->isEnabled());
        f.fake.sounds.clear();
        QTest::mouseClick(form.deck, Qt::LeftButton, {}, QPoint(10, 10));
        // With no shuffles left, a click only plays the error sound.
        QCOMPARE(f.fake.sounds, QStringList("SOUND_ERROR"));
        QCOMPARE(form.shufflesLeft, 0);
        // The increment menu gives back one shuffle, so the deck can recycle again and the button
        // is enabled.
        form.mnuShuffleInc->trigger();
        QCOMPARE(form.deck->State, FS_RECYCLE);
        QVERIFY(form.btnShuffle->isEnabled());
    }
};

QTEST_MAIN(EngineShuffleTest)
#include "test_engine_shuffle.moc"

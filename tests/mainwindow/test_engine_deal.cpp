/*
 * Tests how the main window deals: the fixed layout of hand 1 with and without the aces moved up,
 * and redealing the same hand. Further tests cover the question and statistics when a hand with
 * moves is abandoned, switching that question off, and dealing on when the settings file refuses a
 * write. Each test builds its own MainFormFixture, so each starts from a fresh settings folder.
 */
#include "mainformfixture.h"
#include "mainwindow/statuspanels.h"
#include "settings/gamedata.h"
#include "tablesetup.h"

#include <QFile>
#include <QtTest>

namespace {

const QString NewHandQuestion =
    QStringLiteral("Are you sure you want to abandon this hand and deal a new one?");

QByteArray Options(const QByteArray &lines) {
    // Every settings file written here carries Init=1 under Main ahead of the given options.
    return "[Main]\nInit=1\n[Options]\n" + lines;
}

} // namespace

class EngineDealTest : public QObject {
    Q_OBJECT
private slots:
    void handOneWithTheAcesUp() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.StartHand(1);
        // With the aces on the foundations, the 48 remaining cards fill sixteen fans of three, and
        // the last two fans are empty.
        QCOMPARE(Fans(form),
                 QStringLiteral("5H 9S 4S | 2D KS 5C | 3C TD 6C | 7C JD QD | 4H 4D JH | "
                                "6S KC TC | QC 7H JC | 6D 6H 9D | 9C QH 8S | JS 8D 2H | "
                                "TS 7D 4C | KD 7S 5S | 9H 2S 3H | 8H TH 3S | KH 2C 8C | "
                                "3D QS 5D |  | "));
        // One ace per foundation, in the order diamonds, spades, hearts, clubs.
        const QStringList aces{"AD", "AS", "AH", "AC"};
        for (int j = 0; j < 4; ++j)
            QCOMPARE(Names(form.PileViews[18 + j]), aces[j]);
        for (int f2 = 0; f2 < 18; ++f2) {
            QCOMPARE(form.PileViews[f2]->Tag, f2);
            for (const TCard *card : form.PileViews[f2]->CardPile->Cards)
                QVERIFY(card->FaceUp);
        }
        QCOMPARE(form.deck->CardPile->Cards.size(), 0);
        QCOMPARE(form.deck->toolTip(), QStringLiteral("0"));
        QCOMPARE(form.handNumber, 1);
        QCOMPARE(form.windowTitle(), QStringLiteral("Corvale [Hand Number 1]"));
        // One point for each of the four aces already on the foundations.
        QCOMPARE(form.score, 4);
        QCOMPARE(form.StatusBar->PanelText(0), QStringLiteral("Score: 4"));
        QCOMPARE(form.shufflesLeft, 2);
        QCOMPARE(form.drawsLeft, 1);
        QCOMPARE(form.movesMade, 0);
        QVERIFY(!form.handWon);
    }

    void handOneWithTheAcesLeftInTheFans() {
        MainFormFixture f;
        f.WriteIni(Options("AutoFoundAces=0\n"));
        TMainForm &form = f.Show();
        f.fake.sounds.clear();
        form.StartHand(1);
        // Left in the fans, the aces keep their dealt places, so the 52 cards fill seventeen fans
        // of three plus one card, AC, in fan 17.
        QVERIFY(Fans(form).startsWith(QStringLiteral("5H 9S 4S | 2D KS 5C | 3C TD AD | 6C 7C JD")));
        QCOMPARE(Names(form.PileViews[16]), QStringLiteral("QS AH 5D"));
        QCOMPARE(Names(form.PileViews[17]), QStringLiteral("AC"));
        for (int j = 18; j < 22; ++j)
            QCOMPARE(form.PileViews[j]->CardPile->Cards.size(), 0);
        // No ace went up, so no point is scored.
        QCOMPARE(form.score, 0);
        // The shuffle first, then one card sound for every card dealt.
        QCOMPARE(f.fake.sounds.first(), QStringLiteral("SOUND_SHUFFLE"));
        QCOMPARE(f.fake.sounds.count(QStringLiteral("SOUND_CARD")), 52);
    }

    void redealingGivesTheSameHand() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        const QString dealt = Fans(form);
        const int number = form.handNumber;
        // Redeal keeps both the hand number and the layout; New Hand then picks a different number
        // within 0 to 32766.
        form.mnuGameRedealHand->trigger();
        QCOMPARE(Fans(form), dealt);
        QCOMPARE(form.handNumber, number);
        form.mnuGameNewHand->trigger();
        QVERIFY(form.handNumber != number);
        QVERIFY(form.handNumber >= 0 && form.handNumber <= 32766);
    }

    void abandoningAHandAsksAndRecordsIt_data() {
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("won");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("dealt");
        QTest::addColumn<int>("games");
        // The question comes only when moves were made and the hand is not won. A game is recorded
        // after a Yes or when the hand was already won, and a No keeps the hand and records
        // nothing.
        QTest::newRow("no move: no question, nothing recorded")
            << 0 << false << false << false << true << 0;
        QTest::newRow("moves, No keeps the hand") << 2 << false << false << true << false << 0;
        QTest::newRow("moves, Yes records and deals") << 2 << false << true << true << true << 1;
        QTest::newRow("a won hand: no question, recorded")
            << 9 << true << false << false << true << 1;
    }

    void abandoningAHandAsksAndRecordsIt() {
        QFETCH(int, moves);
        QFETCH(bool, won);
        QFETCH(bool, answer);
        QFETCH(bool, asked);
        QFETCH(bool, dealt);
        QFETCH(int, games);
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.StartHand(77);
        // Score 52 marks the won row and 17 the others, so the recorded score can be checked
        // against it.
        f.MakeMoves(moves, won ? 52 : 17);
        form.handWon = won;
        // The fake gives this answer to any confirmation asked.
        f.fake.confirmAnswer = answer;
        form.mnuGameNewHand->trigger();
        QCOMPARE(f.fake.confirmations, asked ? QStringList(NewHandQuestion) : QStringList());
        QCOMPARE(form.handNumber != 77, dealt);
        QCOMPARE(form.movesMade, dealt ? 0 : moves);
        QCOMPARE(StatGames, games);
        // The statistics are read back from the settings file, not only from the in-memory
        // StatGames.
        QCOMPARE(ReadSettingInt("Stats", "Games", 0), games);
        QCOMPARE(ReadSettingInt("Stats", "Score", 0), games ? (won ? 52 : 17) : 0);
        QCOMPARE(ReadSettingInt("Stats", "Wins", 0), games && won ? 1 : 0);
    }

    void theConfirmationCanBeSwitchedOff() {
        MainFormFixture f;
        f.WriteIni(Options("ConfirmationsEnabled=0\n"));
        TMainForm &form = f.Show();
        f.MakeMoves(1, 4);
        form.mnuGameNewHand->trigger();
        QVERIFY(f.fake.confirmations.isEmpty());
        QCOMPARE(ReadSettingInt("Stats", "Games", 0), 1);
        QCOMPARE(ReadSettingInt("Stats", "Score", 0), 4);
    }

    // A settings file that can no longer be written must not leave the
    // player stuck on one hand: the error is shown and the deal goes on.
    void aRefusedStatisticsWriteStillDeals() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.StartHand(77);
        f.MakeMoves(1, 9);
        // The owner may now only read the file, so the statistics write on the new-hand request
        // fails.
        QVERIFY(QFile::setPermissions(f.IniPath(), QFileDevice::ReadOwner));
        const QByteArray before = f.Ini();
        form.mnuGameNewHand->trigger();
        // The one error shown names the file's path.
        QCOMPARE(f.fake.errors, QStringList("Unable to write to " + f.IniPath()));
        QVERIFY(form.handNumber != 77);
        QCOMPARE(form.movesMade, 0);
        // Fan 0 holds three cards again, showing that the fresh deal took place.
        QCOMPARE(form.PileViews[0]->CardPile->GetCardCount(), 3);
        // Nothing reached the file.
        QCOMPARE(f.Ini(), before);
    }
};

QTEST_MAIN(EngineDealTest)
#include "test_engine_deal.moc"

/*
 * Tests card moves on the main window: where FindDestination sends a fan's top card, and what a
 * left click on a fan or a foundation plays, with its sound, score and move count. Further tests
 * cover the automatic cascade when AutoMove is on, and winning when the last card reaches the
 * foundations. Tables are laid out with SetTable, so each test starts from exactly the named cards
 * whatever Show dealt. Sounds are cleared after setup so that only the move's sounds are compared.
 */
#include "mainformfixture.h"
#include "mainwindow/statuspanels.h"
#include "settings/gamedata.h"
#include "tablesetup.h"
#include "tests/support/modalanswer.h"
#include "tests/support/positionnames.h"

#include <QAbstractButton>
#include <QtTest>

namespace {

QByteArray Options(const QByteArray &lines) {
    return "[Main]\nInit=1\n[Options]\n" + lines;
}

} // namespace

class EngineMovesTest : public QObject {
    Q_OBJECT
private slots:
    void findingWhereACardGoes_data() {
        QTest::addColumn<QStringList>("fans");
        QTest::addColumn<QStringList>("foundations");
        QTest::addColumn<int>("destination");
        // 5H fits both 4H on the second foundation and 6H on fan 1, and the foundation is
        // preferred. Rows with no fitting pile all expect 25, and both rows whose fitting
        // foundation is second in the list expect 21.
        QTest::newRow("a foundation wins over a fan")
            << QStringList{"5H", "6H"} << QStringList{"", "AH 2H 3H 4H"} << 21;
        // 5H cannot go up on 2H, so it goes onto 6H in fan 2, passing over 9C in fan 1.
        QTest::newRow("onto the fan one higher of the suit")
            << QStringList{"5H", "9C", "6H"} << QStringList{"AH 2H"} << 2;
        QTest::newRow("another suit does not fit")
            << QStringList{"5H", "6D"} << QStringList{} << 25;
        QTest::newRow("an ace takes the first empty foundation")
            << QStringList{"AC"} << QStringList{"AH", "", ""} << 21;
        // KS fits nowhere: the foundation needs 3S and no fan can take it.
        QTest::newRow("a king cannot move within the tableau")
            << QStringList{"KS"} << QStringList{"AS 2S"} << 25;
    }

    void findingWhereACardGoes() {
        QFETCH(QStringList, fans);
        QFETCH(QStringList, foundations);
        QFETCH(int, destination);
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, fans, foundations);
        // The card tested is always fan 0's top card.
        QCOMPARE(form.FindDestination(form.PileViews[0]->CardPile->CardAt(PILE_TOP)), destination);
    }

    void aClickPlaysTheTopCard_data() {
        QTest::addColumn<QStringList>("fans");
        QTest::addColumn<QStringList>("foundations");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("fanAfter");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("scoreGain");
        // 5H goes up on 4H for one point, and fan 0 keeps 6H.
        QTest::newRow("to a foundation")
            << QStringList{"6H 5H", "", "6H"} << QStringList{"AH 2H 3H 4H"} << "SOUND_FOUNDATION"
            << "6H" << 1 << 1;
        // 5D goes onto 6D, which scores nothing and plays the plain card sound.
        QTest::newRow("onto a fan") << QStringList{"9C 5D", "6D"} << QStringList{} << "SOUND_CARD"
                                    << "9C" << 1 << 0;
        QTest::newRow("the thirteenth card")
            << QStringList{"KS"} << QStringList{SuitUpTo('S', 12)} << "SOUND_FULL"
            << "" << 1 << 1;
        // A card with nowhere to go plays the error sound and counts no move.
        QTest::newRow("nowhere to go") << QStringList{"KS"} << QStringList{"AS"} << "SOUND_ERROR"
                                       << "KS" << 0 << 0;
        // An empty fan clicked gives the same error sound and no move.
        QTest::newRow("an empty fan") << QStringList{""} << QStringList{} << "SOUND_ERROR"
                                      << "" << 0 << 0;
    }

    void aClickPlaysTheTopCard() {
        QFETCH(QStringList, fans);
        QFETCH(QStringList, foundations);
        QFETCH(QString, sound);
        QFETCH(QString, fanAfter);
        QFETCH(int, moves);
        QFETCH(int, scoreGain);
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, fans, foundations);
        const int score = form.score;
        f.fake.sounds.clear();
        QTest::mouseClick(form.PileViews[0], Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(f.fake.sounds, QStringList(sound));
        QCOMPARE(Names(form.PileViews[0]), fanAfter);
        QCOMPARE(form.movesMade, moves);
        QCOMPARE(form.score, score + scoreGain);
        QCOMPARE(form.StatusBar->PanelText(0), QStringLiteral("Score: %1").arg(form.score));
    }

    void aFoundationPullsUpEveryCardThatFits() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, {"6H 5H", "KC"}, {"", "AH 2H 3H 4H"});
        f.fake.sounds.clear();
        // A click on the foundation topped by 4H takes 5H from fan 0, then the 6H this uncovers.
        QTest::mouseClick(form.PileViews[19], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(Names(form.PileViews[19]), QStringLiteral("AH 2H 3H 4H 5H 6H"));
        QCOMPARE(Names(form.PileViews[0]), QString());
        QCOMPARE(f.fake.sounds, QStringList({"SOUND_FOUNDATION", "SOUND_FOUNDATION"}));
        // Two pauses for the two cards, 500 ms in total.
        QCOMPARE(f.fake.pauses, 2);
        QCOMPARE(f.fake.pausedMilliseconds, 500);
        QCOMPARE(form.movesMade, 1); // once for the whole click
    }

    void anAceBelongsToTheFirstEmptyFoundation() {
        MainFormFixture f;
        f.WriteIni(Options("AutoFoundAces=0\n"));
        TMainForm &form = f.Show();
        SetTable(form, {"AC"}, {});
        f.fake.sounds.clear();
        // All foundations are empty, so the ace may go only to the first one, PileViews[18]; a
        // click on the second refuses with the error sound and moves nothing.
        QTest::mouseClick(form.PileViews[19], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(f.fake.sounds, QStringList("SOUND_ERROR"));
        QCOMPARE(Names(form.PileViews[0]), QStringLiteral("AC"));
        QCOMPARE(form.movesMade, 0);
        QTest::mouseClick(form.PileViews[18], Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(Names(form.PileViews[18]), QStringLiteral("AC"));
        QCOMPARE(form.movesMade, 1);
    }

    void automaticMovesCascadeAndCountOnce() {
        MainFormFixture f;
        f.WriteIni(Options("AutoMove=1\n"));
        TMainForm &form = f.Show();
        // Playing the two of hearts frees the two of clubs, then the three of hearts.
        SetTable(form, {"3H 2H", "2C", "KD 3C"}, {"AH", "AC"});
        f.fake.sounds.clear();
        QTest::mouseClick(form.PileViews[0], Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(Names(form.PileViews[18]), QStringLiteral("AH 2H 3H"));
        QCOMPARE(Names(form.PileViews[19]), QStringLiteral("AC 2C 3C"));
        QCOMPARE(Names(form.PileViews[2]), QStringLiteral("KD"));
        QCOMPARE(form.movesMade, 2); // the click and the cascade
        // Four cards reach the foundations: 2H by the click, then 2C, 3H and 3C automatically.
        QCOMPARE(f.fake.sounds.count(QStringLiteral("SOUND_FOUNDATION")), 4);
        QCOMPARE(f.fake.pauses, 3); // one before each automatic move
    }

    void automaticMovesWaitForTheSwitch() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, {"3H 2H", "2C"}, {"AH", "AC"});
        QTest::mouseClick(form.PileViews[0], Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(Names(form.PileViews[1]), QStringLiteral("2C"));
        QCOMPARE(form.movesMade, 1);
        // Without AutoMove in the file there is no cascade and no pause.
        QCOMPARE(f.fake.pauses, 0);
    }

    void completingTheFoundationsWinsTheHand() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        SetTable(form, {"KH"},
                 {SuitUpTo('C', 13), SuitUpTo('S', 13), SuitUpTo('D', 13), SuitUpTo('H', 12)});
        // 51 before the last king goes up; the recorded score afterwards is 52.
        form.score = 51;
        f.fake.sounds.clear();
        // Answer the won dialog with No (exit) as soon as it is up.
        ModalAnswer answer([](QWidget &dialog) {
            // Looked up by object name, because this ModalAnswer hands over a plain widget.
            auto *no = dialog.findChild<QAbstractButton *>(QStringLiteral("SpeedButton2"));
            QVERIFY(no);
            no->click();
        });
        QTest::mouseClick(form.PileViews[0], Qt::LeftButton, {}, QPoint(50, 50));
        QVERIFY(answer.Answered());
        QVERIFY(form.handWon);
        // The full-foundation sound comes first, then the high score sound as the won dialog
        // shows.
        QCOMPARE(f.fake.sounds.mid(0, 2), QStringList({"SOUND_FULL", "SOUND_HISCORE"}));
        QVERIFY(!form.isVisible()); // No means exit, without a question
        QVERIFY(f.fake.confirmations.isEmpty());
        // The statistics are read from the fixture folder's file once the window is gone.
        OpenSettingsIn(f.folder.path());
        QCOMPARE(ReadSettingInt("Stats", "Wins", 0), 1);
        QCOMPARE(ReadSettingInt("Stats", "Score", 0), 52);
    }
};

QTEST_MAIN(EngineMovesTest)
#include "test_engine_moves.moc"

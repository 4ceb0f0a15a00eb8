/*
 * Checks the main form's geometry and window placement through MainFormFixture, which gives a form
 * by Create or Show and can first write a settings file with WriteIni; the tests treat the screen
 * as 1024 by 768. The layout tests read the pile views straight from PileViews and deck, then
 * change the client and call FormResize to see how the rows spread. The placement tests go through
 * LoadWindowPlacement, SaveWindowPlacement and closing, and read the stored keys back with
 * ReadSettingInt. Each slot builds its own fixture.
 */
#include "mainformfixture.h"
#include "mainwindow/clientarea.h"
#include "mainwindow/statuspanels.h"
#include "settings/gamedata.h"

#include <QLabel>
#include <QMenuBar>
#include <QtTest>

class MainFormLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void pileViewsStandInTheirPlaces() {
        MainFormFixture f;
        TMainForm &form = f.Create();
        // Columns are 117 apart, a fan's 109 width plus 8, starting at 12; fan i stands in column
        // i % 5, so fans 0, 5, 10 and 15 share the left edge.
        const int lefts[5] = {12, 129, 246, 363, 480};
        // The first 18 views are the fans; object names count from 1, so PileViews[0] is
        // CardPileView1.
        for (int i = 0; i < 18; ++i) {
            TCardPileView *fan = form.PileViews[i];
            QCOMPARE(fan->objectName(), QStringLiteral("CardPileView%1").arg(i + 1));
            QCOMPARE(fan->x(), lefts[i % 5]);
            QCOMPARE(fan->size(), QSize(109, 100));
            QCOMPARE(fan->XOffset, 16.0f);
            QCOMPARE(fan->NumVisibleCards, 3);
            QCOMPARE(fan->XOffsetHidden, 3.0f);
            QCOMPARE(fan->State, FS_EMPTY);
        }
        // Views 18 to 21 are the four foundations, one column at x 605, each tagged with its index
        // 0 to 3 and starting in state FS_LATTICE.
        for (int j = 0; j < 4; ++j) {
            TCardPileView *foundation = form.PileViews[18 + j];
            QCOMPARE(foundation->objectName(), QStringLiteral("CardPileView%1").arg(19 + j));
            QCOMPARE(foundation->geometry().topLeft().x(), 605);
            QCOMPARE(foundation->size(), QSize(77, 105));
            QCOMPARE(foundation->State, FS_LATTICE);
            QCOMPARE(foundation->Tag, j);
            QCOMPARE(foundation->NumVisibleCards, 1);
            QCOMPARE(foundation->YOffsetHidden, 2.0f);
        }
        // The deck takes the last row, where only fans 15 to 17 stand in columns 0 to 2, so x 512
        // meets no fan, and it ends at 589, left of the foundations.
        QCOMPARE(form.deck->objectName(), QStringLiteral("DeckPileView"));
        QCOMPARE(form.deck->x(), 512);
        QCOMPARE(form.deck->size(), QSize(77, 105));
        QCOMPARE(form.deck->State, FS_RECYCLE);
        // The foundation column ends at 605 + 77 = 682, leaving 10 pixels inside the client's 692.
        QCOMPARE(form.Client->width(), 692);
        QCOMPARE(form.Image1->geometry(), QRect(0, 65, 10, 10));
    }

    // Each row lists the expected tops of the four rows. At 537 pixels the step is 117 under a
    // status bar and 120 without it; at 380 it falls to 86, less than a fan's height of 100, so
    // neighbouring fans overlap.
    void rowsShareTheHeightLeftOver_data() {
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("537 with the status bar") << 537 << true << QList<int>{50, 167, 284, 401};
        QTest::newRow("537 without it") << 537 << false << QList<int>{53, 173, 293, 413};
        QTest::newRow("too low: rows overlap") << 380 << true << QList<int>{19, 105, 191, 277};
    }

    void rowsShareTheHeightLeftOver() {
        QFETCH(int, clientHeight);
        QFETCH(bool, statusBar);
        QFETCH(QList<int>, rows);
        MainFormFixture f;
        TMainForm &form = f.Create();
        // Both inputs are set before FormResize, which places the rows from them.
        form.StatusBar->setVisible(statusBar);
        form.Client->setFixedHeight(clientHeight);
        form.FormResize();
        // Fan i lies in row i / 5 and foundation j in row j, so fans 15 to 17, foundation 3 and
        // the deck all share the last row.
        for (int i = 0; i < 18; ++i)
            QCOMPARE(form.PileViews[i]->y(), rows[i / 5]);
        for (int j = 0; j < 4; ++j)
            QCOMPARE(form.PileViews[18 + j]->y(), rows[j]);
        QCOMPARE(form.deck->y(), rows[3]);
    }

    // Client heights: 529 by default, 40 less with CompressLayout, 20 less without the status bar,
    // and 60 less with both.
    void layoutOptionsSetTheHeight_data() {
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<bool>("statusBar");
        QTest::newRow("defaults") << QByteArray() << 529 << true;
        QTest::newRow("compressed") << QByteArray("CompressLayout=1\n") << 489 << true;
        QTest::newRow("no status bar") << QByteArray("ShowStatusBar=0\n") << 509 << false;
        QTest::newRow("both") << QByteArray("ShowStatusBar=0\nCompressLayout=1\n") << 469 << false;
    }

    void layoutOptionsSetTheHeight() {
        QFETCH(QByteArray, options);
        QFETCH(int, clientHeight);
        QFETCH(bool, statusBar);
        MainFormFixture f;
        // An empty options array leaves [Options] empty, so the defaults apply.
        f.WriteIni("[Main]\nInit=1\n[Options]\n" + options);
        TMainForm &form = f.Show();
        QCOMPARE(form.Client->height(), clientHeight);
        QCOMPARE(form.StatusBar->isVisible(), statusBar);
        // The form's height is the menu bar plus the client, so the status bar, when shown, lies
        // inside the client height, which is why the check below takes 19 off it.
        QCOMPARE(form.height(), form.menuBar()->height() + clientHeight);
        // The last row still ends above the status bar or the bottom edge.
        const int bottom = form.deck->y() + form.deck->height();
        QVERIFY(bottom <= clientHeight - (statusBar ? 19 : 0));
    }

    void aFirstRunCentresAWindowOfTheDefaultSize() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // With no stored place the 700 by 584 frame is centred at (162, 92), and showing alone
        // writes no Left key.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint((1024 - 700) / 2, (768 - 584) / 2));
        QVERIFY(!f.Ini().contains("Left"));
    }

    void aStoredPlaceIsKeptUnlessNoScreenShowsIt_data() {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("kept");
        // (-50, -20) still shows part of the window and is kept; (3000, 100) lies right of the
        // screen and (100, -400) puts the caption above it, so both are replaced by a centred
        // place.
        QTest::newRow("on the screen") << QPoint(100, 60) << true;
        QTest::newRow("partly off") << QPoint(-50, -20) << true;
        QTest::newRow("on a screen that has gone") << QPoint(3000, 100) << false;
        QTest::newRow("caption above the screen") << QPoint(100, -400) << false;
    }

    void aStoredPlaceIsKeptUnlessNoScreenShowsIt() {
        QFETCH(QPoint, stored);
        QFETCH(bool, kept);
        MainFormFixture f;
        f.WriteIni(QStringLiteral("[Main]\nInit=1\nLeft=%1\nTop=%2\nHeight=584\nWidth=700\n")
                       .arg(stored.x())
                       .arg(stored.y())
                       .toLatin1());
        TMainForm &form = f.Create();
        // Height and width seed the defaults; a missing Left or Top comes back as the centre
        // computed from them, as the extreme cases below show.
        int height = 584, width = 700, top = 0, left = 0, state = 0;
        form.LoadWindowPlacement(QStringLiteral("Main"), height, width, top, left, state);
        QCOMPARE(QPoint(left, top), stored); // read as stored; the window decides
        f.Show();
        // Centred by the size the window really has, not the stored one.
        const QSize frame = form.frameGeometry().size();
        const QPoint centred((1024 - frame.width()) / 2, (768 - frame.height()) / 2);
        if (!kept)
            QCOMPARE(form.pos(), centred);
        else if (stored.x() >= 0) // the test platform nudges windows back from negative places
            QCOMPARE(form.pos(), stored);
    }

    // Whatever the file holds, the defaults are computed without overflow and
    // the window's caption ends up on the screen.
    void extremePlacementValuesLeaveTheWindowOnTheScreen_data() {
        QTest::addColumn<QByteArray>("placement");
        QTest::addColumn<QPoint>("read"); // Left and Top as read, defaults computed
        // Missing Left and Top become (1024 - width) / 2 and (768 - height) / 2 without wrapping:
        // height -2147483648 gives (768 + 2147483648) / 2 = 1073742208, and width 2147483647 gives
        // (1024 - 2147483647) / 2 = -1073741311, rounded toward zero.
        QTest::newRow("lowest height")
            << QByteArray("Height=-2147483648\n") << QPoint(162, 1073742208);
        QTest::newRow("lowest width")
            << QByteArray("Width=-2147483648\n") << QPoint(1073742336, 92);
        QTest::newRow("highest size") << QByteArray("Height=2147483647\nWidth=2147483647\n")
                                      << QPoint(-1073741311, -1073741439);
        QTest::newRow("huge size")
            << QByteArray("Height=99999999\nWidth=99999999\n") << QPoint(-49999487, -49999615);
        QTest::newRow("huge size, place on the screen")
            << QByteArray("Height=99999999\nWidth=99999999\nLeft=10\nTop=10\n") << QPoint(10, 10);
        // Stored places come back untouched even at the int limits; only showing moves the window.
        QTest::newRow("highest place")
            << QByteArray("Left=2147483647\nTop=2147483647\n") << QPoint(INT_MAX, INT_MAX);
        QTest::newRow("lowest place")
            << QByteArray("Left=-2147483648\nTop=-2147483648\n") << QPoint(INT_MIN, INT_MIN);
        // State has no part in Left and Top, which stay at the centre of the default 700 by 584
        // size.
        QTest::newRow("lowest state") << QByteArray("State=-2147483648\n") << QPoint(162, 92);
        QTest::newRow("highest state") << QByteArray("State=2147483647\n") << QPoint(162, 92);
    }

    void extremePlacementValuesLeaveTheWindowOnTheScreen() {
        QFETCH(QByteArray, placement);
        QFETCH(QPoint, read);
        MainFormFixture f;
        f.WriteIni("[Main]\nInit=1\n" + placement);
        TMainForm &form = f.Create();
        int height = 584, width = 700, top = 0, left = 0, state = 0;
        form.LoadWindowPlacement(QStringLiteral("Main"), height, width, top, left, state);
        QCOMPARE(QPoint(left, top), read);
        f.Show();
        // No stored value, State included, may leave the window minimised or maximised.
        QVERIFY(!form.isMinimized() && !form.isMaximized());
        // The caption is taken as the top 24 pixels of the frame; the test needs only this strip
        // to touch the screen.
        const QRect caption(form.frameGeometry().topLeft(),
                            QSize(form.frameGeometry().width(), 24));
        QVERIFY2(caption.intersects(QRect(0, 0, 1024, 768)),
                 qPrintable(QStringLiteral("window at %1,%2").arg(form.x()).arg(form.y())));
        // A place read inside the screen is used as it stands; others are checked only through the
        // caption test.
        if (QRect(0, 0, 1024, 768).contains(read))
            QCOMPARE(form.pos(), read);
    }

    void theStoredSizeOnlyCentres() {
        MainFormFixture f;
        f.WriteIni("[Main]\nInit=1\nHeight=300\nWidth=400\n");
        TMainForm &form = f.Show();
        // The stored 400 by 300 only centres the window, at (312, 234), while the client keeps the
        // 529 that the default options give.
        QCOMPARE(form.frameGeometry().topLeft(), QPoint((1024 - 400) / 2, (768 - 300) / 2));
        QCOMPARE(form.Client->height(), 529); // the height follows the options, not the store
    }

    void theStoredStateIsAppliedOnlyWhenMinimised_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("minimized");
        QTest::newRow("normal") << 0 << false;
        QTest::newRow("minimised") << 1 << true;
        // Only state 1 is restored; a stored 2 leaves the window normal.
        QTest::newRow("maximised stays normal") << 2 << false;
    }

    void theStoredStateIsAppliedOnlyWhenMinimised() {
        QFETCH(int, state);
        QFETCH(bool, minimized);
        MainFormFixture f;
        f.WriteIni(QStringLiteral("[Main]\nInit=1\nState=%1\n").arg(state).toLatin1());
        TMainForm &form = f.Show();
        QCOMPARE(form.isMinimized(), minimized);
        QVERIFY(!form.isMaximized());
    }

    void placementIsWrittenWholeOnlyInTheNormalState() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        // Arguments run left, state, height, width, top, as the reads below show. With state 1
        // only State is written, so Left and Height stay absent and read as the fallback -1.
        form.SaveWindowPlacement(QStringLiteral("Main"), 11, 1, 500, 600, 22);
        QCOMPARE(ReadSettingInt("Main", "State", -1), 1);
        QCOMPARE(ReadSettingInt("Main", "Left", -1), -1);
        QCOMPARE(ReadSettingInt("Main", "Height", -1), -1);
        // State 0 writes all five keys.
        form.SaveWindowPlacement(QStringLiteral("Main"), 11, 0, 500, 600, 22);
        QCOMPARE(ReadSettingInt("Main", "State", -1), 0);
        QCOMPARE(ReadSettingInt("Main", "Left", -1), 11);
        QCOMPARE(ReadSettingInt("Main", "Top", -1), 22);
        QCOMPARE(ReadSettingInt("Main", "Height", -1), 500);
        QCOMPARE(ReadSettingInt("Main", "Width", -1), 600);
    }

    void closingSavesWhereTheWindowStood() {
        MainFormFixture f;
        TMainForm &form = f.Show();
        form.move(40, 30);
        // Close must succeed; OpenSettingsIn then points the reads at the fixture's folder so they
        // see what closing wrote.
        QVERIFY(f.Close());
        OpenSettingsIn(f.folder.path());
        QCOMPARE(ReadSettingInt("Main", "Left", -1), 40);
        QCOMPARE(ReadSettingInt("Main", "Top", -1), 30);
        // The stored height is the frame's, not the client's.
        QCOMPARE(ReadSettingInt("Main", "Height", -1), form.frameGeometry().height());
        QCOMPARE(ReadSettingInt("Main", "State", -1), 0);
    }

    void theMinimumSizeFollowsThePixelsPerInch_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("minimum");
        // Each row gives the pixels per inch and the smallest size MinimumTrackSize must give; the
        // metrics are set before Create so the form is built with them.
        QTest::newRow("96") << 96 << QSize(540, 407);
        QTest::newRow("120") << 120 << QSize(628, 444);
    }

    void theMinimumSizeFollowsThePixelsPerInch() {
        QFETCH(int, dpi);
        QFETCH(QSize, minimum);
        MainFormFixture f;
        f.fake.metrics.pixelsPerInch = dpi;
        QCOMPARE(f.Create().MinimumTrackSize(), minimum);
    }
};

QTEST_MAIN(MainFormLayoutTest)
#include "test_mainform_layout.moc"

#include "mainwindow/mainform.h"
#include "qtplatform/qtdesktop.h"
#include "settings/gamedata.h"
#include "tests/support/settingsfolder.h"

#include <QtTest>

#include <memory>

// A whole session as a Wayland client of weston (see with-weston): start,
// a move, exit. Wayland tells a client nothing of its place on the screen,
// so the stored place must survive the session as it was read.
class WaylandSessionTest : public QObject {
    Q_OBJECT
    QtDesktop realDesktop;

private slots:
    void initTestCase() {
        setDesktop(&realDesktop);
        QVERIFY(QGuiApplication::platformName().startsWith("wayland"));
    }

    void aSessionPlaysAndKeepsTheStoredPlace() {
        SettingsFolder folder;
        folder.write("[Main]\nInit=1\nLeft=100\nTop=80\n[Options]\nConfirmationsEnabled=0\n");
        auto form = std::make_unique<TMainForm>(nullptr, folder.path());
        form->show();
        QTRY_VERIFY_WITH_TIMEOUT(form->windowTitle().contains("[Hand Number"), 5000);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        form->StartHand(1);
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvale [Hand Number 1]"));
        // Hand 1 with the aces up: the two of hearts on fan 9 goes up.
        QTest::mouseClick(form->PileViews[9], Qt::LeftButton, {}, QPoint(20, 50));
        QCOMPARE(form->movesMade, 1);
        QCOMPARE(form->score, 5);
        QVERIFY(form->close());
        form.reset();

        OpenSettingsIn(folder.path());
        QCOMPARE(ReadSettingInt("Main", "Left", -1), 100);
        QCOMPARE(ReadSettingInt("Main", "Top", -1), 80);
        QCOMPARE(ReadSettingInt("Main", "State", -1), 0);
        QVERIFY(ReadSettingInt("Main", "Height", -1) > 0);
        QCOMPARE(ReadSettingInt("Stats", "Games", 0), 1);
        QCOMPARE(ReadSettingInt("Stats", "Score", 0), 5);
        CloseSettings();
    }
};

QTEST_MAIN(WaylandSessionTest)
#include "test_wayland_session.moc"

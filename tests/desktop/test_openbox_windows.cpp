#include "x11window.h"

#include "dialogs/aboutform.h"
#include "dialogs/optionsdialog.h"
#include "dialogs/selecthandform.h"
#include "dialogs/winform.h"
#include "mainwindow/mainform.h"
#include "qtplatform/qtdesktop.h"
#include "settings/gamedata.h"
#include "tests/support/settingsfolder.h"

#include <QScreen>
#include <QtTest>

#include <functional>
#include <memory>

// The main window and the dialogs on a real X server under openbox (see
// with-openbox), with the real desktop: captions and places as the window
// manager shows them.
class OpenboxWindowsTest : public QObject {
    Q_OBJECT
    QtDesktop realDesktop; // message boxes, screens and sound as a player has them

    static std::unique_ptr<TMainForm> ShowGame(const SettingsFolder &folder) {
        auto form = std::make_unique<TMainForm>(nullptr, folder.path());
        form->show();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(form->windowTitle().contains("[Hand Number"), 5000); }();
        return form;
    }

    static void CloseGame(std::unique_ptr<TMainForm> &form) {
        QVERIFY(form->close());
        form.reset();
        CloseSettings();
    }

private slots:
    void initTestCase() {
        setDesktop(&realDesktop);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
    }

    void theMainWindowCaptionIsExactlyTheHand() {
        SettingsFolder folder;
        auto form = ShowGame(folder);
        QVERIFY(WaitUntilFramed(form.get()));
        const QString expected = QStringLiteral("Corvale [Hand Number %1]").arg(form->handNumber);
        QTRY_COMPARE_WITH_TIMEOUT(CaptionOnScreen(form.get()), expected, 3000);
        form->StartHand(1);
        QTRY_COMPARE_WITH_TIMEOUT(CaptionOnScreen(form.get()),
                                  QStringLiteral("Corvale [Hand Number 1]"), 3000);
        CloseGame(form);
    }

    void dialogsCarryTheirCaptionAndOpenCentred_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("caption");
        QTest::newRow("options") << "options"
                                 << "Options";
        QTest::newRow("select hand") << "select"
                                     << "Select Hand";
        QTest::newRow("about") << "about"
                               << "About Corvale";
        QTest::newRow("won") << "won"
                             << "Corvale";
    }

    // Options, Select Hand and About centre on the screen, the won dialog on
    // the desktop; with one screen both are the same rectangle. The main
    // window stands well away from the middle, so a dialog centred over it
    // would show.
    void dialogsCarryTheirCaptionAndOpenCentred() {
        QFETCH(QString, dialog);
        QFETCH(QString, caption);
        SettingsFolder folder;
        folder.write("[Main]\nInit=1\nLeft=20\nTop=30\n");
        auto form = ShowGame(folder);
        QVERIFY(WaitUntilFramed(form.get()));
        std::unique_ptr<QDialog> owned;
        QDialog *shown = nullptr;
        if (dialog == "options")
            shown = &TOptionsDialogForm::Instance(form.get());
        else if (dialog == "select")
            shown = &TSelectHandForm::Instance(form.get());
        else if (dialog == "about")
            owned = std::make_unique<TAboutForm>(form.get());
        else
            owned = std::make_unique<TWinForm>(form.get());
        if (owned)
            shown = owned.get();
        shown->show();
        QVERIFY(WaitUntilFramed(shown));
        QTRY_COMPARE_WITH_TIMEOUT(CaptionOnScreen(shown), caption, 3000);
        const QRect frame = FrameOnScreen(shown);
        QCOMPARE(frame.topLeft(), QPoint((1280 - frame.width()) / 2, (1024 - frame.height()) / 2));
        shown->hide();
        owned.reset();
        CloseGame(form);
    }

    void threeSessionsKeepThePlace_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("first run: centred for 700 x 584") << QByteArray() << QPoint(290, 220);
        QTest::newRow("a stored place")
            << QByteArray("[Main]\nInit=1\nLeft=100\nTop=80\n") << QPoint(100, 80);
    }

    // Closing stores the frame's corner and starting puts the frame there,
    // so a window nobody moves never creeps.
    void threeSessionsKeepThePlace() {
        QFETCH(QByteArray, stored);
        QFETCH(QPoint, corner);
        SettingsFolder folder;
        if (!stored.isEmpty())
            folder.write(stored);
        for (int session = 1; session <= 3; ++session) {
            auto form = ShowGame(folder);
            QVERIFY(WaitUntilFramed(form.get()));
            QCOMPARE(FrameOnScreen(form.get()).topLeft(), corner);
            CloseGame(form);
            OpenSettingsIn(folder.path());
            QCOMPARE(QPoint(ReadSettingInt("Main", "Left", -1), ReadSettingInt("Main", "Top", -1)),
                     corner);
            CloseSettings();
        }
    }
};

QTEST_MAIN(OpenboxWindowsTest)
#include "test_openbox_windows.moc"

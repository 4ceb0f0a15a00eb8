#include "qtplatform/qtdesktop.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace {

// Notes when its key presses and close requests arrive.
class Watched : public QWidget {
public:
    QStringList log;

protected:
    void keyPressEvent(QKeyEvent *) override { log << QStringLiteral("key"); }
    void closeEvent(QCloseEvent *event) override {
        log << QStringLiteral("close");
        event->accept();
    }
};

} // namespace

// The real pause between automatic moves on a real X server (see
// with-openbox), a little longer than the game's 250 ms. It must let timers
// run and the window paint, and hold the player's input and close requests
// until it is over. The key comes through the X server as if typed.
class QtDesktopPauseTest : public QObject {
    Q_OBJECT
    QtDesktop real;

    // Makes the request 20 ms into a pause; true when the timer that made it
    // ran during the pause and the pause lasted its time.
    bool During(const std::function<void()> &request) {
        bool timerRan = false;
        QTimer::singleShot(20, [&] {
            timerRan = true;
            request();
        });
        QElapsedTimer timer;
        timer.start();
        real.pause(300);
        return timerRan && timer.elapsed() >= 290;
    }

private slots:
    void inputAndCloseRequestsWaitUntilThePauseEnds() {
        Watched window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTRY_VERIFY(window.isActiveWindow());

        QVERIFY(During([] {
            QProcess::execute(QStringLiteral("xdotool"),
                              {QStringLiteral("key"), QStringLiteral("a")});
        }));
        QCOMPARE(window.log, QStringList());
        QTRY_COMPARE(window.log, QStringList({"key"}));

        QVERIFY(During([&] { window.close(); }));
        QVERIFY(window.isVisible());
        QCOMPARE(window.log, QStringList({"key"}));
        QTRY_COMPARE(window.log, QStringList({"key", "close"}));
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(QtDesktopPauseTest)
#include "test_openbox_pause.moc"

// Linked into both programs that bench_startup compares, so each is watched
// the same way. When the application object is made it starts watching for
// the first paint of a main window's central widget. Once that frame is on
// the screen it prints the process's CPU time so far; a second later,
// when the work put off past the first frame has run too, it prints the
// peak resident memory and closes the program.
//   frame_cpu_ms <milliseconds>
//   peak_kb <kibibytes>

#include "bench/processusage.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

namespace {

void ReportPeakAndQuit() {
    std::printf("peak_kb %ld\n", PeakKb());
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (seen || event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(object);
        auto *window = widget ? qobject_cast<QMainWindow *>(widget->parentWidget()) : nullptr;
        if (!window || window->centralWidget() != widget)
            return false;
        seen = true;
        // The rest of the frame (the children, the copy to the screen) is
        // done within this paint pass, before any posted call runs; this one
        // is posted before anything the window itself puts off.
        QTimer::singleShot(0, [] {
            std::printf("frame_cpu_ms %.2f\n", CpuMilliseconds());
            std::fflush(stdout);
            QTimer::singleShot(1000, &ReportPeakAndQuit);
        });
        return false;
    }

private:
    bool seen = false;
};

void WatchFirstFrame() {
    qApp->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchFirstFrame)

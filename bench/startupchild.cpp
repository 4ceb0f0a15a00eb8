// One start of either the game's main window or a minimal Qt window with a
// menu bar, toolbar, status bar and painted central widget. Prints
// "painted" at the first paint of the central widget and, two seconds later,
// the peak resident memory, then quits.
//   bench_startup_child corvale|minimal [settings folder]

#include "mainwindow/mainform.h"
#include "qtplatform/qtdesktop.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            std::printf("painted\n");
            std::fflush(stdout);
            QTimer::singleShot(2000, [] {
                QFile status(QStringLiteral("/proc/self/status"));
                status.open(QIODevice::ReadOnly);
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        std::printf("peak_kb %lld\n",
                                    line.mid(6).trimmed().split(' ')[0].toLongLong());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
    bool seen = false;
};

class PaintedCentre : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(34, 176, 102));
    }
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool game = argc > 1 && QByteArray(argv[1]) == "corvale";
    FirstPaint watcher;
    // A folder kept between starts measures an ordinary start, not the first.
    QTemporaryDir scratch;
    const QString settings = argc > 2 ? QString::fromLocal8Bit(argv[2]) : scratch.path();
    if (game) {
        QtDesktop realDesktop;
        setDesktop(&realDesktop);
        TMainForm form(nullptr, settings);
        form.centralWidget()->installEventFilter(&watcher);
        form.show();
        app.exec();
        form.hide();
        return 0;
    }
    QMainWindow window;
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Game"));
    menu->addAction(QStringLiteral("New Hand"));
    menu->addAction(QStringLiteral("Exit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("About"));
    QToolBar *tools = window.addToolBar(QStringLiteral("Toolbar"));
    tools->addAction(QStringLiteral("New Hand"));
    tools->addAction(QStringLiteral("Options"));
    tools->addAction(QStringLiteral("Shuffle"));
    window.statusBar()->showMessage(QStringLiteral("Score: 0"));
    auto *centre = new PaintedCentre;
    window.setCentralWidget(centre);
    centre->installEventFilter(&watcher);
    window.resize(692, 576);
    window.show();
    return app.exec();
}

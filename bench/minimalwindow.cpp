// The baseline of bench_startup: a plain Qt Widgets window with a menu bar,
// a toolbar, a status bar and a painted centre, the size of the game's
// window. It is its own program linked only to Qt Widgets, so it carries
// none of the game's libraries.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace {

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
    window.setCentralWidget(new PaintedCentre);
    window.resize(692, 576);
    window.show();
    return app.exec();
}

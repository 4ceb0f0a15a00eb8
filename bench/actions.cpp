// Times the player's actions on the game's window, on the display it is
// started on, each from the input to the repainted window. bench_startup runs
// it on a large screen; it prints one pair of lines per action:
//   <action>_wall_ms <median milliseconds>
//   <action>_cpu_ms <median milliseconds of this process's CPU time>
//   bench_actions <settings folder> [repetitions]

#include "bench/processusage.h"
#include "dialogs/optionsdialog.h"
#include "mainwindow/mainform.h"
#include "platform/desktop.h"
#include "qtplatform/qtdesktop.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The window as the player sees it: every pending repaint done and sent.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Stopwatch {
    QElapsedTimer wall;
    double cpu = 0;
    void Start() {
        Settle();
        cpu = CpuMilliseconds();
        wall.start();
    }
    // Ends the time after the repaint the action asked for.
    void Stop(std::vector<double> &walls, std::vector<double> &cpus) {
        Settle();
        walls.push_back(wall.nsecsElapsed() / 1e6);
        cpus.push_back(CpuMilliseconds() - cpu);
    }
};

struct Times {
    const char *key;
    std::vector<double> wall, cpu;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Runs `inside` once the Options dialog is on the screen, then opens it.
void WithOptions(TMainForm &form, const std::function<void(TOptionsDialogForm &)> &inside) {
    struct Painted : QObject {
        std::function<void()> then;
        bool eventFilter(QObject *object, QEvent *event) override {
            auto *widget = qobject_cast<QWidget *>(object);
            if (event->type() == QEvent::Paint && then && widget &&
                qobject_cast<TOptionsDialogForm *>(widget->window())) {
                // After the whole frame of the dialog is painted.
                QTimer::singleShot(0, then);
                then = nullptr;
            }
            return false;
        }
    } painted;
    painted.then = [&] { inside(TOptionsDialogForm::Instance(&form)); };
    qApp->installEventFilter(&painted);
    form.mnuGameOptions->trigger();
    qApp->removeEventFilter(&painted);
}

// A fan whose top card the rules let move, or null.
TCardPileView *MovableFan(TMainForm &form) {
    for (int i = 0; i < TMainForm::FAN_COUNT; ++i) {
        TCardPileView *fan = form.Fan(i);
        if (fan->CardPile->GetCardCount() == 3 &&
            form.FindDestination(fan->CardPile->CardAt(PILE_TOP)) != TMainForm::NO_DESTINATION)
            return fan;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int repetitions = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    // A wallpaper, so the table picture is in use; no questions that would
    // stop a new hand.
    QFile ini(QDir(folder).filePath(QStringLiteral("Corvale.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return 2;
    ini.write("[Main]\r\nInit=1\r\n[Options]\r\nBackgroundType=1\r\nImageNum=1\r\n"
              "ConfirmationsEnabled=0\r\nAutoMove=0\r\n");
    ini.close();

    QtDesktop realDesktop;
    setDesktop(&realDesktop);
    TMainForm form(nullptr, folder);
    form.show();
    QElapsedTimer waited;
    waited.start();
    while (form.windowTitle() == QStringLiteral("Corvale") && waited.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Settle();

    Times firstOpen{"options_first_open", {}, {}}, laterOpen{"options_open", {}, {}},
        optionsOk{"options_ok", {}, {}}, choose{"background_choose", {}, {}},
        backgroundOk{"background_ok", {}, {}}, click{"click", {}, {}}, shuffle{"shuffle", {}, {}},
        newHand{"new_hand", {}, {}}, newHandAfterMove{"new_hand_after_move", {}, {}};
    Stopwatch watch;

    // From the command to the dialog's first frame: it happens once.
    watch.Start();
    WithOptions(form, [&](TOptionsDialogForm &dialog) {
        watch.Stop(firstOpen.wall, firstOpen.cpu);
        dialog.CancelBtn->click();
    });
    for (int i = 0; i < repetitions; ++i) {
        watch.Start();
        WithOptions(form, [&](TOptionsDialogForm &dialog) {
            watch.Stop(laterOpen.wall, laterOpen.cpu);
            watch.Start();
            dialog.OKBtn->click();
        });
        watch.Stop(optionsOk.wall, optionsOk.cpu);

        WithOptions(form, [&](TOptionsDialogForm &dialog) {
            QRadioButton *other =
                i % 2 == 0 ? dialog.RadioButtonGradient : dialog.RadioButtonWallpaper;
            watch.Start();
            other->click();
            watch.Stop(choose.wall, choose.cpu);
            watch.Start();
            dialog.OKBtn->click();
        });
        watch.Stop(backgroundOk.wall, backgroundOk.cpu);
    }
    const int hand = form.handNumber;
    for (int i = 0; i < repetitions; ++i) {
        form.StartHand(hand);
        Settle();
        TCardPileView *fan = MovableFan(form);
        if (!fan)
            break; // reported as missing
        std::vector<double> wall, cpu;
        watch.Start();
        QTest::mouseClick(fan, Qt::LeftButton, {}, QPoint(fan->width() - 8, fan->height() / 2));
        watch.Stop(wall, cpu);
        if (fan->CardPile->GetCardCount() != 2)
            break; // the card did not move: reported as missing
        click.wall.push_back(wall.front());
        click.cpu.push_back(cpu.front());

        watch.Start();
        form.btnNewHand->click();
        watch.Stop(newHandAfterMove.wall, newHandAfterMove.cpu);

        watch.Start();
        form.btnNewHand->click();
        watch.Stop(newHand.wall, newHand.cpu);

        if (form.shufflesLeft == 0)
            form.mnuShuffleIncClick();
        watch.Start();
        QTest::mouseClick(form.deck, Qt::LeftButton, {}, QPoint(20, 20));
        watch.Stop(shuffle.wall, shuffle.cpu);
    }

    for (const Times *times : {&firstOpen, &laterOpen, &optionsOk, &choose, &backgroundOk, &click,
                               &shuffle, &newHand, &newHandAfterMove}) {
        if (times->wall.empty())
            continue;
        std::printf("%s_wall_ms %.3f\n%s_cpu_ms %.3f\n", times->key, Median(times->wall),
                    times->key, Median(times->cpu));
    }
    std::fflush(stdout);
    form.close();
    setDesktop(nullptr);
    return 0;
}

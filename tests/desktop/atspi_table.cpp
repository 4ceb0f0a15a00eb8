// The game on a fake desktop, dealt hand 1, for a reader of its accessible
// tree. It reads commands from its standard input, one a line:
//     keys Down Right Return   presses the keys where the window's focus is
// and answers each with "done" once the keys were handled. It prints "ready"
// when the hand is dealt.
#include "mainwindow/mainform.h"
#include "settings/gamedata.h"
#include "tests/support/fakedesktop.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void Say(const char *line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void PressKeys(TMainForm &form, const QStringList &names) {
    for (const QString &name : names) {
        const QKeyCombination key = QKeySequence::fromString(name)[0];
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &form, key.key(), key.keyboardModifiers());
    }
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    FakeDesktop desktop;
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("Corvale.ini")));
    if (!ini.open(QIODevice::WriteOnly))
        return 2;
    ini.write("[Main]\nInit=1\n[Options]\nAutoFoundAces=1\nAutoMove=0\n");
    ini.close();

    TMainForm form(nullptr, folder.path());
    form.show();
    QTimer dealt;
    QObject::connect(&dealt, &QTimer::timeout, [&] {
        if (!form.windowTitle().contains(QLatin1String("Hand Number")))
            return;
        dealt.stop();
        form.StartHand(1);
        form.activateWindow();
        Say("ready");
    });
    dealt.start(50);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[512];
        const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer - 1);
        if (got <= 0) {
            form.hide();
            app.quit();
            return;
        }
        const QString line = QString::fromLatin1(buffer, static_cast<int>(got)).trimmed();
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!words.isEmpty() && words.takeFirst() == QLatin1String("keys"))
            PressKeys(form, words);
        Say("done");
    });
    const int code = app.exec();
    CloseSettings();
    return code;
}

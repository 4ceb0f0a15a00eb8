/*
 * Drives a main window whose settings file lives in a fresh temporary folder. WriteIni before
 * Create or Show sets the starting options, and Show waits for the first activation. The
 * destructor hides and destroys the window before calling CloseSettings.
 */
#include "mainformfixture.h"

#include "settings/gamedata.h"

#include <QFile>
#include <QtTest>

MainFormFixture::MainFormFixture() {}

MainFormFixture::~MainFormFixture() {
    if (form && form->isVisible())
        form->hide();
    form.reset();
    CloseSettings();
}

QString MainFormFixture::IniPath() const {
    return folder.filePath(QStringLiteral("Corvale.ini"));
}

void MainFormFixture::WriteIni(const QByteArray &content) {
    QFile file(IniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray MainFormFixture::Ini() const {
    QFile file(IniPath());
    // A file that is absent or cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TMainForm &MainFormFixture::Create() {
    // The folder path is handed to the window so that its settings go to this folder.
    form = std::make_unique<TMainForm>(nullptr, folder.path());
    return *form;
}

TMainForm &MainFormFixture::Show() {
    if (!form)
        Create();
    form->show();
    // A window that starts minimised is never painted, so it deals nothing yet;
    // any other window that stays unpainted is a fault of its own.
    const bool painted = QTest::qWaitFor([this] { return form->Activated(); }, 2000);
    if (!painted && !form->isMinimized())
        QTest::qFail("The main window was never painted", __FILE__, __LINE__);
    QCoreApplication::processEvents();
    return *form;
}

bool MainFormFixture::Close() {
    const bool closed = form->close();
    QCoreApplication::processEvents();
    return closed;
}

void MainFormFixture::MakeMoves(int moves, int score) {
    // Sets the counters directly without playing any card.
    form->movesMade = moves;
    form->score = score;
}

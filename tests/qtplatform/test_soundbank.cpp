/*
 * Tests the sound bank against the sound module from the build and against modules that cannot be
 * used. With no audio output, or with a missing or broken module, nothing loads and exactly one
 * message says why, however often effects are played. With a working module, each effect loads on
 * its first play and preload loads the rest. A message handler installed around each test collects
 * everything printed, so the messages can be counted and compared.
 */
#include "qtplatform/soundbank.h"
#include "qtplatform/soundmodule.h"

#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList kEffects = {"SOUND_SHUFFLE",    "SOUND_CARD", "SOUND_CARD_UP", "SOUND_CARD_DOWN",
                              "SOUND_FOUNDATION", "SOUND_FULL", "SOUND_ERROR",   "SOUND_HISCORE"};
// The module as the build made it, and one that loads but plays nothing.
const QString kModule = QStringLiteral(CORVALE_SOUND_MODULE_FILE);
const QString kOtherVersion = QStringLiteral(CORVALE_OTHER_VERSION_MODULE_FILE);

// This list is global because the message handler is a plain function with nowhere to keep
// captured state.
QStringList printed;

void Record(QtMsgType, const QMessageLogContext &, const QString &message) {
    printed << message;
}

// Plays every effect many times over, the way a deal does.
void PlayBurst(SoundBank &bank) {
    // Twenty rounds of the eight effects make 160 plays, followed by a preload; all of them
    // together may leave at most one message.
    for (int round = 0; round < 20; ++round)
        for (const QString &name : kEffects)
            bank.play(name);
    bank.preload();
}

} // namespace

class SoundBankTest : public QObject {
    Q_OBJECT
    QTemporaryDir folder;

private slots:
    void init() {
        printed.clear();
        qInstallMessageHandler(Record);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void withoutAnOutputNothingLoadsOrPlaysAndTheReasonIsSaidOnce() {
        // A probe that answers false stands for a machine with no audio output.
        SoundBank bank([] { return false; }, {kModule});
        PlayBurst(bank);
        QCOMPARE(bank.loadedCount(), 0);
        QCOMPARE(printed, QStringList{"corvale: sound effects are off: no audio output was found"});
    }

    void thisMachineWithoutASoundServerStaysSilent() {
        if (SoundServerReachable())
            QSKIP("this machine has a sound server");
        // This passes an empty probe. The row expects the same message as a probe answering false,
        // and it runs only where SoundServerReachable() reports no server.
        SoundBank bank({}, {kModule});
        PlayBurst(bank);
        QCOMPARE(bank.loadedCount(), 0);
        QCOMPARE(printed, QStringList{"corvale: sound effects are off: no audio output was found"});
    }

    void aMissingOrBrokenModuleLeavesTheGameSilentAndSaysWhyOnce_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("said");
        const QString missing = folder.filePath(QStringLiteral("corvale-sound.so"));
        // This file is never created in the temporary folder.
        QTest::newRow("missing") << missing << "no sound module at " + missing;
        const QString text = folder.filePath(QStringLiteral("text.so"));
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0);
        file.close();
        QTest::newRow("not a library") << text << text;
        // Qt's core library loads as a library but has no sound module entry point.
        const QString core =
            QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
        QTest::newRow("no entry point") << core << core + " is not a sound module";
        QTest::newRow("another version")
            << kOtherVersion << kOtherVersion + " was built for another version of the game";
    }
    void aMissingOrBrokenModuleLeavesTheGameSilentAndSaysWhyOnce() {
        QFETCH(QString, module);
        QFETCH(QString, said);
        SoundBank bank([] { return true; }, {module});
        PlayBurst(bank);
        QCOMPARE(bank.loadedCount(), 0);
        // One message in total for the 160 plays and the preload, not one per play.
        QCOMPARE(printed.size(), 1);
        QVERIFY2(printed.first().startsWith("corvale: sound effects are off: "),
                 qPrintable(printed.first()));
        QVERIFY2(printed.first().contains(said), qPrintable(printed.first()));
    }

    void eachEffectLoadsOnceAndUnknownNamesPlayNothing() {
        // The first module file that exists is the one loaded.
        SoundBank bank([] { return true; },
                       {folder.filePath(QStringLiteral("absent/corvale-sound.so")), kModule});
        // Asked for while the module is still loading, and not lost.
        bank.play("SOUND_CARD");
        // A second play of the same effect must not load it again.
        bank.play("SOUND_CARD");
        QCOMPARE(bank.loadedCount(), 1);
        bank.play("SOUND_FULL");
        QCOMPARE(bank.loadedCount(), 2);
        bank.play("SOUND_NO_SUCH_EFFECT");
        QCOMPARE(bank.loadedCount(), 2);
        bank.preload();
        // Preload loads the six effects not yet played, bringing the count to eight.
        QCOMPARE(bank.loadedCount(), kEffects.size());
    }
};

QTEST_GUILESS_MAIN(SoundBankTest)
#include "test_soundbank.moc"

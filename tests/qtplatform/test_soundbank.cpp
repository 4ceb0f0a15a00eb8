#include "qtplatform/soundbank.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QtTest>

namespace {

const QStringList kEffects = {"SOUND_SHUFFLE",    "SOUND_CARD", "SOUND_CARD_UP", "SOUND_CARD_DOWN",
                              "SOUND_FOUNDATION", "SOUND_FULL", "SOUND_ERROR",   "SOUND_HISCORE"};

QStringList printed;

void Record(QtMsgType, const QMessageLogContext &, const QString &message) {
    printed << message;
}

// Plays every effect many times over, the way a deal does.
void PlayBurst(SoundBank &bank) {
    for (int round = 0; round < 20; ++round)
        for (const QString &name : kEffects)
            bank.play(name);
    bank.preload();
}

} // namespace

class SoundBankTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        printed.clear();
        qInstallMessageHandler(Record);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }

    void withoutAnOutputNothingLoadsPlaysOrPrints() {
        SoundBank bank([] { return false; });
        PlayBurst(bank);
        QCOMPARE(bank.loadedCount(), 0);
        QCOMPARE(printed, QStringList());
    }

    void thisMachineWithoutAnAudioDeviceStaysSilent() {
        // The audio system may say once that it found no server; what counts
        // is that no effect adds a message of its own.
        qInstallMessageHandler(nullptr);
        if (!QMediaDevices::defaultAudioOutput().isNull())
            QSKIP("this machine has an audio output");
        qInstallMessageHandler(Record);
        SoundBank bank;
        PlayBurst(bank);
        QCOMPARE(bank.loadedCount(), 0);
        QCOMPARE(printed, QStringList());
    }

    void eachEffectLoadsOnceAndUnknownNamesPlayNothing() {
        SoundBank bank([] { return true; });
        bank.play("SOUND_CARD");
        bank.play("SOUND_CARD");
        QCOMPARE(bank.loadedCount(), 1);
        bank.play("SOUND_FULL");
        QCOMPARE(bank.loadedCount(), 2);
        bank.play("SOUND_NO_SUCH_EFFECT");
        QCOMPARE(bank.loadedCount(), 2);
        bank.preload();
        QCOMPARE(bank.loadedCount(), kEffects.size());
    }
};

QTEST_GUILESS_MAIN(SoundBankTest)
#include "test_soundbank.moc"

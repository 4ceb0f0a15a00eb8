/*
 * Checks that each Play…Sound function sends its named effect to the fake desktop only while the
 * global SoundOn switch is on, and that InitSound copies that switch from the Options section of
 * the settings file. The FakeDesktop member is installed for the whole test object and records
 * every played name in its sounds list. init empties that list before each test and cleanup closes
 * the settings store after it. silentUntilInitSound depends on coming before the slots that set
 * SoundOn.
 */
#include "settings/gamedata.h"
#include "sound/sound.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QtTest>

namespace {

struct Operation {
    void (*play)();
    const char *effect;
};

// Pairs each play function with the effect name it must send. The data-driven test names each row
// after the effect and passes the entry's index.
const Operation kOperations[] = {
    {PlayShuffleSound, "SOUND_SHUFFLE"},       {PlayCardSound, "SOUND_CARD"},
    {PlayCardUpSound, "SOUND_CARD_UP"},        {PlayCardDownSound, "SOUND_CARD_DOWN"},
    {PlayFoundationSound, "SOUND_FOUNDATION"}, {PlayFullSound, "SOUND_FULL"},
    {PlayErrorSound, "SOUND_ERROR"},           {PlayHiScoreSound, "SOUND_HISCORE"},
};

void PlayEverything() {
    for (const Operation &operation : kOperations)
        operation.play();
}

} // namespace

class SoundTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // Runs first: nothing has called InitSound yet.
    void silentUntilInitSound() {
        QCOMPARE(SoundOn, false);
        PlayEverything();
        QCOMPARE(fake.sounds, QStringList());
    }

    void init() { fake.sounds.clear(); }
    void cleanup() { CloseSettings(); }

    void eachOperationPlaysItsEffect_data() {
        QTest::addColumn<int>("index");
        // std::size gives an unsigned count, so it is cast to match the int index column.
        for (int i = 0; i < int(std::size(kOperations)); ++i)
            QTest::newRow(kOperations[i].effect) << i;
    }

    void eachOperationPlaysItsEffect() {
        QFETCH(int, index);
        SoundOn = true;
        kOperations[index].play();
        QCOMPARE(fake.sounds, QStringList{QString::fromLatin1(kOperations[index].effect)});
    }

    void theSwitchSilencesEveryEffect() {
        SoundOn = false;
        PlayEverything();
        QCOMPARE(fake.sounds, QStringList());
    }

    void initSoundCopiesTheSetting_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("on");
        QTest::newRow("off") << QByteArray("SoundEnabled=0\n") << false;
        QTest::newRow("on") << QByteArray("SoundEnabled=1\n") << true;
        QTest::newRow("missing means on") << QByteArray() << true;
        QTest::newRow("not a number means on") << QByteArray("SoundEnabled=off\n") << true;
    }

    void initSoundCopiesTheSetting() {
        QFETCH(QByteArray, line);
        QFETCH(bool, on);
        SettingsFolder folder;
        folder.write("[Main]\nInit=1\n[Options]\n" + line);
        OpenSettingsIn(folder.path());
        // Sets the switch to the opposite of the expected value first, so the comparison can only
        // pass if InitSound really wrote it.
        SoundOn = !on;
        InitSound();
        QCOMPARE(SoundOn, on);
        PlayShuffleSound();
        QCOMPARE(fake.sounds.size(), on ? 1 : 0);
    }

    void aChangedSwitchCountsFromTheNextInitSound() {
        SettingsFolder folder;
        folder.write("[Main]\nInit=1\n[Options]\nSoundEnabled=1\n");
        OpenSettingsIn(folder.path());
        InitSound();
        WriteSettingBool("Options", "SoundEnabled", false); // the Options dialog's OK
        // Writing the setting does not touch SoundOn, so this card sound still plays.
        PlayCardSound();
        QCOMPARE(fake.sounds, QStringList{"SOUND_CARD"});
        // Re-reading now turns the switch off, so the next card sound leaves the list at its one
        // entry.
        InitSound();
        PlayCardSound();
        QCOMPARE(fake.sounds, QStringList{"SOUND_CARD"});
        WriteSettingBool("Options", "SoundEnabled", true);
        InitSound();
        PlayErrorSound();
        QCOMPARE(fake.sounds, (QStringList{"SOUND_CARD", "SOUND_ERROR"}));
    }
};

QTEST_GUILESS_MAIN(SoundTest)
#include "test_sound.moc"

/*
 * Checks that a group of writes made in one step produces the same file bytes as making the writes
 * one at a time. The expected bytes come from WrittenKeyByKey, which applies a list of TKeyWrite
 * to the start bytes. The first run, SaveStatistics and WriteSettingsTogether are each compared
 * against it. The tests also cover reads inside a step seeing its own writes, a failing write
 * discarding its whole step, nested steps discarding only their own writes, and a refused store
 * leaving the file as it was and the temporary file removed.
 */
#include "settings/gamedata.h"
#include "settings/settingkeys.h"

#include "../support/fakedesktop.h"
#include "../support/keybykey.h"
#include "../support/settingsfolder.h"

#include <QFile>
#include <QStringEncoder>
#include <QtTest>

namespace {

// Encodes the text as UTF-16LE with a byte order mark, to check that such a file is read and
// rewritten to match the one-by-one result.
QByteArray Utf16WithMark(const QString &text) {
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder(text);
}

// Files as another copy of the game, a person or another program left them.
void AddStartFiles() {
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("CRLF, other case, comments, blanks")
        << QByteArray("; kept\r\n[main]\r\nINIT=0\r\nheight=600\r\n\r\n[OPTIONS]\r\n"
                      "bgcolor = 255 \r\nAutoMove=1\r\n# tail\r\n[stats]\r\nGAMES=7\r\n");
    QTest::newRow("every value already there")
        << QByteArray("[Main]\nInit=0\n[Options]\nBGColor=6729762\nBackgroundType=1\nImageNum=1\n"
                      "GradientDir=1\nGradientStart=8388608\nGradientEnd=16711680\n"
                      "GradientQuality=1\n[Stats]\nGames=3\nWins=0\nScore=40\n");
    QTest::newRow("UTF-16 with a byte order mark")
        << Utf16WithMark(QStringLiteral("[Options]\r\nBitmap=/home/jörg/grün.bmp\r\n"
                                        "[Stats]\r\nScore=12\r\n"));
    QTest::newRow("UTF-8 mark, Latin-1 text")
        << QByteArray("\xEF\xBB\xBF[Options]\nBitmap=gr\xFCn.bmp\n");
    QTest::newRow("a section twice, no final line break")
        << QByteArray("[Stats]\nWins=2\n[Options]\nAutoMove=1\n[stats]\nGames=9\n[Main]\nInit=0");
}

// Lists the first-run writes in the order of FirstRunValues, which is the order the one-by-one
// reference applies them.
QList<TKeyWrite> FirstRunWrites(bool lowDesktop) {
    QList<TKeyWrite> writes;
    for (const TFirstRunValue &each : FirstRunValues)
        writes.append({each.name.section, each.name.key, QString::number(each.value)});
    // On a low desktop the first run writes one more key after all the defaults.
    if (lowDesktop)
        writes.append({"Options", "CompressLayout", "1"});
    return writes;
}

} // namespace

// The writes of one step go to the file in one replacement, and the file
// comes out byte for byte as writing them one at a time made it.
class SettingsTogetherTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // A 740-pixel work area is the default for tests that do not set their own height.
    void init() { fake.metrics.workArea = QRect(0, 0, 1024, 740); }
    void cleanup() { CloseSettings(); }

    void theFirstRunGivesTheBytesOfItsWritesOneByOne_data() { AddStartFiles(); }
    void theFirstRunGivesTheBytesOfItsWritesOneByOne() {
        QFETCH(QByteArray, start);
        // Height 577 is below 578 and takes the low-desktop path; 740 does not. The expected bytes
        // are built first, since they depend only on the start bytes and the flag.
        for (const int height : {577, 740}) {
            const QByteArray expected = WrittenKeyByKey(start, FirstRunWrites(height < 578));
            fake.metrics.workArea = QRect(0, 0, 1024, height);
            SettingsFolder folder;
            // Writing nothing leaves no file, so the first run must create one.
            if (!start.isNull())
                folder.write(start);
            OpenSettingsIn(folder.path());
            QCOMPARE(folder.read(), expected);
            // No temporary file from the replacement may remain in the folder.
            QCOMPARE(folder.strayEntries(), QStringList());
            CloseSettings();
        }
    }

    void savingTheStatisticsGivesTheBytesOfItsWritesOneByOne_data() { AddStartFiles(); }
    void savingTheStatisticsGivesTheBytesOfItsWritesOneByOne() {
        QFETCH(QByteArray, start);
        // Several scores are used so that more than one result of RecordHandResult is saved.
        for (const int score : {52, 17, 0}) {
            SettingsFolder folder;
            OpenStoreOn(folder, start);
            LoadStatistics();
            RecordHandResult(score);
            SaveStatistics();
            // The file is read while the store is still open, and the expected writes are made
            // from the counters SaveStatistics stored.
            const QByteArray grouped = folder.read();
            const QList<TKeyWrite> writes = {{"Stats", "Games", QString::number(StatGames)},
                                             {"Stats", "Wins", QString::number(StatWins)},
                                             {"Stats", "Score", QString::number(StatScore)}};
            CloseSettings();
            QCOMPARE(grouped, WrittenKeyByKey(start, writes));
        }
    }

    void nothingReachesTheDiskBeforeTheStepEndsButItsReadsSeeItsWrites() {
        SettingsFolder folder;
        const QByteArray start = "[Main]\nInit=1\n[Options]\nAutoMove=0\n";
        OpenStoreOn(folder, start);
        WriteSettingsTogether([&] {
            WriteSetting(Setting::AutoMove, true);
            WriteSetting(Setting::ImageNum, 5);
            QCOMPARE(ReadSetting(Setting::AutoMove), true);
            QCOMPARE(ReadSetting(Setting::ImageNum), 5);
            // While the step runs, the store answers from its pending writes, and the disk still
            // holds the start bytes.
            QCOMPARE(folder.read(), start);
        });
        // Dropping the last two bytes removes "0\n". The flag becomes 1 where it stood, and
        // ImageNum is added after the last key of Options.
        QCOMPARE(folder.read(), start.left(start.size() - 2) + "1\nImageNum=5\n");
    }

    void aFailingWriteStoresNothingOfItsStep() {
        SettingsFolder folder;
        const QByteArray start = "[Main]\nInit=1\n[Stats]\nGames=4\n";
        OpenStoreOn(folder, start);
        // The line break in Bitmap makes the second write throw. That discards the Games write
        // before it, and the Wins write after it never runs.
        QVERIFY_THROWS_EXCEPTION(TSettingsError, WriteSettingsTogether([] {
                                     WriteSetting(Setting::Games, 5);
                                     WriteSetting(Setting::Bitmap, QStringLiteral("a\nb"));
                                     WriteSetting(Setting::Wins, 1);
                                 }));
        QCOMPARE(folder.read(), start);
        QCOMPARE(ReadSetting(Setting::Games), 4);
        // The store goes on as before.
        WriteSetting(Setting::Wins, 1);
        QCOMPARE(folder.read(), start + "Wins=1\n");
    }

    void aStepInsideAnotherIsStoredWithItAndTakesBackOnlyItsOwnWrites() {
        SettingsFolder folder;
        OpenStoreOn(folder, "[Main]\nInit=1\n");
        WriteSettingsTogether([] {
            WriteSetting(Setting::Games, 1);
            try {
                WriteSettingsTogether([] {
                    WriteSetting(Setting::Wins, 1);
                    // The NUL makes the inner step throw. It discards Wins, and the outer step
                    // keeps going with Games.
                    WriteSetting(Setting::Bitmap, QString::fromLatin1("a\0b", 3));
                });
                QFAIL("the inner step did not fail");
            } catch (const TSettingsError &) {
            }
            WriteSettingsTogether([] { WriteSetting(Setting::Score, 52); });
        });
        // Games and the later Score reach the file in one new Stats section, placed after a blank
        // line. The discarded Wins does not appear.
        QCOMPARE(folder.read(), QByteArray("[Main]\nInit=1\n\n[Stats]\nGames=1\nScore=52\n"));
    }

    void aRefusedStoreThrowsAndLeavesTheFileAsItWas_data() {
        QTest::addColumn<int>("games");
        QTest::addColumn<bool>("refused");
        // A changed value needs a store, and the read-only file refuses it.
        QTest::newRow("a change is refused") << 5 << true;
        // As with a single write, a value the file already holds needs no store.
        QTest::newRow("no change needs no store") << 4 << false;
    }
    void aRefusedStoreThrowsAndLeavesTheFileAsItWas() {
        QFETCH(int, games);
        QFETCH(bool, refused);
        SettingsFolder folder;
        const QByteArray start = "[Main]\nInit=1\n[Stats]\nGames=4\n";
        OpenStoreOn(folder, start);
        // Read-only for everyone: left alone even by root.
        QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::ReadGroup));
        bool thrown = false;
        try {
            WriteSettingsTogether([&] { WriteSetting(Setting::Games, games); });
        } catch (const TSettingsError &error) {
            thrown = true;
            // The error message names the full path of the file that could not be written.
            QCOMPARE(QString::fromUtf8(error.what()), "Unable to write to " + folder.filePath());
        }
        QCOMPARE(thrown, refused);
        QCOMPARE(folder.read(), start);
        // After the refusal the store reads the old value, so the refused value was not kept
        // anywhere.
        QCOMPARE(ReadSetting(Setting::Games), 4);
        QCOMPARE(folder.strayEntries(), QStringList());
    }
};

QTEST_GUILESS_MAIN(SettingsTogetherTest)
#include "test_settings_together.moc"

/*
 * Checks how OpenSettingsIn treats Corvale.ini in a folder. When Main's Init is not a non-zero
 * number it runs a first run: it overwrites the listed keys where they stand, appends missing
 * ones, and adds CompressLayout=1 only when the work area is 577 pixels high or less. Otherwise it
 * leaves the file untouched. FakeDesktop supplies the work area, and because the open settings are
 * global, cleanup closes them after each test. Lines the first run doesn't own keep their text and
 * line endings, and statistics saved later go through the same file.
 */
#include "settings/gamedata.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QCoreApplication>
#include <QtTest>

namespace {

// What a first run writes, in its order, into an empty file.
const QByteArray kFirstRun = "[Main]\nInit=1\n\n[Options]\nBGColor=6729762\nBackgroundType=1\n"
                             "ImageNum=1\nGradientDir=1\nGradientStart=8388608\n"
                             "GradientEnd=16711680\nGradientQuality=1\n";

} // namespace

class SettingsFirstRunTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // Resets the work area before each test so that none inherits another's.
    void init() { fake.metrics.workArea = QRect(0, 0, 1024, 740); }
    // Settings are global, and closing them lets the next test open a fresh folder.
    void cleanup() { CloseSettings(); }

    void anEmptyFolderGetsTheFirstRunValues_data() {
        QTest::addColumn<int>("workAreaHeight");
        QTest::addColumn<QByteArray>("expected");
        // 577 is the greatest height in these rows that compresses, while 578 does not.
        QTest::newRow("577 high compresses the layout") << 577 << kFirstRun + "CompressLayout=1\n";
        QTest::newRow("578 high leaves it alone") << 578 << kFirstRun;
        QTest::newRow("tall screen") << 1040 << kFirstRun;
    }

    void anEmptyFolderGetsTheFirstRunValues() {
        QFETCH(int, workAreaHeight);
        QFETCH(QByteArray, expected);
        // A panel at the top: the height counts, not the bottom edge.
        fake.metrics.workArea = QRect(0, 30, 1024, workAreaHeight);
        SettingsFolder folder;
        OpenSettingsIn(folder.path());
        QCOMPARE(folder.read(), expected);
        QCOMPARE(SettingsFilePath(), folder.filePath());
    }

    void initNotTrueIsAFirstRunThatOverwritesOnlyTheListedKeys_data() {
        QTest::addColumn<QByteArray>("init");
        QTest::newRow("Init 0") << QByteArray("Init=0\r\n");
        QTest::newRow("Init empty") << QByteArray("Init=\r\n");
        QTest::newRow("Init not a number") << QByteArray("Init=yes\r\n");
        QTest::newRow("no Init") << QByteArray();
    }

    void initNotTrueIsAFirstRunThatOverwritesOnlyTheListedKeys() {
        QFETCH(QByteArray, init);
        fake.metrics.workArea = QRect(0, 0, 800, 577);
        SettingsFolder folder;
        folder.write("[Main]\r\n" + init +
                     "Height=600\r\n[Options]\r\nBGColor=255\r\n"
                     "GradientStart=1\r\nCompressLayout=0\r\nAutoMove=1\r\n");
        OpenSettingsIn(folder.path());
        // An existing Init line is set to 1 where it stands; without one, Init=1 is appended after
        // the section's last key, Height.
        const QByteArray initLine =
            init.isEmpty() ? "Height=600\r\nInit=1\r\n" : "Init=1\r\nHeight=600\r\n";
        // BGColor, GradientStart and CompressLayout (the height is 577) are overwritten in place
        // and AutoMove is kept. The missing keys follow in kFirstRun's order with "\r\n" endings.
        QCOMPARE(folder.read(), "[Main]\r\n" + initLine +
                                    "[Options]\r\nBGColor=6729762\r\nGradientStart=8388608\r\n"
                                    "CompressLayout=1\r\nAutoMove=1\r\nBackgroundType=1\r\n"
                                    "ImageNum=1\r\nGradientDir=1\r\nGradientEnd=16711680\r\n"
                                    "GradientQuality=1\r\n");
    }

    void aTallScreenLeavesAnExistingCompressLayout() {
        // At 578 the first run adds no CompressLayout, and the one already there keeps its 1.
        fake.metrics.workArea = QRect(0, 0, 800, 578);
        SettingsFolder folder;
        folder.write("[Options]\nCompressLayout=1\n");
        OpenSettingsIn(folder.path());
        // The new keys are appended after the existing line inside Options.
        QVERIFY(folder.read().startsWith("[Options]\nCompressLayout=1\nBGColor=6729762\n"));
        QCOMPARE(ReadSettingBool("Options", "CompressLayout", false), true);
    }

    void initTrueWritesNothingAndMissingKeysReadTheirDefaults_data() {
        QTest::addColumn<QByteArray>("init");
        QTest::newRow("1") << QByteArray("1");
        // "0x7" counts as true, so hexadecimal values are read.
        QTest::newRow("any non-zero number") << QByteArray("0x7");
    }

    void initTrueWritesNothingAndMissingKeysReadTheirDefaults() {
        QFETCH(QByteArray, init);
        fake.metrics.workArea = QRect(0, 0, 800, 400);
        SettingsFolder folder;
        const QByteArray file = "[Main]\nInit=" + init + "\n[Options]\nGradientEnd=5\n";
        folder.write(file);
        OpenSettingsIn(folder.path());
        // A true Init leaves the file byte for byte as it was, even at a height that would
        // compress.
        QCOMPARE(folder.read(), file);
        // A key absent from the file reads as the default passed in.
        QCOMPARE(ReadSettingInt("Options", "GradientStart", 0xFF0000), 0xFF0000);
        QCOMPARE(ReadSettingInt("Options", "GradientEnd", 0x800000), 5);
    }

    void aRefusedFirstRunThrowsAndRunsAgainNextTime() {
        SettingsFolder folder;
        // A folder named Corvale.ini stands where the file would go, so the write fails.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Corvale.ini")));
        try {
            OpenSettingsIn(folder.path());
            QFAIL("the first run was not refused");
        } catch (const TSettingsError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), "Unable to write to " + folder.filePath());
        }
        // The error comes after the path is set, so settings stay open and reads fall back to
        // their defaults.
        QCOMPARE(SettingsFilePath(), folder.filePath()); // open all the same
        QCOMPARE(ReadSettingInt("Options", "BGColor", 1), 1);
        QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("Corvale.ini")));
        // With the folder gone, opening again runs the first run in full.
        OpenSettingsIn(folder.path());
        QCOMPARE(folder.read(), kFirstRun);
    }

    void theFileLivesBesideTheExecutable() {
        const QString expected = QCoreApplication::applicationDirPath() + "/Corvale.ini";
        // The file is removed afterwards only if this test created it.
        const bool existed = QFile::exists(expected);
        OpenSettings();
        QCOMPARE(SettingsFilePath(), expected);
        QCOMPARE(ReadSettingBool("Main", "Init", false), true);
        if (!existed)
            QFile::remove(expected);
    }

    // A file written by hand on another system goes through a first run and a
    // counted hand with only the values those change changed.
    void aHandWrittenFileSurvivesFirstRunAndStatistics() {
        // At 1000 pixels high, no CompressLayout is added.
        fake.metrics.workArea = QRect(0, 0, 1280, 1000);
        SettingsFolder folder;
        // Section and key names match whatever their case and surrounding spaces. Lines starting
        // with ; or #, blank lines and untouched lines such as Width keep their text, and
        // "0x00FF00" is replaced.
        folder.write("; Corvale settings, edited by hand\r\n"
                     "\r\n"
                     "[ MAIN ]\r\n"
                     "  init = 0\r\n"
                     "Width = 800   ; wide\r\n"
                     "\r\n"
                     "# colours\r\n"
                     "[options]\r\n"
                     "BGColor = 0x00FF00\r\n"
                     "Bitmap=C:\\pictures\\felt.bmp\r\n"
                     "\r\n"
                     "[Stats]\r\n"
                     "Games=10\r\n"
                     "Wins = 2\r\n"
                     "Score=300"); // no final line break
        OpenSettingsIn(folder.path());
        LoadStatistics();
        // Games goes from 10 to 11, Wins from 2 to 3, and Score from 300 + 52 to 352, each written
        // in place with its spacing. The missing Options keys go before the blank line that ends
        // that section, and the file still ends without a line break.
        RecordHandResult(52);
        SaveStatistics();
        QCOMPARE(folder.read(), QByteArray("; Corvale settings, edited by hand\r\n"
                                           "\r\n"
                                           "[ MAIN ]\r\n"
                                           "  init = 1\r\n"
                                           "Width = 800   ; wide\r\n"
                                           "\r\n"
                                           "# colours\r\n"
                                           "[options]\r\n"
                                           "BGColor = 6729762\r\n"
                                           "Bitmap=C:\\pictures\\felt.bmp\r\n"
                                           "BackgroundType=1\r\n"
                                           "ImageNum=1\r\n"
                                           "GradientDir=1\r\n"
                                           "GradientStart=8388608\r\n"
                                           "GradientEnd=16711680\r\n"
                                           "GradientQuality=1\r\n"
                                           "\r\n"
                                           "[Stats]\r\n"
                                           "Games=11\r\n"
                                           "Wins = 3\r\n"
                                           "Score=352"));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, which applicationDirPath needs.
QTEST_GUILESS_MAIN(SettingsFirstRunTest)
#include "test_settings_firstrun.moc"

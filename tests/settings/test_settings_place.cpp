/*
 * Checks how the settings folder is picked and what happens when it is first used.
 * ChooseSettingsFolder is given the program folder, the user folder and a permission callback, so
 * each case can be driven without real permissions. The tests also check which path it asks about
 * first and that it creates the user folder only when it chooses it. MayWrite is tested separately
 * on real files. The last test shows OpenSettingsIn running the first-run writes into a newly made
 * user folder.
 */
#include "settings/gamedata.h"
#include "settings/settingsplace.h"

#include "../support/fakedesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// The process runs as root in CI, where every folder is writable, so the
// choice is driven through its permission check; MayWrite itself is tested
// on what root cannot override.
class SettingsPlaceTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    // Each test opens the global store, so it is closed after every row to keep one test from
    // seeing the next test's file.
    void cleanup() { CloseSettings(); }

    // From the rows, the program folder wins when the folder may be written, or when the settings
    // file already exists and may be written. A writable folder with a read-only file still wins,
    // because the file can be replaced through the folder.
    void theFileStaysBesideTheProgramWhenItCanBeWritten_data() {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("iniThere");
        QTest::addColumn<bool>("iniWritable");
        QTest::addColumn<bool>("besideProgram");
        QTest::newRow("writable program folder") << true << false << false << true;
        QTest::newRow("writable folder, read-only ini") << true << true << false << true;
        QTest::newRow("read-only folder, writable ini") << false << true << true << true;
        QTest::newRow("read-only folder, no ini") << false << false << false << false;
        QTest::newRow("read-only folder, read-only ini") << false << true << false << false;
    }

    // The callback answers from the table instead of the disk and records every path it was asked
    // about.
    void theFileStaysBesideTheProgramWhenItCanBeWritten() {
        QFETCH(bool, folderWritable);
        QFETCH(bool, iniThere);
        QFETCH(bool, iniWritable);
        QFETCH(bool, besideProgram);
        QTemporaryDir program;
        const QString ini = program.filePath(QStringLiteral("Corvale.ini"));
        if (iniThere) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList asked;
        const auto mayWrite = [&](const QString &path) {
            asked << path;
            return path == ini ? iniWritable : folderWritable;
        };
        const QString user = program.filePath(QStringLiteral("home/.config/Corvale"));
        // The user path lies inside the temporary folder, so creating it cannot touch the real
        // home folder.
        QCOMPARE(ChooseSettingsFolder(program.path(), user, mayWrite),
                 besideProgram ? program.path() : user);
        // The program folder must be the first thing checked, before the settings file or the user
        // folder.
        QCOMPARE(asked.first(), program.path());
        // The user folder exists afterwards only when it was chosen, so choosing the program
        // folder creates nothing.
        QCOMPARE(QFileInfo(user).isDir(), !besideProgram);
    }

    void mayWriteAnswersForFoldersAndFiles() {
        QTemporaryDir folder;
        QVERIFY(MayWrite(folder.path()));
        const QString ini = folder.filePath(QStringLiteral("Corvale.ini"));
        // A file that does not exist yet counts as not writable, even though its folder is
        // writable.
        QVERIFY(!MayWrite(ini)); // not there yet
        {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(MayWrite(ini));
        // No write bit for anyone: read-only even for a process that could override it.
        QVERIFY(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        // With no write bit at all the answer is false, even for root, which is why this check can
        // run in CI.
        QVERIFY(!MayWrite(ini));
        QVERIFY(!MayWrite(folder.filePath(QStringLiteral("missing/folder"))));
    }

    // The user's configuration folder does not exist on a first start.
    void aMissingUserFolderIsMadeAndGetsTheFirstRun() {
        // A 740-pixel-high work area keeps the first run off the low-desktop path, which adds an
        // extra layout key.
        fake.metrics.workArea = QRect(0, 0, 1024, 740);
        QTemporaryDir program, home;
        const QString folder = home.filePath(QStringLiteral(".config/Corvale"));
        OpenSettingsIn(
            ChooseSettingsFolder(program.path(), folder, [](const QString &) { return false; }));
        QCOMPARE(SettingsFilePath(), QDir(folder).filePath(QStringLiteral("Corvale.ini")));
        QVERIFY(QFile::exists(SettingsFilePath()));
        // A nonzero result shows the first run wrote BGColor into the new file; otherwise the 0
        // default would come back.
        QCOMPARE(ReadSettingInt("Options", "BGColor", 0), 6729762);
    }
};

QTEST_GUILESS_MAIN(SettingsPlaceTest)
#include "test_settings_place.moc"

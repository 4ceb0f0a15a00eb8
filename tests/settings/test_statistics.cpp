/*
 * Tests the game statistics kept in a settings file. Each test gets a fresh folder whose file
 * starts with a Main section and opens settings on it. It then loads the counts into the globals
 * StatGames, StatWins and StatScore, records hand results, saves, and compares the file's exact
 * bytes. The cases cover the win rule, unreadable and overflowing values, a save refused by file
 * permissions, UTF-16 files in either byte order, broken UTF-16, and lines holding a NUL.
 */
#include "settings/gamedata.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QStringEncoder>
#include <QtTest>

#include <climits>

class StatisticsTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;
    // Created in init and deleted in cleanup, so every test starts from its own file and none sees
    // what another wrote.
    SettingsFolder *folder = nullptr;

private slots:
    void init() {
        folder = new SettingsFolder;
        folder->write("[Main]\nInit=1\n");
        OpenSettingsIn(folder->path());
        StatGames = StatWins = StatScore = -99; // LoadStatistics must set every one
    }

    void cleanup() {
        // Settings are closed before the folder is deleted, so nothing is left open on a path that
        // is about to disappear.
        CloseSettings();
        delete folder;
    }

    // A 52 counts as a win and every hand adds its score, so 52 then 51 gives Games 2, Wins 1 and
    // Score 52 + 51 = 103.
    void aWinThenAHandOf51AreCountedAndSavedInOrder() {
        LoadStatistics();
        QCOMPARE(StatGames, 0);
        QCOMPARE(StatWins, 0);
        QCOMPARE(StatScore, 0);
        RecordHandResult(52);
        SaveStatistics();
        // The first save appends a Stats section after the existing Main section, with one blank
        // line between them, and leaves Main as it was.
        QCOMPARE(folder->read(),
                 QByteArray("[Main]\nInit=1\n\n[Stats]\nGames=1\nWins=1\nScore=52\n"));
        RecordHandResult(51);
        SaveStatistics();
        QCOMPARE(folder->read(),
                 QByteArray("[Main]\nInit=1\n\n[Stats]\nGames=2\nWins=1\nScore=103\n"));
        // Zeroing the globals before loading shows that 2, 1 and 103 come back from the file
        // rather than from memory.
        StatGames = StatWins = StatScore = 0;
        LoadStatistics();
        QCOMPARE(StatGames, 2);
        QCOMPARE(StatWins, 1);
        QCOMPARE(StatScore, 103);
    }

    // 51 and 53 sit on either side of 52, and 0 is the lowest score, so the rows show that only
    // the exact value wins.
    void onlyFiftyTwoIsAWin_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("wins");
        QTest::newRow("52") << 52 << 1;
        QTest::newRow("51") << 51 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("53") << 53 << 0;
    }

    // No Stats section exists yet, so the load starts from zero, and one hand leaves Games at 1
    // and Score equal to that hand's score.
    void onlyFiftyTwoIsAWin() {
        QFETCH(int, score);
        QFETCH(int, wins);
        LoadStatistics();
        RecordHandResult(score);
        QCOMPARE(StatGames, 1);
        QCOMPARE(StatWins, wins);
        QCOMPARE(StatScore, score);
    }

    void unreadableCountsLoadAsZero() {
        // Games is not a number, Wins is far above the int range, and Score is missing; all three
        // must load as 0.
        folder->write("[Stats]\nGames=lots\nWins=99999999999\n");
        LoadStatistics();
        QCOMPARE(StatGames, 0);
        QCOMPARE(StatWins, 0);
        QCOMPARE(StatScore, 0);
    }

    void countsStopAtTheLargestValueInsteadOfTurningNegative() {
        // Adding one game, one win and 52 points would go past 2147483647 (2147483600 + 52 =
        // 2147483652), so each count must stop at INT_MAX.
        folder->write("[Stats]\nGames=2147483647\nWins=2147483647\nScore=2147483600\n");
        LoadStatistics();
        RecordHandResult(52);
        QCOMPARE(StatGames, INT_MAX);
        QCOMPARE(StatWins, INT_MAX);
        QCOMPARE(StatScore, INT_MAX);
    }

    void aRefusedSaveKeepsTheFileAndTheCounts() {
        folder->write("[Stats]\nGames=4\n");
        // With only read permission for the owner, the save cannot replace the file.
        QVERIFY(QFile::setPermissions(folder->filePath(), QFile::ReadOwner));
        LoadStatistics();
        RecordHandResult(52);
        // The failed save throws TSettingsError, and the file keeps its old bytes while the count
        // of 5 stays in memory.
        QVERIFY_THROWS_EXCEPTION(TSettingsError, SaveStatistics());
        QCOMPARE(folder->read(), QByteArray("[Stats]\nGames=4\n"));
        QCOMPARE(StatGames, 5);
        QVERIFY(QFile::setPermissions(folder->filePath(), QFile::ReadOwner | QFile::WriteOwner));
        SaveStatistics(); // the next save after the obstacle is gone records them
        // Wins and Score are added after Games inside the existing section, not in a new one.
        QCOMPARE(folder->read(), QByteArray("[Stats]\nGames=5\nWins=1\nScore=52\n"));
    }

    // Another program may save the file as UTF-16. It is read as such and
    // rewritten in the same encoding, so the counts it holds go on.
    void utf16FilesAreReadAndKeptInTheirEncoding_data() {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("little-endian") << "UTF-16LE";
        QTest::newRow("big-endian") << "UTF-16BE";
    }

    void utf16FilesAreReadAndKeptInTheirEncoding() {
        QFETCH(QString, encoding);
        // The same helper builds both the file written and the bytes expected, so the comparison
        // checks that the byte-order mark, the chosen byte order, the CRLF line ends and the
        // non-ASCII comment line all survive the save.
        const auto encoded = [&](const QString &text) {
            QStringEncoder encoder(encoding.toLatin1().constData());
            return QByteArray(encoding == "UTF-16LE" ? "\xFF\xFE" : "\xFE\xFF") +
                   QByteArray(encoder(text));
        };
        // Stats comes before Main here, and the save must update it in place so that Main stays
        // after it.
        folder->write(encoded("; s\u00e9ance\r\n[Stats]\r\nGames=10\r\nWins=3\r\n"
                              "Score=300\r\n[Main]\r\nInit=1\r\n"));
        LoadStatistics();
        QCOMPARE(StatGames, 10);
        QCOMPARE(StatWins, 3);
        QCOMPARE(StatScore, 300);
        RecordHandResult(52);
        SaveStatistics();
        // The loaded 10, 3 and 300 plus a winning 52 give 11, 4 and 352.
        QCOMPARE(folder->read(), encoded("; s\u00e9ance\r\n[Stats]\r\nGames=11\r\nWins=4\r\n"
                                         "Score=352\r\n[Main]\r\nInit=1\r\n"));
    }

    // Broken UTF-16 cannot be rewritten without losing what it holds.
    void brokenUtf16IsNeitherReadNorWritten_data() {
        QTest::addColumn<QByteArray>("file");
        // The first row has a 2-byte mark and 7 more bytes, an odd count that cannot split into
        // 16-bit units; the second ends in little-endian 0xD800, a high surrogate with nothing
        // after it.
        QTest::newRow("odd length") << QByteArray("\xFF\xFE[\0S\0]\0G", 9);
        QTest::newRow("lone surrogate") << QByteArray("\xFF\xFEG\0=\0\x00\xD8", 8);
    }

    void brokenUtf16IsNeitherReadNorWritten() {
        QFETCH(QByteArray, file);
        folder->write(file);
        // The file is not read, so the counts stay at their empty-file values.
        LoadStatistics();
        QCOMPARE(StatGames, 0);
        RecordHandResult(1);
        // The try block lets the test check the error's message as well as its type.
        try {
            SaveStatistics();
            QFAIL("the save went through");
        } catch (const TSettingsError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), "Unable to write to " + folder->filePath());
        }
        // Even after the refused save, the file must hold exactly its original bytes.
        QCOMPARE(folder->read(), file);
    }

    // A NUL in a line makes it unreadable; the save puts the count back in
    // its place instead of adding a second one below it.
    void aLineWithANulIsReplacedInPlace_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QByteArray>("line");
        const QByteArray stats("[Stats]");
        // The literal is split so that the 0 after the NUL stays a digit instead of joining the
        // escape, and the explicit length of 9 keeps the bytes after the NUL.
        QTest::newRow("in the value") << stats
                                      << QByteArray("Games=1\0"
                                                    "0",
                                                    9);
        QTest::newRow("in the name") << stats << QByteArray("Ga\0mes=10", 10);
        QTest::newRow("before the equals sign") << stats << QByteArray("Games\0=10", 10);
        QTest::newRow("in front") << stats << QByteArray("\0Games=10", 9);
        // Here the Games line is intact, and the NUL sits in the section header above it.
        QTest::newRow("in the section name")
            << QByteArray("[St\0ats]", 8) << QByteArray("Games=10");
    }

    void aLineWithANulIsReplacedInPlace() {
        QFETCH(QByteArray, section);
        QFETCH(QByteArray, line);
        // Wins=5 follows the broken line and still loads as 5, so one bad line does not stop the
        // rest of the section from being read.
        folder->write(section + "\r\n" + line + "\r\nWins=5\r\n[Main]\r\nInit=1\r\n");
        LoadStatistics();
        // What the broken line loads as differs by row; the save writes that value plus one where
        // the line stood, keeps the section header's bytes, and appends Score after Wins.
        const int games = StatGames;
        QCOMPARE(StatWins, 5);
        RecordHandResult(52);
        SaveStatistics();
        QCOMPARE(folder->read(), section + "\r\nGames=" + QByteArray::number(games + 1) +
                                     "\r\nWins=6\r\nScore=52\r\n[Main]\r\nInit=1\r\n");
    }
};

QTEST_GUILESS_MAIN(StatisticsTest)
#include "test_statistics.moc"

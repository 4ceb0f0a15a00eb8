/*
 * Tests single writes to the settings file. Each write must change only its own value and keep
 * every other byte: comments, case, blanks, line endings, byte order marks, garbage. The new file
 * is written beside the old one and renamed into place, which keeps permissions and writes through
 * symbolic links. A write is refused with an error naming the file when the file or folder cannot
 * take it, or when the value or names could not be read back. A start clears out only the leftover
 * temporary files that match strictly, and writes after CloseSettings throw.
 */
#include "settings/gamedata.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QDir>
#include <QtTest>

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens the store past its first run, then gives it exactly these bytes.
void OpenOn(const SettingsFolder &folder, const QByteArray &file) {
    folder.write("[Main]\nInit=1\n");
    OpenSettingsIn(folder.path());
    folder.write(file);
}

// Returns 0 when stat fails, so a missing file compares as inode 0.
ino_t Inode(const QString &path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// Keeps only the permission, set-id and sticky bits, so the file-type bits do not enter the
// comparison.
mode_t Mode(const QString &path) {
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// Creates an entry in folder whose last change lies ageSeconds back.
void MakeEntry(const SettingsFolder &folder, const QString &name, const QString &kind,
               int ageSeconds) {
    const QByteArray path = QFile::encodeName(QDir(folder.path()).filePath(name));
    if (kind == "folder")
        QVERIFY(::mkdir(path.constData(), 0755) == 0);
    else if (kind == "link")
        QVERIFY(::symlink("Corvale.ini", path.constData()) == 0);
    else
        QVERIFY(QFile::copy(folder.filePath(), QString::fromLocal8Bit(path)));
    // Gives the copy to a different user and group, which only root may do.
    if (kind == "foreign")
        QVERIFY(::lchown(path.constData(), 65534, 65534) == 0);
    // Access and change times are both set into the past. AT_SYMLINK_NOFOLLOW dates a link itself
    // rather than its target.
    const timespec then{::time(nullptr) - ageSeconds, 0};
    const timespec times[2] = {then, then};
    QVERIFY(::utimensat(AT_FDCWD, path.constData(), times, AT_SYMLINK_NOFOLLOW) == 0);
}

} // namespace

class SettingsWriteTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    void cleanup() { CloseSettings(); }

    // Each row gives the file before a write, the write and the exact file after it. Only the
    // value bytes, or one added line or section, may change.
    void aWriteChangesOnlyItsValue_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("value replaced, blanks, case, comments and CRLF kept")
            << QByteArray("; mine\r\n[ options ]\r\n  BGColor = 5 \r\n# note\r\nX=1\r\n")
            << "Options"
            << "BGColor"
            << "6" << QByteArray("; mine\r\n[ options ]\r\n  BGColor = 6 \r\n# note\r\nX=1\r\n");
        QTest::newRow("empty value filled") << QByteArray("[Main]\nInit=\nTop=3\n") << "Main"
                                            << "Init"
                                            << "1" << QByteArray("[Main]\nInit=1\nTop=3\n");
        // A new key goes right after the section's last key, ahead of any comments or blank lines
        // that follow it.
        QTest::newRow("new key after the section's last key")
            << QByteArray("[Main]\nInit=1\n; about stats\n\n[Stats]\nGames=1\n") << "Main"
            << "Width"
            << "700"
            << QByteArray("[Main]\nInit=1\nWidth=700\n; about stats\n\n[Stats]\nGames=1\n");
        QTest::newRow("new key in a section with no keys")
            << QByteArray("[Main]\r\n[Stats]\r\n") << "main"
            << "Top"
            << "-4" << QByteArray("[Main]\r\nTop=-4\r\n[Stats]\r\n");
        QTest::newRow("new key after a last line with no line break")
            << QByteArray("[Main]\nInit=1") << "Main"
            << "Top"
            << "2" << QByteArray("[Main]\nInit=1\nTop=2\n");
        // The new section is set off by a blank line, in the line ending the file already uses.
        QTest::newRow("new section at the end, in the file's line endings")
            << QByteArray("[Main]\r\nInit=1\r\n") << "Stats"
            << "Games"
            << "3" << QByteArray("[Main]\r\nInit=1\r\n\r\n[Stats]\r\nGames=3\r\n");
        QTest::newRow("new section after a last line with no line break")
            << QByteArray("[Main]\nInit=1") << "Stats"
            << "Games"
            << "3" << QByteArray("[Main]\nInit=1\n\n[Stats]\nGames=3\n");
        QTest::newRow("new section after a blank last line")
            << QByteArray("[Main]\nInit=1\n\n") << "Stats"
            << "Games"
            << "3" << QByteArray("[Main]\nInit=1\n\n[Stats]\nGames=3\n");
        QTest::newRow("empty file") << QByteArray() << "Stats"
                                    << "Games"
                                    << "3" << QByteArray("[Stats]\nGames=3\n");
        QTest::newRow("byte order mark kept")
            << QByteArray("\xEF\xBB\xBF[Main]\nInit=1\n") << "Main"
            << "Init"
            << "0" << QByteArray("\xEF\xBB\xBF[Main]\nInit=0\n");
        QTest::newRow("garbage and NUL bytes around kept")
            << QByteArray("\x01\xFFjunk\n[Main]\nInit=1\n\0\0\n", 24) << "Main"
            << "Init"
            << "0" << QByteArray("\x01\xFFjunk\n[Main]\nInit=0\n\0\0\n", 24);
        QTest::newRow("only the first of two keys")
            << QByteArray("[Main]\nTop=1\nTop=2\n") << "Main"
            << "Top"
            << "9" << QByteArray("[Main]\nTop=9\nTop=2\n");
        // Blanks at the ends of a value would be trimmed on reading, so such a value is put in
        // double quotes. The blanks around the old value stay as they were.
        QTest::newRow("blanks at the value's ends kept in quotes")
            << QByteArray("[Main]\nName = old \n") << "Main"
            << "Name"
            << "  new one  " << QByteArray("[Main]\nName = \"  new one  \" \n");
        // A value that starts and ends with quotes is quoted again, so reading removes only the
        // added pair.
        QTest::newRow("a value in quotes is quoted again")
            << QByteArray("[Main]\nName=old\n") << "Main"
            << "Name"
            << "'a b'" << QByteArray("[Main]\nName=\"'a b'\"\n");
        // A value whose quotes do not match needs no quoting, since reading leaves unmatched
        // quotes as they are.
        QTest::newRow("a lone quote is written as it is")
            << QByteArray("[Main]\nName=old\n") << "Main"
            << "Name"
            << "\"a b" << QByteArray("[Main]\nName=\"a b\n");
        QTest::newRow("text with blanks, equals signs and UTF-8")
            << QByteArray("[Options]\nBitmap=\n") << "Options"
            << "Bitmap" << QStringLiteral("/m\u00FCll/a=b c.png")
            << QByteArray("[Options]\nBitmap=/m\xC3\xBCll/a=b c.png\n");
    }

    void aWriteChangesOnlyItsValue() {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        SettingsFolder folder;
        OpenOn(folder, before);
        WriteSettingString(section, key, value);
        QCOMPARE(folder.read(), after);
        // Reading back must give exactly the value that was written.
        QCOMPARE(ReadSettingString(section, key, QString()), value);
    }

    void integersAndFlagsAreWrittenAsDecimal_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("colour") << 6729762 << QByteArray("6729762");
        QTest::newRow("negative") << -1 << QByteArray("-1");
        QTest::newRow("smallest") << INT_MIN << QByteArray("-2147483648");
        QTest::newRow("largest") << INT_MAX << QByteArray("2147483647");
    }

    void integersAndFlagsAreWrittenAsDecimal() {
        QFETCH(int, value);
        QFETCH(QByteArray, text);
        SettingsFolder folder;
        // Starting from an empty file, all three writes add keys to one new Main section, in the
        // order they were made.
        OpenOn(folder, QByteArray());
        WriteSettingInt("Main", "Top", value);
        WriteSettingBool("Main", "On", true);
        WriteSettingBool("Main", "Off", false);
        QCOMPARE(folder.read(), "[Main]\nTop=" + text + "\nOn=1\nOff=0\n");
        QCOMPARE(ReadSettingInt("Main", "Top", 0), value);
    }

    void theFileIsReplacedWholeAndKeepsItsPermissions() {
        SettingsFolder folder;
        OpenOn(folder, "[Stats]\nGames=1\n");
        QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner));
        const ino_t before = Inode(folder.filePath());
        WriteSettingInt("Stats", "Games", 2);
        // A different inode shows the file was replaced by a rename, not rewritten in place.
        QVERIFY(Inode(folder.filePath()) != before); // a new file renamed into place
        // The new file gets the old file's 0600 mode, not the usual mode for a newly created file.
        QCOMPARE(Mode(folder.filePath()), mode_t(0600));
        QCOMPARE(folder.strayEntries(), QStringList());
        QCOMPARE(folder.read(), QByteArray("[Stats]\nGames=2\n"));
    }

    void writingTheSameValueLeavesTheFileAlone() {
        SettingsFolder folder;
        OpenOn(folder, "[Stats]\nGames=0x2\n");
        const ino_t before = Inode(folder.filePath());
        // The file already holds this text under the same names in other case, so no replacement
        // happens and the inode stays the same.
        WriteSettingString("stats", "games", "0x2");
        QCOMPARE(Inode(folder.filePath()), before);
    }

    void aLinkedFileIsWrittenThroughTheLink() {
        SettingsFolder folder, elsewhere;
        elsewhere.write("[Main]\nInit=1\n");
        QVERIFY(QFile::link(elsewhere.filePath(), folder.filePath()));
        OpenSettingsIn(folder.path());
        WriteSettingInt("Stats", "Games", 4);
        // The link stays a link. The rename replaces the file it points to, which gets the new
        // section.
        QVERIFY(QFileInfo(folder.filePath()).isSymLink());
        QCOMPARE(elsewhere.read(), QByteArray("[Main]\nInit=1\n\n[Stats]\nGames=4\n"));
    }

    void largeFilesAndLongLinesAreKept() {
        SettingsFolder folder;
        QByteArray file = "[Junk]\nLong=" + QByteArray(100000, 'x') + "\n";
        file += QByteArray(10 * 1024 * 1024, ';') + "\n[Stats]\nGames=1\n";
        OpenOn(folder, file);
        WriteSettingInt("Stats", "Games", 2);
        // Removing "1\n" and adding "2\n" shows the huge comment run and the long line were copied
        // over unchanged.
        file.chop(2);
        QCOMPARE(folder.read(), file + "2\n");
    }

    void refusedWritesReportTheFileAndKeepIt_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder named Corvale.ini") << "folder";
        QTest::newRow("a named pipe named Corvale.ini") << "pipe";
        QTest::newRow("a read-only file") << "read-only file";
        QTest::newRow("a file we may not read, so cannot rewrite") << "unreadable file";
        QTest::newRow("the folder is a file") << "folder is a file";
        QTest::newRow("the folder is missing") << "missing folder";
        QTest::newRow("a read-only folder") << "read-only folder";
        QTest::newRow("a folder even root cannot write (/proc)") << "proc";
    }

    void refusedWritesReportTheFileAndKeepIt() {
        QFETCH(QString, obstacle);
        SettingsFolder folder;
        const QByteArray file = "; by hand\r\n[Stats]\r\nGames=7\r\n";
        QString where = folder.path();
        OpenOn(folder, file);
        if (obstacle == QLatin1String("folder")) {
            QVERIFY(QFile::remove(folder.filePath()));
            QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Corvale.ini/inside")));
        } else if (obstacle == QLatin1String("pipe")) {
            QVERIFY(QFile::remove(folder.filePath()));
            QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath()).constData(), 0644), 0);
        } else if (obstacle == QLatin1String("read-only file")) {
            QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::ReadGroup));
        } else if (obstacle == QLatin1String("unreadable file")) {
            // Root can read a file with no read bit, so this case cannot be set up as root.
            if (::geteuid() == 0)
                QSKIP("root reads every file");
            QVERIFY(QFile::setPermissions(folder.filePath(), QFile::WriteOwner));
        } else if (obstacle == QLatin1String("folder is a file")) {
            where = folder.filePath();
        } else if (obstacle == QLatin1String("missing folder")) {
            where = folder.path() + QStringLiteral("/gone");
        } else if (obstacle == QLatin1String("read-only folder")) {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder; the /proc row covers this as root");
            QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else if (obstacle == QLatin1String("proc")) {
            if (!QFileInfo(QStringLiteral("/proc/self")).exists())
                QSKIP("no /proc here");
            where = QStringLiteral("/proc");
        }
        // In these cases the first run cannot write to the new place, so opening throws. The store
        // keeps that path, and the refused write must name it.
        if (where != folder.path()) {
            QVERIFY_THROWS_EXCEPTION(TSettingsError, OpenSettingsIn(where)); // first run refused
        }
        const QString path = SettingsFilePath();
        try {
            WriteSettingInt("Stats", "Games", 8);
            QFAIL("the write was not refused");
        } catch (const TSettingsError &error) {
            QCOMPARE(QString::fromUtf8(error.what()), "Unable to write to " + path);
        }
        // Restores the folder's permissions, which the read-only-folder case removed, so the
        // folder can be listed and cleaned up.
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(folder.strayEntries(), QStringList()); // no temporary file left behind
        // The recovery check needs a regular settings file in the opened folder. Folder, pipe and
        // relocated cases skip it.
        if (QFileInfo(folder.filePath()).isFile() && where == folder.path()) {
            // Read permission is put back for the unreadable case, while writing stays blocked.
            QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner));
            QCOMPARE(folder.read(), file);
            QCOMPARE(ReadSettingInt("Stats", "Games", 0), 7); // the store still reads
            // Once the obstacle is gone the same store writes again.
            QVERIFY(QFile::setPermissions(folder.filePath(), QFile::ReadOwner | QFile::WriteOwner));
            WriteSettingInt("Stats", "Games", 8);
            QCOMPARE(ReadSettingInt("Stats", "Games", 0), 8);
        }
    }

    // Each row would change how the file reads back. Line breaks and NUL in values, and names
    // containing an equals sign, starting with a comment or bracket character, empty, holding a
    // bracket or ending in a blank, are refused before anything is written.
    void valuesTheFileCannotHoldAreRefused_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break smuggling a section")
            << "Options"
            << "Bitmap" << QStringLiteral("a.bmp\n[Main]\nInit=0");
        QTest::newRow("carriage return") << "Options"
                                         << "Bitmap" << QStringLiteral("a\rb");
        QTest::newRow("NUL") << "Options"
                             << "Bitmap" << QString(QChar(0));
        QTest::newRow("equals sign in the key") << "Options"
                                                << "Bit=map"
                                                << "x";
        QTest::newRow("key that reads as a comment") << "Options"
                                                     << ";Bitmap"
                                                     << "x";
        QTest::newRow("key that reads as a section") << "Options"
                                                     << "[Bitmap"
                                                     << "x";
        QTest::newRow("empty key") << "Options"
                                   << ""
                                   << "x";
        QTest::newRow("bracket in the section") << "Opt]ions"
                                                << "Bitmap"
                                                << "x";
        QTest::newRow("blank at the end of a name") << "Options "
                                                    << "Bitmap"
                                                    << "x";
    }

    void valuesTheFileCannotHoldAreRefused() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        SettingsFolder folder;
        const QByteArray file = "[Options]\nBitmap=old.bmp\n";
        OpenOn(folder, file);
        QVERIFY_THROWS_EXCEPTION(TSettingsError, WriteSettingString(section, key, value));
        QCOMPARE(folder.read(), file);
    }

    // A write killed before its rename leaves its new file behind; the next
    // start clears those, and nothing that only looks like one.
    void aStartRemovesStaleNewFilesOnly() {
        // From these entries, only regular files named with the settings file's dotted prefix and
        // exactly six letters or digits are removed. They must also be owned by this user and be
        // older than the one written just now.
        SettingsFolder folder;
        folder.write("[Main]\nInit=1\n");
        const int hour = 3600;
        // Both of these match and are removed: one is an hour old, the other a minute old.
        MakeEntry(folder, ".Corvale.ini.aB3xY9", "file", hour);
        MakeEntry(folder, ".Corvale.ini.Q0w9e8", "file", 60);
        QStringList kept{".Corvale.ini.fresh1", ".Corvale.ini.toolong", ".Corvale.ini.a-b_c!",
                         ".Corvale.ini.dir123", ".Corvale.ini.lnk123",  ".Other.ini.aB3xY9",
                         "Corvale.ini.aB3xY9",  ".Corvale.ini.",        "notes.txt"};
        // Age 0 keeps this one. The others each fail one part of the rule: length, characters,
        // kind, prefix, leading dot or suffix.
        MakeEntry(folder, kept[0], "file", 0); // perhaps another copy's write in progress
        MakeEntry(folder, kept[1], "file", hour);
        MakeEntry(folder, kept[2], "file", hour);
        MakeEntry(folder, kept[3], "folder", hour);
        MakeEntry(folder, kept[4], "link", hour);
        for (int i = 5; i < kept.size(); ++i)
            MakeEntry(folder, kept[i], "file", hour);
        if (::geteuid() == 0) { // only root can give a file to someone else
            MakeEntry(folder, ".Corvale.ini.other1", "foreign", hour);
            kept << ".Corvale.ini.other1";
        }
        OpenSettingsIn(folder.path());
        QStringList left = folder.strayEntries();
        left.sort();
        kept.sort();
        QCOMPARE(left, kept);
        // Clearing the leftover files leaves the settings file itself as it was.
        QCOMPARE(folder.read(), QByteArray("[Main]\nInit=1\n"));
    }

    void writesAfterCloseAreRefused() {
        SettingsFolder folder;
        OpenOn(folder, "[Stats]\nGames=1\n");
        CloseSettings();
        // After CloseSettings a write throws, and the file keeps its old bytes.
        QVERIFY_THROWS_EXCEPTION(TSettingsError, WriteSettingInt("Stats", "Games", 2));
        QCOMPARE(folder.read(), QByteArray("[Stats]\nGames=1\n"));
    }
};

QTEST_GUILESS_MAIN(SettingsWriteTest)
#include "test_settings_write.moc"

/*
 * Tests how the settings store reads integers, flags and text from the file it opened. Each test
 * uses OpenOn to get past the first run and then swap in exact bytes. Because the reads then find
 * those bytes, this also shows that reads go to the file rather than to a copy loaded at open. The
 * rows pin down number syntax and range, section and key matching, quoting, the 2047-unit text
 * limit, damaged or huge files, a file that is missing or the wrong kind, and reads after
 * CloseSettings.
 */
#include "settings/gamedata.h"

#include "../support/fakedesktop.h"
#include "../support/settingsfolder.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

#include <climits>
#include <sys/stat.h>

namespace {

// The default is a value no row stores, so getting it back can only mean the read failed.
constexpr int kDefault = 4242;

// Opens the store past its first run, then gives it exactly these bytes.
void OpenOn(const SettingsFolder &folder, const QByteArray &file) {
    // An Init=1 line marks the file as past its first run, so opening adds no first-run keys. The
    // test bytes then replace it, and OpenSettingsIn never sees them.
    folder.write("[Main]\nInit=1\n");
    OpenSettingsIn(folder.path());
    folder.write(file);
}

} // namespace

class SettingsReadTest : public QObject {
    Q_OBJECT
    FakeDesktop fake;

private slots:
    void cleanup() { CloseSettings(); }

    // A value counts only if the whole trimmed text is one integer. It may have a sign, decimal or
    // 0x, 0X or $ hex digits, and must fit in 32 bits. Anything else gives the default.
    void integersReadAsDecimalOrHexOrTheDefault_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("expected");
        const QByteArray head = "[Options]\n";
        QTest::newRow("decimal") << head + "BGColor=6729762\n" << 6729762;
        QTest::newRow("minus sign") << head + "BGColor=-1\n" << -1;
        QTest::newRow("plus sign") << head + "BGColor=+17\n" << 17;
        QTest::newRow("leading zeros") << head + "BGColor=007\n" << 7;
        QTest::newRow("largest") << head + "BGColor=2147483647\n" << INT_MAX;
        QTest::newRow("smallest") << head + "BGColor=-2147483648\n" << INT_MIN;
        QTest::newRow("hex 0x") << head + "BGColor=0x00FF00\n" << 65280;
        QTest::newRow("hex 0X, lower-case digits") << head + "BGColor=0Xff\n" << 255;
        QTest::newRow("hex $") << head + "BGColor=$FF0000\n" << 16711680;
        QTest::newRow("negative hex") << head + "BGColor=-0x10\n" << -16;
        // Hex digits give a 32-bit pattern read as signed, so eight F digits come back as -1.
        QTest::newRow("hex names a 32-bit pattern") << head + "BGColor=0xFFFFFFFF\n" << -1;
        // 0x80000000 is the pattern of INT_MIN, so adding 5 gives INT_MIN + 5.
        QTest::newRow("system colour word") << head + "BGColor=0x80000005\n" << INT_MIN + 5;
        // Decimal values are limited to the signed int range and hex to 32 bits. One step past
        // either end gives the default, not a wrapped number.
        QTest::newRow("hex beyond 32 bits") << head + "BGColor=0x100000000\n" << kDefault;
        QTest::newRow("decimal beyond 32 bits") << head + "BGColor=99999999999\n" << kDefault;
        QTest::newRow("one past the largest") << head + "BGColor=2147483648\n" << kDefault;
        QTest::newRow("one below the smallest") << head + "BGColor=-2147483649\n" << kDefault;
        QTest::newRow("blanks around name and value") << head + "  BGColor \t=  42 \t\n" << 42;
        QTest::newRow("not a number") << head + "BGColor=green\n" << kDefault;
        QTest::newRow("trailing letters") << head + "BGColor=12px\n" << kDefault;
        QTest::newRow("blank inside") << head + "BGColor=1 2\n" << kDefault;
        QTest::newRow("blank after sign") << head + "BGColor=- 1\n" << kDefault;
        QTest::newRow("decimal point") << head + "BGColor=1.5\n" << kDefault;
        QTest::newRow("bare 0x") << head + "BGColor=0x\n" << kDefault;
        QTest::newRow("bare $") << head + "BGColor=$\n" << kDefault;
        QTest::newRow("sign alone") << head + "BGColor=-\n" << kDefault;
        // The explicit length of 11 keeps the NUL byte inside the array; otherwise the literal
        // would stop at it.
        QTest::newRow("NUL in the value") << head + QByteArray("BGColor=7\0\n", 11) << kDefault;
        QTest::newRow("empty value") << head + "BGColor=\n" << kDefault;
        QTest::newRow("missing key") << head + "ImageNum=3\n" << kDefault;
        QTest::newRow("key in another section") << QByteArray("[Main]\nBGColor=5\n") << kDefault;
        // A key above the first section header belongs to no section, so it is not found under
        // Options.
        QTest::newRow("key before any section") << "BGColor=5\n" + head << kDefault;
        // Section and key names match without regard to case, and the next test checks this from
        // the caller's side too.
        QTest::newRow("section in other case") << QByteArray("[oPTIONS]\nBGColor=5\n") << 5;
        QTest::newRow("key in other case") << head + "bgcolor=5\n" << 5;
        QTest::newRow("blanks inside brackets, comment after")
            << QByteArray("[ Options ] ; colours\nBGColor=5\n") << 5;
        QTest::newRow("CRLF endings") << QByteArray("[Options]\r\nBGColor=5\r\n") << 5;
        QTest::newRow("no final newline") << head + "BGColor=5" << 5;
        QTest::newRow("UTF-8 byte order mark") << "\xEF\xBB\xBF" + head + "BGColor=5\n" << 5;
        QTest::newRow("comments are not keys")
            << QByteArray("[Options]\n;BGColor=1\n#BGColor=2\nBGColor=3\n") << 3;
        QTest::newRow("first of two keys") << head + "BGColor=1\nBGColor=2\n" << 1;
        // Only the first section with a given name is searched. A second Options section further
        // down is ignored, even though it holds the key.
        QTest::newRow("only the first section of a name counts")
            << head + "ImageNum=1\n[Main]\n" + head + "BGColor=2\n"
            << kDefault;
        QTest::newRow("header without bracket opens nothing")
            << QByteArray("[Options\nBGColor=5\n") << kDefault;
        QTest::newRow("line without equals sign") << head + "BGColor\n" << kDefault;
    }

    void integersReadAsDecimalOrHexOrTheDefault() {
        QFETCH(QByteArray, file);
        QFETCH(int, expected);
        SettingsFolder folder;
        OpenOn(folder, file);
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), expected);
        // The same row is read again with other letter cases for the section and key, and must
        // give the same result.
        QCOMPARE(ReadSettingInt("options", "BGCOLOR", kDefault), expected);
    }

    // A flag is read as an integer, with zero as false and any other number as true. A value that
    // is not a number gives the default, as with integers.
    void flagsAreIntegersAndAnyNonZeroIsTrue_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("defaultValue");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("AutoMove=1\n") << false << true;
        QTest::newRow("0") << QByteArray("AutoMove=0\n") << true << false;
        QTest::newRow("2") << QByteArray("AutoMove=2\n") << false << true;
        QTest::newRow("-1") << QByteArray("AutoMove=-1\n") << false << true;
        QTest::newRow("hex zero") << QByteArray("AutoMove=0x0\n") << true << false;
        // "yes" and "true" are not integers, so the caller's default wins in both of these rows.
        QTest::newRow("word, default true") << QByteArray("AutoMove=yes\n") << true << true;
        QTest::newRow("word, default false") << QByteArray("AutoMove=true\n") << false << false;
        QTest::newRow("missing, default true") << QByteArray() << true << true;
        QTest::newRow("missing, default false") << QByteArray() << false << false;
    }

    void flagsAreIntegersAndAnyNonZeroIsTrue() {
        QFETCH(QByteArray, line);
        QFETCH(bool, defaultValue);
        QFETCH(bool, expected);
        SettingsFolder folder;
        OpenOn(folder, "[Options]\n" + line);
        QCOMPARE(ReadSettingBool("Options", "AutoMove", defaultValue), expected);
    }

    // Text is trimmed of blanks at both ends, and one matching pair of outer quotes, single or
    // double, is removed. A blank value reads as empty text, not as the default.
    void textReadsAsItStands_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("path") << QByteArray("Bitmap=/home/ann/felt.bmp\n")
                              << QStringLiteral("/home/ann/felt.bmp");
        QTest::newRow("blanks around trimmed, inside kept")
            << QByteArray("Bitmap =  my table.png  \r\n") << QStringLiteral("my table.png");
        QTest::newRow("equals and semicolon inside")
            << QByteArray("Bitmap=a=b;c\n") << QStringLiteral("a=b;c");
        QTest::newRow("UTF-8") << QByteArray("Bitmap=/m\xC3\xBCll/\xE2\x99\xA0.png\n")
                               << QStringLiteral("/m\u00FCll/\u2660.png");
        // Bytes that are not valid UTF-8 are read as Latin-1, so 0xFC becomes the u-umlaut.
        QTest::newRow("Latin-1 from another code page")
            << QByteArray("Bitmap=M\xFCll.bmp\n") << QStringLiteral("M\u00FCll.bmp");
        QTest::newRow("double quotes keep the blanks inside")
            << QByteArray("Bitmap=\"  a b  \"\n") << QStringLiteral("  a b  ");
        QTest::newRow("single quotes, blanks outside them trimmed")
            << QByteArray("Bitmap =  '/my pictures/felt.bmp'  \n")
            << QStringLiteral("/my pictures/felt.bmp");
        // Only the outer pair is removed, so doubled quotes leave one pair around the x.
        QTest::newRow("only one pair comes off")
            << QByteArray("Bitmap=\"\"x\"\"\n") << QStringLiteral("\"x\"");
        QTest::newRow("unmatched quotes stay")
            << QByteArray("Bitmap=\"a b'\n") << QStringLiteral("\"a b'");
        QTest::newRow("a lone quote stays") << QByteArray("Bitmap=\"\n") << QStringLiteral("\"");
        QTest::newRow("empty value is empty, not the default")
            << QByteArray("Bitmap=\n") << QString();
        QTest::newRow("missing gives the default") << QByteArray() << QStringLiteral("DEFAULT");
    }

    void textReadsAsItStands() {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        SettingsFolder folder;
        OpenOn(folder, "[Options]\n" + line);
        const QString read = ReadSettingString("Options", "Bitmap", QStringLiteral("DEFAULT"));
        QCOMPARE(read, expected);
        // An empty value must come back as a non-null empty string, which the caller can tell
        // apart from a null one.
        QCOMPARE(read.isNull(), false); // an empty value is a value
    }

    // Text is cut after 2047 UTF-16 units.
    void textIsCutAt2047Characters_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        const QString a2047(2047, QLatin1Char('a'));
        QTest::newRow("2047 kept whole") << a2047 << a2047;
        QTest::newRow("3000 cut") << QString(3000, QLatin1Char('b'))
                                  << QString(2047, QLatin1Char('b'));
        // U+1F0A1 takes two UTF-16 units; half of it is never returned.
        const QString spade = QString::fromUcs4(U"\U0001F0A1");
        // 2046 units plus the two-unit pair make 2048. Keeping 2047 would split the pair, so the
        // whole pair is dropped and 2046 units remain.
        QTest::newRow("pair across the cut")
            << QString(2046, QLatin1Char('c')) + spade << QString(2046, QLatin1Char('c'));
    }

    void textIsCutAt2047Characters() {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        SettingsFolder folder;
        OpenOn(folder, "[Options]\nBitmap=" + stored.toUtf8() + "\n");
        QCOMPARE(ReadSettingString("Options", "Bitmap", QString()), expected);
    }

    void badFilesGiveDefaults_data() {
        QTest::addColumn<QByteArray>("file");
        // The fixed seed gives the same garbage every run, so a failing row can be repeated.
        QRandomGenerator random(20240612);
        QByteArray garbage(64 * 1024, Qt::Uninitialized);
        // fillRange writes 32-bit words, so a quarter of the byte count fills the whole buffer.
        random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
        QTest::newRow("garbage bytes") << garbage;
        QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
        QByteArray big(10 * 1024 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(big.data()), big.size() / 4);
        QTest::newRow("10 MB of garbage") << big;
        // A 100 000-character line with no equals sign must not be taken as a key, nor make the
        // read fail.
        QTest::newRow("a line of 100 000 characters") << "[Options]\n" + QByteArray(100000, 'x');
        QTest::newRow("empty") << QByteArray();
    }

    void badFilesGiveDefaults() {
        QFETCH(QByteArray, file);
        SettingsFolder folder;
        OpenOn(folder, file);
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), kDefault);
        QCOMPARE(ReadSettingBool("Options", "AutoMove", true), true);
        QCOMPARE(ReadSettingString("Options", "Bitmap", QStringLiteral("D")), QStringLiteral("D"));
    }

    // After lines much longer than the text limit, the lines that follow must still be read. The
    // long value itself comes back cut to 2047 units.
    void longLinesDoNotHideTheLinesAfterThem() {
        SettingsFolder folder;
        QByteArray file = "[Junk]\n" + QByteArray(100000, 'y') + "\n";
        file += "Note=" + QByteArray(100000, 'z') + "\n[Options]\nBGColor=5\n";
        OpenOn(folder, file);
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), 5);
        QCOMPARE(ReadSettingString("Junk", "Note", QString()), QString(2047, QLatin1Char('z')));
    }

    void anythingButAFileInItsPlaceGivesDefaults_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file removed after opening") << "removed";
        QTest::newRow("a folder named Corvale.ini") << "folder";
        // Opening a named pipe for reading can wait for a writer, so the store must see it is not
        // a regular file and not open it.
        QTest::newRow("a named pipe, which must not block") << "pipe";
        QTest::newRow("the folder itself missing") << "missing folder";
    }

    void anythingButAFileInItsPlaceGivesDefaults() {
        QFETCH(QString, kind);
        SettingsFolder folder;
        QString where = folder.path();
        if (kind == QLatin1String("removed")) {
            OpenOn(folder, "[Options]\nBGColor=5\n");
            QVERIFY(QFile::remove(folder.filePath()));
        } else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Corvale.ini")));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath()).constData(), 0644), 0);
        else if (kind == QLatin1String("missing folder"))
            where = folder.path() + QStringLiteral("/not/there");
        // Only the removed-file case opened properly. In the others the first-run write has
        // nowhere to go, so OpenSettingsIn throws, yet later reads still give defaults instead of
        // failing.
        if (kind != QLatin1String("removed"))
            QVERIFY_THROWS_EXCEPTION(TSettingsError, OpenSettingsIn(where)); // first run refused
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), kDefault);
        QCOMPARE(ReadSettingString("Options", "Bitmap", QStringLiteral("D")), QStringLiteral("D"));
    }

    void readsAfterCloseGiveDefaults() {
        SettingsFolder folder;
        OpenOn(folder, "[Options]\nBGColor=5\n");
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), 5);
        CloseSettings();
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), kDefault);
        // Closing stops reads but keeps the file path that was opened.
        QCOMPARE(SettingsFilePath(), folder.filePath());
    }

    void readsSeeChangesMadeByOthersAtOnce() {
        SettingsFolder folder;
        OpenOn(folder, "[Options]\nBGColor=5\n");
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), 5);
        // The file is rewritten behind the store's back, and the next read must see the new value
        // with no reopen.
        folder.write("[Options]\nBGColor=6\n"); // another copy of the game
        QCOMPARE(ReadSettingInt("Options", "BGColor", kDefault), 6);
    }
};

QTEST_GUILESS_MAIN(SettingsReadTest)
#include "test_settings_read.moc"

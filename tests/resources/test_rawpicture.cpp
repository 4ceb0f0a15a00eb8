/*
 * Tests the raw picture format in three ways. What LoadBitmapResource returns for each name under
 * :/rawbitmap must equal the PNG of the same name under :/bitmap. RawPictureBytes followed by
 * ReadRawPicture must give back true-colour, palette and one-bit images unchanged. Damaged bytes
 * must give a null image. The damaged rows all start from one good encoding and change its length,
 * its magic or one 4-byte header field at a time.
 */
#include "resources/rawpicture.h"
#include "resources/resourcestore.h"

#include <QDir>
#include <QtEndian>
#include <QtTest>

namespace {

const uchar *Bytes(const QByteArray &bytes) {
    return reinterpret_cast<const uchar *>(bytes.constData());
}

} // namespace

class TestRawPicture : public QObject {
    Q_OBJECT

private slots:
    // What a start reads is what decoding the committed PNG gives, in every
    // respect QImage keeps.
    void everyRawPictureIsItsPngExactly() {
        const QStringList names = QDir(QStringLiteral(":/rawbitmap")).entryList(QDir::Files);
        // These names must be present, so an empty or partial folder cannot pass by leaving
        // nothing to compare.
        for (const char *needed : {"WALLBMP101", "IMGWALLPAPER", "GLYPH_NEWHAND", "FSCARD156",
                                   "SFSCARD160", "DT_DITHGRADMASK1", "CORVALE_ICON"})
            QVERIFY2(names.contains(QLatin1String(needed)), needed);
        for (const QString &name : names) {
            const QImage png(QStringLiteral(":/bitmap/") + name);
            const QImage raw = LoadBitmapResource(name);
            QVERIFY2(!png.isNull(), qPrintable(name));
            QCOMPARE(raw.format(), png.format());
            QCOMPARE(raw.size(), png.size());
            QCOMPARE(raw.colorTable(), png.colorTable());
            QCOMPARE(raw.dotsPerMeterX(), png.dotsPerMeterX());
            QCOMPARE(raw.dotsPerMeterY(), png.dotsPerMeterY());
            QCOMPARE(raw.devicePixelRatio(), png.devicePixelRatio());
            // Format, size, colours, resolution and ratio are checked one by one above, so a
            // failure names which of them differs before the final whole-image equality.
            QVERIFY2(raw == png, qPrintable(name));
        }
    }

    void aPictureComesBackWhole_data() {
        QTest::addColumn<QImage>("image");
        QImage argb(7, 3, QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                argb.setPixel(x, y, qRgba(x * 30, y * 80, 200, 40 + x * 20));
        // A resolution other than the default, so it must be carried in the bytes to come back.
        argb.setDotsPerMeterX(2835);
        QTest::newRow("true colour with alpha") << argb;
        // Odd width: each line carries padding.
        QImage indexed(5, 4, QImage::Format_Indexed8);
        // Five one-byte pixels make 5-byte lines, which QImage pads to 8 bytes.
        indexed.setColorTable({qRgb(255, 0, 255), qRgb(1, 2, 3), qRgb(200, 100, 50)});
        for (int y = 0; y < indexed.height(); ++y)
            for (int x = 0; x < indexed.width(); ++x)
                indexed.setPixel(x, y, (x + y) % 3);
        QTest::newRow("palette") << indexed;
        QImage mono(9, 2, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        mono.fill(0);
        mono.setPixel(8, 1, 1);
        QTest::newRow("one bit") << mono;
    }
    void aPictureComesBackWhole() {
        QFETCH(QImage, image);
        const QByteArray bytes = RawPictureBytes(image);
        const QImage back = ReadRawPicture(Bytes(bytes), bytes.size());
        QCOMPARE(back.format(), image.format());
        QCOMPARE(back.colorTable(), image.colorTable());
        QCOMPARE(back.dotsPerMeterX(), image.dotsPerMeterX());
        QVERIFY(back == image);
    }

    // Damaged bytes give no picture rather than a wrong one or a read past
    // their end.
    void damagedBytesGiveNoPicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QByteArray good = RawPictureBytes(image);
        const auto withField = [&](int field, qint32 value) {
            QByteArray bytes = good;
            // Fields are little-endian 32-bit values after an 8-byte magic, so field n sits at
            // offset 8 + 4n.
            qToLittleEndian(value, bytes.data() + 8 + field * 4);
            return bytes;
        };
        QTest::newRow("empty") << QByteArray();
        // 36 bytes are the magic and seven fields, with no pixels after them.
        QTest::newRow("header only") << good.left(36);
        QTest::newRow("a byte short") << good.chopped(1);
        QTest::newRow("a byte over") << good + 'x';
        QTest::newRow("another magic") << QByteArray("XXXXXXXX") + good.mid(8);
        QTest::newRow("no width") << withField(0, 0);
        // A 6x6 RGB32 line is 24 bytes, but a width of 12 would need 48.
        QTest::newRow("wider than its lines") << withField(0, 12);
        // 2^30 lines of 24 bytes each are far more than the bytes present.
        QTest::newRow("a huge height") << withField(1, 1 << 30);
        QTest::newRow("no such format") << withField(2, 9999);
        QTest::newRow("other line length") << withField(3, 7);
        QTest::newRow("a negative colour count") << withField(6, -1);
        // RGB32 has no colour table, so 200 colour entries would lie beyond the end of the bytes.
        QTest::newRow("colours past the end") << withField(6, 200);
    }
    void damagedBytesGiveNoPicture() {
        QFETCH(QByteArray, bytes);
        QVERIFY(ReadRawPicture(Bytes(bytes), bytes.size()).isNull());
    }
};

QTEST_GUILESS_MAIN(TestRawPicture)
#include "test_rawpicture.moc"

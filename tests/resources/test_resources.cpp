#include "resources/resourcestore.h"

#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace {

bool IsBlack(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0x000000;
}
bool IsWhite(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// Black pixels in each column (alongColumns) or in each row of a mask.
QList<int> BlackProfile(const QImage &mask, bool alongColumns) {
    const int lines = alongColumns ? mask.width() : mask.height();
    const int across = alongColumns ? mask.height() : mask.width();
    QList<int> profile;
    for (int line = 0; line < lines; ++line) {
        int black = 0;
        for (int k = 0; k < across; ++k)
            black += IsBlack(alongColumns ? mask.pixel(line, k) : mask.pixel(k, line));
        profile.append(black);
    }
    return profile;
}

// Sum of colour differences between two columns (or rows) of a tile.
int LineDifference(const QImage &tile, int a, int b, bool columns) {
    int sum = 0;
    const int length = columns ? tile.height() : tile.width();
    for (int k = 0; k < length; ++k) {
        const QRgb p = columns ? tile.pixel(a, k) : tile.pixel(k, a);
        const QRgb q = columns ? tile.pixel(b, k) : tile.pixel(k, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
    return sum;
}

void AddTileRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Raspberry") << "WALLBMP100" << QSize(80, 80);
    QTest::newRow("Brown Textile") << "WALLBMP101" << QSize(160, 160);
    QTest::newRow("Red Bubbly") << "WALLBMP102" << QSize(128, 128);
    QTest::newRow("Sky Moire") << "WALLBMP103" << QSize(90, 90);
    QTest::newRow("Purple Haze") << "WALLBMP104" << QSize(90, 90);
    QTest::newRow("Golden Sheen") << "WALLBMP105" << QSize(90, 90);
    QTest::newRow("Flower") << "WALLBMP106" << QSize(111, 105);
    QTest::newRow("Face") << "WALLBMP107" << QSize(128, 128);
    QTest::newRow("fallback tile") << "IMGWALLPAPER" << QSize(90, 90);
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void wallpapersAreOpaqueTilesOfTheirSize_data() { AddTileRows(); }
    void wallpapersAreOpaqueTilesOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage tile = LoadBitmapResource(name);
        QCOMPARE(tile.size(), size);
        // The table shows the tile as it is: a see-through pixel would show
        // whatever the table held before.
        for (int y = 0; y < tile.height(); ++y)
            for (int x = 0; x < tile.width(); ++x)
                QVERIFY2(qAlpha(tile.pixel(x, y)) == 255,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    // Where one tile meets the next, the step from its last column to its
    // first must look like any step inside the tile: no larger than the
    // largest difference between two neighbouring columns within it (and the
    // same for rows). A picture that does not wrap shows a hard line there.
    void wallpapersTileWithoutSeams_data() { AddTileRows(); }
    void wallpapersTileWithoutSeams() {
        QFETCH(QString, name);
        const QImage tile = LoadBitmapResource(name);
        QVERIFY(!tile.isNull());
        for (const bool columns : {true, false}) {
            const int lines = columns ? tile.width() : tile.height();
            int largestInside = 0;
            for (int line = 0; line + 1 < lines; ++line)
                largestInside =
                    std::max(largestInside, LineDifference(tile, line, line + 1, columns));
            const int seam = LineDifference(tile, lines - 1, 0, columns);
            QVERIFY2(seam <= largestInside, qPrintable(QString("%1 seam %2 > %3")
                                                           .arg(columns ? "vertical" : "horizontal")
                                                           .arg(seam)
                                                           .arg(largestInside)));
        }
    }

    void wallpaperNamesComeFromTheStringTable_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        const char *names[] = {"Raspberry",   "Brown Textile", "Red Bubbly", "Sky Moire",
                               "Purple Haze", "Golden Sheen",  "Flower",     "Face"};
        for (int i = 0; i < 8; ++i)
            QTest::newRow(names[i]) << 100 + i << QString::fromLatin1(names[i]);
    }
    void wallpaperNamesComeFromTheStringTable() {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(LoadResourceString(id), name);
    }

    void masksAreOneBitPicturesOfTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("horizontal wide") << "DT_DITHGRADMASK1" << QSize(69, 30);
        QTest::newRow("vertical wide") << "DT_DITHGRADMASK2" << QSize(30, 69);
        QTest::newRow("horizontal narrow") << "DT_DITHGRADMASK3" << QSize(14, 28);
        QTest::newRow("vertical narrow") << "DT_DITHGRADMASK4" << QSize(28, 14);
    }
    void masksAreOneBitPicturesOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage mask = LoadBitmapResource(name);
        QCOMPARE(mask.size(), size);
        int black = 0;
        int white = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb pixel = mask.pixel(x, y);
                QVERIFY2(IsBlack(pixel) || IsWhite(pixel),
                         qPrintable(QString("grey at %1,%2").arg(x).arg(y)));
                black += IsBlack(pixel);
                white += IsWhite(pixel);
            }
        }
        QVERIFY(black > 0);
        QVERIFY(white > 0);
    }

    void narrowMasksHaveTheExactDensityProfile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("alongColumns");
        QTest::newRow("horizontal, per column") << "DT_DITHGRADMASK3" << true;
        QTest::newRow("vertical, per row") << "DT_DITHGRADMASK4" << false;
    }
    void narrowMasksHaveTheExactDensityProfile() {
        QFETCH(QString, name);
        QFETCH(bool, alongColumns);
        const QList<int> expected = {28, 28, 28, 20, 28, 14, 21, 14, 14, 14, 3, 14, 0, 8};
        QCOMPARE(BlackProfile(LoadBitmapResource(name), alongColumns), expected);
    }

    // Along the gradient: the first eight lines are solid black; from there
    // the black count never rises, falls by at most two per line (an even
    // slope, no jumps), and ends with one to four black pixels. In the sparse
    // lines (five or fewer black pixels) the black pixels are scattered: no
    // two touch across the line, counting the wrap to the next tile.
    void wideMasksFallEvenlyFromSolidToSparse_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("alongColumns");
        QTest::newRow("horizontal, per column") << "DT_DITHGRADMASK1" << true;
        QTest::newRow("vertical, per row") << "DT_DITHGRADMASK2" << false;
    }
    void wideMasksFallEvenlyFromSolidToSparse() {
        QFETCH(QString, name);
        QFETCH(bool, alongColumns);
        const QImage mask = LoadBitmapResource(name);
        const QList<int> profile = BlackProfile(mask, alongColumns);
        QCOMPARE(profile.size(), 69);
        for (int line = 0; line < 8; ++line)
            QCOMPARE(profile[line], 30);
        QVERIFY(profile[8] < 30);
        for (int line = 9; line < 69; ++line) {
            QVERIFY2(profile[line] <= profile[line - 1], qPrintable(QString::number(line)));
            QVERIFY2(profile[line - 1] - profile[line] <= 2, qPrintable(QString::number(line)));
        }
        QVERIFY(profile[68] >= 1 && profile[68] <= 4);
        for (int line = 0; line < 69; ++line) {
            if (profile[line] > 5)
                continue;
            for (int k = 0; k < 30; ++k) {
                const auto at = [&](int i) {
                    return IsBlack(alongColumns ? mask.pixel(line, i % 30)
                                                : mask.pixel(i % 30, line));
                };
                QVERIFY2(!(at(k) && at(k + 1)), qPrintable(QString("line %1").arg(line)));
            }
        }
    }

    void wideMasksHaveNearlyTheSameProfile() {
        const QList<int> horizontal = BlackProfile(LoadBitmapResource("DT_DITHGRADMASK1"), true);
        const QList<int> vertical = BlackProfile(LoadBitmapResource("DT_DITHGRADMASK2"), false);
        QCOMPARE(vertical.size(), horizontal.size());
        for (int line = 0; line < horizontal.size(); ++line)
            QVERIFY2(std::abs(horizontal[line] - vertical[line]) <= 1,
                     qPrintable(QString::number(line)));
    }

    // Icons carry real transparency: fully clear and fully opaque pixels, and
    // no magenta stand-in for the background.
    void iconsAreTransparentPicturesOfTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("application") << "CORVALE_ICON" << 32;
        QTest::newRow("desktop entry") << "CORVALE_ICON_256" << 256;
        for (int index = 0; index < 13; ++index) {
            const QString name = QStringLiteral("MENUICON%1").arg(index);
            QTest::newRow(qPrintable(name)) << name << 16;
        }
        for (const char *glyph :
             {"GLYPH_NEWHAND", "GLYPH_OPTIONS", "GLYPH_SHUFFLE", "GLYPH_SHUFFLE_DISABLED"})
            QTest::newRow(glyph) << QString::fromLatin1(glyph) << 16;
    }
    void iconsAreTransparentPicturesOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QImage icon = LoadBitmapResource(name);
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        int clear = 0;
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                clear += qAlpha(pixel) == 0;
                opaque += qAlpha(pixel) == 255;
                QVERIFY2((pixel & 0xFFFFFF) != 0xFF00FF || qAlpha(pixel) == 0,
                         qPrintable(QString("magenta at %1,%2").arg(x).arg(y)));
            }
        }
        QVERIFY(clear > 0);
        QVERIFY(opaque > 0);
    }

    void disabledShuffleGlyphIsGreyAndShapedLikeTheEnabledOne() {
        const QImage enabled = LoadBitmapResource("GLYPH_SHUFFLE");
        const QImage disabled = LoadBitmapResource("GLYPH_SHUFFLE_DISABLED");
        QCOMPARE(disabled.size(), enabled.size());
        int shared = 0;
        bool colourful = false;
        for (int y = 0; y < enabled.height(); ++y) {
            for (int x = 0; x < enabled.width(); ++x) {
                const QRgb on = enabled.pixel(x, y);
                const QRgb off = disabled.pixel(x, y);
                colourful = colourful || (qAlpha(on) > 0 && qRed(on) != qBlue(on));
                if (qAlpha(off) > 0)
                    QVERIFY2(qRed(off) == qGreen(off) && qGreen(off) == qBlue(off),
                             qPrintable(QString("colour at %1,%2").arg(x).arg(y)));
                shared += qAlpha(on) == 255 && qAlpha(off) == 255;
            }
        }
        QVERIFY(colourful);
        QVERIFY(shared > 0);
    }

    // Faces, backs (100-155) and pile marks (156-160), large and small. The
    // table shows through wherever a card is magenta, at least in its rounded
    // corners.
    void cardsHaveTheirSizeAndMagentaCorners_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("card");
        for (int number = 100; number <= 160; ++number) {
            const bool card = number <= 155;
            const QString large = QStringLiteral("FSCARD%1").arg(number);
            const QString small = QStringLiteral("SFSCARD%1").arg(number);
            QTest::newRow(qPrintable(large)) << large << QSize(72, 100) << card;
            QTest::newRow(qPrintable(small)) << small << QSize(45, 63) << card;
        }
    }
    void cardsHaveTheirSizeAndMagentaCorners() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, card);
        const QImage image = LoadBitmapResource(name);
        QVERIFY2(!image.isNull(), qPrintable(name + " is not compiled in"));
        QCOMPARE(image.size(), size);
        if (!card)
            return;
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QVERIFY2(image.pixel(corner) == qRgb(255, 0, 255),
                     qPrintable(QString("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"

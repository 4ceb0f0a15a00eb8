/*
 * Checks the pictures and strings in the resource store. Wallpaper tiles must be opaque, of their
 * size at ratios 1 and 2, and wrap without a seam. Dither masks must be pure black and white with
 * set density profiles. Icons must have real transparency, and cards must have magenta corners.
 * LoadSharpBitmapResource and ImageAtRatio must pick or scale the finest picture for a screen's
 * ratio. BlackProfile and LineDifference reduce a picture to per-line counts or sums that the
 * tests compare.
 */
#include "resources/resourcestore.h"

#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace {

bool IsBlack(QRgb pixel) {
    // Alpha is masked off, so only the colour decides.
    return (pixel & 0xFFFFFF) == 0x000000;
}
bool IsWhite(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// Black pixels in each column (alongColumns) or in each row of a mask.
QList<int> BlackProfile(const QImage &mask, bool alongColumns) {
    // With alongColumns, counting runs down each column and gives one entry per column; otherwise
    // it gives one entry per row.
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
        // The sum over all three channels of the absolute difference. Identical lines give 0; a
        // black line against a white line of length 10 gives 3*255*10 = 7650.
        const QRgb p = columns ? tile.pixel(a, k) : tile.pixel(k, a);
        const QRgb q = columns ? tile.pixel(b, k) : tile.pixel(k, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
    return sum;
}

// Every tile, as stored for ordinary screens and as drawn twice as fine.
void AddTileRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("ratio");
    const struct {
        const char *row, *name;
        QSize size;
    } tiles[] = {
        {"Raspberry", "WALLBMP100", QSize(80, 80)},
        {"Brown Textile", "WALLBMP101", QSize(160, 160)},
        {"Red Bubbly", "WALLBMP102", QSize(128, 128)},
        {"Sky Moire", "WALLBMP103", QSize(90, 90)},
        {"Purple Haze", "WALLBMP104", QSize(90, 90)},
        {"Golden Sheen", "WALLBMP105", QSize(90, 90)},
        {"Flower", "WALLBMP106", QSize(111, 105)},
        {"Face", "WALLBMP107", QSize(128, 128)},
        {"fallback tile", "IMGWALLPAPER", QSize(90, 90)},
    };
    // Nine tiles at ratios 1 and 2 give 18 rows, tagged like "Raspberry 2x".
    for (int ratio : {1, 2})
        for (const auto &tile : tiles)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2x").arg(tile.row).arg(ratio)))
                << QString::fromLatin1(tile.name) << tile.size << ratio;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void wallpapersAreOpaqueTilesOfTheirSize_data() { AddTileRows(); }
    void wallpapersAreOpaqueTilesOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, ratio);
        // A ratio of 2 asks for the picture drawn twice as fine.
        const QImage tile = LoadSharpBitmapResource(name, ratio);
        // At ratio 2 the 80x80 Raspberry tile must be 160x160.
        QCOMPARE(tile.size(), size * ratio);
        QCOMPARE(tile.devicePixelRatio(), qreal(ratio));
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
        QFETCH(int, ratio);
        const QImage tile = LoadSharpBitmapResource(name, ratio);
        QVERIFY(!tile.isNull());
        // Columns are checked first, for the left-right wrap, then rows, for the top-bottom wrap.
        for (const bool columns : {true, false}) {
            const int lines = columns ? tile.width() : tile.height();
            int largestInside = 0;
            // The largest step between neighbouring lines inside the tile sets the bar the seam
            // must not exceed. A tile one line thick leaves the bar at 0.
            for (int line = 0; line + 1 < lines; ++line)
                largestInside =
                    std::max(largestInside, LineDifference(tile, line, line + 1, columns));
            // The last line against the first is what appears where one tile meets the next.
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
        // String ids 100 to 107 hold the eight wallpaper names in order.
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
                // Every pixel must be pure black or pure white, whatever its alpha.
                QVERIFY2(IsBlack(pixel) || IsWhite(pixel),
                         qPrintable(QString("grey at %1,%2").arg(x).arg(y)));
                black += IsBlack(pixel);
                white += IsWhite(pixel);
            }
        }
        // Both colours must appear, so a blank mask or a solid one fails.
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
        // Fourteen counts, one for each column of the 14-wide horizontal mask or each row of the
        // 14-high vertical one, each out of 28 pixels across.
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
        // 69 lines along the gradient, each 30 pixels across.
        QCOMPARE(profile.size(), 69);
        for (int line = 0; line < 8; ++line)
            QCOMPARE(profile[line], 30);
        QVERIFY(profile[8] < 30);
        for (int line = 9; line < 69; ++line) {
            QVERIFY2(profile[line] <= profile[line - 1], qPrintable(QString::number(line)));
            // Each step down is at most two black pixels.
            QVERIFY2(profile[line - 1] - profile[line] <= 2, qPrintable(QString::number(line)));
        }
        QVERIFY(profile[68] >= 1 && profile[68] <= 4);
        for (int line = 0; line < 69; ++line) {
            if (profile[line] > 5)
                continue;
            // k runs to 29, and k+1 wraps through i % 30 to 0, so the last and first pixels of a
            // line are also checked as neighbours.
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
        // The two wide masks may differ by at most one black pixel on any line.
        for (int line = 0; line < horizontal.size(); ++line)
            QVERIFY2(std::abs(horizontal[line] - vertical[line]) <= 1,
                     qPrintable(QString::number(line)));
    }

    // Icons carry real transparency: fully clear and fully opaque pixels, and
    // no magenta stand-in for the background.
    void iconsAreTransparentPicturesOfTheirSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        // The desktop entry is loaded at ratio 1 only, since its tag does not end in 2x.
        QTest::newRow("desktop entry") << "CORVALE_ICON_256" << 256;
        // The icons the window shows, also drawn twice as fine.
        for (int ratio : {1, 2}) {
            // Each row's tag carries its ratio and its size is multiplied by it, so a 16-pixel
            // glyph becomes 32 at 2x. Each ratio adds 18 rows.
            auto row = [ratio](const QString &name, int size) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2x").arg(name).arg(ratio)))
                    << name << size * ratio;
            };
            row(QStringLiteral("CORVALE_ICON"), 32);
            for (int index = 0; index < 13; ++index)
                row(QStringLiteral("MENUICON%1").arg(index), 16);
            for (const char *glyph :
                 {"GLYPH_NEWHAND", "GLYPH_OPTIONS", "GLYPH_SHUFFLE", "GLYPH_SHUFFLE_DISABLED"})
                row(QString::fromLatin1(glyph), 16);
        }
    }
    void iconsAreTransparentPicturesOfTheirSize() {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The ratio is not a column, so it is read back from the row tag.
        const QImage icon = LoadSharpBitmapResource(name, tag.endsWith("2x") ? 2 : 1);
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        int clear = 0;
        int opaque = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                clear += qAlpha(pixel) == 0;
                opaque += qAlpha(pixel) == 255;
                // Pure magenta is allowed only where the pixel is fully clear.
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
                // The enabled glyph must show some colour, so the grey check on the disabled one
                // cannot pass against a glyph that was grey all along.
                colourful = colourful || (qAlpha(on) > 0 && qRed(on) != qBlue(on));
                if (qAlpha(off) > 0)
                    QVERIFY2(qRed(off) == qGreen(off) && qGreen(off) == qBlue(off),
                             qPrintable(QString("colour at %1,%2").arg(x).arg(y)));
                // Pixels opaque in both glyphs show that the two share a shape.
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
        QTest::addColumn<int>("ratio");
        // Numbers 100 to 160, each large and small, at two ratios, give 244 rows.
        for (int ratio : {1, 2}) {
            for (int number = 100; number <= 160; ++number) {
                const bool card = number <= 155;
                const QString large = QStringLiteral("FSCARD%1").arg(number);
                const QString small = QStringLiteral("SFSCARD%1").arg(number);
                const QString suffix = QStringLiteral(" %1x").arg(ratio);
                QTest::newRow(qPrintable(large + suffix))
                    << large << QSize(72, 100) << card << ratio;
                QTest::newRow(qPrintable(small + suffix))
                    << small << QSize(45, 63) << card << ratio;
            }
        }
    }
    void cardsHaveTheirSizeAndMagentaCorners() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, card);
        QFETCH(int, ratio);
        const QImage image = LoadSharpBitmapResource(name, ratio);
        QVERIFY2(!image.isNull(), qPrintable(name + " is not compiled in"));
        QCOMPARE(image.devicePixelRatio(), qreal(ratio));
        // The expected size is scaled in place, so the corner positions below are in device
        // pixels.
        size *= ratio;
        QCOMPARE(image.size(), size);
        if (!card)
            return;
        // qRgb sets full alpha, so each corner must be exactly opaque magenta.
        const int right = size.width() - 1;
        const int bottom = size.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QVERIFY2(image.pixel(corner) == qRgb(255, 0, 255),
                     qPrintable(QString("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }

    // Which picture a screen gets: the plain one at ratio 1 (nothing finer is
    // read there), the fine one above 1, and the plain one wherever no fine
    // one exists, as for the dither masks, whose pixels are fixed.
    void theFinestPictureIsChosenByTheScreensRatio_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("stored");
        QTest::newRow("card at 1") << "FSCARD100" << 1.0 << QSize(72, 100) << 1.0;
        QTest::newRow("card below 1") << "FSCARD100" << 0.75 << QSize(72, 100) << 1.0;
        // Any ratio above 1 gets the 2x picture unscaled, with its stored ratio of 2; scaling it
        // to the screen is left to ImageAtRatio.
        QTest::newRow("card at 1.25") << "FSCARD100" << 1.25 << QSize(144, 200) << 2.0;
        QTest::newRow("card at 2") << "FSCARD100" << 2.0 << QSize(144, 200) << 2.0;
        // The name matches whatever its case: the small card at 2x is 45x63 doubled, 90x126.
        QTest::newRow("small name in lower case") << "sFSCARD100" << 2.0 << QSize(90, 126) << 2.0;
        QTest::newRow("won picture at 1.5") << "WINPICTURE" << 1.5 << QSize(600, 460) << 2.0;
        // The mask stays 69x30 at ratio 1 even though 2 is asked for.
        QTest::newRow("mask at 2") << "DT_DITHGRADMASK1" << 2.0 << QSize(69, 30) << 1.0;
        // An unknown name gives an empty image with ratio 1.
        QTest::newRow("unknown") << "NOSUCHBITMAP" << 2.0 << QSize(0, 0) << 1.0;
    }
    void theFinestPictureIsChosenByTheScreensRatio() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QFETCH(QSize, size);
        QFETCH(qreal, stored);
        const QImage image = LoadSharpBitmapResource(name, ratio);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.devicePixelRatio(), stored);
    }

    // Between ratios the fine picture is scaled down smoothly to whole device
    // pixels; at its own ratio it is kept as it is, pixel for pixel.
    void picturesAreBroughtToTheScreensRatio_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("device");
        QTest::newRow("1.25") << 1.25 << QSize(90, 125);
        QTest::newRow("1.5") << 1.5 << QSize(108, 150);
        QTest::newRow("1.75") << 1.75 << QSize(126, 175);
        QTest::newRow("2") << 2.0 << QSize(144, 200);
        QTest::newRow("3") << 3.0 << QSize(216, 300);
    }
    void picturesAreBroughtToTheScreensRatio() {
        QFETCH(qreal, ratio);
        QFETCH(QSize, device);
        const QImage fine = LoadSharpBitmapResource("FSCARD100", 2);
        // The device size is the 72x100 card times the ratio: 1.25 gives 90x125 and 3 gives
        // 216x300, enlarging the 2x picture.
        const QImage image = ImageAtRatio(fine, QSize(72, 100), ratio);
        QCOMPARE(image.size(), device);
        QCOMPARE(image.devicePixelRatio(), ratio);
        // Whatever the ratio, the picture covers 72x100 logical pixels.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(72, 100));
        if (ratio == 2)
            QCOMPARE(image, fine);
        // Smooth scaling mixes neighbours: colours appear that the fine card has not.
        if (ratio < 2) {
            QSet<QRgb> own, mixed;
            for (int y = 0; y < fine.height(); ++y)
                for (int x = 0; x < fine.width(); ++x)
                    own.insert(fine.pixel(x, y));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (!own.contains(image.pixel(x, y)))
                        mixed.insert(image.pixel(x, y));
            // At least one colour of the scaled picture must be absent from the fine card.
            QVERIFY(!mixed.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"

#include "resources/resourcestore.h"
#include "tablepicture/colorword.h"
#include "tablepicture/gradient.h"
#include "tablepicture/tiling.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QtTest>

namespace {

// The default table colours: pure blue to dark blue.
const QColor Blue = ColorFromWord(0xFF0000);
const QColor DarkBlue = ColorFromWord(0x800000);

QImage Paint(bool vertical, QColor start, QColor end, QSize size, int bands, bool quality) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    const TGradientRect rect{0, 0, size.width(), size.height()};
    if (vertical)
        PaintVerticalGradient(painter, start, end, rect, bands, quality);
    else
        PaintHorizontalGradient(painter, start, end, rect, bands, quality);
    return image;
}

// The colour of column x when the whole column has one colour, else invalid.
QColor Column(const QImage &image, int x) {
    const QRgb first = image.pixel(x, 0);
    for (int y = 1; y < image.height(); ++y)
        if (image.pixel(x, y) != first)
            return QColor();
    return QColor(first);
}

// The dithered gradient painted the plain way: every band filled, then every
// tile of the previous colour drawn through the mask at each place across.
QImage Reference(bool vertical, QColor start, QColor end, QSize size) {
    const int W = size.width(), L = vertical ? size.height() : size.width();
    const int across = vertical ? size.width() : size.height();
    const int D = qAbs(end.red() - start.red()) + qAbs(end.green() - start.green()) +
                  qAbs(end.blue() - start.blue());
    const bool narrow = double(D) / W >= 5.0 / 7.0;
    const int T = narrow ? 14 : 69, C = narrow ? 28 : 30;
    const QImage mask =
        LoadBitmapResource(vertical ? (narrow ? "DT_DITHGRADMASK4" : "DT_DITHGRADMASK2")
                                    : (narrow ? "DT_DITHGRADMASK3" : "DT_DITHGRADMASK1"));
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    auto band = [&](int from, int to) {
        return vertical ? QRect(0, from, size.width(), to - from)
                        : QRect(from, 0, to - from, size.height());
    };
    const int n = L / T + 1, E = L % T;
    int pos = 0;
    QColor prev = start;
    for (int i = 1; i <= n; ++i) {
        const QColor c = GradientStep(start, end, i, n - 1);
        painter.fillRect(band(pos, pos + T), c);
        for (int a = 0; a < across; a += C)
            for (int y = 0; y < mask.height(); ++y)
                for (int x = 0; x < mask.width(); ++x)
                    if (qGray(mask.pixel(x, y)) < 128)
                        painter.fillRect(vertical ? QRect(a + x, pos + y, 1, 1)
                                                  : QRect(pos + x, a + y, 1, 1),
                                         prev);
        pos += T;
        if (E > 0) {
            const int q = E / (n - 2) + (i < E % (n - 2) ? 1 : 0);
            painter.fillRect(band(pos, pos + q), c);
            pos += q;
        }
        prev = c;
    }
    return image;
}

} // namespace

class GradientTest : public QObject {
    Q_OBJECT
private slots:
    void colourWordsKeepRedLowAndResolveSystemColours() {
        QCOMPARE(ColorFromWord(0x66B022), QColor(34, 176, 102));
        QCOMPARE(Blue, QColor(0, 0, 255));
        QCOMPARE(WordFromColor(QColor(34, 176, 102)), 0x66B022u);
        QCOMPARE(ColorFromWord(clBtnFace), QGuiApplication::palette().color(QPalette::Button));
    }

    void plainBandsSplitTheLengthEvenly() {
        const QImage image = Paint(false, Blue, DarkBlue, QSize(1024, 40), 32, false);
        for (int i = 0; i < 32; ++i) {
            const QColor expected(0, 0, 255 + i * -127 / 31);
            QCOMPARE(Column(image, 32 * i), expected);
            QCOMPARE(Column(image, 32 * i + 31), expected);
        }
        QCOMPARE(Column(image, 0), Blue);
        QCOMPARE(Column(image, 32).blue(), 251);
        QCOMPARE(Column(image, 1023), DarkBlue);
    }

    void tooShortForTwoMasksFallsBackToPlainBands_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        // A change of 80 over 137 pixels takes the wide mask, 765 over 27 the narrow one.
        QTest::newRow("wide mask, 137") << 137 << QColor(0, 0, 200) << QColor(0, 0, 120);
        QTest::newRow("narrow mask, 27") << 27 << QColor(Qt::black) << QColor(Qt::white);
    }

    void tooShortForTwoMasksFallsBackToPlainBands() {
        QFETCH(int, length);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        const QImage dithered = Paint(false, start, end, QSize(length, 30), 16, true);
        const QImage plain = Paint(false, start, end, QSize(length, 30), 16, false);
        QCOMPARE(dithered, plain);
        for (int x = 0; x < length; ++x)
            QVERIFY(Column(dithered, x).isValid());
        // One pixel longer and the dither starts.
        QVERIFY(Paint(false, start, end, QSize(length + 1, 30), 16, true) !=
                Paint(false, start, end, QSize(length + 1, 30), 16, false));
    }

    void aSteepChangeUsesTheNarrowMask() {
        // Black to white over 1024: 74 passes of 14 pixels. The narrow mask
        // lets the previous colour through whole in its first three columns
        // and not at all in its thirteenth.
        const QImage image = Paint(false, Qt::black, Qt::white, QSize(1024, 56), 16, true);
        const int step1 = 255 / 73, step2 = 2 * 255 / 73;
        QCOMPARE(Column(image, 0), QColor(Qt::black));
        QCOMPARE(Column(image, 12), QColor(step1, step1, step1));
        // Two spare pixels: one after pass 1, so pass 2 starts at 15.
        QCOMPARE(Column(image, 14), QColor(step1, step1, step1));
        QCOMPARE(Column(image, 15), QColor(step1, step1, step1));
        QCOMPARE(Column(image, 27), QColor(step2, step2, step2));
        QCOMPARE(Column(image, 1023), QColor(Qt::white));
    }

    void passesSpreadTheSparePixels_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<int>>("spare"); // spare pixels after each pass
        // 1024: 15 passes, 58 spare pixels: 5 after passes 1-5, 4 after 6-14.
        QTest::newRow("1024") << 1024 << QList<int>{5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        // 768: 12 passes, 9 spare pixels: one after passes 1-8, none after 9-11.
        QTest::newRow("768") << 768 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0};
    }

    void passesSpreadTheSparePixels() {
        QFETCH(int, width);
        QFETCH(QList<int>, spare);
        const QImage image = Paint(false, Blue, DarkBlue, QSize(width, 60), 16, true);
        const int n = static_cast<int>(spare.size()) + 1;
        int pos = 0;
        for (int i = 1; i < n; ++i) {
            const QColor c = GradientStep(Blue, DarkBlue, i, n - 1);
            const QColor previous = GradientStep(Blue, DarkBlue, i - 1, n - 1);
            // The pass begins with the previous colour showing whole ...
            QCOMPARE(Column(image, pos), previous);
            QCOMPARE(Column(image, pos + 7), previous);
            // ... and its spare pixels carry its own colour alone.
            for (int k = 0; k < spare[i - 1] && pos + 69 + k < width; ++k)
                QCOMPARE(Column(image, pos + 69 + k), c);
            pos += 69 + spare[i - 1];
        }
        if (pos < width) // the last pass starts on the last column
            QCOMPARE(Column(image, pos), GradientStep(Blue, DarkBlue, n - 1, n - 1));
        QCOMPARE(pos, width == 1024 ? 1027 : 767);
    }

    void theDitherMatchesTheTileByTileDrawing_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("end");
        QTest::addColumn<QSize>("size");
        QTest::newRow("across, wide mask") << false << Blue << DarkBlue << QSize(400, 95);
        QTest::newRow("across, narrow mask")
            << false << QColor(Qt::black) << QColor(Qt::white) << QSize(333, 61);
        QTest::newRow("down, wide mask") << true << Blue << DarkBlue << QSize(250, 300);
        QTest::newRow("down, narrow mask")
            << true << QColor(255, 0, 0) << QColor(0, 255, 90) << QSize(97, 200);
    }

    void theDitherMatchesTheTileByTileDrawing() {
        QFETCH(bool, vertical);
        QFETCH(QColor, start);
        QFETCH(QColor, end);
        QFETCH(QSize, size);
        const QImage expected = Reference(vertical, start, end, size);
        QCOMPARE(Paint(vertical, start, end, size, 16, true), expected);
        // The same through a painter that cannot be written to directly.
        QPixmap pixmap(size);
        QPainter painter(&pixmap);
        const TGradientRect rect{0, 0, size.width(), size.height()};
        if (vertical)
            PaintVerticalGradient(painter, start, end, rect, 16, true);
        else
            PaintHorizontalGradient(painter, start, end, rect, 16, true);
        painter.end();
        QCOMPARE(pixmap.toImage().convertToFormat(QImage::Format_RGB32), expected);
    }

    void theVerticalPainterIsTheHorizontalOneTurned() {
        const QImage across =
            Paint(false, QColor(10, 200, 30), QColor(250, 20, 90), QSize(300, 40), 7, false);
        const QImage down =
            Paint(true, QColor(10, 200, 30), QColor(250, 20, 90), QSize(40, 300), 7, false);
        QCOMPARE(
            down,
            across.transformed(QTransform(0, 1, 1, 0, 0, 0)).convertToFormat(QImage::Format_RGB32));
    }

    void theVerticalDitherRunsDownTheRows() {
        const QImage image = Paint(true, Blue, DarkBlue, QSize(200, 768), 16, true);
        for (int x = 0; x < 200; x += 50) {
            QCOMPARE(image.pixelColor(x, 0), Blue);
            QCOMPARE(image.pixelColor(x, 767), DarkBlue);
        }
        // Rows, not columns, carry one colour at a pass's spare pixel.
        const QColor c1 = GradientStep(Blue, DarkBlue, 1, 11);
        for (int x = 0; x < 200; ++x)
            QCOMPARE(image.pixelColor(x, 69), c1);
    }

    void stepsStayWithinTheChannelRange() {
        // Start 0 and end 255 over 11 steps: the twelfth would be 278.
        QCOMPARE(GradientStep(QColor(0, 255, 100), QColor(255, 0, 100), 12, 11),
                 QColor(255, 0, 100));
        QCOMPARE(GradientStep(QColor(0, 0, 0), QColor(255, 255, 255), 5, 11),
                 QColor(115, 115, 115));
        // Differences may be negative: division cuts toward zero.
        QCOMPARE(GradientStep(Blue, DarkBlue, 1, 31).blue(), 251);
    }

    // The table lays its gradient out over the whole screen but keeps only
    // the part its window can show: that part must be exactly what a
    // screen-sized picture would hold there, at any pixel ratio.
    void aPictureSmallerThanTheRectangleHoldsItsTopLeftPart_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("quality");
        for (qreal ratio : {1.0, 1.5, 2.0})
            for (bool vertical : {false, true})
                for (bool quality : {false, true})
                    QTest::addRow("ratio %g, %s, %s", ratio, vertical ? "down" : "across",
                                  quality ? "dithered" : "plain")
                        << ratio << vertical << quality;
    }

    void aPictureSmallerThanTheRectangleHoldsItsTopLeftPart() {
        QFETCH(qreal, ratio);
        QFETCH(bool, vertical);
        QFETCH(bool, quality);
        const TGradientRect screen{0, 0, 1280, 1024};
        const auto paint = [&](QSize logical) {
            QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::magenta);
            QPainter painter(&image);
            if (vertical)
                PaintVerticalGradient(painter, Qt::black, QColor(90, 200, 30), screen, 16, quality);
            else
                PaintHorizontalGradient(painter, Qt::black, QColor(90, 200, 30), screen, 16,
                                        quality);
            return image;
        };
        const QImage whole = paint(QSize(1280, 1024));
        const QImage part = paint(QSize(692, 529));
        QImage expected = whole.copy(QRect(QPoint(0, 0), part.size()));
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(part, expected);
    }

    // Before its first frame the table is painted from a gradient's tile;
    // laid from the corner, it must show what the gradient painted over the
    // whole screen would, pixel for pixel, and stay a tile.
    void theTileLaidFromTheCornerIsThePicture_data() {
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("quality");
        QTest::addColumn<QColor>("end");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("part");
        for (bool vertical : {false, true})
            for (bool quality : {false, true})
                for (const QColor &end : {DarkBlue, QColor(Qt::white)})
                    QTest::addRow("%s, %s, %s", vertical ? "down" : "across",
                                  quality ? "dithered" : "plain",
                                  end == DarkBlue ? "gentle" : "steep")
                        << vertical << quality << end << QSize(1280, 1024) << QSize(692, 529);
        QTest::newRow("the window's own size")
            << true << true << DarkBlue << QSize(692, 529) << QSize(692, 529);
        QTest::newRow("narrower than one period")
            << true << true << DarkBlue << QSize(1280, 1024) << QSize(20, 300);
        QTest::newRow("lower than one period")
            << false << true << DarkBlue << QSize(1280, 1024) << QSize(300, 20);
    }

    void theTileLaidFromTheCornerIsThePicture() {
        QFETCH(bool, vertical);
        QFETCH(bool, quality);
        QFETCH(QColor, end);
        QFETCH(QSize, screen);
        QFETCH(QSize, part);
        const TGradientRect rect{0, 0, screen.width(), screen.height()};
        QImage picture(part, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        QPainter painter(&picture);
        if (vertical)
            PaintVerticalGradient(painter, Blue, end, rect, 16, quality);
        else
            PaintHorizontalGradient(painter, Blue, end, rect, 16, quality);
        painter.end();

        const QImage tile = GradientTile(vertical, Blue, end, rect, 16, quality, part);
        QVERIFY(!tile.isNull());
        QVERIFY((vertical ? tile.width() : tile.height()) <= 64 + 30);
        QImage tiled(part, QImage::Format_RGB32);
        tiled.fill(Qt::magenta);
        TileDevicePixels(tiled, tile);
        QCOMPARE(tiled, picture);
    }

    // Beyond the rectangle the picture keeps its own colour, which a tile
    // cannot show, and a rectangle away from the corner shifts the periods.
    void noTileForAPartBeyondTheRectangle() {
        const TGradientRect rect{0, 0, 400, 300};
        QVERIFY(GradientTile(true, Blue, DarkBlue, rect, 16, true, QSize(401, 300)).isNull());
        QVERIFY(GradientTile(false, Blue, DarkBlue, rect, 16, true, QSize(400, 301)).isNull());
        QVERIFY(GradientTile(false, Blue, DarkBlue, rect, 16, true, QSize()).isNull());
        QVERIFY(
            GradientTile(true, Blue, DarkBlue, {5, 0, 405, 300}, 16, true, QSize(40, 30)).isNull());
        QVERIFY(!GradientTile(false, Blue, DarkBlue, rect, 16, true, QSize(400, 300)).isNull());
    }

    void onlyTheRectangleIsPainted() {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        PaintHorizontalGradient(painter, Qt::black, Qt::white, {0, 0, 40, 20}, 4, false);
        painter.end();
        QCOMPARE(image.pixelColor(40, 5), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(5, 20), QColor(Qt::magenta));
        QCOMPARE(image.pixelColor(39, 19), QColor(Qt::white));
    }
};

QTEST_MAIN(GradientTest)
#include "test_gradient.moc"

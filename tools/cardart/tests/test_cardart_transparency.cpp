/*
 * Qt Test cases for turning drawn card art into bitmaps the game can load. flattenOntoMagenta must
 * replace partly transparent pixels with either TableMagenta or the solid ink colour. toPalette
 * must reduce images to at most 256 indexed colours without moving any pixel onto or off magenta.
 * The helpers build single premultiplied pixels, a gradient with too many colours for one palette,
 * and a per-channel error measure. The last case checks that the indexed result survives a PNG
 * save and reload.
 */
#include "tools/cardart/flatten.h"
#include "tools/cardart/palette.h"

#include <QBuffer>
#include <QPainter>
#include <QtTest>

namespace {

// Built as straight ARGB and then converted, so the flattener receives premultiplied data, as a
// QPainter drawing would give it.
QImage onePixel(QColor color, int alpha) {
    QImage image(1, 1, QImage::Format_ARGB32);
    color.setAlpha(alpha);
    image.setPixelColor(0, 0, color);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Largest difference over red, green and blue, with alpha ignored; for example, (30,140,220)
// against (31,138,220) gives 2.
int channelError(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Every colour of a wide gradient, with a magenta stripe across it.
QImage busyImage() {
    // Red runs 0 to 254 and green 0 to 190 in steps of two, while blue varies with x + y. This
    // yields far more distinct colours than an 8-bit palette can hold, so quantising has to
    // approximate.
    QImage image(128, 96, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 2, (x + y) % 256));
    }
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 40, TableMagenta);
    // Colours next to magenta must not be swallowed by it.
    image.setPixel(0, 0, qRgb(254, 0, 255));
    image.setPixel(1, 0, qRgb(255, 2, 250));
    return image;
}

} // namespace

class CardArtTransparencyTest : public QObject {
    Q_OBJECT
private slots:
    // The cut lies between 127 and 128: alpha below half turns into magenta, and half or more into
    // the opaque colour.
    void lessThanHalfCoveredBecomesMagentaTheRestSolid_data() {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<bool>("magenta");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("faint edge") << 40 << true;
        QTest::newRow("just under half") << 127 << true;
        QTest::newRow("half") << 128 << false;
        QTest::newRow("mostly covered") << 200 << false;
        QTest::newRow("solid") << 255 << false;
    }

    void lessThanHalfCoveredBecomesMagentaTheRestSolid() {
        QFETCH(int, alpha);
        QFETCH(bool, magenta);
        const QColor ink(30, 140, 220);
        const QRgb result = flattenOntoMagenta(onePixel(ink, alpha)).pixel(0, 0);
        QCOMPARE(qAlpha(result), 255);
        if (magenta) {
            QCOMPARE(result, TableMagenta);
        } else {
            // The colour itself, not its darker premultiplied form.
            QVERIFY2(channelError(result, ink.rgb()) <= 2, qPrintable(QColor(result).name()));
        }
    }

    // The ellipse's fractional radii force antialiased edge pixels with partial alpha. After
    // flattening, each pixel must be exactly magenta or within three steps of the fill, and any
    // blend of the two fails with its position. The final check requires both kinds of pixel to
    // occur.
    void antialiasedEdgesNeverBlendWithMagenta() {
        QImage drawing(40, 40, QImage::Format_ARGB32_Premultiplied);
        drawing.fill(Qt::transparent);
        QPainter p(&drawing);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 160, 60));
        p.drawEllipse(QPointF(20, 20), 13.3, 9.7);
        p.end();
        const QImage flat = flattenOntoMagenta(drawing);
        int magenta = 0, ink = 0;
        for (int y = 0; y < flat.height(); ++y) {
            for (int x = 0; x < flat.width(); ++x) {
                const QRgb c = flat.pixel(x, y);
                if (c == TableMagenta)
                    ++magenta;
                else if (channelError(c, qRgb(20, 160, 60)) <= 3)
                    ++ink;
                else
                    QFAIL(qPrintable(
                        QStringLiteral("fringe %1 at %2,%3").arg(QColor(c).name()).arg(x).arg(y)));
            }
        }
        QVERIFY(magenta > 0 && ink > 0);
    }

    // With only five colours the palette has room for each, so the round trip must be exact. The
    // row of (254,1,255) shows that a near-magenta colour is not merged into magenta.
    void fewColoursAreKeptExactly() {
        QImage image(20, 10, QImage::Format_RGB32);
        image.fill(TableMagenta);
        for (int x = 3; x < 17; ++x) {
            image.setPixel(x, 1, qRgb(255, 255, 255));
            image.setPixel(x, 2, qRgb(206, 16, 32));
            image.setPixel(x, 5, qRgb(16, 16, 16));
            image.setPixel(x, 7, qRgb(254, 1, 255));
        }
        const QImage indexed = toPalette(image);
        QCOMPARE(indexed.format(), QImage::Format_Indexed8);
        QCOMPARE(indexed.convertToFormat(QImage::Format_RGB32), image);
    }

    void busyImagesKeepMagentaExactAndColoursClose() {
        const QImage image = busyImage();
        const QImage indexed = toPalette(image);
        QVERIFY(indexed.colorCount() <= 256);
        const QImage back = indexed.convertToFormat(QImage::Format_RGB32);
        int worst = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb before = image.pixel(x, y), after = back.pixel(x, y);
                // Magenta must stay magenta and nothing else may become it, even though 24 steps
                // of error are otherwise allowed, as for the near-magenta pixels at the top left.
                QCOMPARE(after == TableMagenta, before == TableMagenta);
                worst = std::max(worst, channelError(before, after));
            }
        }
        QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
    }

    void palettePngReloadsPixelForPixel() {
        const QImage indexed = toPalette(busyImage());
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        // Written to an in-memory buffer. PNG is lossless, so the quality argument affects only
        // compression, and the reload must match the indexed image exactly.
        QVERIFY(indexed.save(&file, "PNG", 0));
        const QImage reloaded = QImage::fromData(file.data(), "PNG");
        QCOMPARE(reloaded.convertToFormat(QImage::Format_RGB32),
                 indexed.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_GUILESS_MAIN(CardArtTransparencyTest)
#include "test_cardart_transparency.moc"

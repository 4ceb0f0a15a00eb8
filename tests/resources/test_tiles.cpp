/*
 * Checks DrawTilesFromCorner, which covers a rectangle of a painter's target with copies of a
 * pixmap so that the area's top-left pixel shows the tile pixel at the given point, wrapped into
 * the tile. Each test paints a tile whose pixels all differ into a QImage through a QPainter and
 * ends the painter. It then compares every pixel with a value worked out separately by Expected.
 * Pixels outside the area or outside a clip region must keep their prior colour, and so must every
 * pixel when the pixmap is null.
 */
#include "resources/tiles.h"

#include <QPainter>
#include <QPixmap>
#include <QtTest>

namespace {

// A tile whose every pixel differs, so a piece laid from the wrong place
// shows.
QImage NumberedTile(int width, int height) {
    // RGB32 keeps every pixel opaque, so pixel() returns exactly the qRgb values set below.
    QImage tile(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            tile.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return tile;
}

// What the area should show, worked out pixel by pixel.
QRgb Expected(const QImage &tile, const QRect &area, QPoint at, int x, int y) {
    // C++ % keeps the sign of a negative value, so the size is added back: -5 in a size of 16
    // gives -5 + 16 = 11.
    const auto wrap = [](int value, int size) { return (value % size + size) % size; };
    // Row "offset beyond one tile": area pixel (3, 4) with at (117, 205) and a 16x12 tile reads
    // tile pixel (117 % 16, 205 % 12) = (5, 1).
    return tile.pixel(wrap(at.x() + x - area.left(), tile.width()),
                      wrap(at.y() + y - area.top(), tile.height()));
}

} // namespace

class TestTiles : public QObject {
    Q_OBJECT

private slots:
    void theAreaShowsThePictureFromItsCorner_data() {
        QTest::addColumn<QSize>("tileSize");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("whole target, from the corner")
            << QSize(16, 12) << QRect(0, 0, 70, 50) << QPoint(0, 0);
        QTest::newRow("inner area, picture's corner elsewhere")
            << QSize(16, 12) << QRect(9, 5, 40, 31) << QPoint(9, 5);
        QTest::newRow("offset beyond one tile")
            << QSize(16, 12) << QRect(3, 4, 50, 40) << QPoint(117, 205);
        QTest::newRow("area inside one tile")
            << QSize(40, 40) << QRect(10, 10, 7, 5) << QPoint(31, 33);
        QTest::newRow("negative offset") << QSize(16, 12) << QRect(0, 0, 45, 30) << QPoint(-5, -13);
        QTest::newRow("one-pixel tile") << QSize(1, 1) << QRect(2, 2, 5, 5) << QPoint(3, 3);
        QTest::newRow("taller than the fills Qt splits")
            << QSize(160, 160) << QRect(0, 0, 200, 300) << QPoint(0, 7);
    }
    void theAreaShowsThePictureFromItsCorner() {
        QFETCH(QSize, tileSize);
        QFETCH(QRect, area);
        QFETCH(QPoint, at);
        const QImage tile = NumberedTile(tileSize.width(), tileSize.height());
        // Every pixel outside the area must still hold this colour after painting.
        const QRgb untouched = qRgb(1, 2, 3);
        // Both an opaque target and a premultiplied-alpha target are painted, and each is checked
        // in full.
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            // right() is left + width - 1, so the target reaches five pixels past the area on the
            // right and at the bottom; for (0, 0, 70, 50) it is 75x55.
            QImage target(area.right() + 6, area.bottom() + 6, format);
            target.fill(untouched);
            QPainter painter(&target);
            DrawTilesFromCorner(painter, area, QPixmap::fromImage(tile), at);
            painter.end();
            for (int y = 0; y < target.height(); ++y) {
                for (int x = 0; x < target.width(); ++x) {
                    const QRgb want =
                        area.contains(x, y) ? Expected(tile, area, at, x, y) : untouched;
                    // Stops at the first wrong pixel and names the format's enum value and the
                    // coordinates.
                    if (target.pixel(x, y) != want)
                        QFAIL(qPrintable(
                            QStringLiteral("format %1, pixel (%2, %3)").arg(format).arg(x).arg(y)));
                }
            }
        }
    }

    // A painter clipped to a region (as a window's part beside opaque
    // children is) keeps the clip: nothing outside it is touched.
    void aClippedPainterPaintsOnlyItsRegion() {
        const QImage tile = NumberedTile(16, 12);
        QImage target(60, 40, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::black);
        // A frame: the whole target minus a 20x15 hole at (10, 10), which must stay black.
        const QRegion region = QRegion(0, 0, 60, 40) - QRegion(10, 10, 20, 15);
        QPainter painter(&target);
        painter.setClipRegion(region);
        DrawTilesFromCorner(painter, target.rect(), QPixmap::fromImage(tile), QPoint(0, 0));
        painter.end();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                QCOMPARE(target.pixel(x, y), region.contains(QPoint(x, y))
                                                 ? Expected(tile, target.rect(), {}, x, y)
                                                 : qRgb(0, 0, 0));
    }

    void nothingIsPaintedWithoutATile() {
        QImage target(8, 8, QImage::Format_RGB32);
        target.fill(Qt::red);
        // Any write through the painter detaches target from this implicitly shared copy, so
        // before keeps the red pixels for the comparison.
        const QImage before = target;
        QPainter painter(&target);
        // A default QPixmap is null, and the call must leave every pixel as it was.
        DrawTilesFromCorner(painter, target.rect(), QPixmap(), QPoint(0, 0));
        painter.end();
        QCOMPARE(target, before);
    }
};

// QTEST_MAIN creates a GUI application object, which QPixmap needs.
QTEST_MAIN(TestTiles)
#include "test_tiles.moc"

#include "resources/resourcestore.h"
#include "tablepicture/tilecache.h"
#include "tablepicture/tiling.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

namespace {

QImage Pattern(QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) & 255, (y * 13 + seed) & 255, (x ^ y) & 255));
    return image;
}

QImage Target(QSize logical, qreal ratio) {
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    return image;
}

std::pair<long, long> ChangeTime(const struct stat &info) {
    return {info.st_ctim.tv_sec, info.st_ctim.tv_nsec};
}

} // namespace

class TileCacheTest : public QObject {
    Q_OBJECT
private slots:
    void aKeptTileLaysWhatTilingLays_data() {
        QTest::addColumn<QImage>("tile");
        QTest::addColumn<qreal>("ratio");
        const QImage wallpaper = LoadBitmapResource("WALLBMP106"); // a palette picture
        QVERIFY(!wallpaper.isNull());
        for (qreal ratio : {1.0, 1.5, 2.0}) {
            QTest::addRow("wallpaper, ratio %g", ratio) << wallpaper << ratio;
            QTest::addRow("wider than the target, ratio %g", ratio)
                << Pattern(QSize(900, 40), 1) << ratio;
            QTest::addRow("larger both ways, ratio %g", ratio)
                << Pattern(QSize(1000, 800), 2) << ratio;
        }
    }

    // Laid the first time and laid again from what is kept, the picture is
    // the one plain tiling gives, though only the part that shows is kept.
    void aKeptTileLaysWhatTilingLays() {
        QFETCH(QImage, tile);
        QFETCH(qreal, ratio);
        QImage expected = Target(QSize(692, 529), ratio);
        TileImage(expected, tile);
        TTileCache cache;
        int loads = 0;
        for (int round = 0; round < 2; ++round) {
            QImage target = Target(QSize(692, 529), ratio);
            QVERIFY(cache.Tile(target, "source", [&] {
                ++loads;
                return tile;
            }));
            QCOMPARE(target, expected);
        }
        QCOMPARE(loads, 1);
    }

    void aTileIsReadAgainOnlyForAnotherSourceOrTarget() {
        TTileCache cache;
        QStringList loads;
        const auto lay = [&](const QString &key, QSize size, qreal ratio) {
            QImage target = Target(size, ratio);
            cache.Tile(target, key, [&] {
                loads << key;
                return Pattern(QSize(50, 30), int(loads.size()));
            });
            return target;
        };
        lay("a", QSize(200, 100), 1);
        lay("a", QSize(200, 100), 1);
        QCOMPARE(loads, QStringList{"a"});
        lay("b", QSize(200, 100), 1);
        lay("a", QSize(200, 100), 1); // only the last source is kept
        lay("a", QSize(300, 100), 1);
        lay("a", QSize(300, 100), 2);
        QCOMPARE(loads, (QStringList{"a", "b", "a", "a", "a"}));
        // Nothing is kept under an empty key.
        lay("", QSize(300, 100), 2);
        lay("", QSize(300, 100), 2);
        QCOMPARE(loads.size(), 7);
    }

    void noPictureLeavesTheTargetAsItWas() {
        TTileCache cache;
        QImage target = Target(QSize(80, 60), 1);
        QVERIFY(!cache.Tile(target, "unreadable", [] { return QImage(); }));
        QCOMPARE(target.pixelColor(40, 30), QColor(Qt::magenta));
        // A failure is not kept either: the next try reads again.
        int loads = 0;
        QVERIFY(cache.Tile(target, "unreadable", [&] {
            ++loads;
            return Pattern(QSize(10, 10), 0);
        }));
        QCOMPARE(loads, 1);
    }

    // A file rewritten in place at the same size, its modification time set
    // back, or replaced by another file, gets another key.
    void aFileKeyChangesWithTheFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath("table.bmp");
        QVERIFY(FileKey(path).isEmpty());
        QVERIFY(FileKey(QString()).isEmpty());
        QVERIFY(FileKey(folder.path()).isEmpty()); // a folder is no picture

        QVERIFY(Pattern(QSize(20, 20), 1).save(path));
        const QString first = FileKey(path);
        QVERIFY(!first.isEmpty());
        QCOMPARE(FileKey(path), first);

        struct stat before {};
        QVERIFY(stat(QFile::encodeName(path).constData(), &before) == 0);
        // File times come from a coarse clock: let it move on first, by
        // touching another file until its change time differs.
        const QByteArray probe = QFile::encodeName(folder.filePath("probe"));
        for (struct stat now{}; ChangeTime(now) == ChangeTime(before);) {
            QFile touch(QString::fromLocal8Bit(probe));
            QVERIFY(touch.open(QIODevice::WriteOnly));
            touch.write("x");
            touch.close();
            QVERIFY(stat(probe.constData(), &now) == 0);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(100));
        file.write("\x01\x02\x03");
        file.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
        const QString rewritten = FileKey(path);
        QVERIFY(rewritten != first);

        const QString other = folder.filePath("other.bmp");
        QVERIFY(Pattern(QSize(20, 20), 1).save(other));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
        QVERIFY(FileKey(path) != rewritten);
    }
};

QTEST_MAIN(TileCacheTest)
#include "test_tilecache.moc"

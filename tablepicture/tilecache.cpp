#include "tablepicture/tilecache.h"

#include "tablepicture/tiling.h"

#include <QFile>

#include <sys/stat.h>

bool TTileCache::Tile(QImage &target, const QString &key, const std::function<QImage()> &load) {
    const QImage tile = Prepared(key, target.size(), target.devicePixelRatio(), load);
    if (tile.isNull())
        return false;
    TileDevicePixels(target, tile);
    if (key.isEmpty())
        *this = TTileCache();
    return true;
}

QImage TTileCache::Prepared(const QString &key, QSize targetSize, double ratio,
                            const std::function<QImage()> &load) {
    if (key.isEmpty() || key != keptKey || ratio != keptRatio || targetSize != keptSize) {
        const QImage tile = load();
        if (tile.isNull())
            return QImage();
        QImage device = DeviceTile(tile, ratio);
        // Tiles are laid unscaled from the corner: what lies beyond the
        // target's edges never shows.
        const QSize shown = device.size().boundedTo(targetSize);
        if (shown != device.size())
            device = device.copy(QRect(QPoint(0, 0), shown));
        keptKey = key;
        keptRatio = ratio;
        keptSize = targetSize;
        keptTile = device;
    }
    return keptTile;
}

QString FileKey(const QString &path) {
    struct stat info {};
    if (path.isEmpty() || stat(QFile::encodeName(path).constData(), &info) != 0 ||
        !S_ISREG(info.st_mode))
        return QString();
    // The change time moves with every write and cannot be set back, so a
    // file rewritten within the same second, at the same size, still differs.
    return QStringLiteral("file %1 %2 %3 %4 %5.%6 %7.%8")
        .arg(path)
        .arg(info.st_dev)
        .arg(info.st_ino)
        .arg(info.st_size)
        .arg(info.st_mtim.tv_sec)
        .arg(info.st_mtim.tv_nsec)
        .arg(info.st_ctim.tv_sec)
        .arg(info.st_ctim.tv_nsec);
}

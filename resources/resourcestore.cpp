/*
 * Finds compiled-in Qt resources by their upper-cased name under fixed prefixes. Bitmaps prefer
 * the raw-pixel copy and fall back to decoding the picture, and sharp bitmaps try an @2x variant
 * first. Strings come from a tab-separated table that is read once, on first use. ImageAtRatio
 * fits a loaded picture to a device pixel ratio.
 */
#include "resources/resourcestore.h"

#include "resources/rawpicture.h"

#include <QFile>
#include <QHash>
#include <QResource>

namespace {

QString bitmapPath(const QString &name) {
    return QStringLiteral(":/bitmap/") + name.toUpper();
}

QHash<int, QString> readStringTable() {
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int tab = line.indexOf('\t');
        // A line with no tab, or one that begins with a tab, has no id and is skipped.
        if (tab <= 0)
            continue;
        bool ok = false;
        // Lines whose id is not a number are dropped. A later line with the same id replaces the
        // earlier one.
        const int id = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(id, QString::fromUtf8(line.mid(tab + 1)).trimmed());
    }
    return table;
}

} // namespace

QImage LoadBitmapResource(const QString &name) {
    // The build keeps the pictures a start needs as raw pixels too.
    const QResource raw(QStringLiteral(":/rawbitmap/") + name.toUpper());
    // raw.data() holds the stored bytes only when they are uncompressed. Otherwise, or when they
    // are not a valid raw picture, the decoded resource is used.
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression) {
        QImage image = ReadRawPicture(raw.data(), raw.size());
        if (!image.isNull())
            return image;
    }
    return QImage(bitmapPath(name));
}

QImage LoadSharpBitmapResource(const QString &name, qreal ratio) {
    if (ratio > 1) {
        QImage sharp(QStringLiteral(":/sharpbitmap/") + name.toUpper() + QStringLiteral("@2x"));
        if (!sharp.isNull()) {
            // The file's name carries the ratio; set it too in case a reader does not.
            sharp.setDevicePixelRatio(2);
            return sharp;
        }
    }
    return LoadBitmapResource(name);
}

QImage ImageAtRatio(const QImage &image, QSize logical, qreal ratio) {
    // A logical 32×32 at ratio 1.5 needs 48×48 device pixels; toSize rounds any fractional result.
    const QSize device = (QSizeF(logical) * ratio).toSize();
    if (image.size() == device) {
        QImage same = image;
        same.setDevicePixelRatio(ratio);
        return same;
    }
    // Smooth scaling wants true colour; the stored pictures are palette images.
    const QImage colours = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QImage scaled = colours.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QString LoadResourceString(int id) {
    // The table is built on the first call, once even across threads as a function-local static,
    // and kept for the rest of the process.
    static const QHash<int, QString> table = readStringTable();
    return table.value(id);
}

QString WaveResourcePath(const QString &name) {
    return QStringLiteral(":/wave/") + name.toUpper();
}

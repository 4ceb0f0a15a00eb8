#pragma once

#include <QImage>
#include <QString>

#include <functional>

// The tile last laid over a picture, kept ready to be laid again. Reading a
// picture and bringing it to the screen's pixels is most of what rebuilding
// the table costs, and the table is rebuilt after every Options dialog,
// mostly from the same source. The tile is kept under its source's key, so
// another choice, or a file that changed, is read again; of a tile larger
// than the picture only the part that can show is kept.
class TTileCache {
public:
    // Lays the tile of `key` over the target, made by `load` unless it is
    // kept for a target of this size and ratio. False, with the target
    // untouched, when `load` gives no picture. An empty key keeps nothing.
    bool Tile(QImage &target, const QString &key, const std::function<QImage()> &load);
    // The tile that Tile would lay over a target of this size (in device
    // pixels) and ratio, in device pixels, made and kept the same way; null
    // when `load` gives no picture.
    QImage Prepared(const QString &key, QSize targetSize, double ratio,
                    const std::function<QImage()> &load);

private:
    QString keptKey;
    double keptRatio = 0;
    QSize keptSize;
    QImage keptTile; // in the target's device pixels
};

// A key that changes whenever the file does: its path, its identity on the
// file system, its size and its times. Empty when no such file exists.
QString FileKey(const QString &path);

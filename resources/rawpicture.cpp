/*
 * Stores a QImage as a magic tag, seven little-endian 32-bit header fields, the colour table and
 * the raw pixel bytes, and reads that layout back. RawPictureBytes writes it. ReadRawPicture
 * checks the tag and the field ranges, and checks that the byte count matches exactly before it
 * allocates anything; then it copies the pixels in one block.
 */
#include "resources/rawpicture.h"

#include <QtEndian>

#include <cstring>

namespace {

constexpr char kMagic[8] = {'C', 'R', 'V', 'P', 'I', 'X', '0', '1'};

// After the magic: width, height, format, bytes per line, dots per metre
// across and down, colours in the table; each a little-endian 32-bit number.
constexpr int kFields = 7;
constexpr qsizetype kHeader = sizeof(kMagic) + kFields * 4;

void Append(QByteArray &bytes, qint64 value) {
    char word[4];
    // Each value is cut to 32 bits before it is written.
    qToLittleEndian(static_cast<qint32>(value), word);
    bytes.append(word, 4);
}

} // namespace

QByteArray RawPictureBytes(const QImage &image) {
    if (image.isNull())
        return {};
    QByteArray bytes(kMagic, sizeof(kMagic));
    const QList<QRgb> colours = image.colorTable();
    for (qint64 field : {qint64(image.width()), qint64(image.height()), qint64(image.format()),
                         image.bytesPerLine(), qint64(image.dotsPerMeterX()),
                         qint64(image.dotsPerMeterY()), colours.size()})
        Append(bytes, field);
    for (QRgb colour : colours)
        Append(bytes, colour);
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage ReadRawPicture(const uchar *data, qsizetype size) {
    if (!data || size < kHeader || std::memcmp(data, kMagic, sizeof(kMagic)) != 0)
        return {};
    qint32 field[kFields];
    for (int i = 0; i < kFields; ++i)
        field[i] = qFromLittleEndian<qint32>(data + sizeof(kMagic) + i * 4);
    const auto [width, height, format, bytesPerLine, dotsX, dotsY, colourCount] = field;
    if (width <= 0 || height <= 0 || bytesPerLine <= 0 || format <= QImage::Format_Invalid ||
        format >= QImage::NImageFormats || colourCount < 0 || colourCount > 256)
        return {};
    // The bytes must hold the pixels they claim before any are allocated.
    const qsizetype colours = kHeader + qsizetype(colourCount) * 4;
    // The size must match exactly: 2 colours and 10 lines of 40 bytes need 36 + 8 + 400 = 444
    // bytes, and any other size is refused.
    if (size != colours + qint64(bytesPerLine) * height)
        return {};
    QImage image(width, height, static_cast<QImage::Format>(format));
    // Qt chooses its own line padding for the format. If that padding differs from the stored one,
    // the rows would not line up, so the picture is refused.
    if (image.isNull() || image.bytesPerLine() != bytesPerLine)
        return {};
    QList<QRgb> table(colourCount);
    for (int i = 0; i < colourCount; ++i)
        table[i] = qFromLittleEndian<quint32>(data + kHeader + i * 4);
    if (colourCount > 0)
        image.setColorTable(table);
    image.setDotsPerMeterX(dotsX);
    image.setDotsPerMeterY(dotsY);
    // bytesPerLine matched and the size was checked, so sizeInBytes is bytesPerLine × height,
    // which is exactly the bytes after the colour table.
    std::memcpy(image.bits(), data + colours, image.sizeInBytes());
    return image;
}

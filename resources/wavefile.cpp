/*
 * Walks the chunks of a RIFF/WAVE buffer after its 12-byte header. It takes the format fields from
 * a "fmt " chunk of at least 16 bytes and the body from a "data" chunk; when such a chunk appears
 * twice, the later one wins.
 */
#include "resources/wavefile.h"

#include <QtEndian>

#include <algorithm>

WaveFile ReadWaveFile(const QByteArray &file) {
    WaveFile wave;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return wave;
    for (qint64 at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        // A chunk whose size runs past the buffer is cut to the bytes that remain.
        const QByteArray body = file.mid(at + 8, std::min<qint64>(size, file.size() - at - 8));
        if (id == "fmt " && body.size() >= 16) {
            wave.format = qFromLittleEndian<quint16>(body.constData());
            wave.channels = qFromLittleEndian<quint16>(body.constData() + 2);
            wave.rate = static_cast<int>(qFromLittleEndian<quint32>(body.constData() + 4));
            wave.bits = qFromLittleEndian<quint16>(body.constData() + 14);
        } else if (id == "data") {
            wave.data = body;
        }
        // Chunks are padded to an even length, so a 7-byte body is followed by one pad byte before
        // the next chunk.
        at += 8 + size + (size & 1);
    }
    return wave;
}

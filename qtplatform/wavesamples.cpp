#include "qtplatform/wavesamples.h"

#include <QtEndian>

#include <algorithm>

namespace {

// Longer recordings are not effects; this bounds what a damaged size field
// can make us allocate.
constexpr qint64 kMostSeconds = 60;

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

quint32 Le32(const char *at) {
    return qFromLittleEndian<quint32>(at);
}

quint16 Le16(const char *at) {
    return qFromLittleEndian<quint16>(at);
}

// One sample of the frame at `frame`, all channels mixed, as 16 bits.
qint16 MixedSample(const char *data, const Format &format, qint64 frame) {
    const int bytes = format.bits / 8;
    const char *at = data + frame * format.channels * bytes;
    int sum = 0;
    for (int c = 0; c < format.channels; ++c, at += bytes)
        sum += bytes == 1 ? (static_cast<quint8>(*at) - 128) * 256 : static_cast<qint16>(Le16(at));
    return static_cast<qint16>(sum / format.channels);
}

} // namespace

QByteArray WaveSamples16(const QByteArray &wave, int rate, int silenceBytes) {
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE" || rate <= 0)
        return {};
    Format format;
    const char *data = nullptr;
    qint64 dataBytes = 0;
    for (qint64 at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const qint64 size = Le32(wave.constData() + at + 4);
        const char *body = wave.constData() + at + 8;
        const qint64 available = std::min<qint64>(size, wave.size() - at - 8);
        if (id == "fmt " && available >= 16) {
            if (Le16(body) != 1) // PCM only
                return {};
            format = {Le16(body + 2), static_cast<int>(Le32(body + 4)), Le16(body + 14)};
        } else if (id == "data") {
            data = body;
            dataBytes = available;
        }
        at += 8 + size + (size & 1);
    }
    if (!data || format.channels < 1 || format.rate < 1 || (format.bits != 8 && format.bits != 16))
        return {};
    const qint64 frames =
        std::min(dataBytes / (format.channels * format.bits / 8), kMostSeconds * format.rate);
    const qint64 out = frames * rate / format.rate;
    QByteArray samples(out * 2 + std::max(silenceBytes, 0), '\0');
    for (qint64 i = 0; i < out; ++i)
        qToLittleEndian(MixedSample(data, format, i * format.rate / rate), samples.data() + i * 2);
    return samples;
}

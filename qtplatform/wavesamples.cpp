#include "qtplatform/wavesamples.h"

#include "resources/wavefile.h"

#include <QtEndian>

#include <algorithm>

namespace {

// Longer recordings are not effects; this bounds what a damaged size field
// can make us allocate.
constexpr qint64 kMostSeconds = 60;

// One sample of the frame at `frame`, all channels mixed, as 16 bits.
qint16 MixedSample(const WaveFile &wave, qint64 frame) {
    const int bytes = wave.bits / 8;
    const char *at = wave.data.constData() + frame * wave.channels * bytes;
    int sum = 0;
    for (int c = 0; c < wave.channels; ++c, at += bytes)
        sum += bytes == 1 ? (static_cast<quint8>(*at) - 128) * 256 : qFromLittleEndian<qint16>(at);
    return static_cast<qint16>(sum / wave.channels);
}

} // namespace

QByteArray WaveSamples16(const QByteArray &file, int rate, int silenceBytes) {
    const WaveFile wave = ReadWaveFile(file);
    if (rate <= 0 || wave.data.isEmpty() || wave.format != 1 || wave.channels < 1 ||
        wave.rate < 1 || (wave.bits != 8 && wave.bits != 16))
        return {};
    const qint64 frames = std::min<qint64>(wave.data.size() / (wave.channels * wave.bits / 8),
                                           kMostSeconds * wave.rate);
    const qint64 out = frames * rate / wave.rate;
    QByteArray samples(out * 2 + std::max(silenceBytes, 0), '\0');
    for (qint64 i = 0; i < out; ++i)
        qToLittleEndian(MixedSample(wave, i * wave.rate / rate), samples.data() + i * 2);
    return samples;
}

// The sound module: the program's wave effects played through the sound
// server's simple interface. It is a module of its own so that the program
// starts without it, and it uses libpulse alone, without a media framework,
// so that a few short recordings cost little more than the audio system.

#include "qtplatform/soundplayer.h"
#include "qtplatform/wavesamples.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTimer>

#include <pulse/simple.h>

#include <algorithm>

namespace {

class PulsePlayer : public SoundPlayer {
public:
    PulsePlayer() {
        feeder.setInterval(5);
        feeder.setTimerType(Qt::PreciseTimer);
        feeder.callOnTimeout([this] { feed(); });
    }
    ~PulsePlayer() override { finish(); }

    bool hasOutput() override { return open(); }

    // An effect is written a little at a time, a few milliseconds ahead of
    // the server, so that the next one cuts in at once and this thread never
    // waits for the server's buffer; a new effect first drops what is left
    // of the one before.
    void play(const QString &path) override {
        const QByteArray samples = load16(path);
        if (samples.isEmpty() || !open())
            return;
        // Only a sound still playing is cut; after its end just silence is
        // queued, and the next effect follows it with its gap whole.
        int error = 0;
        if (sounding() && pa_simple_flush(stream, &error) < 0) {
            close();
            return;
        }
        pending = samples;
        written = 0;
        clock.start();
        feed();
    }

    void load(const QString &path) override { load16(path); }

    int loadedCount() const override { return static_cast<int>(effects.size()); }

    void finish() override {
        close();
        effects.clear();
    }

private:
    bool open() {
        if (stream)
            return true;
        const pa_sample_spec format{PA_SAMPLE_S16LE, kWaveRate, 1};
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength = kBufferBytes;
        // Playback starts with the first few milliseconds, and every effect
        // ends in more silence than that, so the shortest one is heard too.
        buffer.prebuf = kStartBytes;
        buffer.minreq = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        stream = pa_simple_new(nullptr, "Corvale", PA_STREAM_PLAYBACK, nullptr, "Effects", &format,
                               nullptr, &buffer, nullptr);
        return stream != nullptr;
    }

    void close() {
        feeder.stop();
        pending.clear();
        if (stream)
            pa_simple_free(stream);
        stream = nullptr;
    }

    bool sounding() const {
        const qint64 soundBytes = pending.size() - kSilenceBytes;
        return soundBytes > 0 &&
               clock.nsecsElapsed() / 1000 < soundBytes / 2 * 1000000 / qint64{kWaveRate};
    }

    // Writes what the server will have played within the next few
    // milliseconds, judged by the clock since the effect began.
    void feed() {
        const qint64 due =
            (clock.nsecsElapsed() / 1000 + kAheadMicroseconds) * kWaveRate / 1000000 * 2;
        while (written < pending.size() && written < due) {
            const qsizetype size = std::min<qsizetype>(kChunkBytes, pending.size() - written);
            int error = 0;
            if (pa_simple_write(stream, pending.constData() + written, static_cast<size_t>(size),
                                &error) < 0) {
                close(); // the server went away; the next effect connects afresh
                return;
            }
            written += size;
        }
        if (written < pending.size())
            feeder.start();
        else
            feeder.stop();
    }

    // The effect's samples, decoded once; empty for a file that is not a
    // wave recording we can play, which is tried again next time.
    QByteArray load16(const QString &path) {
        const auto found = effects.constFind(path);
        if (found != effects.cend())
            return *found;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray samples = WaveSamples16(file.readAll(), kWaveRate, kSilenceBytes);
        if (!samples.isEmpty())
            effects.insert(path, samples);
        return samples;
    }

    static constexpr uint32_t kWaveRate = 22050;
    // The buffer holds more than is ever written ahead, so a write never
    // waits, and is small, so that the server plays it soon.
    // Whole samples of two bytes each.
    static constexpr uint32_t kBufferBytes = kWaveRate * 2 * 80 / 1000; // 80 ms
    static constexpr uint32_t kStartBytes = kWaveRate / 100 * 2;        // 10 ms
    static constexpr qsizetype kSilenceBytes = kStartBytes * 2;         // after every effect
    static constexpr qsizetype kChunkBytes = kWaveRate / 100 * 2;       // 10 ms
    static constexpr qint64 kAheadMicroseconds = 40000;

    QHash<QString, QByteArray> effects;
    pa_simple *stream = nullptr;
    QByteArray pending; // the effect now playing
    qsizetype written = 0;
    QElapsedTimer clock;
    QTimer feeder;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *CorvaleCreateSoundPlayer(int version) {
    return version == kSoundPlayerVersion ? new PulsePlayer : nullptr;
}

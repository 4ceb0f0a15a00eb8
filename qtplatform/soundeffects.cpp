// The sound module: the program's wave effects, kept in the sound server's
// own sample cache and played there. It is a module of its own so that the
// program starts without it, and it uses libpulse alone, without a media
// framework, so that a few short recordings cost little more than the audio
// system. Once an effect is in the server, nothing of ours has to keep up
// with it while it plays, so a busy machine cannot break it up.

#include "qtplatform/soundplayer.h"
#include "qtplatform/wavesamples.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/scache.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace {

constexpr int kWaveRate = 22050;

// Holds the main loop's lock for a scope; libpulse's callbacks run under it.
class Locked {
public:
    explicit Locked(pa_threaded_mainloop *held) : loop(held) { pa_threaded_mainloop_lock(loop); }
    ~Locked() { pa_threaded_mainloop_unlock(loop); }
    Locked(const Locked &) = delete;
    Locked &operator=(const Locked &) = delete;

private:
    pa_threaded_mainloop *loop;
};

class CachePlayer : public SoundPlayer {
public:
    CachePlayer() : loop(pa_threaded_mainloop_new()) {
        if (loop && pa_threaded_mainloop_start(loop) < 0) {
            pa_threaded_mainloop_free(loop);
            loop = nullptr;
        }
    }
    ~CachePlayer() override {
        finish();
        if (loop) {
            pa_threaded_mainloop_stop(loop);
            pa_threaded_mainloop_free(loop);
        }
    }

    // A server with a default sink.
    bool hasOutput() override {
        if (!loop)
            return false;
        Locked locked(loop);
        if (!connected())
            return false;
        Reply<bool> found{this};
        pa_operation *asking = pa_context_get_sink_info_by_name(
            context, "@DEFAULT_SINK@",
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                auto *reply = static_cast<Reply<bool> *>(data);
                if (eol == 0 && info)
                    reply->value = true;
                if (eol != 0)
                    reply->done = true;
                reply->player->signal();
            },
            &found);
        await(asking, found.done);
        return found.value;
    }

    // Cuts off the effect before and starts this one; both requests go to
    // the server in order, so nothing of the one before follows the start.
    void play(const QString &path) override {
        if (!loop)
            return;
        Locked locked(loop);
        Effect *effect = decoded(path);
        if (!effect || !connected() || !stored(path, *effect))
            return;
        if (sounding != PA_INVALID_INDEX)
            pa_operation_unref(pa_context_kill_sink_input(context, sounding, nullptr, nullptr));
        sounding = PA_INVALID_INDEX;
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        Reply<uint32_t> started{this, PA_INVALID_INDEX};
        pa_operation *playing = pa_context_play_sample_with_proplist(
            context, effect->name.constData(), nullptr, PA_VOLUME_INVALID, properties,
            [](pa_context *, uint32_t index, void *data) {
                auto *reply = static_cast<Reply<uint32_t> *>(data);
                reply->value = index;
                reply->done = true;
                reply->player->signal();
            },
            &started);
        pa_proplist_free(properties);
        await(playing, started.done);
        sounding = started.value;
    }

    void load(const QString &path) override {
        if (!loop)
            return;
        Locked locked(loop);
        if (Effect *effect = decoded(path); effect && connected())
            stored(path, *effect);
    }

    int loadedCount() const override { return static_cast<int>(effects.size()); }

    // The samples stay in the server's cache: their names come from their
    // sound, so another copy of the game uses the same ones, and the next
    // start finds them there.
    void finish() override {
        if (!loop)
            return;
        Locked locked(loop);
        disconnect();
        effects.clear();
    }

private:
    // What a callback hands back to the thread waiting for it.
    template <typename T> struct Reply {
        CachePlayer *player;
        T value{};
        bool done = false;
    };

    void signal() { pa_threaded_mainloop_signal(loop, 0); }

    // Waits, under the lock, for an operation's reply; one that could not
    // be sent or whose connection fails ends the wait too.
    void await(pa_operation *operation, const bool &done) {
        if (!operation) {
            disconnect();
            return;
        }
        while (!done && pa_operation_get_state(operation) == PA_OPERATION_RUNNING &&
               PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(operation);
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context)))
            disconnect();
    }

    // A ready connection to the server, made when there is none. A server
    // that restarted is met afresh, and its cache is filled again.
    bool connected() {
        if (context && pa_context_get_state(context) == PA_CONTEXT_READY)
            return true;
        disconnect();
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Corvale");
        if (!context)
            return false;
        pa_context_set_state_callback(
            context, [](pa_context *, void *data) { static_cast<CachePlayer *>(data)->signal(); },
            this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            disconnect();
            return false;
        }
        pa_context_state_t state;
        while ((state = pa_context_get_state(context)) != PA_CONTEXT_READY &&
               PA_CONTEXT_IS_GOOD(state))
            pa_threaded_mainloop_wait(loop);
        if (state != PA_CONTEXT_READY) {
            disconnect();
            return false;
        }
        return true;
    }

    void disconnect() {
        if (context) {
            pa_context_set_state_callback(context, nullptr, nullptr);
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        context = nullptr;
        sounding = PA_INVALID_INDEX;
        for (Effect &effect : effects)
            effect.inServer = false;
    }

    // An effect read once: its name in the server's cache comes from its
    // sound, and its samples are kept only until the server has them.
    struct Effect {
        QByteArray name;
        QByteArray samples;
        bool inServer = false;
    };

    static QByteArray Samples(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? WaveSamples16(file.readAll(), kWaveRate, 0)
                                              : QByteArray();
    }

    // Null for a file that is not a wave recording we can play, which is
    // tried again next time.
    Effect *decoded(const QString &path) {
        const auto found = effects.find(path);
        if (found != effects.end())
            return &*found;
        const QByteArray samples = Samples(path);
        if (samples.isEmpty())
            return nullptr;
        const QByteArray hash = QCryptographicHash::hash(samples, QCryptographicHash::Sha1);
        return &*effects.insert(path, Effect{"corvale-" + hash.toHex().left(16), samples});
    }

    // Uploads the effect when the server does not have it from us yet; a
    // server met afresh is sent it again, read again from its file.
    bool stored(const QString &path, Effect &effect) {
        if (effect.inServer)
            return true;
        if (effect.samples.isEmpty())
            effect.samples = Samples(path);
        if (effect.samples.isEmpty() || !upload(effect.name, effect.samples))
            return false;
        effect.inServer = true;
        effect.samples = QByteArray();
        return true;
    }

    bool upload(const QByteArray &name, const QByteArray &samples) {
        const pa_sample_spec format{PA_SAMPLE_S16LE, kWaveRate, 1};
        pa_stream *stream = pa_stream_new(context, name.constData(), &format, nullptr);
        if (!stream)
            return false;
        pa_stream_set_state_callback(
            stream, [](pa_stream *, void *data) { static_cast<CachePlayer *>(data)->signal(); },
            this);
        const auto settled = [stream](bool finishing) {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            return finishing ? !PA_STREAM_IS_GOOD(state) : state != PA_STREAM_CREATING;
        };
        bool stored = false;
        if (pa_stream_connect_upload(stream, static_cast<size_t>(samples.size())) == 0) {
            while (!settled(false))
                pa_threaded_mainloop_wait(loop);
            if (pa_stream_get_state(stream) == PA_STREAM_READY &&
                pa_stream_write(stream, samples.constData(), static_cast<size_t>(samples.size()),
                                nullptr, 0, PA_SEEK_RELATIVE) == 0 &&
                pa_stream_finish_upload(stream) == 0) {
                while (!settled(true))
                    pa_threaded_mainloop_wait(loop);
                stored = pa_stream_get_state(stream) == PA_STREAM_TERMINATED;
            }
        }
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_unref(stream);
        return stored;
    }

    pa_threaded_mainloop *loop;
    pa_context *context = nullptr;
    QHash<QString, Effect> effects;       // by file
    uint32_t sounding = PA_INVALID_INDEX; // the sink input of the effect last started
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *CorvaleCreateSoundPlayer(int version) {
    return version == kSoundPlayerVersion ? new CachePlayer : nullptr;
}

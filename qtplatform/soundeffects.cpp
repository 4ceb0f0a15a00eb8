// The sound module: the program's effects played through Qt Multimedia.
// Built as a module of its own so that the program starts without it.

#include "qtplatform/soundplayer.h"

#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QHash>
#include <QMediaDevices>
#include <QObject>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace {

class EffectPlayer : public SoundPlayer {
public:
    ~EffectPlayer() override { finish(); }

    bool hasOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    void play(const QString &path) override {
        QSoundEffect *next = effect(path);
        // Restarting an effect that is still draining can come to nothing,
        // so the same effect again plays from its second voice.
        if (next == playing)
            next = effect(path, 1);
        if (playing)
            playing->stop();
        next->play();
        playing = next;
    }

    void load(const QString &path) override { effect(path); }

    // Effects, not voices.
    int loadedCount() const override {
        return static_cast<int>(
            std::count_if(effects.keyBegin(), effects.keyEnd(),
                          [](const QString &key) { return !key.endsWith(QLatin1String("#2")); }));
    }

    // Qt's sample cache can deadlock at process exit while it is still
    // decoding a sample, so loads finish (for a bounded time) before the
    // effects go.
    void finish() override {
        const auto loading = [this] {
            return std::any_of(effects.cbegin(), effects.cend(), [](const QSoundEffect *e) {
                return e->status() == QSoundEffect::Loading;
            });
        };
        const QDeadlineTimer deadline(2000);
        while (loading() && !deadline.hasExpired())
            QThread::currentThread()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
        qDeleteAll(effects);
        effects.clear();
        playing = nullptr;
    }

private:
    // Each effect has two voices over the one sample, which Qt's sample
    // cache loads once.
    QSoundEffect *effect(const QString &path, int voice = 0) {
        QSoundEffect *&slot = effects[voice == 0 ? path : path + QStringLiteral("#2")];
        // An effect that failed (its device went away, say) is loaded afresh.
        if (slot && slot->status() == QSoundEffect::Error) {
            if (playing == slot)
                playing = nullptr;
            delete slot;
            slot = nullptr;
        }
        if (!slot) {
            slot = new QSoundEffect;
            slot->setLoopCount(1);
            slot->setSource(path.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + path)
                                                              : QUrl::fromLocalFile(path));
        }
        return slot;
    }

    QHash<QString, QSoundEffect *> effects;
    QSoundEffect *playing = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundPlayer *CorvaleCreateSoundPlayer(int version) {
    return version == kSoundPlayerVersion ? new EffectPlayer : nullptr;
}

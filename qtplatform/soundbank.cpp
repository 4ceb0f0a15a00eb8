#include "qtplatform/soundbank.h"

#include "resources/resourcestore.h"

#include <QAbstractEventDispatcher>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace {

const QString kWaveFolder = QStringLiteral(":/wave/");

bool DefaultOutputAvailable() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

// Lives on the bank's thread; every call reaches it through that thread's
// event loop, which also feeds the effects while they play.
class SoundBank::Player : public QObject {
public:
    void play(const QString &name) {
        QSoundEffect *next = effect(name);
        // Restarting an effect that is still draining can come to nothing,
        // so the same effect again plays from its second voice.
        if (next == playing)
            next = effect(name, 1);
        if (playing)
            playing->stop();
        next->play();
        playing = next;
    }

    void preload() {
        const QStringList names = QDir(kWaveFolder).entryList(QDir::Files);
        for (const QString &name : names)
            effect(name);
    }

    // Effects, not voices.
    int loadedCount() const {
        return static_cast<int>(
            std::count_if(effects.keyBegin(), effects.keyEnd(),
                          [](const QString &key) { return !key.endsWith(QLatin1String("#2")); }));
    }

    // Qt's sample cache can deadlock at process exit while it is still
    // decoding a sample, so loads finish (for a bounded time) before the
    // effects go.
    void finish() {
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
    QSoundEffect *effect(const QString &name, int voice = 0) {
        QSoundEffect *&slot = effects[voice == 0 ? name : name + QStringLiteral("#2")];
        // An effect that failed (its device went away, say) is loaded afresh.
        if (slot && slot->status() == QSoundEffect::Error) {
            if (playing == slot)
                playing = nullptr;
            delete slot;
            slot = nullptr;
        }
        if (!slot) {
            slot = new QSoundEffect(this);
            slot->setLoopCount(1);
            slot->setSource(QUrl(QStringLiteral("qrc") + WaveResourcePath(name)));
        }
        return slot;
    }

    QHash<QString, QSoundEffect *> effects;
    QSoundEffect *playing = nullptr;
};

SoundBank &SoundBank::instance() {
    static SoundBank bank;
    // The program's bank outlives the application object; its effects must
    // go while the audio system is still there.
    static const bool stopsWithTheApplication = [] {
        qAddPostRoutine([] { SoundBank::instance().stop(); });
        return true;
    }();
    Q_UNUSED(stopsWithTheApplication);
    return bank;
}

SoundBank::SoundBank(std::function<bool()> available)
    : outputAvailable(available ? std::move(available) : DefaultOutputAvailable) {
    thread.setObjectName(QStringLiteral("Sound effects"));
}

SoundBank::~SoundBank() {
    stop();
}

bool SoundBank::start() {
    // Without an application object there is no audio system to play in.
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    if (player)
        return true;
    player = new Player;
    player->moveToThread(&thread);
    thread.start();
    beforeQuit = QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { stop(); });
    return true;
}

void SoundBank::stop() {
    if (!player)
        return;
    QObject::disconnect(beforeQuit);
    QMetaObject::invokeMethod(
        player, [this] { player->finish(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete player;
    player = nullptr;
}

void SoundBank::play(const QString &name) {
    if (!QFile::exists(WaveResourcePath(name)) || !outputAvailable() || !start())
        return;
    QMetaObject::invokeMethod(player, [this, name] { player->play(name); });
}

void SoundBank::preload() {
    if (!outputAvailable() || !start())
        return;
    QMetaObject::invokeMethod(player, [this] { player->preload(); });
}

int SoundBank::loadedCount() {
    if (!player)
        return 0;
    int count = 0;
    QMetaObject::invokeMethod(
        player, [this] { return player->loadedCount(); }, Qt::BlockingQueuedConnection, &count);
    return count;
}

#include "qtplatform/soundbank.h"

#include "resources/resourcestore.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace {

const QString kWaveFolder = QStringLiteral(":/wave/");

bool DefaultOutputAvailable() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

} // namespace

SoundBank &SoundBank::instance() {
    static SoundBank bank;
    return bank;
}

SoundBank::SoundBank(std::function<bool()> outputAvailable)
    : outputAvailable(outputAvailable ? std::move(outputAvailable) : DefaultOutputAvailable) {
    if (QCoreApplication *application = QCoreApplication::instance())
        beforeQuit = QObject::connect(application, &QCoreApplication::aboutToQuit,
                                      [this] { finishLoading(); });
}

SoundBank::~SoundBank() {
    QObject::disconnect(beforeQuit);
    finishLoading();
    for (const QPointer<QSoundEffect> &each : std::as_const(effects))
        delete each.data();
}

// Qt's sample cache can deadlock at process exit while it is still decoding a
// sample, so the bank lets every load finish (for a bounded time) before the
// application goes.
void SoundBank::finishLoading() {
    const auto loading = [this] {
        return std::any_of(effects.cbegin(), effects.cend(), [](const QPointer<QSoundEffect> &e) {
            return e && e->status() == QSoundEffect::Loading;
        });
    };
    if (!QCoreApplication::instance())
        return;
    const QDeadlineTimer deadline(2000);
    while (loading() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

QSoundEffect *SoundBank::effect(const QString &name) {
    QPointer<QSoundEffect> &slot = effects[name];
    // An effect that failed (its device went away, say) is loaded afresh.
    if (slot && slot->status() == QSoundEffect::Error) {
        delete slot.data();
        slot = nullptr;
    }
    if (!slot) {
        auto *created = new QSoundEffect(QCoreApplication::instance());
        created->setLoopCount(1);
        created->setSource(QUrl(QStringLiteral("qrc") + WaveResourcePath(name)));
        slot = created;
    }
    return slot;
}

void SoundBank::play(const QString &name) {
    // Without an application object there is no event loop to play in.
    if (!QCoreApplication::instance() || !QFile::exists(WaveResourcePath(name)) ||
        !outputAvailable())
        return;
    QSoundEffect *next = effect(name);
    if (playing && playing != next)
        playing->stop();
    next->stop(); // the same effect again starts from the beginning
    next->play();
    playing = next;
}

void SoundBank::preload() {
    if (!QCoreApplication::instance() || !outputAvailable())
        return;
    const QStringList names = QDir(kWaveFolder).entryList(QDir::Files);
    for (const QString &name : names)
        effect(name);
}

int SoundBank::loadedCount() const {
    int count = 0;
    for (const QPointer<QSoundEffect> &each : effects)
        count += each ? 1 : 0;
    return count;
}

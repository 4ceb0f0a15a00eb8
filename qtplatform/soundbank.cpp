#include "qtplatform/soundbank.h"

#include "qtplatform/soundmodule.h"
#include "resources/resourcestore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <memory>
#include <utility>

// Lives on the bank's thread; every call reaches it through that thread's
// event loop, which also feeds the effects while they play.
class SoundBank::Worker : public QObject {
    static constexpr int kRestMs = 10;

public:
    explicit Worker(SoundBank &owner) : bank(owner) {}

    // Plays the effect asked for last. Each new effect stops the one before
    // it, so of a burst that came faster than the thread could play (a deal,
    // or everything asked for while the module loaded) only the last one
    // would be heard anyway; starting and stopping the others on the way
    // could silence it.
    //
    // After each effect the thread rests a moment before it takes the next,
    // so that a burst (a shuffle asks for a hundred effects within a few
    // milliseconds) wakes it a few times rather than once an effect, and the
    // window's own work keeps the processor. The last effect of the burst
    // still plays, at most one rest later.
    void playLatest() {
        playRequested();
        QTimer::singleShot(kRestMs, Qt::PreciseTimer, this, [this] {
            {
                const std::lock_guard<std::mutex> lock(bank.requestLock);
                if (bank.requested.isEmpty()) {
                    bank.taking = false;
                    return;
                }
            }
            playLatest();
        });
    }

    void preload(const QStringList &paths) {
        if (SoundPlayer *player = ready())
            for (const QString &path : paths)
                player->load(path);
    }

    // Counts what a request still waiting out a rest loads, too.
    int loadedCount() {
        playRequested();
        return loaded ? loaded->loadedCount() : 0;
    }

    void finish() {
        if (loaded)
            loaded->finish();
        loaded.reset();
    }

private:
    void playRequested() {
        QString path;
        {
            const std::lock_guard<std::mutex> lock(bank.requestLock);
            path = std::exchange(bank.requested, QString());
        }
        if (!path.isEmpty())
            if (SoundPlayer *player = ready())
                player->play(path);
    }

    // The player when sound can be heard now. Outputs come and go (a
    // server restarts, a device is plugged in), so that is asked each time;
    // a module that did not load is not tried again.
    SoundPlayer *ready() {
        const bool askTheSystem = !bank.outputAvailable;
        if (askTheSystem ? !SoundServerReachable() : !bank.outputAvailable())
            return silent(QStringLiteral("no audio output was found"));
        if (!loaded && !moduleFailed) {
            QString why;
            loaded = LoadSoundPlayer(bank.modules, &why);
            if (!loaded) {
                moduleFailed = true;
                return silent(why);
            }
        }
        if (!loaded)
            return nullptr;
        if (askTheSystem && !loaded->hasOutput())
            return silent(QStringLiteral("no audio output was found"));
        return loaded.get();
    }

    SoundPlayer *silent(const QString &why) {
        if (!bank.silenceExplained.exchange(true))
            qWarning("corvale: sound effects are off: %s", qUtf8Printable(why));
        return nullptr;
    }

    SoundBank &bank;
    std::unique_ptr<SoundPlayer> loaded;
    bool moduleFailed = false;
};

QStringList SoundBank::DefaultModules() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(CORVALE_SOUND_MODULE_NAME);
    return {QDir::cleanPath(program.filePath(QStringLiteral(CORVALE_SOUND_MODULE_DIR "/") + name)),
            program.filePath(name)};
}

SoundBank::SoundBank(std::function<bool()> available, QStringList moduleFiles)
    : outputAvailable(std::move(available)), modules(std::move(moduleFiles)) {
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
    if (worker)
        return true;
    worker = new Worker(*this);
    worker->moveToThread(&thread);
    thread.start();
    // The effects must go while the audio system is still there.
    beforeQuit = QObject::connect(application, &QCoreApplication::aboutToQuit, [this] { stop(); });
    return true;
}

void SoundBank::stop() {
    if (!worker)
        return;
    QObject::disconnect(beforeQuit);
    QMetaObject::invokeMethod(
        worker, [this] { worker->finish(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete worker;
    worker = nullptr;
    // A rest the thread's end cut short is over too.
    const std::lock_guard<std::mutex> lock(requestLock);
    taking = false;
}

void SoundBank::play(const QString &name) {
    const QString path = WaveResourcePath(name);
    if (!QFile::exists(path) || !start())
        return;
    {
        const std::lock_guard<std::mutex> lock(requestLock);
        requested = path;
        if (std::exchange(taking, true))
            return;
    }
    QMetaObject::invokeMethod(worker, [this] { worker->playLatest(); });
}

void SoundBank::preload() {
    const QString folder = WaveResourcePath(QString());
    QStringList paths;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        paths.append(folder + name);
    if (!start())
        return;
    QMetaObject::invokeMethod(worker, [this, paths] { worker->preload(paths); });
}

int SoundBank::loadedCount() {
    if (!worker)
        return 0;
    int count = 0;
    QMetaObject::invokeMethod(
        worker, [this] { return worker->loadedCount(); }, Qt::BlockingQueuedConnection, &count);
    return count;
}

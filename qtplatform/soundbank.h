#pragma once

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <functional>

class QSoundEffect;

// The compiled-in wave effects (":/wave/NAME"), each loaded once. Starting one
// stops whichever is still playing, as a single sound channel would, and
// nothing loops. On a machine without an audio output nothing is loaded or
// played, so no effect can fail and print an error.
class SoundBank {
public:
    static SoundBank &instance();

    // outputAvailable answers whether the machine can play sound now; tests
    // pass their own. The default asks Qt for the default audio output.
    explicit SoundBank(std::function<bool()> outputAvailable = {});
    ~SoundBank();
    SoundBank(const SoundBank &) = delete;
    SoundBank &operator=(const SoundBank &) = delete;

    // Starts the effect and returns at once; an unknown name plays nothing.
    void play(const QString &name);
    // Loads every effect ahead of its first use. The first question to the
    // audio system can take a while, so the main window calls this after its
    // first frame rather than at start-up.
    void preload();
    // How many effects have been loaded.
    int loadedCount() const;

private:
    QSoundEffect *effect(const QString &name);
    void finishLoading();

    std::function<bool()> outputAvailable;
    QMetaObject::Connection beforeQuit;
    // The effects belong to the application object, so they go before the
    // audio system does at exit; the pointers then read null.
    QHash<QString, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect> playing;
};

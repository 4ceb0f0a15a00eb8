#pragma once

#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>

// The compiled-in wave effects (":/wave/NAME"), each loaded once. They play
// on a thread of their own with its own event loop, so a user-interface
// thread that is busy or pausing between automatic moves never silences
// them. Starting one stops whichever is still playing, as a single sound
// channel would, and nothing loops.
//
// The player comes from the sound module (soundplayer.h), which that thread
// loads at the first effect or preload, so the program's start never waits
// for it nor maps the audio system's libraries. The effect asked for last
// while it loads plays once it is there: any before it would have been
// stopped by it at once. Without an audio output, or without a module that
// loads, the game stays silent and says why on standard error, once.
class SoundBank {
public:
    // Where the program looks for the module: the library folder an install
    // puts it in, then the program's own folder (a build).
    static QStringList DefaultModules();

    // outputAvailable answers, on the bank's thread, whether the machine can
    // play sound; tests pass their own. The default looks for a sound server
    // before the module is loaded and then asks the module for the default
    // audio output.
    explicit SoundBank(std::function<bool()> outputAvailable = {},
                       QStringList modules = DefaultModules());
    ~SoundBank();
    SoundBank(const SoundBank &) = delete;
    SoundBank &operator=(const SoundBank &) = delete;

    // Starts the effect and returns at once; an unknown name plays nothing.
    void play(const QString &name);
    // Loads every effect ahead of its first use. The main window calls this
    // after its first frame rather than at start-up.
    void preload();
    // How many effects have been loaded; waits for the requests before it.
    int loadedCount();
    // Lets loading effects finish, frees them and ends the thread; the
    // application calls it before it goes. Playing starts it again.
    void stop();

private:
    class Worker;
    bool start();

    std::function<bool()> outputAvailable;
    QStringList modules;
    // The effect asked for last that the thread has yet to take; empty when
    // there is none. While `taking`, the thread has been asked to take it
    // or rests after an effect and looks again when it wakes.
    std::mutex requestLock;
    QString requested;
    bool taking = false;
    // Why the bank is silent has been said; once is enough.
    std::atomic<bool> silenceExplained = false;
    QMetaObject::Connection beforeQuit;
    QThread thread;
    Worker *worker = nullptr;
};

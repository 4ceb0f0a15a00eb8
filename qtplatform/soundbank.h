#pragma once

#include <QMetaObject>
#include <QString>
#include <QThread>

#include <functional>

// The compiled-in wave effects (":/wave/NAME"), each loaded once. They play
// on a thread of their own with its own event loop, so a user-interface
// thread that is busy or pausing between automatic moves never silences
// them. Starting one stops whichever is still playing, as a single sound
// channel would, and nothing loops. On a machine without an audio output
// nothing is loaded or played, so no effect can fail and print an error.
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
    // How many effects have been loaded; waits for the requests before it.
    int loadedCount();
    // Lets loading effects finish, frees them and ends the thread; the
    // application calls it before it goes. Playing starts it again.
    void stop();

private:
    class Player;
    bool start();

    std::function<bool()> outputAvailable;
    QMetaObject::Connection beforeQuit;
    QThread thread;
    Player *player = nullptr;
};

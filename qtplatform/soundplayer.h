#pragma once

#include <QString>

// What the sound module gives the program: a player of wave files. The
// module carries the audio system's libraries, so the program loads it
// only once its window is on the screen (soundbank.h).
// The player lives on the sound thread and every call is made there.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Whether the audio system reports an output to play on.
    virtual bool hasOutput() = 0;
    // Starts the effect of that wave file, stopping the one still playing.
    virtual void play(const QString &path) = 0;
    // Loads the effect ahead of its first use.
    virtual void load(const QString &path) = 0;
    // How many effects have been loaded.
    virtual int loadedCount() const = 0;
    // Lets loading effects finish, then frees them all.
    virtual void finish() = 0;
};

// The module's one entry point, a C function so that it can be looked up by
// name: a new player, owned by the caller, or nullptr when the module was
// built for another version of this interface.
inline constexpr int kSoundPlayerVersion = 1;
inline constexpr char kCreateSoundPlayer[] = "CorvaleCreateSoundPlayer";
using CreateSoundPlayerFunction = SoundPlayer *(*)(int version);

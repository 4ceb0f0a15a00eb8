// A sound module built for another version of the player interface: it
// loads, but gives no player.

#include "qtplatform/soundplayer.h"

extern "C" Q_DECL_EXPORT SoundPlayer *CorvaleCreateSoundPlayer(int) {
    return nullptr;
}

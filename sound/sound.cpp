/*
 * Maps each game event to a named sound played through the desktop, with one global switch that
 * InitSound reads from the settings. Play checks the switch on every call, so a change to SoundOn
 * takes effect with the next sound.
 */
#include "sound/sound.h"

#include "platform/desktop.h"
#include "settings/settingkeys.h"

bool SoundOn = false;

namespace {

void Play(const char *name) {
    if (SoundOn)
        desktop().playSound(QString::fromLatin1(name));
}

} // namespace

void InitSound() {
    SoundOn = ReadSetting(Setting::SoundEnabled);
}

void PlayShuffleSound() {
    Play("SOUND_SHUFFLE");
}
void PlayCardSound() {
    Play("SOUND_CARD");
}
void PlayCardUpSound() {
    Play("SOUND_CARD_UP");
}
void PlayCardDownSound() {
    Play("SOUND_CARD_DOWN");
}
void PlayFoundationSound() {
    Play("SOUND_FOUNDATION");
}
void PlayFullSound() {
    Play("SOUND_FULL");
}
void PlayErrorSound() {
    Play("SOUND_ERROR");
}
void PlayHiScoreSound() {
    Play("SOUND_HISCORE");
}

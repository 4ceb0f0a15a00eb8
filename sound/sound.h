#pragma once

// The game's sound effects, each played through the desktop and returning at
// once. All of them stay silent while SoundOn is false.

// A copy of Options/SoundEnabled taken by the last InitSound; false before it.
extern bool SoundOn;

// Reads the switch again, so a change in the Options dialog applies at once.
void InitSound();

void PlayShuffleSound();
void PlayCardSound();
void PlayCardUpSound();
void PlayCardDownSound();
void PlayFoundationSound();
void PlayFullSound();
void PlayErrorSound();
void PlayHiScoreSound();

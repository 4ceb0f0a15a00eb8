#pragma once

#include "qtplatform/soundplayer.h"

#include <QString>
#include <QStringList>

#include <memory>

// Whether a sound server is there to play on. Qt plays through PulseAudio
// (or PipeWire in its place) here, whose clients find the server through
// PULSE_SERVER or its socket in the runtime folder or the system one.
bool SoundServerReachable();

// A player from the first of these module files that exists, or nullptr
// with the reason in `why` when none exists or the one found does not load,
// lacks the entry point or was built for another interface. The module
// stays loaded for the rest of the process.
std::unique_ptr<SoundPlayer> LoadSoundPlayer(const QStringList &modules, QString *why);

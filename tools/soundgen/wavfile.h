#pragma once

#include "synth.h"

#include <string>

// Writes a mono PCM RIFF/WAVE file of 8 (unsigned) or 16 (signed) bits per
// sample; samples run from -1 to 1 and are clamped there. False on failure.
bool WriteWaveFile(const std::string &path, const Samples &samples, int rate, int bits);

#pragma once

#include <QByteArray>

// The sound of a RIFF/WAVE file of 8- or 16-bit PCM, any rate and channel
// count, as 16-bit mono samples at `rate` (each output sample takes the
// input sample at its time), followed by `silenceBytes` of silence. Empty
// when the file is not such a recording.
QByteArray WaveSamples16(const QByteArray &file, int rate, int silenceBytes);

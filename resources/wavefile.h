#pragma once

#include <QByteArray>

// What a RIFF/WAVE file holds: its format chunk's fields and its sound data.
// All zero and empty when the file is not a RIFF/WAVE file or lacks them.
struct WaveFile {
    int format = 0; // 1 for PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    QByteArray data; // as much of the data chunk as the file really holds
};

WaveFile ReadWaveFile(const QByteArray &file);

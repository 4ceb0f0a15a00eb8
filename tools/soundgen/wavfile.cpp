/*
 * Converts float samples to 8-bit unsigned or 16-bit signed PCM, builds the whole RIFF file in
 * memory with a 16-byte fmt chunk and a data chunk, then writes it at once.
 */
#include "wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace {

// Writes value little-endian, lowest byte first, keeping only the given number of bytes.
void Put(std::string &out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

bool WriteWaveFile(const std::string &path, const Samples &samples, int rate, int bits) {
    const int bytesPerSample = bits / 8;
    std::string data;
    for (float s : samples) {
        const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        // 8-bit WAV is unsigned around 128: -1 becomes 1, 0 becomes 128, and 1 becomes 255.
        if (bits == 8)
            Put(data, static_cast<std::uint32_t>(std::lround(clamped * 127.0) + 128), 1);
        else
            Put(data,
                static_cast<std::uint32_t>(
                    static_cast<std::int16_t>(std::lround(clamped * 32767.0))),
                2);
    }
    const bool pad = data.size() % 2 != 0; // chunks are word-aligned
    std::string file = "RIFF";
    // 36 counts "WAVE", the fmt header and its 16 bytes, and the data header; the pad byte is
    // counted in the RIFF size but not in the data size.
    Put(file, static_cast<std::uint32_t>(36 + data.size() + (pad ? 1 : 0)), 4);
    file += "WAVEfmt ";
    Put(file, 16, 4);
    Put(file, 1, 2); // PCM
    Put(file, 1, 2); // mono
    Put(file, static_cast<std::uint32_t>(rate), 4);
    Put(file, static_cast<std::uint32_t>(rate * bytesPerSample), 4);
    Put(file, static_cast<std::uint32_t>(bytesPerSample), 2);
    Put(file, static_cast<std::uint32_t>(bits), 2);
    file += "data";
    Put(file, static_cast<std::uint32_t>(data.size()), 4);
    file += data;
    if (pad)
        file.push_back(static_cast<char>(bits == 8 ? 128 : 0));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out.flush());
}

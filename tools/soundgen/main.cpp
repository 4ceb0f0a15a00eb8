// soundgen writes the game's eight sound effects as WAV files:
//   soundgen <output folder>
// Its output is committed under resources/waves/.

#include "effects.h"
#include "wavfile.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    for (const Effect &effect : MakeEffects()) {
        const std::string path = std::string(argv[1]) + "/" + effect.name + ".wav";
        if (!WriteWaveFile(path, effect.samples, effect.rate, effect.bits)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu samples at %d Hz, %d-bit\n", path.c_str(), effect.samples.size(),
                    effect.rate, effect.bits);
    }
    return 0;
}

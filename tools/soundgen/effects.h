#pragma once

#include "synth.h"

#include <string>
#include <vector>

struct Effect {
    std::string name; // the resource name, also the file name without ".wav"
    int rate;
    int bits;
    Samples samples;
};

// The game's eight effects, synthesised the same way on every run.
std::vector<Effect> MakeEffects();

#pragma once

#include <cstdint>
#include <vector>

// Small building blocks for the game's sound effects: notes made of
// harmonics, filtered noise bursts, and the envelopes that shape them.

using Samples = std::vector<float>;

int SampleCount(double seconds, int rate);

// A repeatable white-noise source, so every run writes the same files.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    float next(); // -1 to 1
    double uniform(double low, double high);

private:
    std::uint32_t state;
};

// A second-order filter whose shape can change from sample to sample.
class Biquad {
public:
    void setBandPass(double frequency, double q, int rate);
    void setLowPass(double frequency, double q, int rate);
    void setHighPass(double frequency, double q, int rate);
    float process(float x);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct Envelope {
    double attack = 0.002; // seconds from silence to full level
    double decay = 0.1;    // time constant of the fall from full level toward sustain
    double sustain = 0.0;  // level held while the note lasts
    double release = 0.01; // seconds of fade at the note's end
    double at(double t, double length) const;
};

struct Voice {
    std::vector<double> harmonics{1.0}; // amplitude of harmonic 1, 2, 3 ...
    double harmonicDamping = 0.0;       // harmonic n also decays by exp(-damping * n * t)
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // as a fraction of the frequency
    double vibratoDelay = 0.15;
};

// Adds a note; harmonics at or above the Nyquist frequency are left out.
void AddNote(Samples &out, int rate, double start, double length, double frequency, double gain,
             const Envelope &envelope, const Voice &voice);

// Adds enveloped noise through filter; shape(t) may retune the filter per sample.
template <typename Shape>
void AddNoise(Samples &out, int rate, double start, double length, double gain,
              const Envelope &envelope, Noise &noise, Biquad &filter, Shape shape) {
    const int first = SampleCount(start, rate);
    const int count = SampleCount(length, rate);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        shape(filter, t);
        out[first + i] +=
            static_cast<float>(gain * envelope.at(t, length)) * filter.process(noise.next());
    }
}

// Scales so the loudest sample reaches peak.
void Normalize(Samples &samples, float peak);
// Fades the last seconds to silence, so no effect ends in a click.
void FadeOut(Samples &samples, int rate, double seconds);

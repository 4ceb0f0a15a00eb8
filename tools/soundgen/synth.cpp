/*
 * Supplies the pieces that effects are built from: seeded xorshift noise, a biquad filter that can
 * be retuned between samples, an envelope, and routines that add notes into a shared buffer. All
 * parts are summed with += into the same buffer, so Normalize and FadeOut, which act on the whole
 * buffer, are called last.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
} // namespace

// Rounds to the nearest sample: 0.02 s at 11025 Hz is 220.5, which becomes 221.
int SampleCount(double seconds, int rate) {
    return static_cast<int>(std::lround(seconds * rate));
}

float Noise::next() {
    // xorshift32
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // Dividing by 2^31 maps the state onto [0, 2), so the result lies in [-1, 1).
    return static_cast<float>(state / 2147483648.0 - 1.0);
}

double Noise::uniform(double low, double high) {
    return low + (high - low) * (next() + 1.0) / 2.0;
}

void Biquad::set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    // Dividing every coefficient by a0 here lets process treat a0 as 1, with no division per
    // sample.
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
}

void Biquad::setBandPass(double frequency, double q, int rate) {
    const double w = kTwoPi * frequency / rate, alpha = std::sin(w) / (2 * q);
    set(alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void Biquad::setLowPass(double frequency, double q, int rate) {
    const double w = kTwoPi * frequency / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::setHighPass(double frequency, double q, int rate) {
    const double w = kTwoPi * frequency / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

float Biquad::process(float x) {
    // Direct form I: the last two inputs and outputs survive across calls and across retuning, so
    // a filter swept by AddNoise changes shape without restarting.
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return static_cast<float>(y);
}

double Envelope::at(double t, double length) const {
    double level = 1.0;
    if (t < attack)
        level = t / attack;
    else
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    // The release ramp falls linearly to 0 at the note's end; with length 0.08 and release 0.025
    // it begins at t 0.055.
    if (release > 0 && t > length - release)
        level *= std::max(0.0, (length - t) / release);
    return level;
}

void AddNote(Samples &out, int rate, double start, double length, double frequency, double gain,
             const Envelope &envelope, const Voice &voice) {
    const int first = SampleCount(start, rate);
    const int count = SampleCount(length, rate);
    std::vector<double> phases(voice.harmonics.size(), 0.0);
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        double bend = 1.0;
        if (voice.vibratoHz > 0 && t > voice.vibratoDelay)
            bend +=
                voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * (t - voice.vibratoDelay));
        double sum = 0.0;
        for (std::size_t h = 0; h < voice.harmonics.size(); ++h) {
            const double n = static_cast<double>(h + 1);
            const double f = frequency * n * bend;
            // Harmonic frequencies only grow, so the first one at 45% of the rate ends the loop:
            // at 11025 Hz a 2093 Hz note keeps harmonics 1 and 2.
            if (f >= rate * 0.45)
                break;
            phases[h] += kTwoPi * f / rate;
            sum +=
                voice.harmonics[h] * std::exp(-voice.harmonicDamping * n * t) * std::sin(phases[h]);
        }
        out[first + i] += static_cast<float>(gain * envelope.at(t, length) * sum);
    }
}

void Normalize(Samples &samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer is left as it is instead of being divided by zero.
    if (loudest > 0.0f)
        for (float &s : samples)
            s *= peak / loudest;
}

void FadeOut(Samples &samples, int rate, double seconds) {
    const int count = std::min(SampleCount(seconds, rate), static_cast<int>(samples.size()));
    const int first = static_cast<int>(samples.size()) - count;
    for (int i = 0; i < count; ++i)
        samples[first + i] *= static_cast<float>(count - i) / static_cast<float>(count);
}

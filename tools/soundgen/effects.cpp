#include "effects.h"

#include <cmath>

namespace {

// Equal-tempered pitches in hertz.
constexpr double C3 = 130.81, F3 = 174.61, G3 = 196.00;
constexpr double G4 = 392.00, C5 = 523.25, E5 = 659.26, F5 = 698.46, G5 = 783.99;
constexpr double A5 = 880.00, C6 = 1046.50, E6 = 1318.51, G6 = 1567.98, C7 = 2093.00;

void NoChange(Biquad &, double) {}

// A card flicked onto the table: a bright snap over a short wooden knock.
Effect Card() {
    Effect e{"SOUND_CARD", 22050, 8, Samples(SampleCount(0.02, 22050))};
    Noise noise(11);
    Biquad band;
    band.setBandPass(3200, 0.9, e.rate);
    AddNoise(e.samples, e.rate, 0, 0.02, 1.0, {0.0005, 0.003, 0, 0.002}, noise, band, NoChange);
    AddNote(e.samples, e.rate, 0, 0.02, 190, 0.35, {0.0005, 0.004, 0, 0.002}, {{1.0, 0.3}});
    Normalize(e.samples, 0.7f);
    return e;
}

// A card lifted off a fan: a short swish that rises in pitch.
Effect CardUp() {
    Effect e{"SOUND_CARD_UP", 22050, 8, Samples(SampleCount(0.1, 22050))};
    Noise noise(23);
    Biquad band;
    AddNoise(e.samples, e.rate, 0, 0.1, 1.0, {0.03, 0.03, 0, 0.02}, noise, band,
             [rate = e.rate](Biquad &filter, double t) {
                 filter.setBandPass(1200 + 33000 * t, 2.0, rate);
             });
    Normalize(e.samples, 0.5f);
    return e;
}

// A card laid down: the smallest tick.
Effect CardDown() {
    Effect e{"SOUND_CARD_DOWN", 22050, 16, Samples(SampleCount(0.003, 22050))};
    Noise noise(37);
    Biquad band;
    band.setBandPass(2500, 0.8, e.rate);
    AddNoise(e.samples, e.rate, 0, 0.003, 1.0, {0.0002, 0.0008, 0, 0.0008}, noise, band, NoChange);
    AddNote(e.samples, e.rate, 0, 0.003, 1400, 0.3, {0.0002, 0.001, 0, 0.0008}, {});
    Normalize(e.samples, 0.6f);
    return e;
}

// A riffle: about thirty cards ticking past the thumbs, quickening, then the
// soft rush of the deck settling.
Effect Shuffle() {
    Effect e{"SOUND_SHUFFLE", 11025, 8, Samples(SampleCount(0.38, 11025))};
    Noise noise(41);
    const int clicks = 30;
    for (int k = 0; k < clicks; ++k) {
        const double u = static_cast<double>(k) / (clicks - 1);
        const double start = 0.02 + 0.28 * std::pow(u, 0.75) + noise.uniform(-0.002, 0.002);
        Biquad band;
        band.setBandPass(noise.uniform(1800, 3200), 1.5, e.rate);
        AddNoise(e.samples, e.rate, start, 0.012, noise.uniform(0.5, 1.0),
                 {0.0003, 0.0025, 0, 0.003}, noise, band, NoChange);
    }
    Biquad low;
    low.setLowPass(700, 0.7, e.rate);
    AddNoise(e.samples, e.rate, 0.0, 0.38, 0.25, {0.25, 0.1, 0, 0.06}, noise, low, NoChange);
    Normalize(e.samples, 0.7f);
    FadeOut(e.samples, e.rate, 0.02);
    return e;
}

// A card reaching a foundation: a two-note chime rising a fifth.
Effect Foundation() {
    Effect e{"SOUND_FOUNDATION", 11025, 8, Samples(SampleCount(0.24, 11025))};
    const Voice bell{{1.0, 0.25, 0.08}, 6.0};
    AddNote(e.samples, e.rate, 0.0, 0.24, C6, 0.6, {0.002, 0.09, 0, 0.03}, bell);
    AddNote(e.samples, e.rate, 0.06, 0.18, G6, 0.6, {0.002, 0.09, 0, 0.03}, bell);
    Normalize(e.samples, 0.6f);
    FadeOut(e.samples, e.rate, 0.02);
    return e;
}

// A foundation completed: a brighter arpeggio up the major chord.
Effect Full() {
    Effect e{"SOUND_FULL", 22050, 8, Samples(SampleCount(0.55, 22050))};
    const Voice bright{{1.0, 0.4, 0.15, 0.06}, 4.0};
    const double notes[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.075 * i;
        const double decay = i == 3 ? 0.25 : 0.15;
        AddNote(e.samples, e.rate, start, 0.55 - start, notes[i], 0.5, {0.002, decay, 0, 0.05},
                bright);
    }
    Normalize(e.samples, 0.6f);
    FadeOut(e.samples, e.rate, 0.04);
    return e;
}

// A refused move: a soft, low buzz of two close tones, rounded off.
Effect Error() {
    Effect e{"SOUND_ERROR", 11025, 8, Samples(SampleCount(0.08, 11025))};
    const Voice buzz{{1.0, 0.5, 0.33, 0.25, 0.2, 0.16}};
    const Envelope held{0.006, 1.0, 1.0, 0.025};
    AddNote(e.samples, e.rate, 0, 0.08, 123.47, 0.5, held, buzz);
    AddNote(e.samples, e.rate, 0, 0.08, 116.54, 0.5, held, buzz);
    Biquad soften;
    soften.setLowPass(900, 0.7, e.rate);
    for (float &s : e.samples)
        s = soften.process(s);
    Normalize(e.samples, 0.5f);
    FadeOut(e.samples, e.rate, 0.01);
    return e;
}

// A won hand: a cheerful brass fanfare over a bass line, ending on a held
// major chord.
Effect HiScore() {
    Effect e{"SOUND_HISCORE", 22050, 8, Samples(SampleCount(3.25, 22050))};
    const Voice brass{{1.0, 0.5, 0.33, 0.25, 0.2, 0.17, 0.14, 0.12, 0.11, 0.1}, 0.0, 5.5, 0.004};
    const Voice bass{{1.0, 0.3, 0.1}};
    const Envelope shortNote{0.02, 0.15, 0.75, 0.05};
    const Envelope finalNote{0.02, 0.5, 0.6, 0.5};
    struct Note {
        double start, length, pitch;
    };
    const Note melody[] = {{0.00, 0.12, G4}, {0.14, 0.12, C5}, {0.28, 0.12, E5},
                           {0.42, 0.36, G5}, {0.82, 0.12, E5}, {0.96, 0.50, G5},
                           {1.50, 0.12, F5}, {1.64, 0.12, A5}, {1.78, 0.14, G5}};
    for (const Note &n : melody)
        AddNote(e.samples, e.rate, n.start, n.length, n.pitch, 0.5, shortNote, brass);
    const Note bassLine[] = {{0.0, 0.40, C3}, {0.42, 0.50, G3}, {0.96, 0.52, C3}, {1.50, 0.42, F3}};
    for (const Note &n : bassLine)
        AddNote(e.samples, e.rate, n.start, n.length, n.pitch, 0.45, shortNote, bass);
    const double end = 3.25, chord = 1.95;
    AddNote(e.samples, e.rate, chord, end - chord, C6, 0.5, finalNote, brass);
    for (double pitch : {C5, E5, G5})
        AddNote(e.samples, e.rate, chord, end - chord, pitch, 0.22, finalNote, brass);
    for (double pitch : {C3, G3})
        AddNote(e.samples, e.rate, chord, end - chord, pitch, 0.4, finalNote, bass);
    Biquad mellow;
    mellow.setLowPass(3500, 0.7, e.rate);
    for (float &s : e.samples)
        s = mellow.process(s);
    Normalize(e.samples, 0.7f);
    FadeOut(e.samples, e.rate, 0.05);
    return e;
}

} // namespace

std::vector<Effect> MakeEffects() {
    return {Shuffle(), Card(), CardUp(), CardDown(), Foundation(), Full(), Error(), HiScore()};
}

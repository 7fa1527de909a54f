// The pitched effects keep mostly to D and A, the notes that the keys of all five pieces share.
#include "effects/effect.h"

namespace orvik::sound {
namespace {

// A burst of noise around one frequency: a latch, a catch, a crack.
Layer Snap(Seconds start, double hertz, Seconds decay, double gain) {
    return {.notes = {"C8"},
            .start = start,
            .hold = 4 * decay,
            .patch = {.wave = Wave::Noise,
                      .filter = {Pass::Band, {hertz, hertz}, 1.6},
                      .envelope = {1500us, decay, 0, decay},
                      .drive = 4,
                      .gain = gain}};
}

// A low blow that drops onto its note.
Layer Thump(Seconds start, const char* note, Seconds decay, double gain) {
    return {.notes = {note},
            .start = start,
            .hold = 3 * decay,
            .patch = {.bend = {20, 0, 35ms}, .envelope = {2ms, decay, 0, decay}, .drive = 2, .gain = gain}};
}

// Coarse noise that darkens as it dies away.
Layer Blast(const char* note, Sweep cutoff, Seconds decay) {
    return {.notes = {note},
            .hold = 3 * decay,
            .patch = {.wave = Wave::Noise,
                      .bend = {0, -24, 2 * decay},
                      .filter = {Pass::Low, cutoff},
                      .envelope = {8ms, decay, 0, 2 * decay},
                      .drive = 2.5}};
}

// A rush of air whose centre sweeps.
Layer Whoosh(Sweep centre, Seconds hold, Envelope envelope, double gain) {
    return {.notes = {"C7"},
            .hold = hold,
            .patch = {
                .wave = Wave::Noise, .filter = {Pass::Band, centre, 2}, .envelope = envelope, .gain = gain}};
}

// Small struck bells, one after another.
Layer Chimes(const std::vector<std::string>& notes, Seconds start, Seconds spacing, Seconds decay,
             double gain) {
    return {.notes = notes,
            .start = start,
            .hold = 3 * decay,
            .spacing = spacing,
            .patch = {.ratio = 2.76,
                      .index = {0.9, 0.1, decay / 2},
                      .envelope = {2ms, decay, 0, 2 * decay},
                      .gain = gain}};
}

// A shimmering tone that slides `semitones` away from its note.
Layer Shimmer(const char* note, double semitones, Seconds hold) {
    return {.notes = {note},
            .hold = hold,
            .patch = {.ratio = 2,
                      .index = {1.6, 0.6, hold},
                      .detune = 25,
                      .bend = {0, semitones, hold},
                      .vibrato = {1.6, 24, 0s},
                      .envelope = {6ms, hold, 0.3, 200ms}}};
}

// The shutter opens, and closes on a lower note.
Effect Camera() {
    return {
        "camera.wav",
        -19,
        {Snap(0ms, 3400, 9ms, 1), Thump(0ms, "A3", 8ms, 0.3), Whoosh({5000, 2500}, 70ms, {5ms, 60ms}, 0.5),
         Snap(85ms, 1900, 16ms, 1), Thump(85ms, "D3", 12ms, 0.4)}};
}

// A rubbery spring off the sole of a shoe. It lies below the coin, so that both are heard.
Effect Jump() {
    const Patch spring = {.wave = Wave::Pulse,
                          .duty = {0.5, 0.25},
                          .bend = {-15, 2, 60ms},
                          .filter = {Pass::Low, {1200, 3200, 50ms}, 1.3},
                          .envelope = {3ms, 130ms, 0, 70ms}};
    return {"jump.wav", -18, {{.notes = {"D5"}, .hold = 120ms, .patch = spring}, Snap(0ms, 900, 9ms, 0.3)}};
}

// A charge running up a chord, and a spark on top.
Effect Battery() {
    const Patch cell = {.wave = Wave::Pulse,
                        .duty = {0.25, 0.25},
                        .bend = {-2, 0, 10ms},
                        .filter = {Pass::Low, {4500, 4500}},
                        .envelope = {2ms, 70ms, 0.3, 30ms}};
    return {"battery.wav",
            -18,
            {{.notes = {"D5", "A5", "E5", "A5", "D6"}, .hold = 38ms, .spacing = 45ms, .patch = cell},
             Chimes({"A6"}, 225ms, 0ms, 60ms, 0.8)}};
}

// A round little drop of glass. It is soft, and so short that thirty coins a second keep only four
// voices busy. A column of coins taken in one step rings as one coin: the game's mixer starts it once.
Effect Coin() {
    const Patch drop = {.ratio = 2, .index = {0.6, 0.1, 30ms}, .envelope = {2ms, 38ms, 0, 35ms}};
    return {"coin.mp3",
            -25,
            {{.notes = {"D6"}, .hold = 8ms, .patch = drop},
             {.notes = {"A6"}, .start = 26ms, .hold = 66ms, .patch = drop}}};
}

// A crack, a double boom and a long fall of rubble.
Effect Explosion() {
    return {"explosion.wav",
            -13.5,
            {Snap(0ms, 2200, 25ms, 0.5), Blast("A4", {5000, 450, 300ms}, 300ms), Thump(0ms, "A1", 170ms, 0.6),
             Thump(130ms, "F1", 200ms, 0.35)}};
}

// Ignition, then a roar and a whine that sink as the missile comes in.
Effect Meteor() {
    const Patch whine = {.wave = Wave::Saw,
                         .detune = 30,
                         .bend = {0, -19, 600ms},
                         .filter = {Pass::Low, {3000, 1200, 400ms}},
                         .envelope = {60ms, 400ms, 0.2, 350ms},
                         .gain = 0.17};
    return {"meteor.wav",
            -18,
            {Thump(0ms, "D2", 55ms, 0.3),
             Whoosh({3200, 450, 280ms}, 480ms, {25ms, 500ms, 0.3, 380ms}, 2.2),
             {.notes = {"A5"}, .hold = 480ms, .patch = whine}}};
}

// Three times two tones, a tritone apart so that they belong to no tune.
Effect Alert() {
    const Patch siren = {
        .wave = Wave::Pulse, .filter = {Pass::Low, {3200, 3200}}, .envelope = {4ms, 100ms, 0.75, 25ms}};
    return {
        "alert.wav",
        -19,
        {{.notes = {"D6", "D6", "D6"}, .hold = 85ms, .spacing = 300ms, .patch = siren},
         {.notes = {"G#5", "G#5", "G#5"}, .start = 105ms, .hold = 105ms, .spacing = 300ms, .patch = siren}}};
}

// The hero returns: up, and onto a bright chord. Two rides start it twice at once, which doubles
// it, so it is kept low.
Effect WarpIn() {
    return {"warp2.wav",
            -20,
            {Shimmer("A3", 36, 170ms), Whoosh({500, 6000, 200ms}, 160ms, {60ms, 1s, 1, 90ms}, 0.8),
             Chimes({"D5", "A5", "D6", "A6"}, 170ms, 35ms, 95ms, 0.6)}};
}

// The hero vanishes: down and away, leaving a trail of sparks.
Effect WarpOut() {
    return {"warp3.wav",
            -17,
            {Shimmer("A5", -38, 480ms), Whoosh({6000, 500, 250ms}, 400ms, {10ms, 300ms, 0, 200ms}, 0.9),
             Chimes({"A6", "E6", "D6", "A5", "E5", "D5"}, 120ms, 80ms, 70ms, 0.25)}};
}

// An electric snap down as the capsule leaves, and back up as it lands 100 ms later.
Effect Zap() {
    const Patch out = {.ratio = 0.51, .index = {4, 2}, .bend = {26, 0, 30ms}, .envelope = {2ms, 70ms}};
    Patch in = out;
    in.bend = {0, 24, 40ms};
    in.envelope = {2ms, 40ms, 0, 50ms};
    return {"zap.wav",
            -18,
            {{.notes = {"A4"}, .hold = 85ms, .patch = out},
             {.notes = {"A4"}, .start = 100ms, .hold = 70ms, .patch = in},
             Snap(0ms, 4500, 8ms, 0.5)}};
}

// A body blow, and a dazed tone that wobbles down while the dust settles.
Effect Impact() {
    const Patch daze = {.wave = Wave::Pulse,
                        .duty = {0.35, 0.35},
                        .bend = {0, -26, 600ms},
                        .vibrato = {1, 11, 0s},
                        .filter = {Pass::Low, {2600, 800, 300ms}},
                        .envelope = {15ms, 330ms, 0, 250ms},
                        .gain = 0.45};
    return {"impact.mp3",
            -17.5,
            {Thump(0ms, "D2", 85ms, 0.9),
             Blast("A4", {3800, 600, 70ms}, 60ms),
             {.notes = {"D5"}, .start = 90ms, .hold = 450ms, .patch = daze}}};
}

// A bang, then the two clacks of reloading.
Effect Shotgun() {
    return {"shotgun.mp3",
            -16.5,
            {Blast("A6", {6500, 1100, 70ms}, 65ms), Thump(0ms, "E2", 45ms, 0.6), Snap(260ms, 1500, 10ms, 0.4),
             Snap(350ms, 2500, 9ms, 0.45)}};
}

// The key and the drawer, then the bell over a rattle of change.
Effect CashRegister() {
    return {"cashregister.wav",
            -17,
            {Snap(0ms, 1700, 12ms, 1), Thump(0ms, "D3", 20ms, 0.5), Snap(60ms, 2800, 14ms, 0.8),
             Chimes({"A6", "D7"}, 130ms, 12ms, 180ms, 0.7),
             Chimes({"F7", "B7", "G7", "C8", "A7"}, 210ms, 47ms, 18ms, 0.22)}};
}

}  // namespace

std::vector<Effect> EffectBank() {
    return {Camera(), Jump(),    Battery(), Coin(),   Explosion(), Meteor(),      Alert(),
            WarpIn(), WarpOut(), Zap(),     Impact(), Shotgun(),   CashRegister()};
}

}  // namespace orvik::sound

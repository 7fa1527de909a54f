#include "music/drum_kit.h"

namespace orvik::sound {
namespace {

// A drum's head: a sine that drops `drop` semitones onto its note as it dies away.
Patch Skin(double drop, Seconds decay) {
    return {.bend = {drop, 0, 22ms}, .envelope = {1ms, decay, 0, 40ms}, .drive = 1.6};
}

// Noise around a frequency: the stick, the wires of a snare, seeds in a gourd. It is bent far up so
// that it hisses however low the drum is tuned.
Patch Hiss(double hertz, Seconds attack, Seconds decay, double gain = 1) {
    return {.wave = Wave::Noise,
            .bend = {72, 72},
            .filter = {Pass::Band, {hertz, hertz}, 0.9},
            .envelope = {attack, decay, 0, decay},
            .gain = gain};
}

// The clangorous partials of a cymbal.
Patch Metal(Seconds decay) {
    return {.ratio = 1.4471,
            .index = {7, 7},
            .filter = {Pass::Band, {7500, 6000, decay}, 1.2},
            .envelope = {1ms, decay, 0, decay},
            .gain = 0.3};
}

// A drum sounds for `ring`, whatever the length of a step.
Instrument Drum(const char* name, Mix mix, const char* tuning, Seconds ring,
                const std::vector<Patch>& patches) {
    return {.name = name, .mix = mix, .floor = tuning, .ring = ring, .patches = patches};
}

}  // namespace

Instrument Kick(double level) {
    return Drum("kick", {level}, "A1", 130ms, {Skin(26, 60ms), Hiss(2500, 1ms, 5ms, 0.5)});
}

Instrument Snare(double level) {
    return Drum("snare", {level, 0, 0.08}, "F#3", 170ms, {Skin(6, 32ms), Hiss(3000, 1ms, 65ms, 2.4)});
}

Instrument Clap(double level) {
    return Drum("clap", {level, -0.15, 0.2}, "C4", 150ms, {Hiss(1100, 1ms, 7ms), Hiss(1500, 14ms, 45ms)});
}

Instrument Tom(double level) {
    return Drum("tom", {level, 0.15, 0.1}, "A2", 240ms, {Skin(9, 95ms), Hiss(1400, 1ms, 14ms, 0.8)});
}

Instrument Block(double level) {
    const Patch wood = {.ratio = 2.3, .index = {1.6, 0, 7ms}, .envelope = {1ms, 17ms}};
    return Drum("block", {level, 0.4, 0.1}, "A5", 70ms, {wood, Hiss(1800, 1ms, 5ms, 0.6)});
}

Instrument Hat(double level) {
    return Drum("hat", {level, 0.3}, "F#6", 60ms, {Hiss(8500, 1ms, 17ms), Metal(15ms)});
}

Instrument OpenHat(double level) {
    return Drum("open", {level, 0.3}, "F#6", 130ms, {Hiss(8000, 2ms, 80ms), Metal(80ms)});
}

Instrument Shaker(double level) {
    return Drum("shaker", {level, -0.35}, "C4", 90ms, {Hiss(6000, 11ms, 26ms)});
}

Instrument Crash(double level) {
    return Drum("crash", {level, -0.3, 0.15}, "D6", 1300ms, {Hiss(5500, 3ms, 450ms), Metal(380ms)});
}

}  // namespace orvik::sound

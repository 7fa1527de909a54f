/*
 * Synthesises a single note from a patch. For each sample, PlayNote works out the bent pitch,
 * turns it into a step in cycles, and sends the oscillators' sum through filter, envelope, drive
 * and gain in that order. Oscillators and filter carry state between samples, so they belong to
 * one note and must be run in time order. The noise seeds come from the pitch, so the same
 * arguments give the same samples.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace orvik::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertPitch = 69;
constexpr double kConcertHertz = 440;
constexpr double kNoiseValuesPerCycle = 16;
constexpr double kHighestCutoff = 18000;
constexpr double kDetunedGain = 0.5;

double ValueAt(const Sweep& sweep, Seconds time) {
    // Returns before the division, so a sweep that stands still may have a time of zero.
    if (sweep.from == sweep.to) return sweep.to;
    // Nears `to` without a corner: after one `time` about 63% of the way is done, after two about
    // 86%.
    return sweep.to + (sweep.from - sweep.to) * std::exp(-time / sweep.time);
}

double ValueAt(const Vibrato& vibrato, Seconds time) {
    const double grown = time < vibrato.onset ? time / vibrato.onset : 1;
    return vibrato.depth * grown * std::sin(kTurn * vibrato.hertz * time.count());
}

double ValueAt(const Envelope& envelope, Seconds time, Seconds hold) {
    const double rise = std::min(1.0, time / envelope.attack);
    const Seconds sinceTop = std::max<Seconds>(0s, time - envelope.attack);
    const double fall = ValueAt(Sweep{1, envelope.sustain, envelope.decay}, sinceTop);
    // Stays at 1 until `hold` has passed, then falls to 0 over the release. Squared below, it
    // gives a quarter of the level halfway through.
    const double left = std::clamp(1 - (time - hold) / envelope.release, 0.0, 1.0);
    return rise * fall * left * left;
}

// A rising ramp whose drop is rounded over two samples, which keeps high notes from aliasing.
double Ramp(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // Both corrections bring the ramp to 0 at the wrap: just after it -1 + 1, just before it 1 -
    // 1. `phase` and `step` are both in cycles.
    if (phase < step) return ramp + (1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return ramp - (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return ramp;
}

double Fraction(double value) {
    return value - std::floor(value);
}

// Makes a patch's raw wave, one sample at a time.
class Oscillator {
public:
    explicit Oscillator(int seed) : random_(static_cast<unsigned>(seed)) {}

    // The next sample, `step` cycles after the last.
    double Next(const Patch& patch, double step, Seconds time) {
        const double before = cycles_;
        cycles_ += step;
        const double phase = Fraction(cycles_);
        switch (patch.wave) {
            case Wave::Pulse:
                // Two ramps set apart by the duty differ by one of two constants, which makes a
                // pulse without offset. At a duty of 0.25 it is -0.5 for three quarters of the
                // cycle and 1.5 for the rest.
                return Ramp(phase, step) - Ramp(Fraction(phase + ValueAt(patch.duty, time)), step);
            case Wave::Saw: return Ramp(phase, step);
            // The quarter turn makes it start at 0 and rise, peaking at a phase of 0.25.
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
            case Wave::Noise:
                // Holds each random value for a sixteenth of a cycle, so the pitch sets how bright
                // the noise is: 440 Hz draws 7040 values a second.
                if (NoiseSlot(before) != NoiseSlot(cycles_)) {
                    noise_ = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
                }
                return noise_;
            case Wave::Fm: break;
        }
        // Uses the full cycle count, as the wrapped phase would make the modulator jump once a
        // cycle at any ratio that is not whole.
        const double modulator = std::sin(kTurn * Fraction(cycles_ * patch.ratio));
        return std::sin(kTurn * phase + ValueAt(patch.index, time) * modulator);
    }

private:
    // Rounds up so that the first step away from 0 already enters a new slot; rounding down would
    // begin each note with silence.
    static double NoiseSlot(double cycles) { return std::ceil(cycles * kNoiseValuesPerCycle); }

    std::mt19937 random_;
    double cycles_ = 0;
    double noise_ = 0;
};

// A state-variable filter, which stays stable however fast its cutoff moves.
class FilterState {
public:
    double Next(const Filter& filter, double input, Seconds time) {
        if (filter.pass == Pass::All) return input;
        // The cap keeps the tangent below away from half the sample rate, where it grows without
        // bound.
        const double cutoff = std::min(ValueAt(filter.cutoff, time), kHighestCutoff);
        const double rate = std::tan(std::numbers::pi * cutoff / kSampleRate);
        const double damping = 1 / filter.resonance;
        // Solves for this sample's high output with the feedback already included, instead of
        // using the last sample's outputs. The resonance must not be zero.
        const double high = (input - (damping + rate) * band_ - low_) / (1 + rate * (damping + rate));
        const double band = rate * high + band_;
        const double low = rate * band + low_;
        // These carry the state to the next sample and must follow the outputs, which are computed
        // from the old state.
        band_ = rate * high + band;
        low_ = rate * band + low;
        // The damping cancels the resonant gain, so the peak of the band stays at 1 whatever the
        // resonance.
        if (filter.pass == Pass::Band) return band * damping;
        return filter.pass == Pass::Low ? low : high;
    }

private:
    double band_ = 0;
    double low_ = 0;
};

}  // namespace

Samples PlayNote(const Patch& patch, int pitch, Seconds hold) {
    // Ends where the release does, when the envelope has reached 0.
    Samples samples(SampleCount(hold + patch.envelope.release));
    Oscillator first(pitch);
    // Its own seed keeps the noise of the two oscillators from being the same.
    Oscillator second(pitch + 1);
    FilterState filter;
    // Detune is in hundredths of a semitone, so 1200 doubles the frequency.
    const double detune = std::exp2(patch.detune / 1200);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Seconds time = Duration(i);
        const double bent = pitch + ValueAt(patch.bend, time) + ValueAt(patch.vibrato, time);
        // Pitch 69 gives 440 Hz, and each 12 above it doubles that.
        const double step = kConcertHertz * std::exp2((bent - kConcertPitch) / 12) / kSampleRate;
        double value = first.Next(patch, step, time);
        if (patch.detune != 0) value += kDetunedGain * second.Next(patch, step * detune, time);
        value = filter.Next(patch.filter, value, time) * ValueAt(patch.envelope, time, hold);
        // Comes after the envelope, so the distortion eases as the note fades. A drive of 0 means
        // none; put through the formula it would silence the note.
        if (patch.drive != 0) value = std::tanh(value * patch.drive);
        samples[i] = static_cast<float>(value * patch.gain);
    }
    return samples;
}

}  // namespace orvik::sound

#pragma once

#include "synth/audio.h"

namespace orvik::sound {

// The raw tone of a voice. Noise takes a new value 16 times a cycle, so a low note rumbles and a
// high one hisses. Fm without an index is a sine.
enum class Wave { Pulse, Saw, Triangle, Noise, Fm };

// Loudness over a note: up in `attack`, down toward `sustain` while the note is held, and to
// silence in `release` once it is let go. `decay` is the time in which the fall covers 63 %.
struct Envelope {
    Seconds attack = 2ms;
    Seconds decay = 100ms;
    double sustain = 0;
    Seconds release = 20ms;
};

// A value that starts at `from` and settles on `to`, covering 63 % of the way in `time`.
struct Sweep {
    double from = 0;
    double to = 0;
    Seconds time = 100ms;
};

// A wobble of pitch, `depth` semitones either way, that grows to its full size over `onset`.
struct Vibrato {
    double depth = 0;
    double hertz = 5.5;
    Seconds onset = 300ms;
};

enum class Pass { All, Low, Band, High };

// A two-pole filter whose cutoff, in hertz, sweeps over the note. A resonance of 0.7 is flat.
struct Filter {
    Pass pass = Pass::All;
    Sweep cutoff = {};
    double resonance = 0.7;
};

// Everything that makes one timbre. Instruments, drums and effects are all made of patches.
struct Patch {
    Wave wave = Wave::Fm;
    Sweep duty = {0.5, 0.5};  // Pulse: the share of the cycle that is high.
    double ratio = 1;         // Fm: the modulator's frequency over the carrier's.
    Sweep index = {};         // Fm: the depth of modulation, in radians.
    double detune = 0;        // Cents to a second, quieter oscillator; none at 0.
    Sweep bend = {};          // Semitones from the note.
    Vibrato vibrato = {};
    Filter filter = {};
    Envelope envelope = {};
    double drive = 0;  // Soft saturation after the envelope; none at 0.
    double gain = 1;
};

// Plays one note, held for `hold`, to the end of its release. Pitch is in semitones, with the
// 440 Hz A at 69. The result starts and ends on silence.
Samples PlayNote(const Patch& patch, int pitch, Seconds hold);

}  // namespace orvik::sound

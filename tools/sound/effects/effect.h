#pragma once

#include <string>
#include <vector>

#include "synth/voice.h"

namespace orvik::sound {

// An effect's level is the RMS of its loudest stretch of this length.
constexpr Seconds kEffectWindow = 50ms;

// One patch of an effect, playing a note or a run of notes.
struct Layer {
    std::vector<std::string> notes = {};
    Seconds start = 0s;
    Seconds hold = 50ms;
    Seconds spacing = 0s;  // From the start of one note to the start of the next.
    Patch patch = {};
};

// A sound effect. It lasts until its last layer has died away.
struct Effect {
    std::string file = {};
    double level = 0;  // dBFS.
    std::vector<Layer> layers = {};
};

// The game's thirteen effects.
std::vector<Effect> EffectBank();

// Plays an effect, in mono, at its level.
Audio Render(const Effect& effect);

}  // namespace orvik::sound

#pragma once

#include <vector>

#include "synth/audio.h"

namespace orvik::sound {

// The game's mixer starts an effect at the start of its next buffer, and refuses to start one of which
// this many voices are still sounding, or a voice of it has just been started on that buffer.
constexpr std::size_t kMixerBuffer = 512;
constexpr int kVoicesPerEffect = 4;

// The game asks for an effect to be played.
struct Cue {
    const Samples* effect = nullptr;
    Seconds at = 0s;
};

// The effects, in mono, as the game's mixer plays them from the start of a buffer on. Cues come in the
// order of their times.
Samples Play(const std::vector<Cue>& cues);

// A piece of music that effects are played over.
class Backing {
public:
    explicit Backing(const Audio& music) : music_(music), peak_(Peak(music)) {}

    // The loudest sample of the effects and the music together, with the effects started on each buffer
    // of the music's first turn in turn (music starts on a buffer too, so these are the ways they can
    // meet), or `known` if that is louder. Knowing a loud one already saves time.
    double PeakWith(const Samples& effects, double known = 0) const;

private:
    const Audio& music_;
    double peak_;
};

}  // namespace orvik::sound

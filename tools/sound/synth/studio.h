#pragma once

#include "synth/audio.h"

namespace orvik::sound {

// The repeats of `send`, without the sound itself: one every `delay`, left and right in turn,
// each duller than the last and `feedback` times as loud.
Audio Echo(const Samples& send, Seconds delay, double feedback);

// Takes out any offset and the rumble below hearing, which would only use up headroom.
void RemoveRumble(Audio& audio);

// Turns the sound down smoothly around each peak that would pass `ceiling`, an amplitude.
void Limit(Audio& audio, double ceiling);

// Brings the last `time` of the sound down to silence.
void FadeOut(Samples& samples, Seconds time);

}  // namespace orvik::sound

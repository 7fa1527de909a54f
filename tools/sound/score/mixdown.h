#pragma once

#include "score/score.h"

namespace orvik::sound {

// Plays a score into one turn of its loop, in stereo, at the level that all the music shares.
// Notes and echoes that ring past the last bar are heard in the first.
Audio MixDown(const Score& score);

}  // namespace orvik::sound

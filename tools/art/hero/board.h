#pragma once

#include "kit/canvas.h"

namespace art::hero {

inline constexpr int kMountFrames = 3;

enum class Ride { kCruising, kInTheAir, kPushOff };

// The board takes shape under him and he drops onto it. The frame is the figure's square.
Canvas Mounting(int frame, int pair);
// On the board, in the figure's square.
Canvas Riding(Ride ride, int pair);
// The same in the middle of a frame wide enough for a shot. `flicker` is 0 or 1 and changes only the jets.
Canvas RidingWide(Ride ride, int pair, int flicker = 0);
// One wide frame of a shot.
Canvas Shooting(int frame, int pair);

}  // namespace art::hero

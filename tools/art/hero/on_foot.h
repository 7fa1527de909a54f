#pragma once

#include "kit/canvas.h"

namespace art::hero {

// The frames on foot, from 0: two strides, then in the air, then the push-off.
inline constexpr int kRunFrames = 9, kFootFrames = kRunFrames + 2;

Canvas OnFoot(int frame, int pair);

// The same frame inside the machine, where he is breaking up into scan lines.
Canvas Dissolving(int frame);

}  // namespace art::hero

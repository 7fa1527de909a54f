#pragma once

#include "kit/canvas.h"

namespace art::hero {

inline constexpr int kShotFrames = 8;

// One frame of the blaster's shot, from its muzzle to the right edge of the canvas.
void DrawBlast(Canvas& canvas, Point muzzle, int frame);

}  // namespace art::hero

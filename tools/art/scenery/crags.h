#pragma once

#include "kit/canvas.h"

namespace art {

// A shape whose edge has been pushed about by up to `amount` pixels, in bites about `cell` across.
Mask Weathered(const Mask& shape, double amount, double cell, int seed);

// A mountain or a fan of scree: lit left of its spine, gullied down its fall lines, and fading
// toward its foot into the haze that lies there.
struct Crag {
    Point summit;
    double height = 40;
    double spread = 1.3;  // half the width of its foot, as a share of its height
    double haze = 0.35;   // the brightness that its foot fades to
    int seed = 0;
};

void DrawCrag(Canvas& canvas, const Crag& crag, const Ramp& ramp);

}  // namespace art

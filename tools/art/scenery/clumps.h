#pragma once

#include <vector>

#include "kit/canvas.h"

namespace art {

// One rounded mass of a cloud or of a tree's crown.
struct Clump {
    Point centre;
    double radius_x, radius_y;
};

// The brush that clumps are dabbed with: round for vapour, slim for leaves.
struct Dabs {
    double length = 3, width = 3;  // the two radii of one dab
    double level = 0.5;            // the brightness of a clump's middle, 0 to 1
    double contrast = 0.5;         // how much brighter its upper left edge is
    double scatter = 0.1;          // how far single dabs stray from that
};

// Paints a clump as a heap of dabs, light over dark, so its edge and its shading are both scalloped.
void DrawClump(Canvas& canvas, const Clump& clump, const Ramp& ramp, const Dabs& dabs);

// Paints a mass as `count` smaller clumps, the lower ones in front and those on its upper left lighter.
void DrawCrown(Canvas& canvas, const Clump& crown, int count, const Ramp& ramp, const Dabs& dabs);

// A fir tree standing on `foot`, in tiers, with the ramp's last tone on its lit side.
void DrawFir(Canvas& canvas, Point foot, int height, const Ramp& ramp);

}  // namespace art

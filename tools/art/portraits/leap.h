#pragma once

#include "portraits/face.h"
#include "portraits/hands.h"

namespace art::portraits {

// A moment of Orvik's leap toward the right.
struct Leap {
    Placement neck;
    Expression face;
    Gesture gesture;  // of his leading hand
    double tuck;      // how many degrees his limbs are short of their full stretch
};

// Draws all of him, outlined, on a clear canvas.
void DrawLeap(Canvas& canvas, const Leap& leap);

}  // namespace art::portraits

#pragma once

#include "portraits/face.h"
#include "portraits/hands.h"

namespace art::portraits {

// Draws all of Orvik in mid stride toward the right, placed by the base of his neck, with his leading
// hand making a gesture.
void DrawLeap(Canvas& canvas, const Placement& neck, const Expression& face, Gesture gesture);

}  // namespace art::portraits

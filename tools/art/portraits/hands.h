#pragma once

#include "portraits/pen.h"

namespace art::portraits {

enum class Gesture { kOpen, kFist, kPointing, kThumbUp, kTouching, kPondering };

// Draws a hand that rises from a wrist at the pen's origin, about 50 units long, thumb to the right.
void DrawHand(const Pen& pen, Gesture gesture, const Tones& skin);

}  // namespace art::portraits

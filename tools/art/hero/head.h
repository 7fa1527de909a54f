#pragma once

#include "kit/canvas.h"

namespace art::hero {

enum class Face { kGrin, kWhoop, kStrain, kAim };

// The pixel of the head's picture that rests on the collar.
inline constexpr Point kNape{10, 19};

// Orvik's head, turned three quarters to the right, without its outline.
Canvas Head(Face face);

}  // namespace art::hero

#pragma once

#include "engine/clock.h"

namespace orvik {

// Jed's lines and the enlarged view come and go together, in this time.
inline constexpr Milliseconds kBasementFade = 500ms;

}  // namespace orvik

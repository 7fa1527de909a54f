#pragma once

#include "engine/geometry.h"

namespace orvik {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One thing that one finger did.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 at;
    bool may_tap = true;  // false for a key that only stands in for a finger
};

}  // namespace orvik

#pragma once

#include <optional>

#include "engine/stage.h"
#include "engine/touch.h"
#include "host/sdl.h"

namespace orvik {

// The touch that an event of a window stands for, if any. `window` is its size in the units of mouse events.
// The mouse is one finger. Since it cannot be several, Space, Down and Right are fingers on the lower left,
// middle and right of the stage; they never tap. No touch begins on the bars, where it would reach things
// that wait off screen.
std::optional<Touch> TouchFrom(const SDL_Event& event, const StageMetrics& stage, SDL_Point window);

}  // namespace orvik

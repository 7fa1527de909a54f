#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace orvik {

// Where the game's screen lies in a window of any size: as large as fits, centred between bars.
class Viewport {
public:
    Viewport(const StageMetrics& stage, int width, int height)
        : stage_(stage), scale_(std::min(width / stage.AW, height / stage.AH)) {
        area_.w = static_cast<int>(std::lround(stage.AW * scale_));
        area_.h = static_cast<int>(std::lround(stage.AH * scale_));
        area_.x = (width - area_.w) / 2;
        area_.y = (height - area_.h) / 2;
    }

    const SDL_Rect& Area() const { return area_; }
    // Pixels to the stage unit.
    double Scale() const { return scale_; }
    Vec2 ToStage(double x, double y) const {
        return stage_.Origin() + Vec2{x - area_.x, y - area_.y} * (1 / scale_);
    }

private:
    StageMetrics stage_;
    double scale_;
    SDL_Rect area_{};
};

}  // namespace orvik

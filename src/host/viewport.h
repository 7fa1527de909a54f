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
    // False on the bars and outside the window.
    bool Shows(Vec2 in_window) const { return in_window == Nearest(in_window); }
    // A point beside the game's screen counts as the nearest one on it.
    Vec2 ToStage(Vec2 in_window) const {
        const Vec2 near = Nearest(in_window);
        return stage_.Origin() + Vec2{near.x - area_.x, near.y - area_.y} * (1 / scale_);
    }

private:
    Vec2 Nearest(Vec2 point) const {
        return {std::clamp<double>(point.x, area_.x, area_.x + area_.w),
                std::clamp<double>(point.y, area_.y, area_.y + area_.h)};
    }

    StageMetrics stage_;
    double scale_;
    SDL_Rect area_{};
};

}  // namespace orvik

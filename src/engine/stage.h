#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace orvik {

// The stage as one screen shows it. The content area is always wholly visible and centred; a screen of
// another shape shows more at the sides, or above and below.
struct StageMetrics {
    double W = 0, H = 0;    // the content area
    double X0 = 0, Y0 = 0;  // the screen's upper left corner, 0 or negative
    double AW = 0, AH = 0;  // the actual size: all that the screen shows

    // `content` in stage units, `screen` in pixels.
    static constexpr StageMetrics Letterbox(Size content, Size screen) {
        const double width = std::max(content.width, screen.width * content.height / screen.height);
        const double height = std::max(content.height, screen.height * content.width / screen.width);
        return {content.width, content.height, (content.width - width) / 2, (content.height - height) / 2,
                width,         height};
    }

    constexpr Vec2 Origin() const { return {X0, Y0}; }
    constexpr Vec2 Centre() const { return {W / 2, H / 2}; }
    constexpr Size ScreenSize() const { return {AW, AH}; }
    constexpr double RightEdge() const { return X0 + AW; }
    constexpr double BottomEdge() const { return Y0 + AH; }
};

}  // namespace orvik

#pragma once

#include "kit/canvas.h"

namespace art {

// A layer is drawn as the tallest screen shows it, so that one row means the same height in every
// layer of a world. The stage starts on row 20 of such a view and ends on row 340.
inline constexpr int kViewHeight = 360;

inline Canvas BlankView(int width) {
    return Canvas::Tiling(width, kViewHeight);
}

// The file of a layer that is `height` high and that the game centres on stage row `centre_y`. Rows
// beyond the view repeat its first or last one.
Canvas LayerFile(const Canvas& view, int height, int centre_y);

// Everything from a skyline, `top(x)`, down to row `bottom`.
template <class Skyline>
Mask Under(int width, int bottom, Skyline top) {
    std::vector<double> rows;
    for (int x = 0; x < width; ++x) rows.push_back(top(x));
    return Mask::Where(0, 0, width, bottom, [&](int x, int y) { return y >= rows[x]; });
}

// Lays a picture over another by its middle.
void DrawCentred(Canvas& canvas, const Canvas& picture, int x, int y);

}  // namespace art

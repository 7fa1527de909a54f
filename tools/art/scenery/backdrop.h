#pragma once

#include <array>

#include "kit/gallery.h"

namespace art {

// A layer is drawn as the tallest screen shows it, so that one row means the same height in every
// layer of a world. The stage starts on row 20 of such a view and ends on row 340.
inline constexpr int kViewHeight = 360;
// After this many columns most layers repeat.
inline constexpr int kLayerWidth = 1024;

inline Canvas BlankView(int width = kLayerWidth) {
    return Canvas::Tiling(width, kViewHeight);
}

// A layer's file is `height` high, and the game centres it on stage row `centre_y`. Rows beyond the view
// repeat its first or last one, for when the screen shakes.
struct Layer {
    const char* file;
    Canvas (*view)();
    int height, centre_y;
};
void AddLayers(Gallery& gallery, std::initializer_list<Layer> layers);

// A world's three platforms, from the shortest: the files `stem`1.png to `stem`3.png.
void AddPlatforms(Gallery& gallery, const std::string& stem, Canvas (*draw)(int width),
                  std::array<int, 3> widths);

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

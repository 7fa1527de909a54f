#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/color.h"
#include "kit/mask.h"

namespace art {

// A picture being drawn. What falls outside it is dropped, unless it tiles: then whatever leaves
// at one side comes in at the other, so a layer has no seam.
class Canvas {
public:
    Canvas(int width, int height, Color background = kClear);
    static Canvas Tiling(int width, int height, Color background = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }

    Color Get(int x, int y) const;
    // Replaces a pixel.
    void Set(int x, int y, Color color);
    // Lays a colour over a pixel.
    void Put(int x, int y, Color color) { Set(x, y, Over(color, Get(x, y))); }

    void Fill(const Mask& shape, Color color);
    void Erase(const Mask& shape);
    // Lays `shader(x, y)` over every pixel of the shape.
    template <class Shader>
    void Paint(const Mask& shape, Shader shader) {
        shape.Each([&](int x, int y) { Put(x, y, shader(x, y)); });
    }
    // Lays another picture over this one, by its upper left corner.
    void Draw(const Canvas& picture, int left, int top, double opacity = 1);

    // Every pixel; every pixel that is not clear.
    Mask Whole() const { return Box(0, 0, width_, height_); }
    Mask Silhouette() const;

    Canvas Cropped(int left, int top, int width, int height) const;
    // Left for right; top for bottom.
    Canvas Mirrored() const;
    Canvas Flipped() const;
    Canvas Enlarged(int factor) const;
    // Turned clockwise about a point, keeping its size.
    Canvas Rotated(double degrees, Point pivot) const;

private:
    int IndexOf(int x, int y) const;

    int width_, height_;
    bool tiles_ = false;
    std::vector<Color> pixels_;
};

using Legend = std::vector<std::pair<char, Color>>;

// A small picture set by hand, one character a pixel. Characters outside the legend are clear.
Canvas Grid(const std::vector<std::string_view>& rows, const Legend& legend);

// A sheet: `draw(frame)` for each frame from 0, side by side.
template <class DrawFrame>
Canvas Strip(int frames, DrawFrame draw) {
    const Canvas first = draw(0);
    Canvas strip(first.Width() * frames, first.Height());
    for (int frame = 0; frame < frames; ++frame)
        strip.Draw(frame == 0 ? first : draw(frame), frame * first.Width(), 0);
    return strip;
}

}  // namespace art

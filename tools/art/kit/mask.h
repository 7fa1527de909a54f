#pragma once

#include <cstdint>
#include <vector>

#include "kit/point.h"

namespace art {

// A set of whole pixels anywhere in the plane: the hard-edged shape that a painting pass fills.
class Mask {
public:
    Mask() = default;
    // The pixels of a box for which `inside(x, y)` holds.
    template <class Test>
    static Mask Where(int left, int top, int width, int height, Test inside) {
        Mask mask;
        if (width <= 0 || height <= 0) return mask;
        mask.left_ = left, mask.top_ = top, mask.width_ = width, mask.height_ = height;
        mask.pixels_.reserve(static_cast<std::size_t>(width) * height);
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) mask.pixels_.push_back(inside(x, y));
        return mask;
    }

    // A box that holds every pixel; it need not be tight.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The first column and the first row beyond that box.
    int Right() const { return left_ + width_; }
    int Bottom() const { return top_ + height_; }

    bool Has(int x, int y) const {
        x -= left_, y -= top_;
        return x >= 0 && y >= 0 && x < width_ && y < height_ && pixels_[y * width_ + x];
    }
    // Calls `visit(x, y)` for every pixel, row by row.
    template <class Visit>
    void Each(Visit visit) const {
        for (int y = top_; y < top_ + height_; ++y)
            for (int x = left_; x < left_ + width_; ++x)
                if (Has(x, y)) visit(x, y);
    }

    Mask operator|(const Mask& other) const;
    Mask operator&(const Mask& other) const;
    Mask operator-(const Mask& other) const;
    Mask Moved(int dx, int dy) const;
    // The same pixels in the tightest box.
    Mask Trimmed() const;
    // Larger or smaller by whole pixels on the four sides.
    Mask Grown(int pixels = 1) const;
    Mask Shrunk(int pixels = 1) const;
    // The pixels whose neighbour at (dx, dy) lies outside: Rim(-1, -1) is the edge that faces the light.
    Mask Rim(int dx, int dy) const { return *this - Moved(-dx, -dy); }

private:
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
};

// A shape without the lone pixels that stick out of it.
Mask Deburred(const Mask& shape);

Mask Box(int left, int top, int width, int height);
// Two bars that reach out from a pixel: a star or a glint. Each is `girth` pixels thicker on both sides.
Mask Cross(int x, int y, int reach, int girth = 0);
Mask RoundBox(int left, int top, int width, int height, double radius);
Mask Ellipse(Point centre, double radius_x, double radius_y, double degrees = 0);
Mask Disc(Point centre, double radius);
Mask Polygon(const Points& corners);
// A closed smooth curve through the points. A point given twice is a sharp corner.
Mask Blob(const Points& through);
// Straight strokes from point to point, with round ends and joins.
Mask Line(const Points& through, double width = 1);
// An open smooth stroke through the points.
Mask Curve(const Points& through, double width = 1);
// Two discs and everything between them: an arm, a branch, a tail.
Mask Limb(Point from, double from_radius, Point to, double to_radius);

}  // namespace art

/*
 * Makes sets of pixels from geometry and combines them. Boxes, ellipses and the set operators hand
 * Mask::Where a box that is large enough and a test for each pixel in it. Polygons and strokes are
 * drawn by cairo into an alpha image and read back through the same function; smooth curves are
 * first sampled into short straight pieces. An operation returns a new mask and leaves its
 * operands alone, and a result's box may be wider than its pixels.
 */
#include "kit/mask.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Fills the path through the points, or strokes it when given a width, without antialiasing.
Mask Rasterise(const Points& points, double stroke_width) {
    // The minimum and maximum below need at least one point.
    if (points.empty()) return {};
    const auto [min_x, max_x] = std::ranges::minmax(points, {}, &Point::x);
    const auto [min_y, max_y] = std::ranges::minmax(points, {}, &Point::y);
    const double margin = stroke_width / 2;
    // The box is rounded outward to hold the whole stroke: x from 2.2 to 5 at width 3 spans 0.7 to
    // 6.5, so columns 0 to 6.
    const int left = static_cast<int>(std::floor(min_x.x - margin));
    const int top = static_cast<int>(std::floor(min_y.y - margin));
    const int width = static_cast<int>(std::ceil(max_x.x + margin)) - left;
    const int height = static_cast<int>(std::ceil(max_y.y + margin)) - top;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* pen = cairo_create(surface);
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    // Points are shifted so that the box starts at the image's origin. With no current point, the
    // first cairo_line_to acts as a move.
    for (const Point& point : points) cairo_line_to(pen, point.x - left, point.y - top);
    if (stroke_width > 0) {
        cairo_set_line_width(pen, stroke_width);
        cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(pen);
    } else {
        // Filling closes the path by itself, so the first corner need not be repeated.
        cairo_fill(pen);
    }
    // Cairo may hold back drawing until the flush, so it must come before the bytes are read.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows can be padded, so they are stepped by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface);
    // The mask takes its own copy of the pixels, so the surface can be destroyed afterwards.
    Mask mask = Mask::Where(left, top, width, height,
                            [&](int x, int y) { return data[(y - top) * stride + x - left] > 127; });
    cairo_destroy(pen);
    cairo_surface_destroy(surface);
    return mask;
}

// Samples the Catmull-Rom spline through the points.
Points Spline(const Points& through, bool closed) {
    constexpr int kSamples = 10;
    const int count = static_cast<int>(through.size());
    const auto at = [&](int i) {
        // A closed curve wraps round to the other end; an open one repeats its end points as the
        // missing neighbours.
        return through[closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    Points samples;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        // A point given twice makes an empty segment. Skipping it leaves the segments on both
        // sides with the doubled point as their outer neighbour, so each arrives in its own
        // direction and a corner forms.
        if (b.x == c.x && b.y == c.y) continue;
        // Both ends are sampled: t = 0 gives b and t = 1 gives c, so the curve passes through the
        // given points.
        for (int sample = 0; sample <= kSamples; ++sample) {
            const double t = static_cast<double>(sample) / kSamples;
            samples.push_back(b + (c - a + (a * 2 - b * 5 + c * 4 - d + (b * 3 - a - c * 3 + d) * t) * t) *
                                      (t / 2));
        }
    }
    return samples;
}

}  // namespace

Mask Mask::operator|(const Mask& other) const {
    // An empty mask usually has its box at the origin, and joining the boxes would stretch the
    // result to there.
    if (pixels_.empty()) return other;
    if (other.pixels_.empty()) return *this;
    const int left = std::min(left_, other.left_), top = std::min(top_, other.top_);
    return Where(left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top,
                 [&](int x, int y) { return Has(x, y) || other.Has(x, y); });
}

Mask Mask::operator&(const Mask& other) const {
    // Boxes that do not meet give a negative size, which Where turns into an empty mask: columns 0
    // to 3 and 10 to 12 give 4 - 10 = -6.
    const int left = std::max(left_, other.left_), top = std::max(top_, other.top_);
    return Where(left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top,
                 [&](int x, int y) { return Has(x, y) && other.Has(x, y); });
}

Mask Mask::operator-(const Mask& other) const {
    return Where(left_, top_, width_, height_, [&](int x, int y) { return Has(x, y) && !other.Has(x, y); });
}

Mask Mask::Moved(int dx, int dy) const {
    Mask moved = *this;
    // Pixels are stored relative to the box, so moving its corner moves them all.
    moved.left_ += dx;
    moved.top_ += dy;
    return moved;
}

Mask Mask::Trimmed() const {
    // Starts with the box inside out, so the first pixel sets all four sides. If there is none,
    // the size stays at or below zero and the result is empty.
    int left = Right(), top = Bottom(), right = left_, bottom = top_;
    Each([&](int x, int y) {
        left = std::min(left, x), top = std::min(top, y);
        right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    });
    return *this & Box(left, top, right - left, bottom - top);
}

Mask Mask::Grown(int pixels) const {
    if (pixels <= 0) return *this;
    const auto near = [&](int x, int y) {
        return Has(x, y) || Has(x - 1, y) || Has(x + 1, y) || Has(x, y - 1) || Has(x, y + 1);
    };
    // The box gains a pixel on each side to make room for the new ones. Only the four direct
    // neighbours count, so a single pixel grown by 2 is a diamond of 13 pixels, not a 5 by 5
    // square.
    return Where(left_ - 1, top_ - 1, width_ + 2, height_ + 2, near).Grown(pixels - 1);
}

Mask Mask::Shrunk(int pixels) const {
    if (pixels <= 0) return *this;
    // Keeps the pixels whose four direct neighbours are all in the shape, then repeats for the
    // remaining steps.
    return (*this & Moved(1, 0) & Moved(-1, 0) & Moved(0, 1) & Moved(0, -1)).Shrunk(pixels - 1);
}

Mask Deburred(const Mask& shape) {
    // Drops pixels with nothing on the left and right, or nothing above and below. The rims come
    // from the untouched shape, so a line one pixel thick disappears whole.
    return shape - (shape.Rim(-1, 0) & shape.Rim(1, 0)) - (shape.Rim(0, -1) & shape.Rim(0, 1));
}

Mask Box(int left, int top, int width, int height) {
    return Mask::Where(left, top, width, height, [](int, int) { return true; });
}

Mask Cross(int x, int y, int reach, int girth) {
    return Box(x - reach, y - girth, 2 * reach + 1, 2 * girth + 1) |
           Box(x - girth, y - reach, 2 * girth + 1, 2 * reach + 1);
}

Mask RoundBox(int left, int top, int width, int height, double radius) {
    return Mask::Where(left, top, width, height, [&](int x, int y) {
        // How far the pixel's centre lies inside a corner zone, zero between the zones. At radius
        // 3 the corner pixel has 2.5 both ways, and 12.5 > 9 drops it; its neighbour has 1.5 and
        // 2.5, and 8.5 stays.
        const double dx = std::max({left + radius - (x + 0.5), x + 0.5 - (left + width - radius), 0.0});
        const double dy = std::max({top + radius - (y + 0.5), y + 0.5 - (top + height - radius), 0.0});
        return dx * dx + dy * dy <= radius * radius;
    });
}

Mask Ellipse(Point centre, double radius_x, double radius_y, double degrees) {
    const Point along = Point{1, 0}.Rotated(degrees), across{-along.y, along.x};
    // Half the width of the turned ellipse, with 1 added for the truncation. Radii 5 and 2 turned
    // by 90 degrees reach 3 columns and 6 rows each way.
    const int reach_x = static_cast<int>(std::hypot(radius_x * along.x, radius_y * across.x)) + 1;
    const int reach_y = static_cast<int>(std::hypot(radius_x * along.y, radius_y * across.y)) + 1;
    const int left = static_cast<int>(std::floor(centre.x)) - reach_x;
    const int top = static_cast<int>(std::floor(centre.y)) - reach_y;
    return Mask::Where(left, top, 2 * reach_x + 1, 2 * reach_y + 1, [&](int x, int y) {
        const Point p = PixelCentre(x, y) - centre;
        // Measures the pixel along the ellipse's own axes in units of its radii, which leaves a
        // unit circle to test. A zero radius gives infinity or NaN, which fail the test, so the
        // shape is empty.
        const double u = (p.x * along.x + p.y * along.y) / radius_x;
        const double v = (p.x * across.x + p.y * across.y) / radius_y;
        return u * u + v * v <= 1;
    });
}

Mask Disc(Point centre, double radius) {
    return Ellipse(centre, radius, radius);
}

Mask Polygon(const Points& corners) {
    return Rasterise(corners, 0);
}

Mask Blob(const Points& through) {
    return Rasterise(Spline(through, true), 0);
}

Mask Line(const Points& through, double width) {
    // The width must be above zero, because zero makes Rasterise fill the path.
    return Rasterise(through, width);
}

Mask Curve(const Points& through, double width) {
    return Rasterise(Spline(through, false), width);
}

Mask Limb(Point from, double from_radius, Point to, double to_radius) {
    const Point along = to - from;
    // The lower bound avoids dividing by zero when both points are the same; the polygon then
    // collapses and the discs remain.
    const Point side = Point{-along.y, along.x} * (1 / std::max(along.Length(), 1e-9));
    return Disc(from, from_radius) | Disc(to, to_radius) |
           Polygon({from + side * from_radius, to + side * to_radius, to - side * to_radius,
                    from - side * from_radius});
}

}  // namespace art

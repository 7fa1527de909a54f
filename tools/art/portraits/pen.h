#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "kit/canvas.h"

namespace art::portraits {

// The points that a smooth line passes through, as in "0,0 8,-3 16,0! 8,5". A "!" makes a point a
// sharp corner, and a "|" starts another line.
using Path = std::string_view;

// The inks of one material in a cel-shaded drawing, darkest first.
struct Tones {
    Color line, deep, shade, base, light, shine;

    // From a ramp of four, with a darker tone for lines and a half tone below the highlight.
    static Tones Of(const Ramp& ramp);
};

// Where a part of a drawing goes in the whole. It is squeezed, mirrored, scaled, turned clockwise and
// moved, in that order.
struct Placement {
    Point at;
    double scale = 1;
    double degrees = 0;
    bool mirrored = false;
    double squeeze = 1;  // of its width alone, for what is turned away from the viewer
};

// The width of a brush stroke at its start, its middle and its end.
struct Taper {
    double start, middle, end;
};

// Draws on a canvas in the coordinates of one part of a drawing, so that a head or a hand is described
// once and comes out in clean pixels at any size and angle.
class Pen {
public:
    explicit Pen(Canvas& canvas) : canvas_(&canvas) {}

    Pen Placed(const Placement& placement) const;
    // A pen turned clockwise about a joint.
    Pen Turned(Point joint, double degrees) const { return Placed({joint, 1, degrees}).Placed({joint * -1}); }
    // A pen whose every point is first moved by `warp`.
    Pen Warped(std::function<Point(Point)> warp) const;
    // A pen that leaves everything outside a shape alone.
    Pen Within(const Mask& shape) const;

    // Where a point of the drawing lies on the canvas, and how many pixels one unit is.
    Point OnCanvas(Point point) const { return project_(point); }
    double Scale() const { return scale_; }

    Mask Area(Path outline) const;
    Mask Oval(Point centre, double radius_x, double radius_y) const;
    Mask Brush(Path path, Taper width) const;
    // A part of a shape along its edge, `depth` units deep as seen on the canvas; see Mask::Rim.
    Mask Edge(const Mask& shape, Point depth) const;

    void Fill(const Mask& shape, Color color) const;
    void Fill(Path outline, Color color) const { Fill(Area(outline), color); }
    // The finest line, without doubled pixels at its steps.
    void Line(Path path, Color color) const { Fill(Brush(path, {0.7, 0.9, 0.6}), color); }
    // A stroke that swells to `width` and ends in points.
    void Stroke(Path path, double width, Color color) const { Fill(Brush(path, {0.4, width, 0.4}), color); }
    // Fills every other pixel of a shape, to weave two tones together.
    void Weave(const Mask& shape, Color color) const;
    // Lays a finished picture on the canvas, by the pixel under its upper left corner.
    void Stamp(const Canvas& picture, int left, int top) const { canvas_->Draw(picture, left, top); }
    // Outlines a shape and fills it with its base tone. The pen returned shades inside it.
    Pen Solid(const Mask& shape, const Tones& tones) const;
    Pen Solid(Path outline, const Tones& tones) const { return Solid(Area(outline), tones); }

private:
    std::vector<Points> Trace(Path path, bool closed) const;

    Canvas* canvas_;
    std::function<Point(Point)> project_ = [](Point point) { return point; };
    double scale_ = 1;
    std::optional<Mask> clip_;
};

// Darkens the outermost pixels of a finished figure to the game's outline.
void InkContour(Canvas& canvas);

}  // namespace art::portraits

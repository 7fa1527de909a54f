#pragma once

#include <functional>

#include "kit/mask.h"

// A sneaker is designed side on, in units of its own: x runs from the heel at 0 to the toe at
// kLength, and y runs upward. Its shapes become pixels only when they are seen through a View.
namespace art::sneakers {

inline constexpr double kLength = 140;

// Where a design lands in a picture, how large, and how far it is turned clockwise.
struct View {
    Point origin;
    double scale = 1;
    double degrees = 0;

    Point ToPicture(Point design) const;
    Point ToDesign(int x, int y) const;
    // The same view for a design that stands `height` above the ground.
    View Lifted(double height) const { return {ToPicture({0, height}), scale, degrees}; }
};

// An area of a design. Shapes are joined with |, overlapped with & and cut with -.
struct Shape {
    std::function<Mask(const View&)> pixels = [](const View&) { return Mask(); };

    Mask operator()(const View& view) const { return pixels(view); }
    Shape operator|(const Shape& other) const;
    Shape operator&(const Shape& other) const;
    Shape operator-(const Shape& other) const;
    Shape Moved(Point by) const;
};

// A smooth outline through the points; one given twice is a corner.
Shape Patch(const Points& through);
// An outline of straight edges.
Shape Plate(const Points& corners);
Shape Block(double left, double bottom, double width, double height);
// A smooth stroke and a stroke of straight stretches. Neither is ever thinner than a pixel.
Shape Cord(const Points& through, double width = 1);
Shape Zigzag(const Points& through, double width = 1);
Shape Dot(Point centre, double radius);
// An ellipse, its far end raised by `degrees`.
Shape Oval(Point centre, double radius_x, double radius_y, double degrees = 0);
Shape Star(Point centre, int tips, double outer_radius, double inner_radius);
// `count` copies of a shape, each one `step` further.
Shape Repeated(const Shape& first, int count, Point step);
Shape Everything();

// A place on a line of points, with the directions along the line and square to its left.
struct Station {
    Point at, along, out;

    Point Offset(double forward, double outward) const { return at + along * forward + out * outward; }
};
// The station a share of the way along a line.
Station StationOn(const Points& line, double share);

}  // namespace art::sneakers

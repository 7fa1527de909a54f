/*
 * Describes areas of a design as functions that make a mask once a view is given. The builders
 * copy their points and the operators copy both shapes, so a shape outlives whatever it was made
 * from. Points pass through the view before pixels are filled, so outlines are worked out afresh
 * at each scale.
 */
#include "sneakers/shape.h"

#include <algorithm>
#include <cmath>

namespace art::sneakers {
namespace {

Points Seen(Points points, const View& view) {
    for (Point& point : points) point = view.ToPicture(point);
    return points;
}

double Length(Point span) {
    return span.Length();
}

Point PointOn(const Points& line, double share) {
    double left = 0;
    for (std::size_t i = 1; i < line.size(); ++i) left += Length(line[i] - line[i - 1]) * share;
    for (std::size_t i = 1;; ++i) {
        const Point stretch = line[i] - line[i - 1];
        // Shares below 0 or above 1 carry on straight along the first or last stretch. For (0, 0),
        // (10, 0), (10, 10) and a share of 0.75, 15 is left, the first stretch uses up 10, and the
        // point is (10, 5).
        if (left <= Length(stretch) || i + 1 == line.size())
            return line[i - 1] + stretch * (left / Length(stretch));
        left -= Length(stretch);
    }
}

}  // namespace

Point View::ToPicture(Point design) const {
    return origin + Point{design.x, -design.y}.Rotated(degrees) * scale;
}

Point View::ToDesign(int x, int y) const {
    // Undoes the steps of ToPicture in reverse order, starting from the pixel's centre.
    const Point level = (PixelCentre(x, y) - origin).Rotated(-degrees) * (1 / scale);
    return {level.x, -level.y};
}

Shape Shape::operator|(const Shape& other) const {
    return {[*this, other](const View& view) { return pixels(view) | other(view); }};
}

Shape Shape::operator&(const Shape& other) const {
    return {[*this, other](const View& view) { return pixels(view) & other(view); }};
}

Shape Shape::operator-(const Shape& other) const {
    return {[*this, other](const View& view) { return pixels(view) - other(view); }};
}

Shape Shape::Moved(Point by) const {
    // Moving the view's origin moves the shape. At scale 2 without a turn, an origin of (10, 50)
    // and a move of (3, 4) give (16, 42).
    return {[*this, by](const View& view) { return pixels({view.ToPicture(by), view.scale, view.degrees}); }};
}

Shape Patch(const Points& through) {
    return {[=](const View& view) { return Blob(Seen(through, view)); }};
}

Shape Plate(const Points& corners) {
    return {[=](const View& view) { return Polygon(Seen(corners, view)); }};
}

Shape Block(double left, double bottom, double width, double height) {
    const double right = left + width, top = bottom + height;
    return Plate({{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

Shape Cord(const Points& through, double width) {
    return {[=](const View& view) { return Curve(Seen(through, view), std::max(1.0, width * view.scale)); }};
}

Shape Zigzag(const Points& through, double width) {
    return {[=](const View& view) { return Line(Seen(through, view), std::max(1.0, width * view.scale)); }};
}

Shape Dot(Point centre, double radius) {
    return Oval(centre, radius, radius);
}

Shape Oval(Point centre, double radius_x, double radius_y, double degrees) {
    return {[=](const View& view) {
        // Centred on a pixel, so that a row of rivets or eyelets all come out alike.
        const Point seen = view.ToPicture(centre);
        return Ellipse({std::floor(seen.x) + 0.5, std::floor(seen.y) + 0.5}, radius_x * view.scale,
                       radius_y * view.scale, view.degrees - degrees);
    }};
}

Shape Star(Point centre, int tips, double outer_radius, double inner_radius) {
    // In a design y runs upward, so the radii are turned over.
    return Plate(Placed(StarCorners(tips, -outer_radius, -inner_radius), centre));
}

Shape Repeated(const Shape& first, int count, Point step) {
    return {[=](const View& view) {
        Mask all;
        // The first copy is not moved, and a count of 0 gives an empty mask.
        for (int i = 0; i < count; ++i) all = all | first.Moved(step * i)(view);
        return all;
    }};
}

Shape Everything() {
    // Runs from -20 to 160 across and from -20 to 120 up; as a panel it is trimmed to its part by
    // the painter.
    return Block(-20, -20, kLength + 40, kLength);
}

Station StationOn(const Points& line, double share) {
    constexpr double kReach = 0.08;
    // The direction is taken over 0.16 of the line, which evens out corners. At share 1 it looks
    // on to 1.08, which PointOn allows.
    const Point chord = PointOn(line, share + kReach) - PointOn(line, share - kReach);
    const Point along = chord * (1 / Length(chord));
    return {PointOn(line, share), along, {-along.y, along.x}};
}

}  // namespace art::sneakers

/*
 * Turns points about the origin, and from that places shapes and lays out stars.
 */
#include "kit/point.h"

#include <numbers>

namespace art {

Point Point::Rotated(double degrees) const {
    const double angle = degrees * std::numbers::pi / 180;
    return {x * std::cos(angle) - y * std::sin(angle), x * std::sin(angle) + y * std::cos(angle)};
}

Points Placed(Points points, Point origin, double degrees) {
    for (Point& point : points) point = origin + point.Rotated(degrees);
    return points;
}

Points StarCorners(int points, double outer, double inner) {
    Points corners;
    // Outer and inner corners take turns, 180 / points degrees apart: five points make ten corners
    // at 36 degrees.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(Point{0, i % 2 ? -inner : -outer}.Rotated(i * 180.0 / points));
    return corners;
}

}  // namespace art

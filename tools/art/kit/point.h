#pragma once

#include <cmath>
#include <vector>

namespace art {

// Turning by this many degrees again and again spreads things evenly, like the seeds of a sunflower.
inline constexpr double kGoldenAngle = 137.5;

// A place in a picture. Pixel (x, y) covers the square from (x, y) to (x + 1, y + 1).
struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point p) const { return {x + p.x, y + p.y}; }
    constexpr Point operator-(Point p) const { return {x - p.x, y - p.y}; }
    constexpr Point operator*(double k) const { return {x * k, y * k}; }
    double Length() const { return std::hypot(x, y); }
    // Turned clockwise on screen about the origin.
    Point Rotated(double degrees) const;
};

using Points = std::vector<Point>;

constexpr Point PixelCentre(int x, int y) {
    return {x + 0.5, y + 0.5};
}

// Measures along and across something that lies at a slant, turned clockwise about its origin.
struct Slant {
    Point origin;
    double degrees = 0;
    double scale = 1;

    Point operator()(double along, double across) const {
        return origin + Point{along, across}.Rotated(degrees) * scale;
    }
    // How far along and across the middle of a pixel lies.
    Point Local(int x, int y) const { return (PixelCentre(x, y) - origin).Rotated(-degrees) * (1 / scale); }
};

// Points given from an origin, turned clockwise about it.
Points Placed(Points points, Point origin, double degrees = 0);

// The corners of a star whose first point is straight up, about the origin.
Points StarCorners(int points, double outer, double inner);

}  // namespace art

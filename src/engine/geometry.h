#pragma once

namespace orvik {

// A position, offset or velocity in stage units. y grows downwards.
struct Vec2 {
    double x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0, height = 0;

    constexpr bool operator==(const Size&) const = default;
};

// An upright rectangle.
struct Box {
    Vec2 centre;
    Size size;

    constexpr double Left() const { return centre.x - size.width / 2; }
    constexpr double Right() const { return centre.x + size.width / 2; }
    constexpr double Top() const { return centre.y - size.height / 2; }
    constexpr double Bottom() const { return centre.y + size.height / 2; }
};

// Where something stands in its parent: scaled first, then turned, then moved.
struct Transform {
    Vec2 at;
    Vec2 scale{1, 1};
    double rotation = 0;  // degrees, clockwise

    Vec2 ToParent(Vec2 local) const;
    Vec2 ToLocal(Vec2 in_parent) const;
    // The place in this one's parent of something that stands at `child` inside it.
    Transform operator*(const Transform& child) const;
};

// Red, green and blue, each from 0 to 1.
struct Color {
    double r = 1, g = 1, b = 1;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace orvik

/*
 * Converts points and placements between something's own coordinates and those of its parent.
 */
#include "engine/geometry.h"

#include <cmath>
#include <numbers>

namespace orvik {
namespace {

Vec2 Turned(Vec2 v, double degrees) {
    if (degrees == 0) return v;
    const double angle = degrees * std::numbers::pi / 180;
    // With y downwards a positive angle turns clockwise: (1, 0) turned by 90 degrees becomes (0,
    // 1), which is below.
    return {v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
}

}  // namespace

Vec2 Transform::ToParent(Vec2 local) const {
    return at + Turned({local.x * scale.x, local.y * scale.y}, rotation);
}

Vec2 Transform::ToLocal(Vec2 in_parent) const {
    // Undoes ToParent in reverse order: move, turn, then scale, which must not be 0 on either
    // axis.
    const Vec2 upright = Turned(in_parent - at, -rotation);
    return {upright.x / scale.x, upright.y / scale.y};
}

Transform Transform::operator*(const Transform& child) const {
    return {
        ToParent(child.at), {scale.x * child.scale.x, scale.y * child.scale.y}, rotation + child.rotation};
}

}  // namespace orvik

/*
 * Turns an arc into a pixel mask by joining ten straight limbs, whose radius each kind of stroke
 * sets as its own function of the share `t`, and builds a frond from such a stroke plus paired
 * leaflets.
 */
#include "scenery/fronds.h"

#include <cmath>
#include <numbers>

namespace art {
namespace {

// An arc stroked with the radius `radius_at(t)`, and never thinner than a pixel.
template <class Radius>
Mask Stroke(const Arc& arc, Radius radius_at) {
    constexpr int kPieces = 10;
    Mask stroke;
    for (int piece = 0; piece < kPieces; ++piece) {
        const double from = static_cast<double>(piece) / kPieces, to = (piece + 1.0) / kPieces;
        // The one-pixel line keeps the stroke whole where a limb gets too thin to fill a pixel.
        stroke = stroke | Limb(arc.At(from), radius_at(from), arc.At(to), radius_at(to)) |
                 Line({arc.At(from), arc.At(to)});
    }
    return stroke;
}

}  // namespace

Mask Tapered(const Arc& arc, double radius) {
    return Stroke(arc, [&](double t) { return std::lerp(radius, 0.3, t); });
}

Mask LeafAlong(const Arc& arc, double radius) {
    return Stroke(arc,
                  [&](double t) { return 0.3 + radius * std::sin(t * std::numbers::pi) * (1.2 - t / 2); });
}

Mask Frond(const Arc& arc, int pairs, double leaflet) {
    Mask frond = Tapered(arc, 0.9);
    for (int pair = 0; pair < pairs; ++pair) {
        // With 3 pairs, t is 0.2, 0.46 and 0.72. It stays below 0.98, so the heading taken 0.02
        // further on does not look past the tip.
        const double t = 0.2 + 0.78 * pair / pairs;
        const Point joint = arc.At(t), heading = arc.At(t + 0.02) - joint;
        const Point reach = heading * (leaflet * (1.2 - t) / heading.Length());
        for (const double side : {-62, 62})
            frond = frond | Limb(joint, 1.2, joint + reach.Rotated(side), 0.5);
    }
    return frond;
}

}  // namespace art

#pragma once

#include "kit/canvas.h"

namespace art {

// A line that leaves `root` heading for `bend` and curves on to `tip`: a stem, a root or a vine.
struct Arc {
    Point root, bend, tip;

    // The point a share `t` of the way along.
    Point At(double t) const { return root * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + tip * (t * t); }
};

// An arc drawn `radius` thick at its root and one pixel thin at its tip.
Mask Tapered(const Arc& arc, double radius);

// A pointed leaf along an arc, `radius` wide at its fullest.
Mask LeafAlong(const Arc& arc, double radius);

// A stem with pairs of leaflets, the longest of them `leaflet` pixels.
Mask Frond(const Arc& arc, int pairs, double leaflet);

}  // namespace art

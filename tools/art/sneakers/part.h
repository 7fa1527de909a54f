#pragma once

#include <vector>

#include "sneakers/material.h"
#include "sneakers/shape.h"

namespace art::sneakers {

// How a panel is fixed to its part, from the boldest to the finest.
enum class Join {
    kSewn,     // laid on top, with an edge and a row of stitches
    kBonded,   // laid on top, with an edge alone
    kPadded,   // stuffed, so that it has a roundness of its own
    kSunk,     // seen through a window
    kPrinted,  // flush with the surface
    kEtched,   // printed too finely to be seen but close up
    kGroove,   // a line pressed into whatever is there, seen only close up
    kStitch,   // a line of stitches, seen only close up
};

// Something on the surface of a part. Whatever of it lies outside the part is trimmed off.
struct Panel {
    Shape shape;
    Join join;
    Material material = kClear;
};

// One solid piece of a sneaker: the upper, the tongue, a layer of the sole, a lace.
struct Part {
    Shape shape;
    Material material;
    std::vector<Panel> panels = {};
    // The distance from its edge over which it curves away.
    double roundness = 3;
    // Extra light or shade at each place, for the swellings and hollows inside its outline.
    double (*modelling)(Point) = nullptr;
};

// Parts in the order in which they cover each other.
using Parts = std::vector<Part>;

// What a sneaker stands on. The upper is designed from y = 0 and lifted by the sole's height.
struct Sole {
    double height = 0;
    Parts parts;
};

}  // namespace art::sneakers

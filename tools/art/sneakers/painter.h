#pragma once

#include "kit/canvas.h"
#include "sneakers/sneaker.h"

namespace art::sneakers {

// How much of a sneaker a picture has room for.
enum class Detail {
    kDyes,     // flat colours without the lining, to be reduced to the few pixels of a worn shoe
    kShelf,    // light and shade
    kCloseUp,  // seams, stitches and textures too
};

// Draws a sneaker, without an outline, on a new canvas. The view's origin is on the ground under the heel.
Canvas Paint(const Sneaker& sneaker, const View& view, Detail detail, int width, int height);

}  // namespace art::sneakers

#pragma once

#include <vector>

#include "kit/mask.h"

namespace art {

// A shape blurred into a hill, whose slope tells which way the surface faces.
class Relief {
public:
    Relief(const Mask& shape, int radius);

    // How far a pixel of the shape is turned to the light: about 1 at best, -1 at worst, 0 when flat.
    double Facing(int x, int y) const;

private:
    double At(int x, int y) const { return heights_[(y - top_) * width_ + x - left_]; }
    void Blur(int first, int stride, int count);

    int radius_, left_, top_, width_, height_;
    std::vector<double> heights_;
};

}  // namespace art

/*
 * Blurs a shape into a height field with two box blurs in both directions, then reads the slope at
 * a pixel as its lighting.
 */
#include "kit/relief.h"

#include <algorithm>

namespace art {

Relief::Relief(const Mask& shape, int radius)
    : radius_(radius),
      left_(shape.Left() - 2 * radius - 1),
      top_(shape.Top() - 2 * radius - 1),
      width_(shape.Width() + 4 * radius + 2),
      height_(shape.Height() + 4 * radius + 2),
      heights_(static_cast<std::size_t>(width_) * height_) {
    shape.Each([&](int x, int y) { heights_[(y - top_) * width_ + x - left_] = 1; });
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height_; ++y) Blur(y * width_, 1, width_);
        for (int x = 0; x < width_; ++x) Blur(x, width_, height_);
    }
}

double Relief::Facing(int x, int y) const {
    // Heights grow inward, so upper left edges come out positive. Two pixels across a straight
    // edge rise by about 2 / (2 * radius + 1), and the last factor scales that to 1.
    return (0.6 * (At(x + 1, y) - At(x - 1, y)) + 0.8 * (At(x, y + 1) - At(x, y - 1))) * (radius_ + 0.5);
}

void Relief::Blur(int first, int stride, int count) {
    std::vector<double> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + heights_[first + i * stride];
    for (int i = 0; i < count; ++i)
        heights_[first + i * stride] =
            (sums[std::min(i + radius_ + 1, count)] - sums[std::max(i - radius_, 0)]) / (2 * radius_ + 1);
}

}  // namespace art

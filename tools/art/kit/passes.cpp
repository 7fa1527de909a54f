#include "kit/passes.h"

#include <cmath>

#include "kit/noise.h"

namespace art {
namespace {

// The shape blurred into a hill, whose slope tells which way the surface faces.
class Relief {
public:
    Relief(const Mask& shape, int radius)
        : left_(shape.Left() - 2 * radius - 1),
          top_(shape.Top() - 2 * radius - 1),
          width_(shape.Width() + 4 * radius + 2),
          height_(shape.Height() + 4 * radius + 2),
          heights_(static_cast<std::size_t>(width_) * height_) {
        shape.Each([&](int x, int y) { heights_[(y - top_) * width_ + x - left_] = 1; });
        for (int pass = 0; pass < 2; ++pass) {
            for (int y = 0; y < height_; ++y) Blur(y * width_, 1, width_, radius);
            for (int x = 0; x < width_; ++x) Blur(x, width_, height_, radius);
        }
    }

    double At(int x, int y) const { return heights_[(y - top_) * width_ + x - left_]; }

private:
    void Blur(int first, int stride, int count, int radius) {
        std::vector<double> sums(count + 1);
        for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + heights_[first + i * stride];
        for (int i = 0; i < count; ++i)
            heights_[first + i * stride] =
                (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
    }

    int left_, top_, width_, height_;
    std::vector<double> heights_;
};

}  // namespace

void Shade(Canvas& canvas, const Mask& shape, const Ramp& ramp, const Lighting& lighting) {
    const int radius = std::max(1, static_cast<int>(lighting.roundness / 2));
    const Relief relief(shape, radius);
    canvas.Paint(shape, [&](int x, int y) {
        const double facing = 0.6 * (relief.At(x + 1, y) - relief.At(x - 1, y)) +
                              0.8 * (relief.At(x, y + 1) - relief.At(x, y - 1));
        const double brightness = lighting.level + facing * (radius + 0.5) * lighting.contrast +
                                  (Hash(x, y) - 0.5) * lighting.grain;
        return ramp.Dithered(brightness, x, y, lighting.dither);
    });
}

void Bevel(Canvas& canvas, const Mask& shape, const Ramp& ramp, int edge) {
    const int face = ramp.Size() - 2;
    canvas.Fill(shape, ramp[face]);
    canvas.Fill(shape.Rim(0, edge) | shape.Rim(edge, 0), ramp[face - 1]);
    canvas.Fill(shape.Rim(0, -edge) | shape.Rim(-edge, 0), ramp[face + 1]);
}

void Gradient(Canvas& canvas, const Mask& shape, const Ramp& ramp, int from, int to, double spread) {
    canvas.Paint(shape, [&](int x, int y) {
        return ramp.Dithered(static_cast<double>(y - from) / (to - from), x, y, spread);
    });
}

void Tint(Canvas& canvas, const Mask& shape, Color toward, double amount) {
    shape.Each([&](int x, int y) {
        const Color below = canvas.Get(x, y);
        canvas.Set(x, y, Mix(below, Color(toward.Rgb(), below.a), amount));
    });
}

void Outline(Canvas& canvas, Color ink) {
    const Mask figure = canvas.Silhouette();
    (figure.Grown() - figure).Each([&](int x, int y) {
        if (canvas.Get(x, y).a == 0) canvas.Set(x, y, ink);
    });
}

void Glow(Canvas& canvas, Point centre, double radius, Color light, double strength) {
    constexpr int kSteps = 6;
    canvas.Paint(Disc(centre, radius), [&](int x, int y) {
        const double near = 1 - std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) / radius;
        return light.WithAlpha(std::floor(near * near * kSteps + Bayer(x, y)) / kSteps * strength);
    });
}

}  // namespace art

/*
 * Shading and finishing passes that work on a canvas in place. Shade, Bevel, Gradient and Glow lay
 * tones over a shape, while Tint and Outline read the existing pixels and replace them.
 */
#include "kit/passes.h"

#include <cmath>

#include "kit/noise.h"
#include "kit/relief.h"

namespace art {
void Shade(Canvas& canvas, const Mask& shape, const Ramp& ramp, const Lighting& lighting) {
    const int radius = std::max(1, static_cast<int>(lighting.roundness / 2));
    const Relief relief(shape, radius);
    canvas.Paint(shape, [&](int x, int y) {
        // The grain is centred on zero, so a grain of 0.1 shifts brightness by at most 0.05 either
        // way.
        const double brightness =
            lighting.level + relief.Facing(x, y) * lighting.contrast + (Hash(x, y) - 0.5) * lighting.grain;
        return ramp.Dithered(brightness, x, y, lighting.dither);
    });
}

void Bevel(Canvas& canvas, const Mask& shape, const Ramp& ramp, int edge) {
    // The face takes the last tone but one, leaving a lighter one for the lit edges: of five
    // tones, the face is 3, the shadow 2 and the light 4.
    const int face = ramp.Size() - 2;
    canvas.Fill(shape, ramp[face]);
    canvas.Fill(shape.Rim(0, edge) | shape.Rim(edge, 0), ramp[face - 1]);
    // Filled last, so light wins where lit and shaded edges cross.
    canvas.Fill(shape.Rim(0, -edge) | shape.Rim(-edge, 0), ramp[face + 1]);
}

void Gradient(Canvas& canvas, const Mask& shape, const Ramp& ramp, int from, int to, double spread) {
    canvas.Paint(shape, [&](int x, int y) {
        // `from` and `to` must differ. Rows outside them get the end tones, and a `to` above
        // `from` turns the ramp over.
        return ramp.Dithered(static_cast<double>(y - from) / (to - from), x, y, spread);
    });
}

void Tint(Canvas& canvas, const Mask& shape, Color toward, double amount) {
    shape.Each([&](int x, int y) {
        const Color below = canvas.Get(x, y);
        // The target colour borrows the pixel's own alpha, so opacity does not change and clear
        // pixels stay clear.
        canvas.Set(x, y, Mix(below, Color(toward.Rgb(), below.a), amount));
    });
}

void Outline(Canvas& canvas, Color ink) {
    const Mask figure = canvas.Silhouette();
    (figure.Grown() - figure).Each([&](int x, int y) {
        // On a tiling canvas the ring can wrap round onto the figure at the other side, which this
        // test spares.
        if (canvas.Get(x, y).a == 0) canvas.Set(x, y, ink);
    });
}

Canvas Outlined(Canvas picture) {
    Outline(picture);
    return picture;
}

void Glow(Canvas& canvas, Point centre, double radius, Color light, double strength) {
    constexpr int kSteps = 6;
    canvas.Paint(Disc(centre, radius), [&](int x, int y) {
        const double near = 1 - std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) / radius;
        // Opacity falls in sixths, with the Bayer threshold weaving the borders: halfway out, 0.25
        // * 6 = 1.5 floors to 1 or 2 sixths from pixel to pixel.
        return light.WithAlpha(std::floor(near * near * kSteps + Bayer(x, y)) / kSteps * strength);
    });
}

}  // namespace art

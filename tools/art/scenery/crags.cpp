/*
 * Roughens the edges of shapes and paints mountains, both with smooth noise. Weathered looks up
 * each pixel at a shifted place in the shape, while DrawCrag goes down row by row, finding the
 * flanks and the spine and then the tone of each pixel between the flanks.
 */
#include "scenery/crags.h"

#include <cmath>

#include "kit/noise.h"

namespace art {

Mask Weathered(const Mask& shape, double amount, double cell, int seed) {
    const Noise across{seed, cell, 2}, down{seed + 1, cell, 2};
    // An amount of 2.5 can round to a push of 3, and the margin of 3 leaves room for it.
    const int margin = static_cast<int>(amount) + 1;
    const auto push = [amount](double chance) {
        return static_cast<int>(std::lround((2 * chance - 1) * amount));
    };
    return Mask::Where(shape.Left() - margin, shape.Top() - margin, shape.Width() + 2 * margin,
                       shape.Height() + 2 * margin,
                       [&](int x, int y) { return shape.Has(x + push(across(x, y)), y + push(down(x, y))); });
}

void DrawCrag(Canvas& canvas, const Crag& crag, const Ramp& ramp) {
    const Noise left{crag.seed, 9, 3}, right{crag.seed + 1, 9, 3}, spine{crag.seed + 2, 8, 2};
    const Noise gullies{crag.seed + 3, 9, 2}, kinks{crag.seed + 4, 5};
    for (int row = 0; row < crag.height; ++row) {
        const double down = row / crag.height, rough = std::min(row * 0.9, 13.0);
        const double reach = 1 + row * crag.spread * (0.65 + 0.35 * down);
        const double divide = (spine(row) - 0.42) * std::min(row * 1.2, 22.0) + row * 0.12;
        const int y = static_cast<int>(crag.summit.y) + row;
        for (int dx = static_cast<int>(-reach - (left(row) - 0.5) * rough);
             dx < reach + (right(row) - 0.5) * rough; ++dx) {
            const int x = static_cast<int>(crag.summit.x) + dx;
            // Dividing by the reach makes the gullies spread out from the summit instead of
            // running straight down.
            const double fall_line = (dx - divide + 3 * kinks(dx, row)) / (reach + 6) * 42;
            const double gully = gullies(fall_line, row * 0.35);
            const double lit = gully > 0.6 ? 0.42 : gully < 0.36 ? 1 : 0.76;
            const double shaded = gully > 0.62 ? 0.4 : 0.16;
            // Squaring keeps the haze low: halfway down, the tone has gone a quarter of the way to
            // it.
            const double brightness = std::lerp(dx < divide ? lit : shaded, crag.haze, down * down);
            canvas.Set(x, y, ramp.Dithered(brightness, x, y, 0.35));
        }
    }
}

}  // namespace art

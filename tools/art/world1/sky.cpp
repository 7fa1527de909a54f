/*
 * Computes the nebula for each pixel from layered noise, and strews stars, sparkles, a comet and a
 * galaxy over a canvas. Nebula returns a finished sky that ScatterStars can then be run on, while
 * DriftingStars puts its own on a blank view. The noise in Nebula repeats after kLayerWidth, so
 * the sky meets itself at the seam.
 */
#include <cmath>
#include <numbers>

#include "kit/noise.h"
#include "kit/passes.h"
#include "world1/space.h"

namespace art::space {
namespace {

const Ramp kColdGas{0x0c0822, 0x140c2e, 0x171846, 0x1a265c, 0x1d3872, 0x225086, 0x2a6e9a};
const Ramp kStarlight{0x41357e, 0x6c62ae, 0xa8a4e0, 0xf0f4ff};

// Falls from 1 at no distance to about 0.37 at `width`, alike on both sides.
double Bell(double distance, double width) {
    return std::exp(-distance * distance / (width * width));
}

void DrawSparkle(Canvas& canvas, int x, int y, int reach, const Ramp& light) {
    // The widest cross goes first and dimmest, and smaller, brighter ones cover its middle. With a
    // reach of 2 the tones are light[0], light[1] and light[3]. The reach must be at least 1, as
    // it divides, and the ramp needs four tones.
    for (int step = reach; step >= 0; --step) {
        const Color tone = light[3 - (3 * step + reach - 1) / reach];
        canvas.Fill(Cross(x, y, step), tone);
    }
}

// A two-armed spiral, seen at a slant.
void DrawGalaxy(Canvas& canvas, Point centre, double radius) {
    const Ramp light{kClear, 0x2d2468, 0x4a3e92, 0x7a6cc0, 0xc8b4e8, 0xfff0f4};
    canvas.Paint(Disc(centre, radius), [&](int x, int y) {
        const Point p = (PixelCentre(x, y) - centre).Rotated(-24);
        const double out = std::hypot(p.x, p.y * 2.3) / radius;
        // Twice the angle gives two arms, and the term in `out` winds them up by 5 radians between
        // centre and edge.
        const double arm = 0.5 + 0.5 * std::cos(2 * std::atan2(p.y * 2.3, p.x) - 10 * out);
        return light.Dithered(Bell(out, 0.2) * 0.8 + arm * (1 - out) * 0.75, x, y, 0.6);
    });
}

void DrawComet(Canvas& canvas, Point head, double length) {
    const Ramp tail{kClear, kCyan[2].WithAlpha(0.14), kCyan[2].WithAlpha(0.32), kCyan[2].WithAlpha(0.6),
                    kCyan[3]};
    canvas.Paint(Disc(head, length), [&](int x, int y) {
        const Point p = (PixelCentre(x, y) - head).Rotated(14);
        // Ahead of the head the light dies within a few pixels; behind it, it thins out to nothing
        // at `length`.
        const double along = p.x < 0 ? Bell(p.x, 2) : std::pow(1 - p.x / length, 2);
        return tail.Dithered(along * Bell(p.y, 1.8 + std::abs(p.x) * 0.07), x, y, 0.8);
    });
}

}  // namespace

Canvas Nebula(int height, Point heart, double slope) {
    const Noise swirl_x{1, 70, 3, kLayerWidth}, swirl_y{2, 70, 3, kLayerWidth};
    const Noise billows{3, 56, 4, kLayerWidth}, dust{4, 64, 5, kLayerWidth}, cold{5, 90, 4, kLayerWidth};
    Canvas sky = Canvas::Tiling(kLayerWidth, height);
    sky.Paint(sky.Whole(), [&](int x, int y) {
        const double u = x + 64 * (swirl_x(x, y) - 0.5), v = y + 56 * (swirl_y(x, y) - 0.5);
        // One whole sine wave per layer lets the band climb through `heart` and come down again
        // before the seam. With a slope of 0.42 it swings about 68 rows either way.
        const double wave = std::sin((x - heart.x) * 2 * std::numbers::pi / kLayerWidth);
        const double off_band = v - heart.y + wave * slope * 163;
        // Comparing the gas with a point up and to the left gives it relief, lit from that side.
        const double relief = billows(u, v) - billows(u - 4, v - 5);
        const double gas = Bell(off_band, 54) * (0.12 + 0.8 * billows(u, v) + 1.0 * relief);

        // Wisps of dust run along the band and dim it.
        const double lane = Bell(off_band - 20, 30) * 0.3 + dust(u, off_band * 3.2) * 0.8 - 0.58;
        // Dust dims the gas by 55 percent at most, reached when `lane` is 0.16.
        const double glow = gas * (1 - 0.55 * std::clamp(lane / 0.16, 0.0, 1.0));

        // Low down, where the hero runs, it gives way to an even haze.
        const double warm = 0.07 + std::lerp(glow, 0.27, Bell(std::min(y - 250, 0), 62));
        // The cold gas has its centre 92 rows above the warm band.
        const double blue =
            Bell(off_band + 92, 52) * (cold(u, v) * 1.4 - 0.05 - 0.6 * dust(u, off_band * 3.2) + relief) +
            0.1;
        // The Bayer term shifts the comparison from pixel to pixel, so the two ramps mingle along
        // their border.
        return blue * 0.7 > warm + (Bayer(x, y) - 0.5) * 0.06 ? kColdGas.Dithered(blue, x, y, 0.55)
                                                              : kNebula.Dithered(warm, x, y, 0.55);
    });
    return sky;
}

void ScatterStars(Canvas& canvas, int count, int rows) {
    // The count is also the seed, so changing it moves all the stars.
    Random random(count);
    for (int star = 0; star < count; ++star) {
        const int x = random.Int(0, canvas.Width() - 1), y = random.Int(2, rows);
        // The power keeps most stars dim: a draw of 0.5 becomes 0.18.
        const Color light = kStarlight.At(std::pow(random.Real(), 2.5));
        // A star that is hardly brighter than the gas behind it is left out.
        if (light.g > canvas.Get(x, y).g + 16) canvas.Set(x, y, light);
        if (star % 45 == 0) DrawSparkle(canvas, x, y, 2, kStarlight);
    }
}

Canvas DriftingStars() {
    Canvas view = BlankView();
    ScatterStars(view, 110, 230);
    Random random(12);
    for (int x = 30; x < kLayerWidth; x += random.Int(70, 130)) {
        const int y = random.Int(66, 190), reach = random.Int(3, 5);
        DrawSparkle(view, x, y, reach, random.Chance(0.6) ? kCyan : kPink);
    }
    DrawComet(view, {560, 62}, 90);
    DrawGalaxy(view, {218, 52}, 27);
    return view;
}

}  // namespace art::space

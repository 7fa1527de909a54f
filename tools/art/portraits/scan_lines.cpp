/*
 * Turns the part of a picture beyond a ragged front into green scan lines. Pixels before the front
 * are copied; those past it are recoloured, thinned out with depth and slipped sideways in bands.
 * The result goes to a second canvas, so no moved pixel is read again, and it has to be complete
 * before digits are scattered beside it.
 */
#include "portraits/scan_lines.h"

#include <cmath>

#include "cast.h"
#include "kit/font.h"
#include "kit/noise.h"

namespace art::portraits {
namespace {

// How far past the front a pixel lies, in scan lines. Each pair of lines reaches its own distance.
double Depth(const Breakup& breakup, int x, int y) {
    // Moves the front by up to 4.5 scan lines either way, in the same bands of rows that Slip
    // uses.
    const double ragged = (Hash(0, y / (2 * breakup.pitch), breakup.seed) - 0.5) * 9;
    return ((x - breakup.front.x) * breakup.heading.x + (y - breakup.front.y) * breakup.heading.y) /
               breakup.pitch +
           ragged;
}

Color Phosphor(Color color, bool between_lines) {
    const Ramp& green = orvik::kScanLines;
    const Ramp tones{0x03180e, green[0], 0x0a6234, green[1], 0x38d078, green[2], green[3]};
    // The power lifts dark colours: 0.5 becomes 0.64, which picks tone 4, or tone 3 between the
    // lines.
    const double brightness = std::pow((0.15 * color.r + 0.85 * color.g) / 255, 0.65);
    return tones[static_cast<int>(brightness * 7.1) - between_lines];
}

int Slip(const Breakup& breakup, int y) {
    const int band = y / (2 * breakup.pitch);
    // About a quarter of the bands slip. The first argument of Hash keeps this choice independent
    // of the distance.
    if (Hash(1, band, breakup.seed) > 0.24) return 0;
    return static_cast<int>((Hash(2, band, breakup.seed) * 2 - 1) * breakup.tear);
}

// Digits and scraps of scan line drift in the clear space beside whatever has turned.
void Shed(Canvas& canvas, const Mask& turned, const Breakup& breakup) {
    // The figure is measured after its bands have slipped, and two pixels around it stay clear.
    const Mask near = turned.Grown(7 * breakup.pitch) - canvas.Silhouette().Grown(2);
    for (int y = 1; y < canvas.Height() - 8; y += 8) {
        for (int x = 1; x < canvas.Width() - 8; x += 7) {
            const double chance = Hash(x, y, breakup.seed);
            if (chance > 0.42 || !near.Has(x, y) || !near.Has(x + 3, y + 5)) continue;
            const Color ink = orvik::kScanLines[Hash(y, x) < 0.35 ? 2 : 1];
            if (chance < 0.2)
                canvas.Draw(Bit(chance < 0.1, false, ink), x, y);
            else
                canvas.Fill(Box(x, y + x % 5, 2 + y % 6, 1), ink);
        }
    }
}

}  // namespace

Canvas BrokenUp(const Canvas& picture, const Breakup& breakup) {
    constexpr double kFrayingDepth = 16;
    Canvas broken(picture.Width(), picture.Height());
    const auto depth = [&](int x, int y) { return Depth(breakup, x, y); };
    const Mask turned = picture.Silhouette() & Mask::Where(0, 0, picture.Width(), picture.Height(),
                                                           [&](int x, int y) { return depth(x, y) > 0; });
    picture.Silhouette().Each([&](int x, int y) {
        const Color color = picture.Get(x, y);
        if (!turned.Has(x, y)) return broken.Set(x, y, color);
        const bool between = y % breakup.pitch == 0;
        // Rises from 0 at depth 16 to 1 at depth 32, where the rows between the lines are gone
        // altogether; at 24 about half of their nine-pixel runs are.
        const double fraying = (depth(x, y) - kFrayingDepth) / kFrayingDepth;
        if (between && Hash(x / 9, y, breakup.seed) < fraying) return;
        // Lines that run off the side of the picture end unevenly, so that no straight cut shows.
        if (picture.Width() - x < Hash(3, y / breakup.pitch, breakup.seed) * 2 * breakup.tear) return;
        // A bright rim marks the front itself.
        const bool spark = depth(x, y) < 1.2 && !between;
        const Color green = spark ? orvik::kScanLines[2] : Phosphor(color, between);
        broken.Set(x + Slip(breakup, y), y, green);
    });
    Shed(broken, turned, breakup);
    return broken;
}

}  // namespace art::portraits

/*
 * Draws towers of two stacked blocks and a spire, and scatters them along the skyline layer.
 * DrawTower has DrawBlock put the lower block straight on the picture and the upper one on a spare
 * canvas, from which it is trimmed and laid on top.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/backdrop.h"
#include "world5/machine.h"

namespace art::machine {
namespace {

// One storey-lined block of a tower, from its front corner on row `top` down to the tower's foot.
void DrawBlock(Canvas& canvas, const Tower& tower, int top, int reach, const Ramp& light) {
    constexpr int kStorey = 9, kBay = 6;
    const int first_row = top - reach;
    canvas.Paint(Box(tower.x - reach, first_row, 2 * reach + 1, tower.foot - first_row), [&](int x, int y) {
        // The eaves rise a row for every two columns outward and the ridge falls by as much, so
        // they meet at the sides and the roof is a diamond. With a reach of 12, both are six rows
        // above `top` there.
        const int out = std::abs(x - tower.x), below_eaves = y - top + out / 2,
                  below_ridge = y - first_row - (out + 1) / 2;
        if (below_ridge < 0) return kClear;
        double brightness = x < tower.x ? 0.14 : 0;
        if (below_eaves < 0) {
            brightness = below_ridge == 0 ? 0.6 : 0.2;
        } else if (below_eaves == 0 || out == 0 || out == reach) {
            brightness = x <= tower.x ? 0.7 : 0.55;
        } else if (below_eaves % kStorey == 0 || out % kBay == 0) {
            brightness += 0.24;
        } else if (Hash((x - tower.x + 10 * kBay) / kBay, below_eaves / kStorey, tower.x) < 0.13) {
            brightness += 0.36;
        }
        // The upper half keeps its full strength, then the light falls to nothing at the foot, and
        // below a third pixels begin to drop out. The foot must lie below the top, or this divides
        // by zero.
        const double fade = std::min(1.0, 2.0 * (tower.foot - y) / (tower.foot - tower.top));
        return fade * 3 < Bayer(x, y) ? kClear : light.At(brightness * fade);
    });
}

}  // namespace

void DrawTower(Canvas& canvas, const Tower& tower, const Ramp& light) {
    const int shoulder = tower.top + 14 + 2 * tower.reach, neck = tower.reach * 3 / 5;
    DrawBlock(canvas, tower, shoulder, tower.reach, light);
    // The upper block is drawn tall and cut where it meets the roof of the lower one.
    Canvas upper(canvas.Width(), canvas.Height());
    DrawBlock(upper, tower, tower.top + 10 + neck, neck, light);
    // Half the difference in reach sets the upper block in the middle of the roof: a reach of 12
    // has a neck of 7, and the cut is two rows above the shoulder.
    const int roof = shoulder - (tower.reach - neck) / 2;
    canvas.Paint(Box(tower.x - neck, tower.top, 2 * neck + 1, roof - tower.top), [&](int x, int y) {
        return y + std::abs(x - tower.x) / 2 < roof ? upper.Get(x, y) : kClear;
    });
    canvas.Fill(Box(tower.x, tower.top, 1, 10 + neck / 2), light[4]);
    canvas.Fill(Disc({tower.x + 0.5, tower.top + 0.5}, 1.2), light[6]);
}

Canvas Skyline() {
    constexpr int kWidth = 638, kFoot = 400;
    Canvas view = BlankView(kWidth);
    Gradient(view, Box(0, 280, kWidth, 80), {kClear, kPhosphor[0], kPhosphor[1], kPhosphor[2]}, 280, 362,
             0.8);
    Random random(54);
    for (int x = 24; x < kWidth - 20; x += random.Int(44, 74)) {
        // A reach that is a multiple of six ends on a bay line, so no bay is cut short.
        const int top = random.Int(226, 290), reach = 6 * random.Int(2, 4);
        DrawTower(view, {x, top, kFoot, reach}, kPhosphor);
    }
    return view;
}

}  // namespace art::machine

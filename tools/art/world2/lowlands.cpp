/*
 * Draws the two nearest layers of the desert: dunes with half-buried bones and cacti, and the
 * river with its planted bank. Each builds its view from back to front, and later shapes bury the
 * roots of earlier ones. Dunes take their random shape from the column of their summit, so moving
 * one sideways also reshapes it. The water's noise repeats after kLayerWidth, so its ripples join
 * up at the seam.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "scenery/fronds.h"
#include "world2/desert.h"

namespace art::desert {
namespace {

const Ramp kDune{0x7c4060, 0x8c4a64, 0xa05866, 0xbc6c62, 0xd88866};
const Ramp kBone{0x84405c, 0x8c4860, 0x9c5462, 0xc07868};
const Ramp kScrub{0x542c50, 0x643858, 0x7c4c5c, 0xa86c5c};
const Ramp kWater{0x22284e, 0x2c3462, 0x3c4274, 0x544e84, 0x785c8c, 0xa46c88, 0xd48880, 0xf0b080};

constexpr int kDuneFoot = 286, kShoreRow = 282, kRiverWidth = 103;

// A dune: rippled and lit on the windward side of its winding crest, smooth and shaded beyond.
void DrawDune(Canvas& canvas, Point summit, double reach, const Ramp& sand) {
    const double height = kDuneFoot - summit.y;
    const Noise ripples{61, 14};
    Random random(static_cast<int>(summit.x));
    const double winding = random.Real(0.08, 0.22), drift = random.Real(-0.9, 1.3);
    const int left = static_cast<int>(summit.x - reach);
    const Mask dune = Mask::Where(
        left, static_cast<int>(summit.y), static_cast<int>(2 * reach), static_cast<int>(height) + 1,
        [&](int x, int y) {
            // The right flank is a fifth shorter than the left.
            const double out = std::abs(x - summit.x) / (x < summit.x ? reach : reach * 0.8);
            // Halfway down a flank the surface lies 0.56 of the height below the summit. The test
            // on `out` is needed because the curve rises again past 1, and on the right the box
            // reaches as far as 1.25.
            return out < 1 && y - summit.y >= height * (1 - std::pow(1 - out * out, 2) * (1 - 0.45 * out));
        });
    canvas.Paint(dune, [&](int x, int y) {
        const double down = y - summit.y;
        // The crest swings wider the farther down it gets, and `drift` carries it steadily to one
        // side.
        const double off_crest = x - summit.x - std::sin(down * winding) * (8 + down * 0.5) + down * drift;
        if (off_crest > 0) return sand.Dithered(std::min(off_crest / 200, 0.3), x, y, 0.5);
        // The crest line and the dune's upper edge on the lit side catch the most light, fading by
        // a seventieth per row.
        if (off_crest > -2.5 || !dune.Has(x, y - 1)) return sand.At(1.1 - down / 70);
        // One row in four is a darker ripple, slightly tilted and made uneven by the noise.
        const bool ripple = std::fmod(y + x * 0.14 + 4 * ripples(x, y) + 100, 4) < 1;
        return sand.Dithered(0.86 + off_crest / 260 - down / 110 - 0.16 * ripple, x, y, 0.3);
    });
}

// The ribs and the horned skull of some giant, sinking into the sand.
void DrawSkeleton(Canvas& canvas, Point neck) {
    const auto bone = [&](const Mask& shape) { Bevel(canvas, shape, kBone); };
    // Heights count upwards from the neck, against the canvas's own rows.
    const auto at = [&](double x, double up) { return neck + Point{x, -up}; };
    canvas.Fill(Ellipse(at(28, 0), 56, 2.5), kDune[0]);
    for (int rib = 0; rib < 4; ++rib) {
        const double x = 20 + rib * 12, height = 25 - rib * 4;
        bone(Tapered({at(x, 0), at(x - 8, height * 0.7), at(x + 4, height)}, 2.8));
    }
    // The horns come before the skull, which covers their roots.
    bone(Tapered({at(-18, 7), at(-24, 12), at(-22, 19)}, 2.4));
    bone(Tapered({at(-5, 12), at(-10, 22), at(-19, 25)}, 2.8));
    bone(Polygon({at(7, 0), at(9, 10), at(5, 17), at(0, 13), at(-9, 13), at(-14, 9), at(-24, 7), at(-28, 0),
                  at(-23, 3), at(-9, 3), at(-5, 0)}));
    canvas.Fill(Polygon({at(-9, 10), at(-2, 9), at(-3, 5), at(-7, 6)}) | Line({at(-20, 5), at(-17, 6)}),
                kScrub[1]);
    for (const int x : {-20, -17, -14, -11}) canvas.Fill(Line({at(x + 0.5, 4), at(x + 0.5, 1)}), kBone[2]);
}

void DrawWater(Canvas& view) {
    const Noise ripples{62, 30, 2, kLayerWidth}, glints{63, 16, 1, kLayerWidth},
        mirrored{64, 26, 2, kLayerWidth};
    view.Paint(Box(0, kShoreRow, kLayerWidth, kRiverWidth), [&](int x, int y) {
        // The root makes rows pass quickly at the shore and slowly near the viewer, so ripples are
        // thin far off and broad close by.
        const double near = (y - kShoreRow) / 62.0, row = 62 * std::sqrt(near);
        // A dark reflection of the bank hangs up to about 7 rows into the water. Shifting odd rows
        // by 5 pixels frays its edge.
        if (y - kShoreRow < 7 * mirrored(x + y % 2 * 5)) return kWater[3];
        // Each row is offset by 37 more pixels, which keeps glints from lining up in columns.
        const double glint = glints(x + y * 37, y * 16) > 0.88 ? 0.2 : 0;
        // Leaving ripples and glints aside, the water darkens from 0.84 at the shore to 0.28 at 62
        // rows below it.
        return kWater.At(0.84 - 0.56 * std::pow(near, 0.6) + 0.3 * (ripples(x, row * 14) - 0.5) + glint);
    });
}

void DrawReeds(Canvas& view, int x, int count) {
    for (int reed = 0; reed < count; ++reed) {
        const double height = 6 + 9 * Hash(x, reed), root = x + 2 * reed + 0.5;
        // The reeds fan out from the middle one: of five, the first leans 1.6 pixels left and the
        // third stands upright.
        const Point tip{root + (reed - count / 2) * 0.8, kShoreRow + 2 - height};
        view.Fill(Line({{root, kShoreRow + 2.0}, tip}), kScrub[reed % 3]);
    }
}

}  // namespace

Canvas Dunes() {
    struct Dune {
        Point summit;
        double reach;
    };
    constexpr Dune kFar[] = {{{20, 236}, 170},  {{210, 220}, 200}, {{305, 238}, 110}, {{480, 234}, 230},
                             {{690, 240}, 130}, {{835, 216}, 190}, {{915, 234}, 120}};
    constexpr Dune kNear[] = {{{95, 252}, 210},  {{285, 256}, 120}, {{470, 251}, 240},
                              {{660, 240}, 160}, {{745, 254}, 110}, {{950, 248}, 190}};
    Canvas view = BlankView();
    // A plain strip behind the dunes closes the gaps between their feet.
    view.Fill(Box(0, 262, kLayerWidth, 40), kDune[1]);
    for (const auto& [summit, reach] : kFar) DrawDune(view, summit, reach, kDune.Toward(kMesa[2], 0.3));
    // The bones lie far back, where nobody takes them for a foe.
    DrawSkeleton(view, {440, 254});
    for (const int x : {84, 104, 330, 566, 590, 760, 930})
        DrawSaguaro(view, {x + 0.5, 260}, 20 + x % 13, kScrub.Toward(kMesa[1], 0.4));
    // The near dunes come last to bury what stands behind them. At x = 440 the one with its summit
    // at 470 reaches up to row 254, just where the skeleton's neck is.
    for (const auto& [summit, reach] : kNear) DrawDune(view, summit, reach, kDune);
    return view;
}

Canvas River() {
    // The vehicles' track shows this layer higher up, so the water goes on below the usual view.
    Canvas view = Canvas::Tiling(kLayerWidth, kShoreRow + kRiverWidth);
    DrawWater(view);
    // Palms and cacti stand behind the bank, which is painted later and hides their roots.
    DrawPalm(view, {286, kShoreRow - 2}, 34, -8, kScrub);
    DrawPalm(view, {298, kShoreRow - 2}, 25, 12, kScrub);
    DrawPalm(view, {770, kShoreRow - 2}, 33, 9, kScrub);
    for (const int x : {60, 540, 930}) DrawSaguaro(view, {x + 0.5, kShoreRow - 3}, 30 + x % 11, kScrub);

    const Noise bank{66, 50, 3, kLayerWidth};
    // The bank's top wanders between 3 and about 12 rows above the shore.
    const Mask shore = Under(kLayerWidth, kShoreRow, [&](int x) { return kShoreRow - 3 - 9 * bank(x); });
    view.Paint(shore, [&](int x, int y) {
        return !shore.Has(x, y - 1) ? kDune[2]
               : y >= kShoreRow - 2 ? kScrub[0]
                                    : kScrub[bank(x * 4, y * 20) > 0.55 ? 2 : 1];
    });
    // Of the plants and stones, 35 percent are clumps of reeds, and the rest is split evenly
    // between agaves and boulders.
    Random random(67);
    for (int x = 0; x < kLayerWidth; x += random.Int(18, 50)) {
        const double size = random.Real(3, 7);
        if (random.Chance(0.35)) {
            DrawReeds(view, x, static_cast<int>(size) + 2);
        } else if (random.Chance(0.5)) {
            DrawAgave(view, {x + 0.0, kShoreRow - 3}, size + 5, kScrub);
        } else {
            const Mask boulder = Weathered(Ellipse({x + 0.0, kShoreRow}, size * 1.5, size), 1.5, 5, x);
            // The box cuts the boulder off flat two rows below the shore, as if at the waterline.
            // Its 40 columns leave room for the widest, about 21 across.
            Shade(view, boulder & Box(x - 20, 0, 40, kShoreRow + 2), kScrub, {.level = 0.4, .contrast = 0.6});
        }
    }
    return view;
}

}  // namespace art::desert

/*
 * Builds the farmland layer from a table of hills. Each hill is painted from its crest down to the
 * shore and then planted or stocked before the next one covers part of it; buildings, shoreline
 * bushes, the lake and the boats follow in that order. Hill::Crest ties the parts together, since
 * slopes, trees and sheep take their rows from it. Some hills begin left of column 0, so the layer
 * is a tiling canvas.
 */
#include <cmath>
#include <numbers>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/clumps.h"
#include "scenery/cobbles.h"
#include "world3/country.h"

namespace art::country {
namespace {

// The row at which the lake begins. Between the platforms there is only water to fall into.
constexpr int kShore = 172;

// Patchwork paints hedged fields, while the other two get plain grass. Orchards receive rows of
// fruit trees; the rest get copses, and pastures get sheep as well.
enum class Crop { kPatchwork, kOrchard, kPasture };

// The peak is at column x and row top, and the slope meets the shore reach columns to either side.
// Hills further back have more haze.
struct Hill {
    int x, top, reach;
    Crop crop;
    double haze;

    // The row of the hill's outline at a column.
    double Crest(double column) const {
        // Valid within reach of x, because the cosine climbs again beyond it. For x = 60, top =
        // 104 and reach = 300, column 210 is halfway down, at row 138.
        return top + (kShore - top) * (0.5 - 0.5 * std::cos((column - x) / reach * std::numbers::pi));
    }
};

// From the back to the front.
constexpr Hill kHills[] = {
    {60, 104, 300, Crop::kPatchwork, 0.56}, {520, 108, 320, Crop::kPatchwork, 0.56},
    {850, 112, 260, Crop::kPatchwork, 0.5}, {385, 116, 190, Crop::kPasture, 0.4},
    {720, 122, 210, Crop::kPasture, 0.4},   {170, 128, 190, Crop::kOrchard, 0.33},
    {950, 134, 170, Crop::kOrchard, 0.33},  {555, 138, 160, Crop::kOrchard, 0.3},
};

Ramp Leaves(double haze) {
    return Ramp{0x1f5f55, 0x2f7d4e, 0x479a4c, 0x74b95a}.Toward(kHaze, haze);
}

void DrawTree(Canvas& layer, Point foot, double radius, double haze) {
    const Ramp leaves = Leaves(haze);
    // The shadow lies to the right of the foot, away from the light.
    layer.Fill(Ellipse(foot + Point{radius * 0.6, 0}, radius, 1.2), leaves[1]);
    layer.Fill(Line({foot, foot - Point{0, 4}}, radius > 5 ? 2 : 1), Mix(0x54382e, kHaze, haze));
    DrawClump(layer, {foot - Point{0, radius + 1.5}, radius, radius * 0.8}, leaves,
              {1.5, 1.3, 0.5, 0.6, 0.1});
}

// Fields and hedges follow the curve of the hill; the side away from the sun is a tone darker.
void DrawSlopes(Canvas& layer, const Hill& hill) {
    const Ramp grass = Ramp{0x2f7d56, 0x3f9253, 0x54a650, 0x6fb954, 0x93c962}.Toward(kHaze, hill.haze);
    const Cobbles fields{hill.x, 44, 10};
    const Noise tussocks{hill.x, 14, 2};
    const Mask body = Mask::Where(hill.x - hill.reach, hill.top, 2 * hill.reach, kShore - hill.top,
                                  [&](int x, int y) { return y >= hill.Crest(x); });
    layer.Paint(body, [&](int x, int y) {
        const double below = y - hill.Crest(x);
        // The skyline is one bright row, which loses a tone 30 columns past the peak, where the
        // hill turns from the sun.
        if (below < 1) return grass[x < hill.x + 30 ? 4 : 3];
        if (hill.crop != Crop::kPatchwork) {
            // Brightness drops with depth and toward the right: along the crest it goes from 1.17
            // at the left end to 0.72 at the peak and 0.27 at the right end.
            const double sun = 0.72 - below / 75 - 0.45 * (x - hill.x) / hill.reach;
            return grass.Dithered(sun + (tussocks(x, y * 5) - 0.5) * 0.3, x, y, 0.25);
        }
        // Adding kLayerWidth offsets the negative columns of hills that cross the left edge, and
        // adding y slants the fields. Rows bend only part of the way with the crest: 30 below the
        // top and 10 below the crest gives 18.
        const int u = x + kLayerWidth + y, v = static_cast<int>(std::lerp(y - hill.top, below, 0.6));
        // Negative relief marks the gaps between the cobbles, which serve here as hedges.
        if (fields.ReliefAt(u, v) < 0) return grass[Hash(x / 2, y) < 0.75 ? 0 : 1];
        const double field = fields.LumpAt(u, v);
        // The field's own value feeds the hash, so a field is furrowed as a whole or not at all.
        // Furrows are slanting stripes, 2 columns in every 6, one tone darker.
        const bool furrow = Hash(static_cast<int>(field * 999), 0) < 0.4 && (x + 2 * y + kLayerWidth) % 6 < 2;
        return grass[2 + static_cast<int>(field * 3) - furrow];
    });
}

void PlantOrchard(Canvas& layer, const Hill& hill) {
    const Color apple = Mix(0xe8483c, kHaze, hill.haze * 0.8);
    Random random(hill.x);
    for (int row = 0; row < 3; ++row) {
        // Rows nearer the viewer have larger trees, with radii of 4, 4.8 and 5.6, and the spacing
        // grows with them.
        const double radius = 4 + row * 0.8;
        for (double x = hill.x - hill.reach * 0.5 + row * 7; x < hill.x + hill.reach * 0.45;
             x += radius * 3.7) {
            const Point foot{std::floor(x) + 0.5, std::floor(hill.Crest(x)) + 3 + row * 12};
            // Trees with a foot below row 167 are left out, so none stands in the lake.
            if (foot.y > kShore - 5) continue;
            DrawTree(layer, foot, radius, hill.haze);
            for (int i = 0; i < 4; ++i) {
                // One apple falls in each quarter of the crown, and the tree's column turns the
                // whole set so that neighbours differ.
                const Point fruit = foot + Point{random.Real(1.5, radius - 1), 0}.Rotated(i * 90 + x * 9);
                layer.Set(static_cast<int>(std::floor(fruit.x)), static_cast<int>(fruit.y - radius - 1),
                          apple);
            }
        }
    }
}

// Copses along the skyline, and sheep where there is grazing.
void Stock(Canvas& layer, const Hill& hill) {
    Random random(hill.x + 1);
    for (int copse = 0; copse < 6; ++copse) {
        const double x = hill.x + random.Real(-0.55, 0.55) * hill.reach;
        // Trees of a copse stand 5 columns apart, and each takes its foot from the crest at its
        // own column, so the group follows the slope.
        for (int tree = random.Int(1, 3); tree > 0; --tree)
            DrawTree(layer, {x + tree * 5, hill.Crest(x + tree * 5) + 3}, random.Real(2, 4), hill.haze);
    }
    if (hill.crop != Crop::kPasture) return;
    for (int x = hill.x - 70; x < hill.x + 70; x += random.Int(11, 30))
        DrawSheep(layer, x, static_cast<int>(hill.Crest(x)) + random.Int(16, 34));
}

// The lake mirrors the hills in broken lines near the shore, and deepens toward the viewer.
void DrawLake(Canvas& layer) {
    const Ramp water{0x86c8e6, 0x6db7e2, 0x57a4db, 0x478fd0, 0x3a7ac0, 0x3066ac};
    const Noise ripple{8, 26, 2, kLayerWidth}, reflection{9, 40, 2, kLayerWidth};
    layer.Paint(Box(0, kShore, kLayerWidth, kLayerHeight - kShore), [&](int x, int y) -> Color {
        const int out = y - kShore;
        const double wave = ripple(x, y * 19) - 0.5;
        // The first row is a bright waterline, broken where the ripple is low.
        if (out == 0 && wave > -0.15) return 0xc8ecff;
        // The reflection ends at a ragged depth of up to about 16 rows, moved up to 11 either way
        // by the ripple, and is darkest next to the shore.
        if (out < reflection(x) * 16 + wave * 22) return out + wave * 12 < 4 ? 0x4f9a98 : 0x62adb6;
        // Colour deepens with distance from the shore, while the highest ripples jump back 0.4
        // toward the light end as glints.
        return water.At(out / 66.0 + wave * 0.2 - (wave > 0.3 ? 0.4 : 0));
    });
}

}  // namespace

Canvas Farmland() {
    Canvas layer = Canvas::Tiling(kLayerWidth, kLayerHeight);
    for (const Hill& hill : kHills) {
        DrawSlopes(layer, hill);
        hill.crop == Crop::kOrchard ? PlantOrchard(layer, hill) : Stock(layer, hill);
    }
    // Buildings are placed by hand near the crests of the hills at 385, 720 and 60. Moving one of
    // those hills in kHills means moving its buildings too.
    DrawWindmill(layer, 385, 120, 0.9);
    DrawCottage(layer, 411, 125);
    DrawVillage(layer, 722, 127);
    DrawCottage(layer, 56, 112);
    Random random(5);
    // The bushes are centred just above the shore and hang over it; the lake drawn next cuts them
    // off level at the waterline.
    for (double x = 0; x < kLayerWidth; x += random.Real(5, 16)) {
        const double radius = random.Real(3, 7);
        DrawClump(layer, {{x, kShore - 2}, radius * 1.4, radius}, Leaves(0.3), {1.7, 1.4, 0.3, 0.45, 0.1});
    }
    DrawLake(layer);
    for (const int x : {250, 830}) DrawSailingBoat(layer, x, kShore + 22);
    return layer;
}

}  // namespace art::country

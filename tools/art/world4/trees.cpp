/*
 * Paints the layer of giant trees with an old watchtower among them. GiantTrees works from the
 * back forward: tower, trunks, fog over both, then the windows and the owl, which stay clear of
 * the fog, and the crowns last. StemAt alone decides where a stem runs; the sorting, the slope and
 * the painting of a trunk all ask it. The windows and the hollow are placed by hand on trunks of
 * `kGiants`, so moving a giant means moving them too.
 */
#include <cmath>
#include <numbers>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/clumps.h"
#include "world4/wood.h"

namespace art::wood {
namespace {

constexpr int kWidth = 2 * kLayerWidth;
// The row at which the boughs are lost among the leaves.
constexpr int kCrownRow = 40;
const Ramp kBark{0x161c38, 0x1f2848, 0x2a3658, 0x364a6a, 0x4a6c84};
const Ramp kMoss{0x173044, 0x1f4650, 0x2b605c, 0x3f7f6e};
const Ramp kCanopy{0x0a1226, 0x0f1e34, 0x163046, 0x1f4856, 0x2f6868};
const Ramp kBlossom{0x141434, 0x211c4c, 0x332868, 0x4c3888, 0x6c4ea8};

// A giant is a bundle of stems that twist around each other, then part into boughs and roots.
struct Giant {
    int x;
    // `girth` scales the bundle in columns. `lean` is columns per row, measured from row 200, so
    // 0.06 puts row 40 about 10 columns to the right. `twist` is radians per 90 rows.
    double girth, lean, twist;
    int stems;
    bool in_blossom;
};

constexpr Giant kGiants[] = {{70, 24, 0.06, 1.0, 8, false},    {590, 12, -0.12, -1.3, 5, true},
                             {905, 33, 0.0, 0.45, 11, false},  {1165, 10, 0.14, 1.4, 5, false},
                             {1640, 21, -0.08, -1.0, 7, true}, {1810, 9, 0.1, 1.2, 4, false}};

// Where a stem crosses a row: its column, and how near it is to the viewer.
Point StemAt(const Giant& giant, int stem, double y) {
    // The stems are spread evenly around a circle. Holding the row at 90 or more stops the twist
    // there, so the boughs above part without turning further.
    const double angle = 2 * std::numbers::pi * stem / giant.stems + giant.twist * std::max(y, 90.0) / 90;
    // Boughs spread above row 150: at row 40 a stem has moved out by some 43 to 93 columns. The
    // floor of 0 is needed, since a negative base with the power 2.4 gives NaN.
    const double boughs = std::pow(std::max(0.0, 150 - y) / 100, 2.4) * (34 + 40 * Hash(stem, giant.x));
    const double roots = std::pow(std::max(0.0, y - 240) / 100, 2) * 34;
    const double out = giant.girth * 0.75 + boughs + roots;
    const double sway =
        giant.lean * (200 - y) + std::sin(y / 47 + giant.x) * 4 + std::sin(y / 13 + stem * 2) * 1.2;
    // The sine places the stem across the trunk and the cosine toward the viewer, so the second
    // value is a depth and not a row.
    return {giant.x + sway + std::sin(angle) * out, std::cos(angle) * giant.girth};
}

// Paints one row of a stem: furrowed, mossy where it is damp, and darker under the crown.
void DrawStemRow(Canvas& view, const Giant& giant, int stem, int y) {
    const Noise furrows{giant.x + stem, 2.6, 1}, damp{giant.x, 20, 3};
    const Point at = StemAt(giant, stem, y);
    // A slanting stem would look thin when painted row by row, so its width is stretched with the
    // slope: one column per row makes it 1.41 times as wide.
    const double slope = StemAt(giant, stem, y + 1).x - at.x;
    const double radius = (2.5 + giant.girth * 0.27) * std::min(1.0, 0.4 + y / 230.0) * std::hypot(1, slope);
    // The left of the trunk is lighter than the right, and rows above 110 or below 300 lose light:
    // row 40 loses 70 / 260, about 0.27.
    const double sun = std::clamp((giant.x + giant.lean * (200 - y) - at.x) / giant.girth, -1.0, 1.0) * 0.17 +
                       std::min(0.0, std::min(y - 110, 300 - y) / 260.0);
    for (int x = static_cast<int>(std::lround(at.x - radius)); x < at.x + radius; ++x) {
        // `across` runs from -1 at the left edge to 1 at the right. The grain is scaled by the
        // full radius without taper or slope, so the furrows follow the stem as it narrows.
        const double across = (x - at.x) / radius,
                     grain = furrows(across * (2.5 + giant.girth * 0.27), y / 7.0);
        const double brightness = 0.46 + sun - across * 0.3 + (grain - 0.5) * 0.42 - (across > 0.8) * 0.2;
        // `damp` is seeded by the giant alone, so a patch of moss carries on from one stem to the
        // next.
        const bool mossy = damp(x, y * 0.6) + grain * 0.15 - across * 0.06 > 0.72;
        view.Set(x, y, (mossy ? kMoss : kBark).At(brightness));
    }
}

void DrawTrunk(Canvas& view, const Giant& giant) {
    std::vector<int> stems;
    for (int stem = 0; stem < giant.stems; ++stem) stems.push_back(stem);
    for (int y = kCrownRow; y < kViewHeight; ++y) {
        // The twist changes which stem is in front, so the order is found anew for each row, with
        // the nearest painted last.
        std::ranges::stable_sort(stems, {}, [&](int stem) { return StemAt(giant, stem, y).y; });
        const int middle = static_cast<int>(giant.x + giant.lean * (200 - y)),
                  core = static_cast<int>(giant.girth * 0.7);
        // A dark core closes the gaps between the stems. It stops at row 120, above which the
        // boughs part and the gaps should show.
        if (y > 120) view.Fill(Box(middle - core, y, 2 * core, 1), kBark[0]);
        for (const int stem : stems) DrawStemRow(view, giant, stem, y);
    }
}

// The crown hangs into the top of the screen. It is dark, so that the score reads against it.
void DrawCanopy(Canvas& view, const Giant& giant) {
    const Ramp& leaves = giant.in_blossom ? kBlossom : kCanopy;
    // The lean is taken at 160 rows above row 200, which is `kCrownRow`, so the crown sits over
    // the top of the trunk.
    const double reach = 70 + giant.girth * 3.2, middle = giant.x + giant.lean * 160;
    Random random(giant.x);
    for (int strand = 0; strand < giant.girth * 0.7; ++strand) {
        // The ivy is drawn before the crown, so that the leaves cover the tops of the strands.
        const int x = static_cast<int>(middle + random.Real(-0.85, 0.85) * reach);
        DrawIvy(view, x, 30, random.Int(40, 105), {leaves[2], leaves[3], leaves[4]});
    }
    for (const int tier : {1, 0}) {
        for (double out = -1; out <= 1; out += random.Real(30, 44) / reach) {
            // The lower tier comes first and arches: about row 56 in the middle and 26 at the
            // ends. The upper one stays near row 12 and overlaps it.
            const double y = 12 + tier * (44 - 30 * out * out) + random.Real(-7, 7);
            DrawCrown(view, {{middle + out * reach, y}, 33, 19}, 6, leaves,
                      {3, 1.5, 0.25 + tier * 0.17, 0.36, 0.1});
        }
    }
}

// An opening in a trunk with a candle behind its bars.
void DrawWindow(Canvas& view, Point sill, double half_width, double height) {
    const Mask pane = Lancet(sill, half_width, height);
    // The glow goes onto the bark first; the frame, the dark edge and the pane then cover its
    // middle.
    Tint(view, Disc(sill - Point{0, height / 2}, height), kMoss[3], 0.25);
    Bevel(view, pane.Grown(3), kBark);
    view.Fill(pane.Grown(), kBark[0]);
    Gradient(view, pane, {0x4c9a78, 0x7cc888, kCandle}, static_cast<int>(sill.y - height),
             static_cast<int>(sill.y), 0.5);
    const int x = static_cast<int>(sill.x), y = static_cast<int>(sill.y);
    // The bars are cut to the pane, so their boxes need only be larger than it: 30 rows high and
    // 18 columns wide.
    view.Fill(pane & (Box(x, y - 30, 1, 30) | Box(x - 9, y - static_cast<int>(height / 2), 18, 1)), kBark[1]);
}

// A hollow from which an owl watches the runner go by.
void DrawHollow(Canvas& view, int x, int y) {
    const Mask hole = Ellipse({x + 0.0, y + 0.0}, 8, 12, 8);
    Shade(view, hole.Grown(3), kBark, {.level = 0.5});
    view.Fill(hole, kCanopy[0]);
    // clang-format off
    view.Draw(Grid({"O         o",
                    "OO ooooo oo",
                    "OOOOoooOOoo",
                    "OOeeOoOeeoo",
                    "Oee.eoe.eeo",
                    "OOeeebeeeoo",
                    " OOOobOooo ",
                    "ooOoOOOoOoo",
                    "ooOOoOoOOoo",
                    "oooOOOOOooo",
                    " ooOoOoOoo ",
                    "  ooOOOoo  ",
                    "   b   b   "},
                   {{'o', 0x39406a}, {'O', 0x565e8a}, {'e', 0x9ad8a0}, {'b', 0x8a90b0}}), x - 6, y - 3);
    // clang-format on
}

void DrawWatchtower(Canvas& view, int x) {
    const Ramp stone{0x1a2040, 0x252e54, 0x313f66, 0x405678, 0x62849e};
    DrawTower(view, {x + 34, 196, kViewHeight, 13, Tower::Top::kSpire}, stone);
    // The broken tower comes second because it stands in front and covers part of the slender one.
    DrawTower(view, {x, 72, kViewHeight, 27, Tower::Top::kBroken}, stone);
    Random random(x);
    for (int strand = 0; strand < 14; ++strand) {
        const int column = x + random.Int(-26, 24), top = random.Int(176, 270);
        DrawIvy(view, column, top, random.Int(30, 90), {kMoss[0], kMoss[1], kMoss[3]});
        if (strand % 2 == 0)
            DrawClump(view, {{column + 0.0, top + 0.0}, 6, 5}, kMoss, {2, 1.3, 0.4, 0.5, 0.1});
    }
}

// Fog gathers around the trunks at the height of the platforms, which sets them back from the hero.
void WrapInFog(Canvas& view) {
    constexpr double kThickest = 235, kReach = 95, kStep = 0.13;
    const Noise drift{3, 40, 2, kWidth};
    view.Silhouette().Each([&](int x, int y) {
        // Fog is thickest at row 235 and fades out 95 rows away, with the drift moving that line
        // by up to 15 rows.
        const double density = 1 - std::abs(y - kThickest + (drift(x, y * 4) - 0.5) * 30) / kReach;
        // The floor makes flat bands of fog and the Bayer pattern breaks up their borders. Only
        // cells already painted are mixed, so the gaps between the trees stay open.
        view.Set(x, y, Mix(view.Get(x, y), kFog, std::floor(density * 3.4 + Bayer(x, y) * 0.6) * kStep));
    });
}

}  // namespace

Canvas GiantTrees() {
    Canvas view = BlankView(kWidth);
    DrawWatchtower(view, 1390);
    for (const Giant& giant : kGiants) DrawTrunk(view, giant);
    WrapInFog(view);
    DrawWindow(view, {897, 132}, 5, 16);
    DrawWindow(view, {917, 160}, 4, 13);
    DrawHollow(view, 72, 134);
    for (const Giant& giant : kGiants) DrawCanopy(view, giant);
    return view;
}

}  // namespace art::wood

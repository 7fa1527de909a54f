/*
 * Paints a moonlit night view as one opaque backdrop, from the sky forward to the nearest firs.
 * Night hands a single canvas to each painter in turn, and each covers part of what came before,
 * so the order of calls sets the depth. Castles and giants are left with unfinished feet, which
 * the first rank of forest hides. Shapes vary through noise and random numbers seeded from their
 * own positions, so moving a thing also changes its outline.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/clumps.h"
#include "scenery/fronds.h"
#include "world4/wood.h"

namespace art::wood {
namespace {

constexpr Point kMoon{318, 112};
constexpr double kMoonRadius = 46;
constexpr Color kHorizon{0x56689e};
// Whatever stands on this row has its foot hidden by the farthest firs.
constexpr int kValley = 230;

// Navy overhead and violet toward the horizon, lighter all around the moon.
void DrawSky(Canvas& view) {
    const Ramp dusk{0x0f1a2e, 0x141d3c, 0x1b224c, 0x25295c, 0x31316c, 0x3e3c7c, 0x49498a, 0x515896, kHorizon};
    const Noise veil{2, 170, 3, kLayerWidth};
    view.Paint(view.Whole(), [&](int x, int y) {
        const double from_moon = std::hypot(x - kMoon.x, y - kMoon.y) - kMoonRadius;
        const double halo = std::pow(std::max(0.0, 1 - from_moon / 80), 2);
        // The ramp runs from row 20 to row 210. The halo adds 0.5 at the moon's rim, 0.125 at 40
        // pixels out and nothing from 80 on. Multiplying y by 7 squeezes the veil into flat
        // streaks.
        return dusk.Dithered((y - 20) / 190.0 + halo * 0.5 + (veil(x, y * 7) - 0.5) * 0.2, x, y, 0.5);
    });
    Random random(1);
    for (int star = 0; star < 230; ++star) {
        const int x = random.Int(0, kLayerWidth - 1), y = random.Int(0, 150);
        // Only 15 of the 230 stars have an index divisible by 16, and those that land on row 62 or
        // above stay dim as well.
        const bool bright = star % 16 == 0 && y > 62;
        if (bright) view.Fill(Cross(x, y, 1), 0x6f78b8);
        view.Set(x, y, bright ? 0xe4f0ff : star % 3 == 0 ? 0x9aa6dc : 0x5c64a4);
    }
}

void DrawMoon(Canvas& view) {
    const Ramp pearl{0x93a2cc, 0xa9bbd8, 0xc0d5e2, 0xd8ebea};
    const Noise seas{12, 22, 3};
    const Mask disc = Disc(kMoon, kMoonRadius);
    view.Fill(disc.Grown(2), 0x6874ac);
    view.Paint(disc, [&](int x, int y) {
        // Distance is measured from a point 9 pixels up and left of the centre, which puts the
        // shade at the lower right. Before the seas darken it, the tone is about 0.94 at the upper
        // left rim and about 0 at the opposite one.
        const double limb = std::hypot(x - kMoon.x + 9, y - kMoon.y + 9) / kMoonRadius;
        return pearl.Dithered(1 - std::pow(limb, 5) * 0.3 - (seas(x, y) > 0.55) * 0.33, x, y, 0.4);
    });
    constexpr Clump kCraters[] = {
        {{-24, -14}, 5, 6}, {{-6, -31}, 4, 3}, {{-30, 12}, 3, 4}, {{22, -22}, 5, 5}, {{-13, 2}, 2, 2}};
    for (const auto& [offset, radius_x, radius_y] : kCraters) {
        const Mask crater = Ellipse(kMoon + offset, radius_x, radius_y);
        // The crater itself covers this pale copy except for a sliver at the lower right, which
        // reads as the lit far wall.
        view.Fill(crater.Moved(1, 1), pearl[3]);
        view.Fill(crater, pearl[2]);
        view.Fill(crater.Rim(-1, -1), pearl[1]);
    }
}

// A long thin cloud with a silver upper edge.
void DrawCloud(Canvas& view, Point middle, double reach) {
    Random random(static_cast<int>(middle.x));
    // The wisps are joined before any is painted, so the edge tones follow the outline of the
    // whole cloud and not each ellipse.
    Mask cloud;
    for (int wisp = 0; wisp < 9; ++wisp) {
        const Point offset{random.Real(-0.7, 0.7) * reach, random.Real(-5, 5)};
        cloud = cloud | Ellipse(middle + offset, reach * random.Real(0.25, 0.55), random.Real(1.2, 3.2));
    }
    view.Fill(cloud, 0x45468a);
    view.Fill(cloud.Rim(0, 1), 0x3a3a7a);
    view.Fill(cloud.Rim(0, -1), 0x555a9c);
}

// A crag under a castle, with moonlit ledges on its left.
void DrawCastleRock(Canvas& view, Point summit, double reach, const Ramp& stone) {
    const Noise rough{static_cast<int>(summit.x), 13, 3};
    const Mask crag = Mask::Where(static_cast<int>(summit.x - 2 * reach), static_cast<int>(summit.y) - 12,
                                  static_cast<int>(4 * reach), 90, [&](int x, int y) {
                                      // The slope is nearly flat at the summit, then steep, then
                                      // levels out: it has dropped about 39 rows at one reach and
                                      // 58 at two, where the mask ends.
                                      const double out = std::abs(x - summit.x) / reach;
                                      return y > summit.y + 62 * out * out * out / (0.6 + out * out * out) +
                                                     (rough(x) - 0.5) * 13;
                                  });
    view.Paint(crag, [&](int x, int y) {
        return stone[rough(x * 1.6 + y, y * 0.7) + (summit.x - x) / reach / 5 > 0.58 ? 2 : 1];
    });
    view.Fill(crag.Rim(-1, -1), stone[3]);
}

// A crumbling wall pierced by arches, from one column to another.
void DrawArcade(Canvas& view, int left, int right, int top, const Ramp& stone) {
    const Noise decay{left, 14, 2};
    Mask wall = Mask::Where(left, top, right - left, kValley - top, [&](int x, int y) {
        // Rounding x to threes and multiplying the whole drop by 3 breaks the top into square
        // blocks. The left end is ruined further: 24 rows lower at the first column, easing to
        // nothing 24 columns in.
        return y >= top + static_cast<int>(decay(x / 3 * 3) * 7 + std::max(0, left + 26 - x) / 3) * 3;
    });
    // Arches are cut out before the rim is taken, so their edges catch the light too.
    for (int x = left + 9; x < right - 6; x += 15) wall = wall - Lancet({x + 0.0, top + 42.0}, 4, 25);
    view.Fill(wall, stone[1]);
    view.Fill(wall.Rim(-1, -1), stone[3]);
}

void DrawCastles(Canvas& view) {
    using enum Tower::Top;
    constexpr Tower kTowers[] = {{352, 116, kValley, 7, kSpire},  {300, 128, kValley, 9, kBroken},
                                 {331, 104, kValley, 10, kSpire}, {392, 134, kValley, 9, kBroken},
                                 {268, 160, kValley, 6, kSpire},  {790, 112, kValley, 12, kBroken},
                                 {872, 146, kValley, 8, kSpire}};
    const Ramp stone{0x262c60, 0x2f376e, 0x39447c, 0x48588e, 0x6a80b0};
    DrawArcade(view, 300, 392, 142, stone);
    DrawArcade(view, 735, 872, 154, stone);
    for (const Tower& tower : kTowers) DrawTower(view, tower, stone);
    // The crags come last because they must cover the feet of the walls and towers.
    DrawCastleRock(view, {332, 178}, 112, stone);
    DrawCastleRock(view, {812, 192}, 110, stone);
}

// A giant far off in the fog, standing high above the firs.
void DrawFarGiant(Canvas& view, Point foot, double height) {
    const Ramp leaves{0x373f7c, 0x3c4884, 0x44568e};
    constexpr Point kBoughs[] = {{0.04, -1}, {-0.27, -0.84}, {0.3, -0.78}, {-0.36, -0.6}};
    for (const Point bough : kBoughs) {
        const Point tip = foot + bough * height;
        view.Fill(
            Tapered({foot + Point{0, 12}, {foot.x - bough.x * 12, tip.y + height / 6}, tip}, height / 13),
            leaves[0]);
    }
    // Crowns wait for a second loop so that no bough is painted across the leaves of another.
    for (const Point bough : kBoughs)
        DrawCrown(view, {foot + bough * height, height * (0.14 - bough.y * 0.13), height / 10}, 6, leaves,
                  {2, 1.3, 0.3, 0.5, 0.1});
}

// One rank of the forest: dark tops that sink into the fog of the valley in front of them.
struct Rank {
    int row, tree_height;
    Color dark, lit, fog;
};

void DrawRank(Canvas& view, const Rank& rank) {
    const Noise land{rank.row, 150, 2, kLayerWidth};
    // The turf, the feet of the firs and the fog all use this one line, so they rise and fall
    // together.
    const auto ground = [&](double x) { return rank.row + (land(x) - 0.5) * 30; };
    // The rank gets its own canvas so that its silhouette limits the fog to the trees and their
    // ground, leaving the view behind them untouched.
    Canvas trees = BlankView();
    trees.Fill(Under(kLayerWidth, kViewHeight, [&](int x) { return ground(x) - 3; }), rank.dark);
    Random random(rank.row);
    for (double x = 0; x < kLayerWidth; x += random.Real(0.15, 0.5) * rank.tree_height)
        DrawFir(trees, {x, ground(x) + 2}, static_cast<int>(random.Real(0.55, 1.2) * rank.tree_height),
                {rank.dark, rank.lit});
    view.Paint(trees.Silhouette(), [&](int x, int y) {
        // Fog thickens in quarters, one for every 7 rows, from about 8 rows above the ground to
        // full strength 20 rows below it. The Bayer term weaves the edges of the steps.
        const double sunk = std::floor((y - ground(x) + 8) / 7 + 0.2 + Bayer(x, y) * 0.6) / 4;
        return Mix(trees.Get(x, y), rank.fog, sunk);
    });
}

}  // namespace

Canvas Night() {
    // Ranks run from far to near, each lower, taller and darker, and must stay in that order.
    constexpr Rank kRanks[] = {{214, 13, 0x42588c, 0x496194, 0x4c769a},
                               {242, 20, 0x375c82, 0x3f688c, kFog},
                               {278, 30, 0x2a5070, 0x325e7a, 0x316276},
                               {318, 40, 0x1a3550, 0x22465e, 0x21455c},
                               {360, 46, 0x0f1e36, 0x162e46, 0x0f1a2e}};
    Canvas view = BlankView();
    DrawSky(view);
    DrawMoon(view);
    // Clouds follow the moon so that they can drift across it: the one at column 250 may reach
    // column 327, and the disc begins at 272.
    for (const Point cloud : {Point{250, 140}, {410, 98}, {660, 108}, {900, 104}, {60, 124}})
        DrawCloud(view, cloud, 62);
    DrawCastles(view);
    for (const auto& [x, height] : {std::pair{560.0, 84.0}, {640.0, 52.0}, {985.0, 70.0}, {130.0, 58.0}})
        DrawFarGiant(view, {x, 216}, height);
    for (const Rank& rank : kRanks) DrawRank(view, rank);
    return view;
}

}  // namespace art::wood

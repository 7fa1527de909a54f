/*
 * Paints a floating platform of any width the caller needs. Platform works on one canvas from the
 * back forward: rock, crystals, slabs, outline, ivy, grass and finally moss, which hides the joins
 * at the walking row. The helpers agree through `kSurface` and `kSlabHeight`, and they seed their
 * variation from the width or from a column, so each width has a look of its own.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/cobbles.h"
#include "world4/wood.h"

namespace art::wood {
namespace {

// The slabs start at row 55. The rock below starts at row 77 and hangs 54 rows at most, so it ends
// by row 131, inside the height of 160.
constexpr int kHeight = 160, kSurface = 55, kSlabHeight = 24;
// The columns at each end that hold nobody. They stay empty, so the stone ends where the footing does.
constexpr int kOverhang = 25;

const Ramp kStone{0x16122c, 0x2a2448, 0x403a64, 0x5a5480, 0x7a769c, 0xa0a0bc};
const Ramp kMoss{0x143a38, 0x27634a, 0x4c9650, 0x8cc860, 0xd8f28a};
const Ramp kAmethyst{0x4a2c88, 0x8a5fbf, 0xbc92ec, 0xf0dcff};
const Ramp kGlowCap{0x1c5068, 0x2c90a0, 0x5cd0d0, 0xc8fff0};

// The torn rock under the slabs, which hangs in points and thins toward both ends.
Mask Keel(int left, int right) {
    Random random(right);
    const double top = kSurface + kSlabHeight - 2;
    Mask keel = Box(left + 5, kSurface + 4, right - left - 10, kSlabHeight);
    for (double x = left + 20; x < right - 14; x += random.Real(13, 24)) {
        // `room` bounds the half width of a point, so no point reaches past `left + 4` or `right -
        // 4`. The loop's limits keep it above 10.
        const double room = std::min(x - left, right - x) - 4;
        // Near an end the first term wins: at `left + 20` the room is 16 and the depth 21.6, less
        // than the shallowest random one. Further in, the random depth takes over.
        const double depth = std::min(12 + room * 0.6, random.Real(22, 54)), half = std::min(room, 26.0);
        keel = keel | Polygon({{x - half, top},
                               {x - half * 0.55, top + depth * 0.55},
                               {x - 2, top + depth},
                               {x + 3, top + depth - 2},
                               {x + half * 0.6, top + depth * 0.4},
                               {x + half, top}});
    }
    return keel;
}

void DrawKeel(Canvas& platform, const Mask& keel) {
    const Cobbles boulders{platform.Width(), 13, 15};
    platform.Paint(keel, [&](int x, int y) {
        if (y < kSurface + kSlabHeight + 3) return kStone[1];
        // Shifting the depth by the lump's own value lets the change from light to dark follow the
        // boulders instead of a straight row.
        const double lump = boulders.LumpAt(x, y), depth = y - kSurface - kSlabHeight + (lump - 0.5) * 26;
        const int relief = boulders.ReliefAt(x, y);
        const bool turned_away = relief == 0 && boulders.LumpAt(x + 3, y + 3) != lump;
        // The darker step is taken off only where the relief is 0, so it turns tone 3 into 2, or 2
        // into 1.
        return kStone[(depth < 14 ? 3 : 2) + relief - turned_away];
    });
    platform.Fill(keel.Rim(-1, 0), kStone[3]);
}

void DrawCrystals(Canvas& platform, Point root) {
    struct Shard {
        double aside, heading, length;
    };
    // One tilt for the whole cluster, from -25 to 25 degrees, fixed by its column.
    const double tilt = (Hash(static_cast<int>(root.x), 0) - 0.5) * 50;
    // The longest shard comes last, so it stands in front of the others.
    for (const Shard& one : {Shard{-6, 104, 11}, {10, 70, 8}, {5, 80, 14}, {0, 92, 20}}) {
        const double length = one.length;
        const Slant at{root + Point{one.aside, 0}, one.heading + tilt};
        // Points are given along the shard, then across it. The shoulders lie 5 short of the
        // length, so a shard must be longer than 5; one of 8 has them at 3 and its tip at 10.
        const Mask shard =
            Polygon({at(0, -2), at(length - 5, -3), at(length + 2, 0), at(length - 5, 3), at(0, 2)});
        platform.Fill(shard.Grown(), kStone[0]);
        platform.Fill(shard, kAmethyst[1]);
        platform.Fill(shard.Rim(1, 0), kAmethyst[0]);
        platform.Fill(shard.Rim(-2, 0), kAmethyst[2]);
        platform.Fill(Line({at(length - 7, 1), at(length - 4, 1)}), kAmethyst[3]);
    }
}

// One of the carved signs that keep the stones in the air.
Mask Sign(int which) {
    // clang-format off
    const std::vector<std::string_view> signs[] = {
        {"   #   ", "  # #  ", " #   # ", "#  #  #", " #   # ", "  # #  ", "   #   "},
        {"  ###  ", " #   # ", "#  #  #", "# # # #", "# #   #", "#  ### ", " #     "},
        {"       ", "  ###  ", " #   # ", "#  #  #", " #   # ", "  ###  ", "#  #  #"},
        {"   #   ", "#  #  #", " # # # ", "  ###  ", "   #   ", " # # # ", "#  #  #"}};
    // clang-format on
    return Grid(signs[which % std::size(signs)], {{'#', kInk}}).Silhouette();
}

void DrawSlab(Canvas& platform, int left, int width, int number) {
    // Slabs are 23 to 26 rows high, so their lower edges do not line up.
    const int height = kSlabHeight + static_cast<int>(Hash(left, 0) * 4) - 1;
    // The box starts 4 rows too high and is cut at the surface, which removes the rounded upper
    // corners and leaves the walking row flat.
    const Mask slab = RoundBox(left, kSurface - 4, width, height + 4, 4) & Box(left, kSurface, width, height);
    const Noise wear{left, 7, 2};
    platform.Fill(slab, kStone[0]);
    const Mask face = slab.Shrunk();
    platform.Paint(face, [&](int x, int y) {
        // Light patches thin out downward: 21 rows down, the wear must pass 0.5 instead of 0.2.
        return kStone[wear(x * 0.7, y * 1.4) - (y - kSurface) / 70.0 > 0.2 ? 4 : 3];
    });
    platform.Fill(face.Rim(-1, 0), kStone[5]);
    platform.Fill(face.Rim(2, 0) | face.Rim(0, 2), kStone[2]);
    const double middle = left + width / 2.0;
    // Slabs 1, 4, 7 and 10 carry signs 0 to 3, and slab 13 starts again with the first.
    if (number % 3 == 1) {
        const Mask sign = Sign(number / 3).Moved(static_cast<int>(middle) - 4, kSurface + 12);
        platform.Fill(sign.Grown(2) & face, kStone[2]);
        platform.Fill(sign, kGlowCap[2]);
    } else if (Random random(left); random.Chance(0.55)) {
        Points path{{middle + random.Real(-7, 7), kSurface + 5.0}};
        for (int turn = random.Int(2, 4); turn > 0; --turn)
            path.push_back(path.back() + Point{random.Real(-4, 4), 4});
        const Mask crack = Line(path) & face;
        // The light copy goes first, one column to the right, so the dark crack covers all but its
        // lit edge.
        platform.Fill(crack.Moved(1, 0), kStone[5]);
        platform.Fill(crack, kStone[1]);
    }
}

// The moss is level and brightest on the walking row, and drips down over the slabs.
void DrawMoss(Canvas& platform, int left, int right) {
    // Neighbouring seeds give three separate noises for one platform.
    const Noise drips{right, 4}, cushions{right + 1, 19}, tufts{right + 2, 3};
    // The cube leaves only the peaks of the noise as long drips. If both noises reach 1 the depth
    // is 4 + 4 + 15 = 23, still within the 24 rows of the mask.
    const auto depth = [&](int x) { return 4 + cushions(x) * 4 + std::pow(drips(x), 3) * cushions(x) * 15; };
    const Mask moss = Mask::Where(left, kSurface, right - left, kSlabHeight,
                                  [&](int x, int y) { return y - kSurface < depth(x); });
    // Both shadows are whole copies of the moss, drawn first; only the rows that stick out below
    // it remain visible.
    platform.Fill(moss.Moved(0, 2), kStone[2]);
    platform.Fill(moss.Moved(0, 1), kMoss[0]);
    platform.Paint(moss, [&](int x, int y) {
        const int down = y - kSurface;
        return kMoss[down < 2 ? 4 : down < 2 + tufts(x) * 3.5 ? 3 : down < depth(x) * 0.75 ? 2 : 1];
    });
}

// Grass and small shining toadstools, too low to be taken for something in the way.
void DrawVerge(Canvas& platform, int left, int right) {
    const Canvas grass = Grid({" l   ", " g  l", "lg g ", " ggg "}, {{'g', kMoss[1]}, {'l', kMoss[2]}});
    Random random(right);
    // The toadstools are 12 columns wide, so stopping 14 short of the end keeps them on the stone.
    for (int x = left + 6; x < right - 14; x += random.Int(12, 36)) {
        if (random.Chance(0.8))
            platform.Draw(grass, x, kSurface - random.Int(3, 4));
        else
            DrawToadstools(platform, x, kSurface, random.Chance(0.5) ? kGlowCap : kAmethyst);
    }
}

}  // namespace

// `width` counts the empty columns at both ends: 253 gives stone from column 25 up to 228.
Canvas Platform(int width) {
    const int left = kOverhang, right = width - kOverhang;
    Canvas platform(width, kHeight);
    Random random(width);
    DrawKeel(platform, Keel(left, right));
    for (int x = left + random.Int(40, 70); x < right - 40; x += random.Int(90, 210))
        DrawCrystals(platform, {x + 0.0, kSurface + kSlabHeight + 2.0});
    for (int x = left, number = 0; x < right; ++number) {
        // A rest under 62 becomes one slab. Cutting 40 from a rest of 62 or more leaves at least
        // 22, so no sliver is left and the row ends exactly at `right`.
        const int slab = right - x < 62 ? right - x : random.Int(26, 40);
        DrawSlab(platform, x, slab, number);
        x += slab;
    }
    // Done before the plants are added, so that ivy, grass and moss get no dark edge.
    Outline(platform, kStone[0]);
    for (int x = left + 2; x < right; x += random.Int(24, 70))
        DrawIvy(platform, x, kSurface + 6, random.Int(18, 62), {kMoss[1], kMoss[2], kMoss[3]});
    DrawVerge(platform, left, right);
    DrawMoss(platform, left, right);
    return platform;
}

}  // namespace art::wood

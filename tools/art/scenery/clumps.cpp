/*
 * Paints rounded masses and firs. A crown is split into clumps and a clump into dabs; both spread
 * their parts over a unit disc and brighten those toward the upper left. Each seeds its chance
 * from its own centre, so a mass looks the same on each run but can change when moved. Firs are
 * built row by row from Hash instead.
 */
#include "scenery/clumps.h"

#include <algorithm>
#include <cmath>

#include "kit/noise.h"

namespace art {
namespace {

// The `index`th of `count` points spread evenly over the unit disc, like the seeds of a sunflower.
Point SpreadOverDisc(int index, int count, double turn) {
    constexpr double kTurnPerSeed = 137.508;
    // The square root gives each seed an equal share of the area; without it they would crowd in
    // the middle.
    return Point{std::sqrt((index + 0.5) / count), 0}.Rotated(turn + index * kTurnPerSeed);
}

Point PlaceIn(const Clump& clump, Point unit) {
    return clump.centre + Point{unit.x * clump.radius_x, unit.y * clump.radius_y};
}

double TowardLight(Point unit) {
    return -0.5 * unit.x - 0.86 * unit.y;
}

Random ChanceOf(const Clump& clump) {
    return Random(static_cast<int>(clump.centre.x * 13 + clump.centre.y * 7));
}

}  // namespace

void DrawClump(Canvas& canvas, const Clump& clump, const Ramp& ramp, const Dabs& dabs) {
    struct Dab {
        Point unit;
        double brightness;
    };
    Random random = ChanceOf(clump);
    // The count follows the ratio of the areas: radii of 12 and 8 with dabs of 3 by 3 give 3 + 18
    // = 21.
    const int count =
        3 + static_cast<int>(1.7 * clump.radius_x * clump.radius_y / (dabs.length * dabs.width));
    const double turn = random.Real(0, 360);
    std::vector<Dab> heap;
    for (int i = 0; i < count; ++i) {
        const Point unit = SpreadOverDisc(i, count, turn);
        heap.push_back(
            {unit, dabs.level + TowardLight(unit) * dabs.contrast + random.Real(-1, 1) * dabs.scatter});
    }
    // Dark dabs go first so that light ones overlap them.
    std::ranges::stable_sort(heap, {}, &Dab::brightness);

    // Closes gaps between the dabs, and stops short of the edge so that they shape it.
    canvas.Fill(Ellipse(clump.centre, clump.radius_x * 0.9, clump.radius_y * 0.9),
                ramp.At(dabs.level - dabs.contrast / 3));
    for (const auto& [unit, brightness] : heap) {
        const double size = random.Real(0.8, 1.25), droop = 90 - unit.x * 60 + random.Real(-25, 25);
        canvas.Fill(Ellipse(PlaceIn(clump, unit), dabs.length * size, dabs.width * size, droop),
                    ramp.At(brightness));
    }
}

void DrawCrown(Canvas& canvas, const Clump& crown, int count, const Ramp& ramp, const Dabs& dabs) {
    Random random = ChanceOf(crown);
    // With eight clumps the share is 0.48, and their centres are drawn in by half of that.
    const double turn = random.Real(0, 360), share = 1.45 / std::sqrt(count + 1);
    Points units;
    for (int i = 0; i < count; ++i) units.push_back(SpreadOverDisc(i, count, turn));
    std::ranges::stable_sort(units, {}, &Point::y);
    for (const Point unit : units) {
        const double size = share * random.Real(0.8, 1.15);
        Dabs lit = dabs;
        lit.level += TowardLight(unit) * dabs.contrast * 0.6;
        DrawClump(canvas,
                  {PlaceIn(crown, unit * (1 - share / 2)), crown.radius_x * size, crown.radius_y * size},
                  ramp, lit);
    }
}

void DrawFir(Canvas& canvas, Point foot, int height, const Ramp& ramp) {
    const int middle = static_cast<int>(foot.x), top = static_cast<int>(foot.y) - height;
    const int tier = 3 + height / 16;
    for (int row = 0; row < height; ++row) {
        const double flare = static_cast<double>(row % tier) / (tier - 1);
        // With a height of 48 a tier has 6 rows: row 29 ends one and reaches 9 or 10 pixels, while
        // row 30 starts the next at 5.
        const int reach = static_cast<int>(row * 0.17 + flare * std::min(row * 0.3, 1.0 + height / 14.0) +
                                           Hash(middle, row) * 0.9);
        for (int dx = -reach; dx <= reach; ++dx) {
            // The lit part grows from the left tip at a tier's top to about half the row at its
            // bottom.
            const bool lit = dx < -reach * (0.9 - flare) + Hash(middle + dx, row / tier) * 2 - 1;
            canvas.Set(middle + dx, top + row, lit ? ramp[ramp.Size() - 1] : ramp[0]);
        }
    }
}

}  // namespace art

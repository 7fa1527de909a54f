/*
 * Builds round towers and the pointed arches used for their windows. DrawTower settles the outline
 * as a mask, then paints the far wall of a broken top, the masonry, the spire of a whole one and
 * last the windows, each over what came before. Variation comes from hashes of the tower's column,
 * so a tower keeps its pattern however often it is drawn.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "world4/wood.h"

namespace art::wood {
namespace {

// Courses of stone that wrap around the tower and catch the moon on its left.
void DrawMasonry(Canvas& canvas, const Mask& wall, const Tower& tower, const Ramp& stone) {
    // DrawTower works out the same course height for the steps of a broken top; change both
    // together, or the steps stop being whole stones high.
    const int course = 3 + tower.radius / 9;
    // Turns a column into an angle around the tower, which narrows the blocks toward the edges.
    // The clamp matters because asin gives NaN outside -1 to 1.
    const auto around = [&](int x) {
        return std::asin(std::clamp((x + 0.5 - tower.x) / (tower.radius + 3), -1.0, 1.0));
    };
    canvas.Paint(wall, [&](int x, int y) {
        const auto block_at = [&](int column) {
            // The 20 keeps the number positive, so the cast rounds the same way on both sides of
            // the middle. Every other course is shifted by half a block.
            return static_cast<int>(around(column) * tower.radius / (course * 1.9) + 20 +
                                    y / course % 2 * 0.5);
        };
        const double wear = Hash(block_at(x), y / course, tower.x);
        // Small towers lose some of their joints: a radius of 13 keeps those of stones with wear
        // under 0.5, while 27 keeps them all.
        const bool joint = (y % course == 0 || block_at(x) != block_at(x - 1)) && wear < tower.radius / 26.0;
        return stone.At(0.36 - around(x) * 0.3 + (wear - 0.5) * 0.2 - joint * 0.22);
    });
    canvas.Fill(wall.Rim(-1, 0) | wall.Rim(0, -1), stone[4]);
}

void DrawSpire(Canvas& canvas, const Tower& tower, const Ramp& stone) {
    const Point eaves{tower.x + 0.0, tower.top + 1.0};
    const double r = tower.radius;
    const Point tip = eaves + Point{r * 0.25, -r * 3.6};
    const Mask roof = Polygon({eaves + Point{-r - 4, 0}, eaves + Point{-r * 0.45, -r * 1.3}, tip,
                               eaves + Point{r * 0.5, -r * 1.3}, eaves + Point{r + 4, 0}});
    // The line runs from inside the roof to 6 rows above it, as a pole for the pennant filled
    // next.
    canvas.Fill(roof | Line({tip + Point{0, 4}, tip - Point{0, 6}}), stone[0]);
    canvas.Fill(Polygon({tip - Point{0, 6}, tip + Point{8, -3}, tip - Point{0, 2}}), stone[1]);
    canvas.Fill(roof.Rim(-tower.radius / 2, 0), stone[2]);
    canvas.Fill(roof.Rim(-1, 0), stone[4]);
}

}  // namespace

Mask Lancet(Point sill, double half_width, double height) {
    // Offsets are negative upward. With a half width of 5 and a height of 16 the sides rise 8
    // rows, the shoulders sit at 12.5 and the point at 16. The height must exceed 1.6 half widths,
    // or the sides would end below the sill.
    const double spring = half_width * 1.6 - height;
    return Polygon({sill + Point{-half_width, 0}, sill + Point{-half_width, spring},
                    sill + Point{-half_width * 0.65, spring - half_width * 0.9}, sill + Point{0, -height},
                    sill + Point{half_width * 0.65, spring - half_width * 0.9},
                    sill + Point{half_width, spring}, sill + Point{half_width, 0}});
}

void DrawTower(Canvas& canvas, const Tower& tower, const Ramp& stone) {
    const int r = tower.radius, course = 3 + r / 9;
    const bool broken = tower.finish == Tower::Top::kBroken;
    // A broken top falls away to the right in steps of whole stones.
    const auto top_at = [&](int x) {
        // The wall mask starts at `tower.x - r - 2`, so steps count up from 0 there. For a radius
        // of 27 a course is 6 rows, and step 4 drops 3 to 6 courses, or 18 to 36 rows.
        const int step = (x - tower.x + r + 2) / (course + 1);
        return tower.top +
               (broken ? static_cast<int>(std::abs(step - 1.5) * 1.5 + Hash(step, tower.x) * 2.5) * course
                       : 0);
    };
    const Mask wall =
        Mask::Where(tower.x - r - 2, tower.top, 2 * r + 4, tower.foot - tower.top, [&](int x, int y) {
            const bool gallery = y < tower.top + r * 1.2;
            return y >= top_at(x) && std::abs(x + 0.5 - tower.x) < r + (gallery ? 2 : 0);
        });
    if (broken) {
        // The far wall seen through the break: the front edge mirrored and lowered by one course.
        // It goes down before the masonry, which covers its lower part.
        const Mask inside = Mask::Where(tower.x, tower.top, r, 4 * r, [&](int x, int y) {
            return y >= top_at(2 * tower.x + r / 2 - x) + course;
        });
        canvas.Fill(inside, stone[0]);
    }
    DrawMasonry(canvas, wall, tower, stone);
    if (!broken) DrawSpire(canvas, tower, stone);

    const double half_width = 1 + r / 7;
    // Integer steps: a broken tower of radius 27 has its first sill 94 rows below the top and the
    // next 50 lower, ending a radius above the foot.
    for (int storey = 0, y = tower.top + r * (broken ? 7 : 4) / 2; y < tower.foot - r;
         y += 10 + r * 3 / 2, ++storey) {
        const Mask window =
            Lancet({tower.x + (storey % 2 == 0 ? -r / 4 : r / 3) + 0.0, y + 0.0}, half_width, 3 + r * 0.7);
        canvas.Fill(window.Grown() - window.Grown().Rim(1, 1), stone[3]);
        canvas.Fill(window, storey == 0 ? Mix(kCandle, stone[3], 0.3) : stone[0]);
        if (storey == 0) canvas.Fill(window.Rim(0, -2), Mix(kCandle, stone[1], 0.65));
    }
}

}  // namespace art::wood

/*
 * Draws desert plants upward from a root point, and groups a saguaro with two agaves into the
 * cactus that passes close to the viewer. The plants are built from overlapping parts, so the
 * order in which the parts are drawn decides what lies in front.
 */
#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/fronds.h"
#include "world2/desert.h"

namespace art::desert {

void DrawSaguaro(Canvas& canvas, Point root, double height, const Ramp& skin) {
    // A height of 106 gives a girth of 16, and a height of 20 gives the minimum of 3.
    const double girth = std::max(3.0, std::round(height / 6.5));
    // The root's column decides whether the arms are mirrored, so a saguaro keeps its shape as
    // long as it keeps its column.
    const double side = Hash(static_cast<int>(root.x), 1) < 0.5 ? -1 : 1;
    const auto at = [&](double across, double up) { return root + Point{across * side, -up} * height; };
    const Mask arms = Curve({at(0, 0.34), at(0.18, 0.37), at(0.25, 0.48), at(0.25, 0.7)}, girth * 0.75) |
                      Curve({at(0, 0.5), at(-0.17, 0.53), at(-0.23, 0.63), at(-0.23, 0.8)}, girth * 0.72);
    // The trunk comes after the arms and covers the places where they join it.
    for (const Mask& part : {arms, Line({root, at(0, 0.92)}, girth)}) {
        Shade(canvas, part, skin, {.roundness = girth * 0.8, .level = 0.42, .contrast = 0.6});
        // Ribs need a height of about 49 or more; on a thinner plant they would swallow the
        // shading.
        if (girth < 8) continue;
        // Close up, the ribs and their spines show.
        part.Shrunk().Each([&](int x, int y) {
            if (x % 4 == 0) canvas.Set(x, y, Mix(canvas.Get(x, y), skin[0], 0.7));
            if (x % 4 == 2 && (y + x / 2) % 6 == 0) canvas.Set(x, y, skin[3]);
        });
    }
}

void DrawAgave(Canvas& canvas, Point root, double size, const Ramp& leaves) {
    // The leaves go from the flattest to the most upright, so the middle one ends up in front.
    for (const double lean : {-74, 72, -50, 48, -26, 24, -2}) {
        const Slant at{root, lean, size};
        canvas.Fill(Polygon({at(-0.05, 0), at(-0.11, -0.4), at(0, -1), at(0.11, -0.4), at(0.05, 0)}),
                    leaves[0]);
        canvas.Fill(Polygon({at(-0.04, 0), at(-0.1, -0.4), at(0, -1), at(0.01, -0.3)}),
                    leaves[lean < 30 ? 2 : 1]);
    }
}

void DrawPalm(Canvas& canvas, Point root, double height, double lean, const Ramp& ramp) {
    const Point crown = root + Point{lean, -height};
    const Mask trunk = Curve({root, root + Point{lean * 0.3, -height * 0.55}, crown}, 3);
    // Light falls on the left edge, and skipping every third row there leaves rings on the trunk.
    canvas.Paint(trunk, [&](int x, int y) { return ramp[!trunk.Has(x - 1, y) && y % 3 != 0 ? 3 : 1]; });
    for (const double degrees : {150, 34, -176, -4, -144, -36, -108, -70}) {
        const Point out = Point{height * 0.46, 0}.Rotated(degrees);
        const Mask leaf =
            LeafAlong({crown, crown + out * 0.7 - Point{0, 4}, crown + out + Point{0, height * 0.14}}, 1.7);
        // Alternate columns, two rows lower, show beneath the solid leaf as a hanging fringe.
        canvas.Paint(leaf.Moved(0, 2), [&](int x, int) { return x % 2 == 0 ? ramp[0] : kClear; });
        canvas.Fill(leaf, ramp[0]);
        canvas.Fill(leaf.Rim(0, -1), ramp[2]);
    }
}

Canvas NearCactus() {
    const Ramp skin{0x1c1028, 0x242038, 0x2e3844, 0x4c5a4c};
    Canvas cactus(90, 110);
    // The root lies four rows below the canvas, so the bottom edge cuts the trunk.
    DrawSaguaro(cactus, {44, 114}, 106, skin);
    DrawAgave(cactus, {24, 110}, 24, skin);
    DrawAgave(cactus, {62, 112}, 28, skin);
    // Taken before the flower is drawn, so the rim light follows the plants alone. The outline
    // comes last and takes in the flower too.
    const Mask all = cactus.Silhouette();
    Tint(cactus, all.Rim(-1, -1), kSky[6], 0.7);
    const Canvas flower = Grid({".p.p.p.", "ppwywpp", ".rpppr.", "..rrr.."},
                               {{'p', 0xe8607c}, {'r', 0xa03058}, {'w', kSand[3]}, {'y', kSand[2]}});
    cactus.Draw(flower, 38, 5);
    Outline(cactus, skin[0]);
    return cactus;
}

}  // namespace art::desert

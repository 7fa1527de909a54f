/*
 * Draws the saucer with its pilot, finished or half built. WholeSaucer stacks the ship from the
 * keel up and sets the pilot's cabin under the dome. Saucer starts from that finished picture and,
 * except in the last frame, turns its upper rows back into a sketch of light, so the building
 * stages follow changes to the ship by themselves.
 */
#include <cmath>

#include "hero/figure.h"
#include "hero/paint.h"
#include "hero/vehicles.h"
#include "kit/passes.h"

namespace art::hero {
namespace {

constexpr int kSide = 100;
constexpr Point kHub{50, 60};
constexpr int kPilotLeft = 18, kPilotTop = 16;

constexpr Pose kPilot{.hip = {28, 42},
                      .lean = 1,
                      .near_leg = {{26, kPlanted}},
                      .far_leg = {{34, kPlanted}},
                      .near_arm = {45, 100},
                      .far_arm = {60, 105}};

// The hull is a stack of discs seen from a little above.
Mask Plate(double drop, double radius, double depth) {
    return Ellipse(kHub + Point{0, drop}, radius, depth);
}

void DrawKeel(Canvas& canvas) {
    // The middle flame comes last, to lie over the outer two, and the plate below then covers the
    // nozzles.
    for (const double x : {-17.0, 17.0, 0.0})
        Flame(canvas, kHub + Point{x, x == 0 ? 19.0 : 17.0}, 5, kHub + Point{x * 1.3, x == 0 ? 37.0 : 31.0},
              kPlasma);
    Solid(canvas, Plate(11, 27, 8), kSteel.Toward(kInk, 0.3), 3);
    for (int x = -18; x <= 18; x += 6)
        canvas.Fill(Box(kHub.x + x, kHub.y + 14, 1, 5) & Plate(11, 26, 7), kInk);
}

void DrawHull(Canvas& canvas) {
    const Mask top = Plate(-1, 46, 10), band = Plate(3, 47, 11);
    Solid(canvas, band, kTeal, 1);
    canvas.Fill(top.Grown(), kTeal[0]);
    Shade(canvas, top, kSteel, {.roundness = 8, .level = 0.66, .contrast = 0.4});
    canvas.Fill(top.Rim(0, 1), kSteel[4]);
    // Angles from 10 to 170 degrees keep to the near side of the rim. The 0.22 flattens the circle
    // about as much as the top plate, which is 10 to 46.
    for (int degrees = 10; degrees < 180; degrees += 20) {
        const Point way = Point{1, 0}.Rotated(degrees);
        const auto at = [&](double radius, double drop) {
            return kHub + Point{way.x * radius, way.y * radius * 0.22 + drop};
        };
        if (degrees % 40 == 10) canvas.Fill(Line({at(26, -3), at(45, -1)}) & top.Shrunk(), kSteel[2]);
        // Lamps widen towards the viewer, from a radius of about 1.4 at 10 degrees to 2.4 at 90.
        const Mask lamp = Ellipse(at(44, 1.8), 1.2 + 1.2 * way.y, 1.3) - top.Grown();
        canvas.Fill(lamp, kBrass[2]);
        canvas.Fill(lamp.Rim(0, -1), kBrass[3]);
    }
    canvas.Fill((top | band).Grown() - (top | band), kInk);
}

Canvas WholeSaucer() {
    Canvas canvas(kSide, kSide);
    DrawKeel(canvas);
    DrawHull(canvas);
    const Mask cockpit = Plate(-4, 23, 5);
    Solid(canvas, Plate(-3, 26, 7), kBrass, 1);
    canvas.Fill(cockpit, kSteel[0]);

    const Mask dome = (Ellipse(kHub - Point{0, 16}, 24, 27) & Box(0, 0, kSide, kHub.y - 4)) | cockpit;
    Canvas inside(kSide, kSide);
    Solid(inside, RoundBox(34, 44, 8, 16, 3), kTeal);
    inside.Fill(Box(35, 48, 6, 1) | Box(35, 52, 6, 1), kTeal[1]);
    Solid(inside, Line({{64, 58}, {62, 46}}, 2), kSteel, 0);
    inside.Draw(Figure(kPilot, 0), kPilotLeft, kPilotTop);
    // Cuts the pilot and the fittings to the dome, which hides his legs below the cockpit floor.
    inside.Erase(inside.Whole() - dome);
    canvas.Draw(inside, 0, 0);
    Glaze(canvas, dome);
    canvas.Fill(Curve({{31, 38}, {33, 30}, {38, 24}}, 2) | Box(30, 41, 2, 3), kPlasma[4]);
    return canvas;
}

}  // namespace

Canvas Saucer(int frame) {
    Canvas canvas = WholeSaucer();
    if (frame == kSaucerFrames - 1) return canvas;

    // Above the row that has been built so far, it is still a drawing in light.
    const int built = 80 - 15 * frame;
    // The plan is taken before the loop clears pixels, because the bright seam below still needs
    // the full outline.
    const Mask plan = canvas.Silhouette(), unbuilt = plan & Box(0, 0, kSide, built);
    // He is drawn afresh because the finished picture has lost what the dome cut off.
    Canvas pilot(kSide, kSide);
    pilot.Draw(Figure(kPilot, 0), kPilotLeft, kPilotTop);
    unbuilt.Each([&](int x, int y) {
        const Color line = canvas.Get(x, y) == kInk ? kPlasma[2] : y % 3 == 0 ? kPlasma[1] : kClear;
        canvas.Set(x, y, Over(pilot.Get(x, y), line));
    });
    canvas.Fill(plan.Grown(2) & Box(0, built - 1, kSide, 2), kPlasma[4]);
    return canvas;
}

}  // namespace art::hero

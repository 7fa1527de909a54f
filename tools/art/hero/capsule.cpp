/*
 * Draws a two-frame loop of the hero floating in a glass capsule between two coils that spark in
 * turn. Layers go from back to front: light rings, figure, glaze and gleams, coils, then the metal
 * ends that hide the cut edges of the glass. The frame must be 0 or 1, since the live coil and the
 * lit lamps are chosen by it.
 */
#include "hero/figure.h"
#include "hero/paint.h"
#include "hero/vehicles.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::hero {
namespace {

constexpr int kWidth = 94, kHeight = 75, kMiddle = kWidth / 2;
constexpr int kGlassTop = 7, kGlassBottom = 63;
constexpr Lighting kTurnedMetal{.roundness = 6, .contrast = 0.55};

// On frame 1 the ankles rise one pixel here while Capsule draws the whole figure one lower, so the
// body bobs and the feet hold their height.
Pose Floating(int frame) {
    return {.hip = {28, 35},
            .lean = 0,
            .near_leg = {{21, 42.0 - frame}, 25},
            .far_leg = {{33, 43.0 - frame}, 10},
            .near_arm = {-40, -85.0 - 20 * frame, Hand::kOpen},
            .far_arm = {40, 95.0 + 20 * frame, Hand::kOpen},
            .face = frame == 0 ? Face::kGrin : Face::kWhoop};
}

void Metal(Canvas& canvas, const Mask& shape, const Ramp& ramp) {
    canvas.Fill(shape.Grown(), kInk);
    Shade(canvas, shape, ramp, kTurnedMetal);
}

// Kinks swerve sideways by turns, and the seed decides which side comes first. Both ends stay
// exact.
Mask Spark(Point from, Point to, int seed) {
    constexpr int kStrokes = 6;
    Points path{from};
    for (int kink = 1; kink < kStrokes; ++kink) {
        const double swerve = ((kink + seed) % 2 == 0 ? 1 : -1) * (1.5 + 3 * Hash(kink, seed));
        path.push_back(from + (to - from) * (1.0 * kink / kStrokes) + Point{swerve, 0});
    }
    path.push_back(to);
    return Line(path);
}

// A coil on a bracket, on the left (-1) or on the right (1).
void DrawCoil(Canvas& canvas, int side, int frame) {
    const double x = kMiddle + side * 38;
    Solid(canvas, Line({{kMiddle + side * 20.0, 65}, {x - side * 4, 64}, {x, 59}, {x, 36}}, 4), kSteel, 1);
    for (int turn = 0; turn < 4; ++turn)
        Solid(canvas, Ellipse({x, 55.5 - 4 * turn}, 7 - turn * 0.8, 1.8), kBrass, 1);
    // The left coil is live on frame 0, the right one on frame 1.
    const bool live = (side < 0) == (frame == 0);
    if (live) {
        const Mask spark = Spark({x, 31}, {kMiddle + side * 23.0, 6}, frame);
        canvas.Fill(spark.Grown(), kPlasma[1]);
        canvas.Fill(spark, kPlasma[4]);
    }
    // Drawn after the spark to cover its lower end.
    Metal(canvas, Disc({x, 34}, 4.5), live ? kPlasma : kSteel);
    if (live) canvas.Fill(Twinkle({x - 1, 33}, 7), kPlasma[4]);
}

}  // namespace

Canvas Capsule(int frame) {
    Canvas canvas(kWidth, kHeight);
    // The full ellipse would run from -5 to 75; the box cuts it flat at 7 and 63 for the metal
    // ends.
    const Mask glass = Ellipse({kMiddle, 35}, 27, 40) & Box(0, kGlassTop, kWidth, kGlassBottom - kGlassTop);
    // Rings of light climb behind him.
    for (int row = 18 + 7 * frame; row < kGlassBottom; row += 14)
        canvas.Fill(Ellipse({kMiddle, 1.0 * row}, 27, 5).Rim(0, -1) & glass, kPlasma[2]);
    canvas.Draw(Figure(Floating(frame), 0), kMiddle - 29, kGlassTop + 1 + frame);
    Glaze(canvas, glass);
    canvas.Fill((glass.Shrunk(3) - glass.Shrunk(5)) & Box(0, 0, kMiddle - 17, 27), kPlasma[4]);
    canvas.Fill((glass.Shrunk(3) - glass.Shrunk(4)) & Box(kMiddle + 19, 42, kMiddle, 14), kPlasma[3]);

    for (const int side : {-1, 1}) DrawCoil(canvas, side, frame);
    Metal(canvas, Ellipse({kMiddle, 6}, 17, 5) & Box(0, 0, kWidth, 6), kTeal);
    Solid(canvas, RoundBox(kMiddle - 22, kGlassTop - 2, 44, 3, 1), kBrass, 1);
    Metal(canvas, RoundBox(kMiddle - 21, kGlassBottom, 42, 8, 4), kTeal);
    Solid(canvas, RoundBox(kMiddle - 23, kGlassBottom - 1, 46, 3, 1), kBrass, 1);
    // Lamps 0, 2 and 4 light on frame 0, and 1 and 3 on frame 1.
    for (int lamp = 0; lamp < 5; ++lamp)
        canvas.Fill(Box(kMiddle - 16 + 7 * lamp, kGlassBottom + 4, 4, 2),
                    lamp % 2 == frame ? kPlasma[4] : kTeal[0]);
    return canvas;
}

}  // namespace art::hero

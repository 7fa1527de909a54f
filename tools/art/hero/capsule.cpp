#include "hero/figure.h"
#include "hero/paint.h"
#include "hero/vehicles.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::hero {
namespace {

constexpr int kWidth = 94, kHeight = 75, kMiddle = kWidth / 2;
constexpr int kGlassTop = 8, kGlassBottom = 62;
constexpr Lighting kTurnedMetal{.roundness = 6, .contrast = 0.55};

Pose Floating(int frame) {
    return {.hip = {28, 35},
            .lean = 0,
            .near_leg = {{21, 45.0 + frame}, 40},
            .far_leg = {{33, 45.0 - frame}, 15},
            .near_arm = {-40, -85.0 - 20 * frame, Hand::kOpen},
            .far_arm = {40, 95.0 + 20 * frame, Hand::kOpen},
            .face = frame == 0 ? Face::kGrin : Face::kWhoop};
}

void Metal(Canvas& canvas, const Mask& shape, const Ramp& ramp) {
    canvas.Fill(shape.Grown(), kInk);
    Shade(canvas, shape, ramp, kTurnedMetal);
}

void Lightning(Canvas& canvas, Point from, Point to, int seed) {
    constexpr int kKinks = 5;
    Points path{from};
    for (int kink = 1; kink < kKinks; ++kink) {
        const double swerve = (kink % 2 == seed % 2 ? 1 : -1) * (1 + 3 * Hash(kink, seed));
        path.push_back(from + (to - from) * (1.0 * kink / kKinks) + Point{swerve, 0});
    }
    path.push_back(to);
    canvas.Fill(Line(path).Grown(), kPlasma[1]);
    canvas.Fill(Line(path), kPlasma[4]);
}

// A coil on a bracket, on the left (-1) or on the right (1).
void DrawCoil(Canvas& canvas, int side, int frame) {
    const double x = kMiddle + side * 37;
    Solid(canvas, Line({{kMiddle + side * 20.0, 65}, {x - side * 4, 64}, {x, 59}, {x, 36}}, 4), kSteel, 1);
    for (int turn = 0; turn < 4; ++turn)
        Solid(canvas, Ellipse({x, 55.5 - 4 * turn}, 7 - turn * 0.8, 1.8), kBrass, 1);
    const bool live = (side < 0) == (frame == 0);
    if (live) Lightning(canvas, {x, 31}, {kMiddle + side * 26.0, 9}, frame);
    Metal(canvas, Disc({x, 34}, 4.5), live ? kPlasma : kSteel);
    if (live) canvas.Fill(Twinkle({x - 1, 33}, 7), kPlasma[4]);
}

}  // namespace

Canvas Capsule(int frame) {
    Canvas canvas(kWidth, kHeight);
    const Mask glass = RoundBox(kMiddle - 24, kGlassTop - 3, 48, kGlassBottom - kGlassTop + 6, 9);
    // Rings of light climb behind him.
    for (int row = 18 + 7 * frame; row < kGlassBottom; row += 14)
        canvas.Fill(Ellipse({kMiddle, 1.0 * row}, 23, 4).Rim(0, -1), kPlasma[2]);
    canvas.Draw(Figure(Floating(frame), 0), kMiddle - 29, kGlassTop - frame);
    Glaze(canvas, glass);
    canvas.Fill(Box(kMiddle - 21, 14, 2, 12) | Box(kMiddle - 21, 28, 2, 2) | Box(kMiddle + 20, 46, 1, 10),
                kPlasma[4]);

    for (const int side : {-1, 1}) DrawCoil(canvas, side, frame);
    Metal(canvas, Ellipse({kMiddle, 7}, 20, 6) & Box(0, 0, kWidth, 7), kTeal);
    Solid(canvas, RoundBox(kMiddle - 25, kGlassTop - 2, 50, 3, 1), kBrass, 1);
    Metal(canvas, RoundBox(kMiddle - 23, kGlassBottom, 46, 9, 4), kTeal);
    Solid(canvas, RoundBox(kMiddle - 26, kGlassBottom - 1, 52, 3, 1), kBrass, 1);
    for (int lamp = 0; lamp < 5; ++lamp)
        canvas.Fill(Box(kMiddle - 16 + 7 * lamp, kGlassBottom + 5, 4, 2),
                    lamp % 2 == frame ? kPlasma[4] : kTeal[0]);
    return canvas;
}

}  // namespace art::hero

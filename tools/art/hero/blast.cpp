#include "hero/blast.h"

#include "hero/paint.h"
#include "kit/noise.h"

namespace art::hero {
namespace {

// From the outline to the core. Hot pink is a colour that none of the skies has.
const Ramp kBlaze{0x4a1060, 0xf02c88, 0xff9a3c, 0xffec70, 0xffffff};

// Sizes in pixels, places from the muzzle. A shot is over in a tenth of a second and a hit cuts it
// short, so it is at its loudest from the first frame.
struct Moment {
    double flash;      // the longest ray of the burst at the muzzle
    double front;      // the nose of the wave that the burst throws
    double wave;       // half the wave's height
    double thickness;  // of the wave at its nose
};
constexpr Moment kMoments[kShotFrames] = {{54, 0, 0, 0},    {50, 64, 16, 9}, {40, 68, 21, 11},
                                          {32, 69, 24, 11}, {26, 70, 25, 9}, {15, 70, 24, 7},
                                          {0, 69, 22, 5},   {0, 68, 19, 3}};

// A burst of uneven rays, longest straight ahead.
Mask Burst(Point muzzle, double size, int frame) {
    struct Ray {
        double degrees, length;
    };
    constexpr Ray kRays[] = {{-88, 0.4}, {-52, 0.58}, {-25, 0.74}, {0, 1}, {25, 0.74}, {52, 0.58}, {88, 0.4}};
    if (size == 0) return {};
    const Point heart = muzzle + Point{size * 0.14, 0};
    Mask burst = Polygon({muzzle - Point{2, 0}, heart - Point{0, size * 0.1}, heart + Point{0, size * 0.1}});
    for (const auto [degrees, length] : kRays) {
        const double chance = Hash(static_cast<int>(degrees), frame) - 0.5;
        const Point way = Point{size, 0}.Rotated(degrees + (degrees == 0 ? 0 : 12 * chance)),
                    side = way.Rotated(90) * (0.06 + 0.06 * length);
        burst =
            burst | Polygon({heart + side, heart + way * (length * (0.85 + 0.25 * chance)), heart - side});
    }
    return burst;
}

// A crescent with swept-back horns, its nose at `front`.
Mask Wave(Point front, double half_height, double thickness) {
    const double depth = half_height * 0.8;
    const Point centre = front - Point{depth, 0};
    return Ellipse(centre, depth, half_height) -
           Ellipse(centre - Point{thickness, 0}, depth, half_height * 1.12);
}

// Fills a shape white hot, cooling toward its edge.
void Ignite(Canvas& canvas, const Mask& shape) {
    canvas.Fill(shape.Grown(2), kBlaze[0]);
    canvas.Fill(shape.Grown(1), kBlaze[1]);
    for (int depth = 0; depth < 3; ++depth) canvas.Fill(shape.Shrunk(depth), kBlaze[2 + depth]);
}

// The same sparks in every frame, flying outward.
void DrawSparks(Canvas& canvas, Point muzzle, int frame) {
    constexpr int kSparks = 8;
    for (int spark = 0; spark < kSparks; ++spark) {
        const Point way = Point{1, 0}.Rotated((spark % 2 == 0 ? 1 : -1) * (12 + 4 * spark));
        const Point at = muzzle + way * (42 - 2.5 * spark + 5 * Hash(spark, 0) + frame);
        const Mask glint = Twinkle(at, (spark + frame) % 3 == 0 ? 2 : 1);
        canvas.Fill(glint.Grown(), kBlaze[1]);
        canvas.Fill(glint, kBlaze[frame < 5 ? 4 : 3]);
    }
}

}  // namespace

void DrawBlast(Canvas& canvas, Point muzzle, int frame) {
    const Moment& moment = kMoments[frame];
    const Point front = muzzle + Point{moment.front, 0};
    DrawSparks(canvas, muzzle, frame);
    if (moment.wave > 0) {
        // Two echoes follow the wave, each smaller than the one before.
        for (const int echo : {2, 1, 0}) {
            const double size = 1 - 0.28 * echo;
            Ignite(canvas, Wave(front - Point{15.0 * echo, 0}, moment.wave * size, moment.thickness * size));
        }
    }
    Ignite(canvas, Burst(muzzle + Point{2, 0}, moment.flash, frame));
}

}  // namespace art::hero

#include "hero/blast.h"

#include "hero/paint.h"
#include "kit/noise.h"

namespace art::hero {
namespace {

// Sizes in pixels, places from the muzzle. A shot is over in a tenth of a second and a hit cuts it
// short, so it is at its loudest from the first frame.
struct Moment {
    double flash;              // the star at the muzzle
    double tail, head, girth;  // the bolt
    double ring, ring_radius;  // the shock wave around it
};
constexpr Moment kMoments[kShotFrames] = {
    {22, 0, 30, 9, 0, 0},  {26, 0, 48, 12, 22, 17}, {20, 0, 58, 13, 27, 22}, {14, 0, 62, 11, 32, 25},
    {9, 6, 65, 9, 37, 26}, {5, 22, 68, 6, 41, 26},  {0, 42, 70, 4, 44, 25},  {0, 60, 72, 2, 0, 0}};

// A star of uneven rays, thrown forward.
Mask Flash(Point muzzle, double size, int frame) {
    constexpr int kRays = 7;
    Points corners{muzzle};
    for (int corner = 0; corner < 2 * kRays - 1; ++corner) {
        const double reach = corner % 2 == 0 ? 0.75 + 0.3 * Hash(corner, frame) : 0.42;
        corners.push_back(muzzle + Point{size * reach, 0}.Rotated((corner - kRays + 1) * 13.5));
    }
    return Polygon(corners);
}

// A round head that sheds tongues of fire backward, on a beam.
Mask Bolt(Point muzzle, const Moment& moment, int frame) {
    const Point head = muzzle + Point{moment.head, 0}, tail = muzzle + Point{moment.tail, 0};
    Mask bolt = Disc(head, moment.girth) | Limb(tail, moment.tail > 0 ? 0.5 : 4, head, moment.girth * 0.6);
    for (const int side : {-1, 1}) {
        const double length = moment.girth * (1.7 + 0.8 * Hash(side, frame));
        bolt = bolt | Limb(head + Point{0, side * moment.girth * 0.45}, moment.girth * 0.55,
                           head + Point{-length, side * moment.girth * 0.95}, 0.5);
    }
    return bolt;
}

}  // namespace

void DrawBlast(Canvas& canvas, Point muzzle, int frame) {
    const Moment& moment = kMoments[frame];
    const Point ring = muzzle + Point{moment.ring, 0};
    const double radius = moment.ring_radius, thickness = 4.5 - frame * 0.5;
    const Mask wave = radius == 0 ? Mask()
                                  : Ellipse(ring, radius / 4 + 1, radius) -
                                        Ellipse(ring - Point{thickness / 3, 0},
                                                radius / 4 - thickness / 2 + 1, radius - thickness);
    canvas.Fill(wave.Grown(), kPlasma[0]);
    canvas.Fill(wave, kPlasma[frame < 4 ? 3 : 2]);

    const Mask fire = Flash(muzzle, moment.flash, frame) | Bolt(muzzle, moment, frame);
    canvas.Fill(fire.Grown(), kPlasma[0]);
    constexpr int kDepths[] = {0, 1, 2, 4};
    for (int tone = 1; tone < kPlasma.Size(); ++tone)
        canvas.Fill(fire.Shrunk(kDepths[tone - 1]), kPlasma[tone]);

    // The same sparks in every frame, flying outward.
    constexpr int kSparks = 10;
    Random random(5);
    for (int spark = 0; spark < kSparks; ++spark) {
        const Point way = Point{1, 0}.Rotated((spark % 2 == 0 ? 1 : -1) * random.Real(14, 48));
        const Point at = muzzle + way * (random.Real(16, 36) + 4 * frame);
        const Mask streak = Line({at, at - way * (5 - frame * 0.6)}) - fire.Grown();
        canvas.Fill(streak.Moved(0, 1), kBrass[1]);
        canvas.Fill(streak, kBrass[3]);
    }
}

}  // namespace art::hero

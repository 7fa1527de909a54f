#include "hero/board.h"

#include "hero/blast.h"
#include "hero/figure.h"
#include "hero/paint.h"

namespace art::hero {
namespace {

constexpr int kWideFrame = 200, kMargin = (kWideFrame - kFrame) / 2;
constexpr int kDeckRow = 51;
constexpr Point kDeckMiddle{30, kDeckRow};

// A pose and the board's tilt under it, in degrees clockwise.
struct Stance {
    Pose pose;
    double tilt = 0;
};

constexpr Stance kStances[] = {{{.hip = {25, 35},
                                 .lean = 3,
                                 .near_leg = {{16, kPlanted}},
                                 .far_leg = {{37, kPlanted}},
                                 .near_arm = {-70, -45, Hand::kOpen},
                                 .far_arm = {45, 90, Hand::kBlaster},
                                 .nod = {1, 1},
                                 .floor = kDeckRow + 1}},
                               {{.hip = {26, 35},
                                 .lean = 2,
                                 .near_leg = {{16, 44}, 5},
                                 .far_leg = {{37, 46}, 5},
                                 .near_arm = {-85, -120, Hand::kOpen},
                                 .far_arm = {60, 100, Hand::kBlaster},
                                 .face = Face::kWhoop,
                                 .nod = {0, 1}},
                                5},
                               {{.hip = {24, 36},
                                 .lean = 3,
                                 .near_leg = {{15, 47}, -12},
                                 .far_leg = {{36, 43}, -12},
                                 .near_arm = {-55, -25, Hand::kOpen},
                                 .far_arm = {60, 105, Hand::kBlaster},
                                 .face = Face::kStrain,
                                 .nod = {1, 1}},
                                -12}};

// How many pixels the shot throws his shoulders back, frame by frame.
constexpr int kRecoil[kShotFrames] = {1, 3, 4, 4, 3, 2, 1, 0};

// A deck with an upturned nose and tail, riding on two jets.
Canvas Board(double tilt, int flicker) {
    const auto at = [&](double x, double y) { return kDeckMiddle + Point{x, y}.Rotated(tilt); };
    Canvas canvas(kFrame, kFrame);
    for (const double x : {-13.0, 13.0}) {
        Flame(canvas, at(x, 6.5), 2.8, at(x - 13 - 3 * flicker, 7.5), kPlasma);
        Solid(canvas, Polygon({at(x - 4, 4), at(x + 6, 4), at(x + 4, 8), at(x - 1, 8)}), kSteel);
    }
    const Mask deck = Polygon({at(-27, -3), at(-24, -3), at(-20, 1), at(21, 1), at(26, -2), at(29, -2),
                               at(27, 2), at(21, 5), at(-21, 5), at(-26, 1)});
    Solid(canvas, deck, kBrass, 1);
    for (const double x : {-5.0, 0.0, 5.0})
        canvas.Fill(Polygon({at(x, 1), at(x + 3, 1), at(x, 5), at(x - 3, 5)}) & deck, kTeal[1]);
    return canvas;
}

Canvas Rider(const Stance& stance, int pair, int flicker) {
    Canvas canvas = Board(stance.tilt, flicker);
    canvas.Draw(Figure(stance.pose, pair), 0, 0);
    return canvas;
}

}  // namespace

Canvas Mounting(int frame, int pair) {
    Stance stance = kStances[static_cast<int>(frame == 0 ? Ride::kInTheAir : Ride::kCruising)];
    if (frame == 0) {
        // He hops while the board is still only light.
        Canvas canvas(kFrame, kFrame);
        const Mask ghost = Board(0, 0).Silhouette();
        canvas.Fill(ghost, kPlasma[1]);
        canvas.Fill(ghost.Shrunk(), kPlasma[4]);
        stance.pose.near_leg = {{18, 39}, 25};
        stance.pose.far_leg = {{36, 41}, 5};
        stance.pose.far_arm = {75, 115, Hand::kOpen};
        canvas.Draw(Figure(stance.pose, pair), 0, 0);
        return canvas;
    }
    // He lands deep in the knees and comes up again.
    stance.pose.hip.y += frame == 1 ? 3 : 1;
    if (frame == 1) stance.pose.face = Face::kStrain;
    Canvas canvas = Rider(stance, pair, 1);
    for (const Point at : {Point{6, 42}, Point{53, 44}})
        canvas.Fill(Twinkle(at - Point{0, 3.0 * frame}, 5 - 2 * frame), kPlasma[3]);
    return canvas;
}

Canvas Riding(Ride ride, int pair, int flicker) {
    return Rider(kStances[static_cast<int>(ride)], pair, flicker);
}

Canvas WithWake(const Canvas& rider, int flicker) {
    struct Streak {
        int end, row, length;
    };
    constexpr Streak kStreaks[] = {{-1, 52, 14}, {0, 57, 22}, {-8, 55, 9}};
    Canvas canvas(kWideFrame, kFrame);
    for (const auto [end, row, length] : kStreaks) {
        const int right = kMargin + end - 3 * flicker;
        canvas.Fill(Box(right - length, row, length, 1) | Box(right - length - 5, row, 3, 1), kPlasma[1]);
        canvas.Fill(Box(right - length / 2, row, length / 2, 1), kPlasma[2]);
    }
    canvas.Draw(rider, kMargin, 0);
    return canvas;
}

Canvas Shooting(int frame, int pair) {
    Stance stance = kStances[static_cast<int>(Ride::kCruising)];
    stance.pose.lean -= kRecoil[frame];
    stance.pose.far_arm = {62, 88, Hand::kBlaster};
    stance.pose.near_arm.fore -= 14 * kRecoil[frame];
    stance.pose.face = Face::kAim;
    Canvas canvas = WithWake(Rider(stance, pair, frame % 2), frame % 2);
    DrawBlast(canvas, Muzzle(stance.pose) + Point{kMargin, 0}, frame);
    return canvas;
}

}  // namespace art::hero

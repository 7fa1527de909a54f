/*
 * Poses the rider on a hovering board and composes the frames for mounting, riding and shooting. A
 * stance from one table supplies both the pose and the tilt; the board is drawn first and the
 * figure over it, in the figure's square. Wide frames shift that square right by kMargin, so
 * points worked out in it, such as the nozzle and the muzzle, need the same shift.
 */
#include "hero/board.h"

#include "cast.h"
#include "hero/blast.h"
#include "hero/figure.h"
#include "hero/paint.h"

namespace art::hero {
namespace {

constexpr int kWideFrame = 200, kMargin = (kWideFrame - kFrame) / 2;
constexpr int kDeckRow = 50;
constexpr Point kDeckMiddle{30, kDeckRow};

// A pose and the board's tilt under it, in degrees clockwise.
struct Stance {
    Pose pose;
    double tilt = 0;
};

// Indexed by Ride, so the order must match the enumerators. The level stance lets its floor, one
// pixel below the deck row, set the ankles. The tilted ones place each ankle along the slope: at 5
// degrees the far foot, 22 pixels ahead, is 2 lower.
constexpr Stance kStances[] = {{{.hip = {26, 34},
                                 .lean = 5,
                                 .near_leg = {{15, kPlanted}},
                                 .far_leg = {{37, kPlanted}},
                                 .near_arm = {-85, -60, Hand::kOpen},
                                 .far_arm = {45, 90, Hand::kBlaster},
                                 .nod = {1, 1},
                                 .floor = kDeckRow + 1}},
                               {{.hip = {26, 34},
                                 .lean = 2,
                                 .near_leg = {{15, 43}, 5},
                                 .far_leg = {{37, 45}, 5},
                                 .near_arm = {-95, -130, Hand::kOpen},
                                 .far_arm = {60, 100, Hand::kBlaster},
                                 .face = Face::kWhoop,
                                 .nod = {0, 1}},
                                5},
                               {{.hip = {25, 35},
                                 .lean = 4,
                                 .near_leg = {{14, 45}, -7},
                                 .far_leg = {{36, 42}, -7},
                                 .near_arm = {-70, -35, Hand::kOpen},
                                 .far_arm = {60, 105, Hand::kBlaster},
                                 .face = Face::kStrain,
                                 .nod = {1, 1}},
                                -7}};

// How many pixels the shot throws his shoulders back, frame by frame.
constexpr int kRecoil[kShotFrames] = {1, 3, 4, 4, 3, 2, 1, 0};

// Nose up, the board also rises to keep its tail in the frame.
Slant Deck(double tilt) {
    return {kDeckMiddle - Point{0, tilt < 0 ? 1.0 : 0.0}, tilt};
}

// A deck with a sharp nose and a tail fin, afloat on a cushion of light.
Canvas Board(double tilt, int flicker) {
    Canvas canvas(kFrame, kFrame);
    const Slant at = Deck(tilt);
    // Each tone is a smaller ellipse laid over the last, so the glow brightens inward. Without
    // flicker the first is 23.5 pixels in half-width and the next 20; flicker takes 2 off each.
    for (int tone = 1; tone < kPlasma.Size(); ++tone) {
        const double reach = 27 - 3.5 * tone - 2 * flicker;
        canvas.Fill(Ellipse(at(-tone * 0.3, 5.5), reach, 5.2 - 0.75 * tone, tilt), kPlasma[tone]);
    }
    Solid(canvas, Polygon({at(-24, 2), at(-28, -7), at(-25, -7), at(-18, 2)}), kTeal, 1);
    // Kept as a mask because the stripes and the red nose are drawn oversized and cut to it.
    const Mask deck = Polygon({at(-25, 1), at(20, 1), at(28, -1), at(26, 3), at(18, 5), at(-25, 5)});
    Solid(canvas, deck, kBrass, 1);
    for (const double x : {-4.0, 1.0, 6.0})
        canvas.Fill(Polygon({at(x, 1), at(x + 3, 1), at(x, 5), at(x - 3, 5)}) & deck, kTeal[1]);
    canvas.Fill(Polygon({at(23, -2), at(30, -2), at(30, 6), at(18, 6)}) & deck, orvik::kCrimson[2]);
    Solid(canvas, Polygon({at(-27, 0), at(-21, 1), at(-21, 6), at(-27, 7)}), kSteel);
    return canvas;
}

Canvas Rider(const Stance& stance, int pair, int flicker) {
    Canvas canvas = Board(stance.tilt, flicker);
    canvas.Draw(Figure(stance.pose, pair), 0, 0);
    return canvas;
}

// The wide frame has room for the jet at the tail.
Canvas WideRider(const Stance& stance, int pair, int flicker) {
    // The middle of the tail cap's rear edge, which Board draws from 0 to 7 at -27.
    const Point nozzle = Point{kMargin, 0} + Deck(stance.tilt)(-27, 3.5);
    Canvas canvas(kWideFrame, kFrame);
    // The jet trails along the tilt: at -7 the tail hangs low and the tip drops another 3.5
    // pixels. The limit keeps it off the bottom edge.
    const Point tip{nozzle.x - 30 - 6 * flicker, std::min(nozzle.y - stance.tilt / 2, kFrame - 2.0)};
    Flame(canvas, nozzle, 5, tip, kPlasma);
    // Drawn after the flame, so that the tail cap covers its root.
    canvas.Draw(Rider(stance, pair, flicker), kMargin, 0);
    return canvas;
}

}  // namespace

Canvas Mounting(int frame, int pair) {
    // A copy, so the changes below leave the table as it is.
    Stance stance = kStances[static_cast<int>(frame == 0 ? Ride::kInTheAir : Ride::kCruising)];
    if (frame == 0) {
        // He hops while the board is still only light.
        Canvas canvas(kFrame, kFrame);
        // The ghost is level, whatever tilt the stance has, which is why the legs are placed anew
        // below.
        const Mask ghost = Board(0, 0).Silhouette();
        canvas.Fill(ghost, kPlasma[1]);
        // Shrinking leaves a rim of the first fill around the striped rows.
        canvas.Paint(ghost.Shrunk(), [](int, int y) { return kPlasma[y % 2 == 0 ? 4 : 2]; });
        stance.pose.near_leg = {{17, 39}, 20};
        stance.pose.far_leg = {{36, 40}, 0};
        stance.pose.far_arm = {75, 115, Hand::kOpen};
        canvas.Draw(Figure(stance.pose, pair), 0, 0);
        return canvas;
    }
    // He lands deep in the knees and comes up again.
    stance.pose.hip.y += frame == 1 ? 3 : 1;
    if (frame == 1) stance.pose.face = Face::kStrain;
    Canvas canvas = Rider(stance, pair, 1);
    // The glints rise and shrink, from size 3 at 3 pixels up to size 1 at 6.
    for (const Point at : {Point{6, 42}, Point{53, 44}})
        canvas.Fill(Twinkle(at - Point{0, 3.0 * frame}, 5 - 2 * frame), kPlasma[3]);
    return canvas;
}

Canvas Riding(Ride ride, int pair) {
    return Rider(kStances[static_cast<int>(ride)], pair, 0);
}

Canvas RidingWide(Ride ride, int pair, int flicker) {
    return WideRider(kStances[static_cast<int>(ride)], pair, flicker);
}

// The frame indexes both kRecoil and the blast's moments, so it must lie from 0 to kShotFrames -
// 1. At the height of the recoil the lean falls from 5 to 1 and the near forearm swings from -60
// to -116.
Canvas Shooting(int frame, int pair) {
    Stance stance = kStances[static_cast<int>(Ride::kCruising)];
    stance.pose.lean -= kRecoil[frame];
    stance.pose.far_arm = {52, 95, Hand::kBlaster};
    stance.pose.near_arm.fore -= 14 * kRecoil[frame];
    stance.pose.face = Face::kAim;
    Canvas canvas = WideRider(stance, pair, frame % 2);
    // Muzzle must see the pose after the recoil, or the blast would come away from the gun.
    DrawBlast(canvas, Muzzle(stance.pose) + Point{kMargin, 0}, frame);
    return canvas;
}

}  // namespace art::hero

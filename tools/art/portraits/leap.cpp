/*
 * Assembles a leaping Orvik out of separately drawn limbs, a torso and the head from his portrait.
 * The body is measured in units from the base of the neck, and DrawLeap swings each limb about a
 * hip or shoulder before painting it. Limbs behind the torso go first and the near arm and head
 * last, so joints are hidden by what follows. The shoes are painted on small canvases of their own
 * and stamped into place, and the ink contour closes the work once the silhouette is complete.
 */
#include "portraits/leap.h"

#include <cmath>
#include <numbers>

#include "cast.h"
#include "kit/passes.h"
#include "portraits/orvik.h"
#include "sneakers/painter.h"

namespace art::portraits {
namespace {

constexpr double kHeadScale = 0.74;
// Pivots for the swinging limbs. They lie inside the torso's outline, or at its border, so the
// ends of the limbs stay covered as they turn.
constexpr Point kHips{-12, 52}, kNearShoulder{-19, 10}, kFarShoulder{14, 11};

// Orvik's own pair, pulled on over an ankle at the pen's origin.
void DrawSneaker(const Pen& pen) {
    constexpr int kSide = 180;
    constexpr Point kHeel{-29, 62};
    // The shoe painter needs an angle, which is read off by projecting two points one unit apart
    // along the pen's x axis.
    const Point ankle = pen.OnCanvas({}), forward = pen.OnCanvas({1, 0}) - ankle;
    // The corner is cut to whole pixels and the remainder kept in the view. With the ankle at
    // 200.6 the left side is 110, and the ankle lies at 90.6 within the shoe's canvas.
    const int left = static_cast<int>(ankle.x) - kSide / 2, top = static_cast<int>(ankle.y) - kSide / 2;
    const sneakers::View view{pen.OnCanvas(kHeel) - Point{left * 1.0, top * 1.0}, pen.Scale(),
                              std::atan2(forward.y, forward.x) * 180 / std::numbers::pi};
    // With the neck placed at a scale of 1, the leading shoe at 0.57 gets the close-up and the
    // trailing one at 0.4 the simpler version.
    const auto detail = pen.Scale() > 0.5 ? sneakers::Detail::kCloseUp : sneakers::Detail::kShelf;
    Canvas shoe = Paint(sneakers::StreetPairs().front(), view, detail, kSide, kSide);
    Outline(shoe);
    pen.Stamp(shoe, left, top);

    const Tones cloth = Tones::Of(orvik::kJoggers);
    // Painted after the stamp so that the trouser cuff hides the top of the shoe.
    const Pen cuff = pen.Solid("-14,-17! 0,-19 13,-21! 13,-7! 0,-2.5 -13,-4!", cloth);
    cuff.Line("-7,-16 -7,-4 | 0,-17 0,-4 | 7,-18 7,-6", cloth.deep);
}

void DrawTrailingLeg(const Pen& pen) {
    const Tones cloth = Tones::Of(orvik::kJoggers);
    const Pen leg =
        pen.Solid("-26,44! 2,52! -10,70 -24,86 -33,88 -46,81 -59,73! -54,62! -44,65 -35,66! -31,55", cloth);
    leg.Fill("-30,40! 6,50! -20,94! -40,92! -62,74! -56,70! -40,78 -30,79 -20,68 -18,58! -30,56!",
             cloth.shade);
    leg.Stroke("-35,66 -31,73 | -37,67 -39,74 | -50,64 -53,72", 1.8, cloth.deep);
    leg.Stroke("-52,64 -44,67 -38,67.5", 2, cloth.shine);
    DrawSneaker(pen.Placed({{-59, 67}, 0.4, 104}));
}

void DrawLeadingLeg(const Pen& pen) {
    const Tones cloth = Tones::Of(orvik::kJoggers);
    const Pen leg = pen.Solid(
        "-25,44! 4,40! 20,38 34,39 42,47 47,61 52,73! 37,79! 30,68 25,60! 10,65 -8,67 -22,60", cloth);
    leg.Fill("-28,52! -10,59 8,57 24,53! 30,55 36,66 44,80! 20,82! -28,72!", cloth.shade);
    leg.Stroke("0,48 20,43 33,43 40,52 44,64", 6, cloth.light);
    leg.Stroke("-20,55 -10,57 0,55", 3, cloth.light);
    leg.Stroke("20,41 32,41.5 37,45", 1.8, cloth.shine);
    leg.Stroke("25,60 27,52 | 24,60 18,53 | 34,70 41,66 47,66 | -4,52 2,58 4,64", 1.8, cloth.deep);
    DrawSneaker(pen.Placed({{46, 76}, 0.57, -25}));
}

void DrawLeadingArm(const Pen& pen, Gesture gesture) {
    const Tones red = OrvikJacket();
    const Pen arm =
        pen.Solid("10,1! 22,3 33,11 42,16! 51,9 59,6! 66,17! 57,25 45,32 36,31 22,24 10,22!", red);
    arm.Fill("8,10! 22,16 38,25 46,25 66,12! 70,36! 8,36!", red.shade);
    arm.Stroke("42,16 41,23 | 44,16 48,21", 1.6, red.deep);
    arm.Fill(pen.Brush("12,2.5 22,4.5 32,12 39,16.5 | 45,15 52,10 60,7.5", {3, 3.4, 3}), OrvikTrim().base);
    // An open hand is mirrored, and a raised thumb is turned 20 degrees less than the other
    // gestures.
    DrawOrvikHand(
        pen.Placed({{66, 6}, 0.68, gesture == Gesture::kThumbUp ? 24.0 : 44.0, gesture == Gesture::kOpen}),
        gesture);
}

void DrawTorso(const Pen& pen) {
    const Tones red = OrvikJacket(), trim = OrvikTrim();
    const Pen coat =
        pen.Solid("-16,-2! 12,-1! 20,8 20,22 14,35 11,44! -8,49 -30,44! -31,34 -26,20 -25,6", red);
    coat.Fill(
        "-34,8! -18,16 -16,26! -9,25! -15,33! -2,33! -10,40! 14,36! 14,52! -34,52! | -18,0! 20,0! 20,12! "
        "6,16 -10,11",
        red.shade);
    coat.Fill("-12,16! -4,16 2,19! -4,24 | 10,16! 17,15! 16,24 9,29!", red.light);
    coat.Stroke("-28,36 -20,39 -12,39 | -19,27 -22,34", 1.6, red.deep);
    const Pen hem = pen.Solid("-31,41! -9,45.5 12,40! 12,46! -9,52 -30,47!", trim);
    hem.Fill("-34,38! -18,42! -18,54! -34,54!", trim.shade);
    hem.Line("-14,46 -14,51 | -9,47 -9,51 | -4,46 -4,51 | 5,44 5,48 | 9,42 9,47", trim.shade);
    pen.Solid(pen.Brush("6,12 6,26 1,44", {2, 2, 2}), {.line = red.deep, .base = trim.base});
}

void DrawTrailingArm(const Pen& pen) {
    const Tones red = OrvikJacket();
    const Pen arm = pen.Solid(
        "-15,1! -28,-4 -42,-9 -53,-9 -61,-2 -67,7 -70,12! -58,19! -53,12 -48,8! -37,15 -24,21! -17,13", red);
    arm.Fill("-14,10! -30,10 -48,1 -55,6 -62,20! -14,34!", red.shade);
    arm.Stroke("-48,8 -49,0 | -46,9 -41,4 | -25,20 -21,13", 1.6, red.deep);
    arm.Fill(pen.Brush("-14,3 -28,0 -42,-5 -52,-5 -59,2 -66,14", {3.6, 4, 3.6}), OrvikTrim().base);
    DrawOrvikHand(pen.Placed({{-68, 21}, 0.62, 208, true}), Gesture::kOpen);
}

}  // namespace

void DrawLeap(Canvas& canvas, const Leap& leap) {
    const Pen pen = Pen(canvas).Placed(leap.neck);
    // Tuck folds the limbs by different amounts and directions. At 10 degrees the trailing leg
    // turns by -10, the leading arm by 6, the leading leg by 6 and the trailing arm by 1.
    DrawTrailingLeg(pen.Turned(kHips, -leap.tuck));
    DrawLeadingArm(pen.Turned(kFarShoulder, leap.tuck * 0.6), leap.gesture);
    DrawLeadingLeg(pen.Turned(kHips, leap.tuck - 4));
    DrawTorso(pen);
    DrawTrailingArm(pen.Turned(kNearShoulder, 11 - leap.tuck));
    // Mirrored, because the portrait looks left while the leap goes right. The collar comes before
    // the head so that the chin lies over it.
    const Pen head = pen.Placed({{}, kHeadScale, 0, true});
    DrawOrvikCollar(head);
    DrawOrvikHead(head, leap.face);
    // This traces everything on the canvas, which is why the canvas must start out clear and
    // nothing may be added afterwards.
    InkContour(canvas);
}

}  // namespace art::portraits

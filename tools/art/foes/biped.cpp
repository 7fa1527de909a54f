/*
 * Poses two-legged foes and turns the poses into finished sheets. A pose function works out the
 * joints from the measurements in a `Biped`, `Posed` hands them to the foe's own `draw` on a blank
 * canvas, and the bare figure is then outlined, flashed or grounded. `Tread`, `Joint`, `Flashed`
 * and `Grounded` take plain values instead of a `Biped`, so foes with another build can use them
 * too.
 */
#include "foes/biped.h"

#include <cmath>

#include "kit/passes.h"

namespace art::foes {
namespace {

// One leg's round: heel strike, load, passing under the body, push, lift and swing.
constexpr Foot kGait[kWalkFrames] = {{{-1, -0.12}, 22}, {{-0.4, 0}, 0},      {{0.3, 0}, 0},
                                     {{1, -0.25}, -28}, {{0.75, -0.6}, -50}, {{-0.4, -0.6}, -5}};
// The body sinks after each heel strike and rises over the straight leg.
constexpr double kBounce[] = {0, 1, -1};

Pose Walking(const Biped& foe, int step) {
    // The bounce has a period of three steps, so the body sinks once for each foot in a round of
    // six.
    const Point hip = foe.hip + Point{0, kBounce[step % 3]};
    // On the sinking step the neck drops a further pixel and leans one forward, so the head dips
    // by 2 in all.
    const Point neck = hip + foe.spine + Point{step % 3 == 1 ? -1.0 : 0.0, step % 3 == 1 ? 1.0 : 0.0};
    // Feet are measured from the resting hip and the ground, not from the bouncing hip; otherwise
    // the planted sole would slide up and down with the body.
    const auto foot = [&](int phase, double aside) {
        const Foot tread = Tread(phase, foe.stride);
        return Foot{tread.at + Point{foe.hip.x + aside, static_cast<double>(foe.ground)}, tread.tilt};
    };
    // The near hand is farthest back at step 0 (cosine of -15 degrees, 0.97), just when the near
    // foot is in front, and the far hand mirrors it. Both rise a little at either end of the
    // swing.
    const double back = Point{1, 0}.Rotated(step * 60 - 15).x;
    const Point swing{std::round(back * foe.swing), -std::round(back * back * foe.swing / 3)};
    // The far foot runs half a round ahead of the near one. The last value is the bounce of the
    // step before, so loose things follow the body one step late; adding 2 rather than taking 1
    // away keeps the index from going negative at step 0.
    return {hip,
            neck,
            foot(step + 3, 0),
            foot(step, 1),
            neck + foe.far_hand + Point{-swing.x, swing.y},
            neck + foe.near_hand + swing,
            kBounce[(step + 2) % 3]};
}

Pose Flattened(const Biped& foe) {
    const Point floor{foe.size / 2.0, static_cast<double>(foe.ground)};
    const double spread = foe.size * 0.36;
    return {floor + Point{3, -3},
            floor + Point{0, -3},
            {floor + Point{-spread + 2, -4}, 70},
            {floor + Point{spread - 3, -7}, -110},
            floor + Point{-spread, -3},
            floor + Point{spread - 4, -3},
            4,
            Mood::kOut};
}

// Knocked off its feet. The harder the blow, from 0 to 1, the farther its head goes back and its feet come
// up.
Pose Thrown(const Biped& foe, double blow) {
    // Right is backwards here. At a blow of 1 the hip has moved 4 forward and 3 up while the neck
    // is 8 behind it instead of 1.
    const Point hip = foe.hip + Point{-4, -3} * blow,
                neck = hip + Point{1 + 7 * blow, foe.spine.y + 2 * blow};
    const double leg = foe.ground - foe.hip.y, arm = foe.size * 0.24;
    return {hip,
            neck,
            {hip + Point{-leg * 0.9, leg * (0.35 - 0.5 * blow)}, 55 + 35 * blow},
            {hip + Point{-leg * (0.2 + 0.4 * blow), leg * 0.8}, 20 + 35 * blow},
            neck + Point{-arm * (1.3 + 0.3 * blow), -arm * (0.3 + 0.5 * blow)},
            neck + Point{arm * (1.7 * blow - 0.7), arm * 0.6},
            2,
            Mood::kStruck};
}

// Sat down hard, soles up, propped on one arm.
Pose Dazed(const Biped& foe) {
    const Point hip{foe.size / 2.0, foe.ground - 4.0}, neck = hip + Point{3, foe.spine.y * 0.9};
    const double leg = foe.ground - foe.hip.y;
    return {hip,
            neck,
            {hip + Point{-leg * 1.35, -4}, 85},
            {hip + Point{-leg * 0.95, -2}, 75},
            hip + Point{-leg * 0.5, -4},
            hip + Point{foe.size * 0.28, 1},
            4,
            Mood::kOut};
}

Canvas Posed(const Biped& foe, const Pose& pose) {
    Canvas figure(foe.size, foe.size);
    foe.draw(figure, pose);
    return figure;
}

}  // namespace

Foot Tread(int step, double stride) {
    // Wraps past the end of the round, so callers may add phases freely, but a negative step would
    // give a negative index.
    const Foot foot = kGait[step % kWalkFrames];
    // Rounded to whole pixels: with a stride of 3.6, step 1 moves the foot by -1.44, which becomes
    // -1.
    return {{std::round(foot.at.x * stride), std::round(foot.at.y * stride)}, foot.tilt};
}

Point Joint(Point from, Point to, double bend) {
    const Point along = to - from;
    // Starts at the midpoint and goes `bend` pixels at right angles. From (0, 0) to (0, 10), a
    // bend of 3.5 gives (-3.5, 5). The lower limit of 1 prevents a division by zero when both ends
    // coincide.
    return from + along * 0.5 + along.Rotated(90) * (bend / std::max(1.0, along.Length()));
}

Canvas Flashed(Canvas figure, Point wound) {
    figure.Paint(figure.Silhouette(), [&](int x, int y) {
        const Color lit = figure.Get(x, y);
        // Turns brightness, with green counted twice, into a place on the fire ramp: a sum of 100
        // gives 0, 380 gives 0.5 and 660 gives 1.
        return kFire.At((lit.r + 2 * lit.g + lit.b - 100) / 560.0);
    });
    // The outline comes after the recolouring, which would otherwise turn the ink to fire, and
    // before the stars, which lie over it.
    Outline(figure);
    figure.Fill(Star(wound, 7, 11, 4.5), kAqua[2]);
    figure.Fill(Star(wound, 7, 8, 3), kWhite);
    return figure;
}

Canvas Grounded(const Canvas& figure, int ground, int sunk) {
    const Mask body = figure.Silhouette().Trimmed();
    // Centres the body and brings its bottom to the ground plus `sunk`. A body from 10 to 30 in a
    // frame of 50 moves by (50 - 40) / 2 = 5.
    const Point move{std::floor((figure.Width() - body.Left() - body.Right()) / 2.0),
                     1.0 * (ground + sunk - body.Bottom())};
    Canvas frame(figure.Width(), figure.Height());
    Stick(frame, figure, move);
    // Cuts off the sunken rows before the outline is drawn, so the cut edge gets a line of its
    // own. With `sunk` at 0 nothing is erased.
    frame.Erase(Box(0, ground, frame.Width(), sunk));
    const Canvas star =
        Grid({"..4..", "43332", ".332.", ".2.2."}, {{'2', kGold[2]}, {'3', kGold[3]}, {'4', kGold[4]}});
    // The stars float just above the body but not higher than row 5; the middle one sits 4 rows
    // above that and still has row 1 left, with a row for its outline.
    const Point crown{figure.Width() / 2.0, std::max(5.0, body.Top() + move.y - 4)};
    for (const Point at : Placed({{-13, 0}, {-2, -4}, {9, -1}}, crown)) Stick(frame, star, at);
    return Outlined(frame);
}

Canvas WalkSheet(const Biped& foe) {
    return Strip(kWalkFrames + 1, [&](int step) {
        Canvas figure = Posed(foe, step < kWalkFrames ? Walking(foe, step) : Flattened(foe));
        // Clears the ground row and what lies below it, so that the outline under the feet can
        // fall on that row.
        figure.Erase(Box(0, foe.ground, foe.size, foe.size));
        return (step < kWalkFrames ? Outlined(figure) : Grounded(figure, foe.ground)).Mirrored();
    });
}

Canvas ShotFrame(const Biped& foe, int frame) {
    if (frame == 0)
        return Flashed(Posed(foe, Thrown(foe, 0)), foe.hip + Point{-foe.size * 0.22, foe.spine.y / 2});
    if (frame == 1) return Outlined(Posed(foe, Thrown(foe, 1)));
    return Grounded(Posed(foe, Dazed(foe)), foe.ground);
}

Canvas ShotSheet(const Biped& foe) {
    // Mirrored here and not in `ShotFrame`, so a caller that wants a single frame can crop it
    // first.
    return Strip(3, [&](int frame) { return ShotFrame(foe, frame).Mirrored(); });
}

}  // namespace art::foes

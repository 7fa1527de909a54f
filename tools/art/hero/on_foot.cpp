#include "hero/on_foot.h"

#include <cmath>
#include <numbers>

#include "cast.h"
#include "hero/figure.h"
#include "kit/noise.h"

namespace art::hero {
namespace {

// One leg's way round. Two strides share an odd number of frames, so the way has two beats to a frame:
// the near leg takes the even ones and the far leg, half a turn later, the odd ones.
constexpr int kBeats = 2 * kRunFrames;
constexpr Leg kStride[kBeats] = {{{37, kPlanted}, -15},  // the heel strikes
                                 {{32, kPlanted}, 0},    // the sole slaps down
                                 {{27, kPlanted}, 0},    // the knee gives
                                 {{17, kPlanted}, 35},   // the heel lifts
                                 {{14, kPlanted}, 45},   // the toe pushes off
                                 {{11, 45}, 70},         // the leg trails
                                 {{10, 42}, 90},         //
                                 {{10, 39}, 110},        //
                                 {{11, 37}, 120},        // the heel flies up
                                 {{12, 37}, 120},        //
                                 {{13, 38}, 110},        //
                                 {{16, 41}, 95},         // it passes the other leg
                                 {{36, 41}, 25},         //
                                 {{37, 43}, 20},         // the knee drives
                                 {{39, 43}, 5},          //
                                 {{41, 43}, -10},        //
                                 {{43, 44}, -25},        // the reach
                                 {{41, 48}, -25}};
// The height of the hips through one stride, and the head, which follows them a little late.
constexpr double kHipRow[kRunFrames] = {36, 37, 37, 36, 36, 35, 34, 34, 35};
constexpr double kHeadLag[kRunFrames] = {0, 0, 0, 1, 1, 1, 1, 1, 1};
// The beat at which a leg trails farthest, and so its arm leads.
constexpr double kArmLeads = 6.5;

constexpr Pose kInTheAir{.hip = {27, 35},
                         .lean = 3,
                         .near_leg = {{13, 42}, 80},
                         .far_leg = {{39, 45}, -10},
                         .near_arm = {-95, -130, Hand::kOpen},
                         .far_arm = {80, 120, Hand::kOpen},
                         .face = Face::kWhoop};
constexpr Pose kPushOff{.hip = {27, 34},
                        .lean = 3,
                        .near_leg = {{17, kPlanted}, 45},
                        .far_leg = {{37, 42}, 15},
                        .near_arm = {-70, -30},
                        .far_arm = {85, 135},
                        .face = Face::kStrain,
                        .nod = {0, 1}};

Arm Swing(int beat) {
    const double lead = std::cos(2 * std::numbers::pi * (beat - kArmLeads) / kBeats);
    return {-20 + 74 * lead, 80 + 72 * lead - 26 * lead * lead};
}

Pose Running(int frame) {
    const int beat = 2 * frame, other = (beat + kRunFrames) % kBeats;
    return {.hip = {26, kHipRow[beat % kRunFrames]},
            .lean = 6,
            .near_leg = kStride[beat],
            .far_leg = kStride[other],
            .near_arm = Swing(beat),
            .far_arm = Swing(other),
            .nod = {1, kHeadLag[beat % kRunFrames]}};
}

double Brightness(Color color) {
    return (0.4 * color.r + 0.45 * color.g + 0.15 * color.b) / 255;
}

}  // namespace

Canvas OnFoot(int frame, int pair) {
    return Figure(frame < kRunFrames ? Running(frame) : frame == kRunFrames ? kInTheAir : kPushOff, pair);
}

Canvas Dissolving(int frame) {
    const Canvas whole = OnFoot(frame, 0);
    const Mask body = whole.Silhouette(), inner = body.Shrunk();
    const Ramp& green = orvik::kScanLines;
    Canvas canvas(kFrame, kFrame);
    body.Each([&](int x, int y) {
        // His back goes first. Each pair of rows has its own ragged edge, ahead of which he is whole.
        const double edge = 23 + 6 * Hash(y / 2, frame);
        const Color color = whole.Get(x, y);
        const double glow = 0.35 + 0.7 * Brightness(color);
        if (x >= edge) {
            const bool rim = color == kInk && !inner.Has(x, y);
            canvas.Set(x, y, rim ? green[1] : color);
        } else {
            canvas.Set(x, y, y % 2 == 0 ? green.At(glow) : green.At(glow * 0.4));
        }
    });
    // What he has lost trails behind in dashes.
    body.Rim(-1, 0).Each([&](int x, int y) {
        if (y % 2 != 0 || x > kFrame / 2 || Hash(y, frame, 1) < 0.35) return;
        const int length = 2 + static_cast<int>(6 * Hash(y, frame, 2));
        const int end = x - 1 - static_cast<int>(4 * Hash(y, frame, 3));
        canvas.Fill(Box(end - length, y, length, 1) - body, green[length > 5 ? 2 : 1]);
        canvas.Fill(Box(end - length - 4, y, 2, 1) - body, green[1]);
    });
    return canvas;
}

}  // namespace art::hero

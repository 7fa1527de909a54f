// During a run Jed's face floats over the world, so he leans out of a little screen that hides where his
// shoulders end.
#include <cmath>

#include "kit/passes.h"
#include "portraits/jed.h"
#include "portraits/pictures.h"

namespace art::portraits {
namespace {

constexpr int kHeight = 100;
constexpr double kJedScale = 0.74;
constexpr Tones kSteel{kInk, 0x363c5c, 0x646e98, 0xa0acd0, 0xd0daf0, 0xffffff};

// What differs between the calls; height, scale and steel are shared by them. Without wrists no
// hand is drawn.
struct Call {
    int width;
    // Also the column that the rays behind him spread from.
    double middle;  // the column of his neck
    Color light, ray;
    Expression face;
    // Shared by the hands in `wrists`, so two hands in one call make the same gesture.
    Gesture gesture = Gesture::kOpen;
    std::vector<Placement> wrists;  // from the base of his neck
};

// Returns the glass.
Mask DrawScreen(Canvas& canvas, const Call& call) {
    constexpr int kTop = 24, kBezel = 4;
    const Pen pen(canvas);
    const Mask frame = RoundBox(2, kTop, call.width - 4, kHeight - kTop - 2, 22);
    // Taking the bezel off the corner radius as well, from 22 to 18, keeps the rim equally thick
    // around the corners.
    const Mask glass = RoundBox(2 + kBezel, kTop + kBezel, call.width - 4 - 2 * kBezel,
                                kHeight - kTop - 2 - 2 * kBezel, 22 - kBezel);
    pen.Solid(frame, kSteel).Fill(frame.Rim(2, 2) | glass.Grown(2).Rim(-1, -1), kSteel.shade);
    pen.Fill(frame.Rim(-1, -1), kSteel.shine);
    // Inking a grown copy first leaves a dark seam around the glass once the rays cover its
    // middle.
    pen.Fill(glass.Grown(), kInk);
    // Twelve waves of the sine around row 60 make 24 wedges of 15 degrees, alternately `light` and
    // `ray`.
    canvas.Paint(glass, [&](int x, int y) {
        return std::sin(std::atan2(y - kHeight * 0.6, x - call.middle) * 12) > 0 ? call.light : call.ray;
    });
    Tint(canvas, glass.Rim(-3, -3), kInk, 0.3);
    return glass;
}

Canvas Draw(const Call& call) {
    Canvas canvas(call.width, kHeight);
    const Mask glass = DrawScreen(canvas, call);
    // Wrists are scaled along with him: the one at 58, -17 in kPleased lands near column 95, row
    // 70.
    const Pen pen = Pen(canvas).Placed({{call.middle, 83}, kJedScale});
    DrawJedShoulders(pen.Within(glass));
    // The head keeps the unclipped pen, so it may rise above the frame, while the shoulders stop
    // at the glass.
    DrawJedHead(pen, call.face);
    // His hands may pass in front of the frame, but his sleeves stay behind it.
    const Pen arms = pen.Within(glass | Box(0, 0, call.width, 72));
    for (const Placement& wrist : call.wrists) DrawJedForearm(arms.Placed(wrist), call.gesture);
    // This comes last, because the contour has to follow frame, head and hands together.
    InkContour(canvas);
    return canvas;
}

const Call kPleased{
    124,
    52,
    0x3cc0c0,
    0x2a98ac,
    {eyes::kSmiling, eyes::kSmiling, brows::kLevel, brows::kLevel, mouths::kTalking, {0.5, 0}, -3},
    Gesture::kThumbUp,
    {{{58, -17}, 0.95, 10, true}}};
const Call kAmazed{98,
                   49,
                   0x9a6ce0,
                   0x7448c0,
                   {eyes::kWide, eyes::kWide, brows::kRaised, brows::kRaised, mouths::kGasping, {1, 0}, 3}};
const Call kAstounded{
    123,
    61,
    0xff5c7c,
    0xd42c64,
    {eyes::kWide, eyes::kWide, brows::kRaised, brows::kRaised, mouths::kYelling, {}, -5, true},
    Gesture::kOpen,
    {{{53, -15}, 0.8, 12, true}, {{-55, -15}, 0.8, -12}}};
const Call kCheering{
    121,
    50,
    0x5ee6e0,
    0x2aa0c8,
    {eyes::kLaughing, eyes::kLaughing, brows::kRaised, brows::kRaised, mouths::kCheering, {}, -6},
    Gesture::kFist,
    {{{60, -32}, 0.95, 12, true}}};

}  // namespace

void AddRadioCalls(Gallery& gallery) {
    gallery.push_back({"comment1.png", [] { return Draw(kPleased); }});
    gallery.push_back({"comment2.png", [] { return Draw(kAmazed); }});
    gallery.push_back({"comment3.png", [] { return Draw(kAstounded); }});
    gallery.push_back({"charge.png", [] { return Draw(kCheering); }});
}

}  // namespace art::portraits

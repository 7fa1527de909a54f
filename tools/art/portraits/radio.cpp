// During a run Jed's face floats over the world, so he leans out of a porthole that hides where his
// shoulders end.
#include <cmath>

#include "cast.h"
#include "kit/passes.h"
#include "portraits/jed.h"
#include "portraits/pictures.h"

namespace art::portraits {
namespace {

constexpr int kHeight = 100;
constexpr double kPortholeRadius = 43, kJedScale = 0.74;
constexpr Tones kSteel{kInk, 0x363c5c, 0x646e98, 0xa0acd0, 0xd0daf0, 0xffffff};

struct Call {
    int width;
    double middle;  // the porthole's column
    Color light, ray;
    Expression face;
    Gesture gesture = Gesture::kOpen;
    std::vector<Placement> wrists;  // from the base of his neck
};

void DrawPorthole(Canvas& canvas, Point centre, const Call& call) {
    const Pen pen(canvas);
    const Mask ring = Disc(centre, kPortholeRadius), glass = Disc(centre, kPortholeRadius - 4);
    pen.Solid(ring, kSteel).Fill(ring.Rim(2, 2) | (glass.Grown(2).Rim(-1, -1)), kSteel.shade);
    pen.Fill(ring.Rim(-1, -1), kSteel.shine);
    pen.Fill(glass.Grown(), kInk);
    canvas.Paint(glass, [&](int x, int y) {
        return std::sin(std::atan2(y - centre.y, x - centre.x) * 12) > 0 ? call.light : call.ray;
    });
    Tint(canvas, glass.Rim(-3, -3), kInk, 0.3);
}

// A sleeve that bends at the elbow and goes back in through the porthole, on the thumb's side.
void DrawSleeve(const Pen& pen) {
    const Tones cloth = Tones::Of(jed::kCoat);
    const Mask shape = pen.Area("-14,10! -14,22 -6,31 8,32 22,26! 24,12! 14,8!");
    const Pen sleeve = pen.Solid(shape, cloth);
    sleeve.Fill(pen.Edge(shape, {0, 5}), cloth.shade);
    sleeve.Stroke("-10,18 2,20 14,17 | 14,17 12,24", 2.4, cloth.shade);
}

Canvas Draw(const Call& call) {
    const Point centre{call.middle, kHeight - kPortholeRadius - 1};
    const Placement neck{{call.middle + 1, 84}, kJedScale};
    Canvas canvas(call.width, kHeight);
    DrawPorthole(canvas, centre, call);
    const Pen pen = Pen(canvas).Placed(neck);
    DrawJedShoulders(pen.Within(Disc(centre, kPortholeRadius - 4)));
    DrawJedHead(pen, call.face);
    for (const Placement& wrist : call.wrists) {
        DrawSleeve(pen.Placed(wrist));
        DrawJedHand(pen.Placed(wrist), call.gesture);
    }
    InkContour(canvas);
    return canvas;
}

const Call kPleased{
    124,
    56,
    0x3cc0c0,
    0x2a98ac,
    {eyes::kSmiling, eyes::kSmiling, brows::kLevel, brows::kLevel, mouths::kTalking, {0.5, 0}, -3},
    Gesture::kThumbUp,
    {{{55, -12}, 0.95, 14, true}}};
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
    {{{51, -10}, 0.82, 20, true}, {{-53, -10}, 0.82, -20}}};
const Call kCheering{
    121,
    50,
    0x5ee6e0,
    0x2aa0c8,
    {eyes::kLaughing, eyes::kLaughing, brows::kRaised, brows::kRaised, mouths::kCheering, {}, -6},
    Gesture::kFist,
    {{{54, -12}, 1, 20, true}}};

}  // namespace

void AddRadioCalls(Gallery& gallery) {
    gallery.push_back({"comment1.png", [] { return Draw(kPleased); }});
    gallery.push_back({"comment2.png", [] { return Draw(kAmazed); }});
    gallery.push_back({"comment3.png", [] { return Draw(kAstounded); }});
    gallery.push_back({"charge.png", [] { return Draw(kCheering); }});
}

}  // namespace art::portraits

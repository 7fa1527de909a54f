/*
 * Paints the flying slot machine as a loop of 20 frames. The frame number alone decides the
 * picture: divided by the frames of a ride it picks the cabinet's paint and the icon on the reel,
 * and the remainder tells how far the reel has rolled. A sine with two full turns in the loop
 * moves the wings and the cabinet, so the last frame leads back into the first.
 */
#include <cmath>
#include <numbers>

#include "hero/paint.h"
#include "hero/vehicles.h"
#include "kit/passes.h"

namespace art::hero {
namespace {

constexpr int kWidth = 80, kHeight = 48;
constexpr int kWindowWidth = 24, kWindowHeight = 18;
// The cabinet takes a new colour with each ride that comes up on the reel.
constexpr int kRides = 4, kFramesARide = kMachineFrames / kRides;
// In the same order as kRideIcons, as one ride number looks up both.
const Ramp kPaints[kRides] = {{0x5c1030, 0xa81c48, 0xf03c64, 0xff9494},
                              {0x14502c, 0x1e8c3c, 0x48cc4c, 0xb8f478},
                              {0x1c2878, 0x2854c8, 0x3c94f8, 0x9cdcff},
                              {0x401870, 0x7830b8, 0xb858f0, 0xf0a8ff}};
// How far the reel has moved on, in pixels, at each frame of a ride.
constexpr int kReelTravel[kFramesARide] = {1, 0, 0, 0, 8};

// clang-format off
const std::vector<std::string_view> kRideIcons[kRides] = {
    {"Y................Y",
     "yY..............Yy",
     ".yYYYYYYYYYYYYYYy.",
     "..yyyyyyyyyyyyyy..",
     "....sss....sss....",
     ".ppPP...ppPP......"},
    {".......pppp.......",
     "......pPPppp......",
     ".....pPppppp......",
     ".....ppppppp......",
     "..SSSSSSSSSSSSSS..",
     "SSSSSSSSSSSSSSSSss",
     "ssYssYssYssYssYsss",
     "...ssssssssssss...",
     ".....p..PP..p.....",
     "........pp........"},
    {"...YYYYYY...",
     "..yyyyyyyy..",
     "..pP....pp..",
     "P.pP..P..p.P",
     ".PpP.PPP.pP.",
     "P.p...P..p.P",
     ".Pp......pP.",
     "..p.....pp..",
     "..YYYYYYYY..",
     "..yyyyyyyy.."},
    {"....rr............",
     "....rrr...........",
     ".....SSSSSSSSrr...",
     ".yYYsSSSSppSSrrrr.",
     "yYPPsSSSSppSSrrrrr",
     ".yYYsssssssssrrrr.",
     ".....ssssssssrr...",
     "....rrr...........",
     "....rr............"}};
// clang-format on
const Legend kIconColors{{'Y', kBrass[3]},  {'y', kBrass[2]},  {'S', kSteel[3]}, {'s', kSteel[2]},
                         {'p', kPlasma[2]}, {'P', kPlasma[4]}, {'r', 0xf2645a}};

Canvas Reel(int ride, int travel) {
    Canvas reel(kWindowWidth, kWindowHeight);
    Gradient(reel, reel.Whole(), {kInk, 0x2d1b5a, 0x2d1b5a, kInk}, 0, kWindowHeight - 1, 0.5);
    for (const int next : {0, 1}) {
        const Canvas icon = Grid(kRideIcons[(ride + next) % kRides], kIconColors);
        // The next icon hangs one window height above the current one. At a travel of 8 the
        // current icon is 8 pixels below the middle and the next 10 above it; one frame later that
        // icon is the current one, 1 pixel too low, and then it settles.
        reel.Draw(icon, (kWindowWidth - icon.Width()) / 2,
                  (kWindowHeight - icon.Height()) / 2 + travel - next * kWindowHeight);
    }
    return reel;
}

// Three steel feathers, on the left (-1) or on the right (1).
void DrawWing(Canvas& canvas, Point root, int side, double beat) {
    // The shortest feather goes first, so that the longest, 20 pixels, lies on top. The angle is
    // worked out for the right wing, and side mirrors it.
    for (int feather = 2; feather >= 0; --feather) {
        const Point tip = Point{20.0 - 4 * feather, 0}.Rotated(-28 + 24 * feather + 14 * beat);
        Solid(canvas,
              Limb(root, 2, root + Point{side * tip.x * 0.6, tip.y * 0.6}, 3) |
                  Limb(root + Point{side * tip.x * 0.6, tip.y * 0.6}, 3,
                       root + Point{side * tip.x, tip.y - 1}, 1),
              {kSteel[1], kSteel[2], kSteel[3], kSteel[4]});
    }
}

}  // namespace

Canvas Machine(int frame) {
    const int ride = frame / kFramesARide;
    const double beat = std::sin(4 * std::numbers::pi * frame / kMachineFrames);
    // As the beat rises the wings swing down and the cabinet goes up. Rounding keeps the cabinet
    // on whole pixels, with top at 8, 9 or 10.
    const int left = kWidth / 2 - 18, top = 9 - std::lround(beat);
    const Point middle{kWidth / 2, top + 14.0};
    const Ramp& paint = kPaints[ride];

    Canvas canvas(kWidth, kHeight);
    for (const int side : {-1, 1}) DrawWing(canvas, middle + Point{side * 18.0, 0}, side, beat);
    Flame(canvas, middle + Point{0, 17}, 4, middle + Point{0, 22.0 + 2 * (frame % 2)}, kPlasma);
    Solid(canvas, RoundBox(left + 11, top + 26, 14, 6, 2), kSteel);
    Solid(canvas, Disc(middle - Point{0, 15}, 5), frame % 4 < 2 ? kBrass : paint);
    // Painted after the wings and the lamp, to cover their roots.
    Solid(canvas, RoundBox(left, top, 36, 29, 6), paint, 3);

    const Mask window = Box(left + 6, top + 5, kWindowWidth, kWindowHeight);
    Bevel(canvas, window.Grown(), {paint[0], paint[3], paint[0], paint[0]});
    canvas.Draw(Reel(ride, kReelTravel[frame % kFramesARide]), window.Left(), window.Top());
    // Bulbs chase each other round the window.
    constexpr Point kBulbs[] = {{7, 2},   {12, 2},  {17, 2},  {22, 2},  {27, 2},  {32, 6},
                                {32, 11}, {32, 16}, {32, 21}, {27, 25}, {22, 25}, {17, 25},
                                {12, 25}, {7, 25},  {2, 21},  {2, 16},  {2, 11},  {2, 6}};
    // The places run once round the window. Their number, 18, must stay even, or two neighbours
    // would match where the ring closes.
    int bulb = 0;
    for (const Point at : kBulbs)
        canvas.Fill(Box(left + at.x, top + at.y, 2, 2),
                    (bulb++ + frame / 2) % 2 == 0 ? kSteel[4] : kBrass[2]);
    return canvas;
}

}  // namespace art::hero

// The title menu's picture: Orvik leaps out of a rift between the worlds and tosses up a shoe box,
// whose lid comes to rest behind the menu's entries.
#include <cmath>
#include <numbers>

#include "kit/noise.h"
#include "kit/passes.h"
#include "portraits/leap.h"
#include "portraits/orvik.h"
#include "portraits/pictures.h"

namespace art::portraits {
namespace {

constexpr int kWidth = 400, kHeight = 299;
constexpr Point kRiftCentre{102, 179}, kPlanet{340, 109};
constexpr Tones kGold{0x4a240c, 0x9c5414, 0xe09420, 0xffd040, 0xffe880, 0xfffce0};

// The rift's light clings to Orvik, and parts his dark hair from the wall.
constexpr Color kHalo{0x4a84d8};

// One frame of the reveal.
struct Beat {
    double rift;  // its radius
    Leap orvik;
    Placement box;
    double flight;  // how far the coins and ribbons have come
};

constexpr Expression kStartled{
    eyes::kWide, eyes::kWide, brows::kRaised, brows::kRaised, mouths::kGasping, {1, 0}, 4};
constexpr Expression kWhooping{
    eyes::kLaughing, eyes::kLaughing, brows::kRaised, brows::kRaised, mouths::kCheering, {}, 6};
constexpr Expression kWatching{
    eyes::kOpen, eyes::kOpen, brows::kRaised, brows::kRaised, mouths::kTalking, {2.5, -0.5}, 4};
constexpr Expression kProud{
    eyes::kSmiling, eyes::kSmiling, brows::kLevel, brows::kLevel, mouths::kBeaming, {-1.2, 0}, 2};

// One row for each frame, in order. The last is the resting picture: flight is 1, so coins and
// ribbons stand just where their own coordinates put them.
const Beat kBeats[] = {
    {66, {{{100, 166}, 0.5, -16}, kStartled, Gesture::kOpen, 36}, {{152, 166}, 0.16, -30}, 0.3},
    {80, {{{104, 164}, 0.72, -8}, kWhooping, Gesture::kOpen, 20}, {{204, 140}, 0.3, 24, false, 0.8}, 0.55},
    {85, {{{108, 162}, 0.9, -3}, kWatching, Gesture::kOpen, 7}, {{256, 140}, 0.56, -20, false, 0.8}, 0.78},
    {86, {{{112, 162}, 0.98, 1}, kWatching, Gesture::kOpen, -3}, {{296, 164}, 0.88, 7}, 0.93},
    {86, {{{114, 161}, 1, 3}, kProud, Gesture::kThumbUp, 0}, {{300, 170}}, 1}};

// A whirlpool of night that is white hot in the middle, so that Orvik stands out on it.
void DrawWhirl(Canvas& canvas, double radius, int frame) {
    const Ramp tones{0x1c1240, 0x2d1b5a, 0x46308a, 0x4a58c0, 0x3c96dc, 0x5ee6e0, 0xc8fff4, 0xffffff};
    canvas.Paint(Disc(kRiftCentre, radius), [&](int x, int y) {
        const Point from_centre = PixelCentre(x, y) - kRiftCentre;
        const double out = from_centre.Length() / radius;
        // The angle must be multiplied by a whole number, here for five arms, or a seam would show
        // where atan2 jumps between pi and -pi. Each frame takes 2 radians off the phase, which
        // turns the arms by 2/5 of a radian, about 23 degrees.
        const double phase = std::atan2(from_centre.y, from_centre.x) * 5 + out * 20 - frame * 2;
        const double arms = std::sin(phase) * 0.11 + std::sin(phase * 3 + 1) * 0.045;
        // Leaving out the arms, this falls from 1.22 in the middle to 0.12 at the edge and passes
        // 1 at a fifth of the radius. The arms shift it by at most 0.155 either way.
        return tones.Dithered(1.22 - out * 1.1 + arms, x, y, 0.3);
    });
    // Starting from the same seed in each frame gives each star the same share of the radius and
    // the same angle, so only the radius and frame * 14 move it. One more draw inside the loop
    // would shift the stars after it.
    Random random(3);
    for (int star = 0; star < 60; ++star) {
        const double out = random.Real(0.62, 0.94) * radius;
        const Point at = kRiftCentre + Point{out, 0}.Rotated(random.Real(0, 360) + frame * 14);
        canvas.Fill(Disc(at, star % 9 == 0 ? 1.2 : 0.6), tones[5 + star % 3]);
    }
}

// The rift's edge: a bright ring with tongues of light spinning off it.
void DrawRim(Canvas& canvas, double radius, int frame) {
    constexpr int kTongues = 9;
    // The tongues are drawn for a radius of 100 and scaled to fit: at radius 80 the tip at 54,-95,
    // about 109 from the middle, lands near 87, outside the ring.
    const Pen rift = Pen(canvas).Placed({kRiftCentre, radius / 100, frame * 14.0});
    Mask flame = Disc(kRiftCentre, radius + 1) - Disc(kRiftCentre, radius - 4), core;
    for (int tongue = 0; tongue < kTongues; ++tongue) {
        const Pen pen = rift.Placed({{}, 1, tongue * 360.0 / kTongues});
        flame = flame | pen.Brush("-44,-74 -22,-92 4,-99 30,-99 54,-95", {0.4, 8, 0.4});
        core = core | pen.Brush("-26,-90 2,-98.5 32,-98", {0.4, 2.6, 0.4});
    }
    rift.Fill(flame.Grown(), 0x5b3a9e);
    rift.Fill(flame, 0xe06bb0);
    rift.Fill(core.Grown() & flame, 0xffa8d4);
    rift.Fill(core, 0xfff0fa);
}

// A ribbon in the colour of each world streams from the rift to the box.
void DrawRibbons(Canvas& canvas, double flight) {
    constexpr Color kWorlds[] = {0x5ee6e0, 0xf7a050, 0x7ccb4e, 0x8a5fbf, 0xff3d7f};
    // Scales about the rift's centre; moving back by it lets the paths below use canvas
    // coordinates. At flight 0.55 the first ribbon's end at 392,226 is drawn near 262,205.
    const Pen pen = Pen(canvas).Placed({kRiftCentre, flight}).Placed({kRiftCentre * -1});
    double step = 0;
    for (const Color color : kWorlds) {
        const Pen lane = pen.Placed({{-step * 0.6, step}});
        const Mask ribbon = lane.Brush("140,200 200,234 270,248 335,246 392,226", {6, 5.6, 0.4});
        lane.Fill(ribbon, color);
        lane.Fill(ribbon.Rim(0, 1), Mix(color, kInk, 0.45));
        lane.Fill(ribbon.Rim(0, -1), Mix(color, kGold.shine, 0.5));
        step += 5;
    }
}

// The ringed planet of the first world, which rises behind the box.
void DrawPlanet(const Pen& pen) {
    const Tones gas = Tones::Of({0x3c2070, 0x8c44a0, 0xe06bb0, 0xffc0c8});
    const Mask globe = pen.Oval({}, 26, 26), ring = pen.Oval({}, 50, 12) - pen.Oval({0, -0.8}, 37, 7.4);
    const Tones ice{.line = kInk, .shade = 0x3c96dc, .base = 0x5ee6e0};
    pen.Solid(ring, ice).Fill(ring, ice.shade);
    const Pen surface = pen.Solid(globe, gas);
    surface.Stroke("-26,-12 -6,-9 24,-14 | -18,-21 -4,-19 12,-22", 3.4, gas.shine);
    surface.Stroke("-28,-5 0,-1 28,-6 | -12,-14 4,-14 20,-18", 2.4, gas.shade);
    surface.Weave(pen.Edge(globe, {12, 4}), gas.shade);
    surface.Fill(pen.Edge(globe, {8, 3}), gas.shade);
    surface.Fill(pen.Edge(globe, {3, 1}), gas.deep);
    // Draws the ring again only below its long axis, so that this half passes in front of the
    // globe. The window belongs to the same pen and tilts with the ring.
    pen.Within(pen.Area("-60,0! 60,0! 60,20! -60,20!")).Solid(ring, ice).Fill(ring.Rim(0, 2), ice.shade);
}

void DrawGlint(const Pen& pen) {
    pen.Fill("0,-7! 1.3,-1.3! 7,0! 1.3,1.3! 0,7! -1.3,1.3! -7,0! -1.3,-1.3!", kGold.shine);
}

void DrawCoin(const Pen& pen) {
    pen.Solid(pen.Oval({2.4, 0}, 10, 10), {.line = kInk, .base = kGold.deep});
    const Mask disc = pen.Oval({}, 10, 10), field = pen.Oval({}, 7, 7);
    const Pen face = pen.Solid(disc, kGold);
    face.Fill(pen.Edge(disc, {-1.5, -1.5}), kGold.shine);
    face.Fill(field, kGold.shade);
    face.Fill(pen.Edge(field, {-1, -1}), kGold.deep);
    face.Fill("2.5,-6! -4,1.2! -0.6,1.2! -2,6! 4.4,-1.4! 1,-1.4!", kGold.shine);
}

void DrawCoins(const Pen& pen, double flight) {
    constexpr Placement kCoins[] = {{{24, 116}, 1, -25, false, 0.8},    {{48, 97}, 0.7, 20, false, 0.6},
                                    {{176, 104}, 0.9, 25, false, 0.85}, {{206, 95}, 0.7, -20, false, 0.7},
                                    {{233, 96}, 0.5, 15, false, 0.8},   {{12, 206}, 0.7, 15, false, 0.7},
                                    {{104, 259}, 0.9, -20, false, 0.8}, {{262, 259}, 1.1, 18, false, 0.9},
                                    {{302, 261}, 0.9, -15, false, 0.6}, {{338, 258}, 0.75, 25, false, 0.85},
                                    {{370, 254}, 0.55, -10, false, 0.6}};
    for (Placement coin : kCoins) {
        // The table holds where each coin ends up. At flight 0.3 the first, bound for 24,116, is
        // at 78.6,160.1 and at 0.58 of its size.
        coin.at = kRiftCentre + (coin.at - kRiftCentre) * flight;
        coin.scale *= 0.4 + 0.6 * flight;
        DrawCoin(pen.Placed(coin));
        // Tests the size after scaling, so no coin glints in the first two frames, two do in the
        // third and five in each of the last two.
        if (coin.scale > 0.85)
            DrawGlint(pen.Placed({coin.at + Point{-6, -8} * coin.scale, coin.scale * 0.8}));
    }
}

// The box seen from above its lid, which is 184 by 114 about the pen's origin.
void DrawShoeBox(const Pen& pen) {
    const Tones red = OrvikJacket(), card = OrvikTrim();
    // The side goes first, because the rim covers it down to row 63 and leaves 10 rows in view,
    // the top 3 of them darkened.
    pen.Solid("-84,50! 90,50! 84,73! -78,73!", {.line = kInk, .base = red.shade})
        .Fill("-90,50! 94,50! 94,66! -90,66!", red.deep);
    pen.Solid("42,66! 74,66! 73,71! 42,71!", card)
        .Line("45,68.5 56,68.5 | 60,68.5 62,68.5 | 65,68.5 70,68.5", card.line);
    const Pen rim =
        pen.Solid("-93,-58! 93,-58! 93,57! 91,63! -91,63! -93,57!", {.line = kInk, .base = red.base});
    rim.Fill("-94,57! 94,57! 94,64! -94,64!", red.shade);
    rim.Line("-92.5,56 -92.5,-57.5! 92,-57.5", red.shine);
    rim.Line("-92,56.5 92,56.5", red.light);

    const Mask label = pen.Area("-86,-54! 86,-54! 89,-51! 89,50! 86,53! -86,53! -89,50! -89,-51!");
    const Pen lid = pen.Solid(label, {.line = red.deep, .base = card.base});
    const Color worn = Mix(card.base, card.shade, 0.35);
    // The woven triangle is larger than the solid one that follows, so a mixed band is left
    // between the light corner and the plain card. The worn corner opposite is built the same way.
    lid.Weave(pen.Area("-90,-55! 0,-55! -90,20!"), card.light);
    lid.Fill("-90,-55! -24,-55! -90,0!", card.light);
    lid.Weave(pen.Area("90,0! 90,54! 26,54!"), worn);
    lid.Fill("90,20! 90,54! 50,54!", worn);
    lid.Fill(pen.Edge(label, {-1, -1}), card.shine);
    lid.Fill(pen.Edge(label, {1, 1}), card.shade);
    lid.Fill("62,-55! 72,-55! 90,-37! 90,-27! | 76,-55! 80,-55! 90,-45! 90,-41!", red.base);
    for (int x = -82; x < 84; x += 6) {
        const Pen stitch = lid.Placed({{x + 0.5, 0}});
        // The upper seam ends before 60 to stay clear of the red stripes across that corner.
        if (x < 60) stitch.Line("0,-49.5 2,-49.5", card.shade);
        stitch.Line("0,48.5 2,48.5", card.shade);
    }
}

Canvas DrawFrame(int frame) {
    const Beat& beat = kBeats[frame];
    Canvas canvas(kWidth, kHeight);
    // Painted from back to front: the whirl has to come after the ribbons and the planet to hide
    // where they start, and the box after the coins.
    DrawRibbons(canvas, beat.flight);
    DrawPlanet(Pen(canvas).Placed({kRiftCentre + (kPlanet - kRiftCentre) * beat.flight, beat.flight, -16}));
    DrawWhirl(canvas, beat.rift, frame);
    DrawRim(canvas, beat.rift, frame);
    DrawCoins(Pen(canvas), beat.flight);
    DrawShoeBox(Pen(canvas).Placed(beat.box));

    Canvas orvik(kWidth, kHeight);
    DrawLeap(orvik, beat.orvik);
    // Growing by 3 and shrinking by 2 closes narrow gaps in the outline and leaves a border about
    // one pixel wide. It needs a canvas with Orvik alone on it, and has to go down before he is
    // drawn over it.
    canvas.Fill(orvik.Silhouette().Grown(3).Shrunk(2), kHalo);
    canvas.Draw(orvik, 0, 0);
    return canvas;
}

}  // namespace

void AddCover(Gallery& gallery) {
    // The strip's length follows kBeats, so a new row there adds a frame. The drawing waits until
    // the function stored here is called.
    gallery.push_back({"mainorvik.png", [] { return Strip(std::size(kBeats), DrawFrame); }});
}

}  // namespace art::portraits

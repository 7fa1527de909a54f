/*
 * Draws the game's title and two animated strips of it. Title builds the shoe, the extruded
 * letters, the clock and the metal faces on one canvas from back to front, then outlines the whole
 * as a single sticker and lays it over the speed streaks. Shine and Sparkle draw that title once,
 * copy it for each frame and add the moving light. Letters and Bolt return the same masks wherever
 * they are called, which keeps the bars of light in register with the drawn letters.
 */
#include <cmath>

#include "kit/font.h"
#include "kit/passes.h"
#include "menus/menu_parts.h"

namespace art::menus {
namespace {

// The title: five leaning letters, the O a clock, stand on the sole of one long sneaker.
constexpr int kWidth = 400, kHeight = 123;
constexpr int kTop = 17, kBase = 81;
constexpr double kLean = 0.25;
constexpr Point kDial{88, 46}, kGlint{346, 21};

const Ramp kSky{0xffc838, 0xffe468, 0xfff6b8, 0xffffff};
const Ramp kLand{0xc4203c, 0xec4430, 0xff7c28, 0xffb438};
const Ramp kDepth{0x1c1040, 0x2d1b5a, 0x5b3a9e, 0x8058c8};

// A shape drawn upright from the baseline, leaning into the run.
Mask Leaning(double left, Points corners) {
    // Corners count upward from the baseline, so (0, 64) lands on row 17 and 16 pixels to the
    // right of `left`.
    for (Point& p : corners) p = {left + p.x + p.y * kLean, kBase - p.y};
    return Polygon(corners);
}

Mask Letters() {
    const Mask o = Ellipse(kDial, 36, 39, 30) - Ellipse(kDial, 20, 22, 30);
    const Mask r = Leaning(121, {{0, 0},
                                 {0, 52},
                                 {-5, 64},
                                 {42, 64},
                                 {53, 54},
                                 {53, 36},
                                 {44, 27},
                                 {58, 0},
                                 {36, 0},
                                 {25, 23},
                                 {19, 23},
                                 {19, 0}}) -
                   Leaning(121, {{19, 37}, {19, 50}, {32, 50}, {35, 47}, {35, 40}, {32, 37}});
    const Mask v = Leaning(178, {{20, 0}, {-1, 64}, {20, 64}, {30, 25}, {40, 64}, {61, 64}, {40, 0}});
    const Mask i = Leaning(243, {{0, 0}, {0, 42}, {19, 42}, {19, 0}});
    const Mask k = Leaning(269, {{0, 0},
                                 {0, 64},
                                 {19, 64},
                                 {19, 42},
                                 {38, 64},
                                 {66, 64},
                                 {37, 33},
                                 {64, 0},
                                 {40, 0},
                                 {19, 25},
                                 {19, 0}});
    return o | r | v | i | k;
}

// The dot of the I is a spark from the time machine.
Mask Bolt() {
    return Leaning(243, {{4, 44}, {7, 55}, {0, 55}, {8, 74}, {21, 74}, {15, 63}, {24, 63}});
}

// The rest of the shoe, behind the letters: a heel with its pull tab, and a laced toe.
void DrawUpper(Canvas& canvas) {
    Cel(canvas, Limb({52, 72}, 4, {44, 60}, 3.5), kGold);
    const Mask heel = Polygon({{45, 88}, {45, 76}, {48, 68}, {53, 65}, {80, 65}, {80, 88}});
    const Mask toe = Blob({{300, 90}, {300, 47}, {338, 56}, {363, 62}, {372, 76}, {364, 90}}) &
                     Polygon({{296, 44}, {400, 44}, {400, 92}, {328, 92}});
    // A dark backing between heel and toe, which keeps the gaps between the letters opaque.
    canvas.Fill(Box(80, 44, 226, 46) | Box(300, 60, 30, 30), kDepth[0]);
    for (const Mask& panel : {heel, toe})
        Shade(canvas, panel, kRed, {.roundness = 10, .level = 0.5, .contrast = 0.45, .dither = 0.4});
    const Mask cap = toe & Disc({372, 82}, 23);
    Cel(canvas, cap, kGold, 3);
    for (const Point eyelet : {Point{323, 63}, {332, 65}, {341, 68}}) {
        canvas.Fill(Disc(eyelet, 2.6), kRed[0]);
        Cel(canvas, Line({eyelet, eyelet + Point{5, -10}}, 3.6), kBone, 1);
    }
}

void DrawSole(Canvas& canvas) {
    const Mask foam = Blob({{44, 82},
                            {44, 82},
                            {110, 85},
                            {200, 87},
                            {300, 87},
                            {348, 84},
                            {366, 77},
                            {375, 72},
                            {379, 82},
                            {370, 97},
                            {343, 106},
                            {295, 108},
                            {180, 108},
                            {70, 108},
                            {45, 105},
                            {40, 93}});
    // Four columns in thirteen are cut away, sliding one column left every two rows down, which
    // leaves slanted lugs on the lowest copy of the sole.
    const Mask grooves =
        Mask::Where(0, 0, kWidth, kHeight, [](int x, int y) { return (x + y / 2) % 13 < 4; });
    Cel(canvas, foam.Moved(0, 4) | (foam.Moved(0, 8) - grooves), kRed, 2);
    Cel(canvas, foam, kBone, 3);
    canvas.Paint(foam.Rim(0, -5) - foam.Rim(0, -4), [](int x, int) { return x % 5 < 3 ? kBone[1] : kClear; });
    const Mask motto = Lettering("RUN OUT OF TIME", 146, 96);
    canvas.Fill(motto.Moved(0, 1), kWhite);
    canvas.Fill(motto, kDepth[1]);
    // Adding 0.0 makes `left` a double, since braces refuse the narrowing from int.
    for (const int left : {92, 106, 120, 280, 294, 308})
        canvas.Fill(Polygon(Placed({{0, 0}, {6, 0}, {10, 4}, {6, 8}, {0, 8}, {4, 4}}, {left + 0.0, 95})),
                    kRed[2]);
}

void DrawClock(Canvas& canvas) {
    const Mask face = Ellipse(kDial, 20, 22, 30).Shrunk();
    canvas.Paint(face, [](int x, int y) {
        const Point p = PixelCentre(x, y) - kDial;
        // The 3 before the angle gives three arms, and the distance term bends them into a spiral.
        // Brightness falls from 1.05 at the centre to about 0.31 at 20 pixels, give or take the
        // swirl's 0.1.
        const double distance = p.Length(), swirl = std::sin(std::atan2(p.y, p.x) * 3 + distance * 0.4);
        return kAqua.Dithered(1.05 - distance / 27 + swirl * 0.1, x, y, 0.3);
    });
    // Quarter hours get longer, thicker marks. The extra 14 degrees match the letters' slant,
    // since the arc tangent of 0.25 is about 14.
    for (int hour = 0; hour < 12; ++hour)
        canvas.Fill(
            Line(Placed({{0, hour % 3 ? 16.5 : 14.5}, {0, 17.5}}, kDial, hour * 30 + 14), hour % 3 ? 1.3 : 2),
            kAqua[4]);
    canvas.Fill(Limb(kDial, 2.4, kDial + Point{11, -10}, 0.8) | Limb(kDial, 2.6, kDial + Point{-6, -8}, 1),
                kInk);
    canvas.Fill(Disc(kDial, 1.6), kRed[3]);
}

// Polished metal that mirrors a sunset: pale sky above a slanting horizon, fire below it.
void DrawFaces(Canvas& canvas, const Mask& letters) {
    canvas.Paint(letters, [](int x, int y) {
        // The horizon waves between rows 49 and 53. The sky brightens going up and is about 0.8
        // along its ramp at row 17. The land starts in deep red just below the horizon and reaches
        // the end of its ramp near the baseline.
        const double horizon = 51 + 2 * std::sin(x / 17.0);
        if (y < horizon) return kSky.Dithered((horizon - y) / 42, x, y, 0.55);
        return y < horizon + 1.5 ? kRed[1] : kLand.Dithered((y - horizon - 2) / 27, x, y, 0.55);
    });
    canvas.Paint(letters.Rim(2, 0) | letters.Rim(0, 2),
                 [](int, int y) { return y < 51 ? kGold[2] : kRed[1]; });
    canvas.Paint(letters.Rim(-2, 0) | letters.Rim(0, -2),
                 [](int, int y) { return y < 51 ? kWhite : kSky[1]; });
}

void DrawStreaks(Canvas& canvas) {
    constexpr Point kTails[] = {{34, 20}, {18, 31}, {26, 42}, {8, 53}};
    for (const Point tail : kTails) {
        const Mask streak = Polygon({tail, {70, tail.y - 4}, {70, tail.y + 3}});
        canvas.Fill(streak, kAqua[3]);
        canvas.Fill(streak.Rim(0, 1), kAqua[1]);
        canvas.Fill(streak.Shrunk(2), kWhite);
    }
}

Canvas Title() {
    Canvas canvas(kWidth, kHeight);
    const Mask letters = Letters(), edge = (letters | Bolt()).Grown(2);
    DrawUpper(canvas);
    DrawSole(canvas);
    // Stacks slices from the deepest up, the first one moved 7 down and 3 right. Depth 7 is ink, 6
    // and 5 take tone 1, 4 to 2 take tone 2, and 1 takes tone 3, so the side grows lighter toward
    // the face.
    for (int depth = 7; depth > 0; --depth) {
        const Mask slice = edge.Moved(depth / 2, depth);
        canvas.Fill(slice, depth == 7 ? kInk : kDepth[depth > 4 ? 1 : depth > 1 ? 2 : 3]);
    }
    canvas.Fill(edge, kInk);
    DrawClock(canvas);
    DrawFaces(canvas, letters);
    Bevel(canvas, Bolt(), kAqua, 2);
    const Mask solid = canvas.Silhouette();
    // Growing and shrinking again closes narrow notches and small holes; the pixels gained are
    // inked so that the outlines run round a more solid shape.
    canvas.Fill(solid.Grown(3).Shrunk(3) - solid, kInk);
    // Each call goes round what the last one left, so the border is three pixels wide: ink, bone,
    // ink.
    for (const Color line : {kInk, kBone[3], kInk}) Outline(canvas, line);
    Canvas title(kWidth, kHeight);
    // The streaks have a canvas of their own so that they get no outline, and the title is laid
    // over their blunt ends at x = 70.
    DrawStreaks(title);
    title.Draw(canvas, 0, 0);
    return title;
}

// Frame 0 is at rest; over the rest a broad and a thin bar of light cross the letters.
Canvas Shine() {
    const Canvas title = Title();
    const Mask letters = Letters() | Bolt();
    return Strip(11, [&](int frame) {
        Canvas canvas = title;
        // Moves 32 pixels a frame, from 20 in frame 1 to 308 in frame 10.
        const double left = frame * 32 - 12;
        const auto bar = [&](double from, double width) {
            return letters & Leaning(left + from, {{0, -9}, {24, 80}, {24 + width, 80}, {width, -9}});
        };
        if (frame == 0) return canvas;
        canvas.Fill(bar(-3, 24), kSky[2]);
        canvas.Fill(bar(0, 18) | bar(-12, 4), kWhite);
        return canvas;
    });
}

// The light gathers on the tip of the K. The last frame is at rest again.
Canvas Sparkle() {
    // Holds one entry for each of the nine frames of the strip; change both together.
    constexpr int kReach[] = {4, 8, 13, 18, 15, 10, 6, 3, 0};
    const Canvas title = Title();
    return Strip(9, [&](int frame) {
        Canvas canvas = title;
        const int reach = kReach[frame];
        if (reach == 0) return canvas;
        const Point at = kGlint;
        canvas.Fill(Star(at, 4, reach * 0.7, 2, 45), kAqua[3]);
        // Turns 8 degrees a frame and stands straight at frame 3, when the reach is greatest at
        // 18.
        canvas.Fill(Star(at, 4, reach + 3, reach * 0.2 + 1, frame * 8 - 24), kAqua[4]);
        canvas.Fill(Star(at, 4, reach, reach * 0.2, frame * 8 - 24), kWhite);
        // Sparks drift outward 3 pixels a frame, from 9 at frame 3, while whole division shrinks
        // them from 4 to 0.
        for (const double turn : {20.0, 80.0, 170.0})
            if (frame > 2) Twinkle(canvas, at + Point{frame * 3.0, 0}.Rotated(turn), reach / 4, kGold[3]);
        return canvas;
    });
}

}  // namespace

void AddTitle(Gallery& gallery) {
    gallery.push_back({"titlem1.png", Shine});
    gallery.push_back({"titlem2.png", Sparkle});
}

}  // namespace art::menus

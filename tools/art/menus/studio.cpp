/*
 * Draws the studio's two pictures: a looping strip in which a glowing cube circles a planet set in
 * a letter, and a still of the name. Mark builds one frame from back to front and derives what
 * moves from the frame number, so a frame can be drawn without the ones before it. The orbit is
 * drawn in two halves, before and after the letter, and DrawBit serves both pictures.
 */
#include <cmath>

#include "kit/font.h"
#include "kit/noise.h"
#include "kit/passes.h"
#include "menus/menu_parts.h"

namespace art::menus {
namespace {

constexpr int kFrames = 10;
constexpr Point kCentre{130, 88};
const Ramp kIce{0x1c1450, 0x2c349c, 0x2c6cd0, 0x30b0e4, 0x7cecec, 0xf0fffc};
const Ramp kGlobe{0x1c0c3c, 0x42207c, 0x8038a8, 0xc858b0, 0xf890b0, 0xffd8c8};

// Flattens a circle to an ellipse 208 by 54 pixels, then tilts it 17 degrees anticlockwise. Angles
// from 0 to 180 give its lower, nearer half, since y grows downward.
Point OnOrbit(double degrees) {
    const Point round = Point{1, 0}.Rotated(degrees);
    return kCentre + Point{round.x * 104, round.y * 27}.Rotated(-17);
}

// The golden bit itself: a cube seen from a corner.
void DrawBit(Canvas& canvas, Point at, double size) {
    const auto face = [&](const Points& corners, Color color) {
        Points scaled;
        for (const Point corner : corners) scaled.push_back(at + corner * size);
        canvas.Fill(Polygon(scaled), color);
    };
    face({{0, -1.2}, {1.15, -0.6}, {1.15, 0.7}, {0, 1.3}, {-1.15, 0.7}, {-1.15, -0.6}}, kGold[0]);
    face({{0, -1}, {1, -0.5}, {0, 0}, {-1, -0.5}}, kGold[4]);
    face({{-1, -0.5}, {0, 0}, {0, 1.1}, {-1, 0.6}}, kGold[3]);
    face({{1, -0.5}, {0, 0}, {0, 1.1}, {1, 0.6}}, kFire[2]);
}

// The half of the orbit that passes in front of the letter, or the half behind it.
void DrawOrbit(Canvas& canvas, int frame, bool front) {
    // The 18 degree offset keeps the cube off the seams at 0 and 180: the frames put it at 18, 54,
    // 90 and so on.
    const int lead = frame * 360 / kFrames + 18;
    const auto shows = [&](int degrees) { return ((degrees + 360) % 360 < 180) == front; };
    // Runs from the far end of the trail to the cube, so hotter, wider pieces cover cooler ones.
    // Heat is 1 at the cube, for a width of 8.4, and reaches 0 at 190 degrees behind, where the
    // plain 1.4 track goes on.
    for (int behind = 358; behind >= 0; behind -= 2) {
        const double heat = std::max(0.0, 1 - behind / 190.0);
        if (!shows(lead - behind)) continue;
        const Points piece = {OnOrbit(lead - behind), OnOrbit(lead - behind + 2)};
        canvas.Fill(Line(piece, 1.4 + heat * heat * 7), heat > 0 ? kFire.At(heat) : kGlobe[2]);
    }
    // The sine term makes the cube's size 11.5 at the front of the orbit and 6.5 at the back.
    if (shows(lead)) DrawBit(canvas, OnOrbit(lead), 9 + Point{2.5, 0}.Rotated(lead).y);
}

// A banded planet whose storms go once round with the loop.
void DrawPlanet(Canvas& canvas, int frame) {
    constexpr double kRadius = 27;
    const Noise storms{.seed = 4, .cell = 10, .period = 40};
    canvas.Paint(Disc(kCentre, kRadius), [&](int x, int y) {
        const Point p = (PixelCentre(x, y) - kCentre) * (1 / kRadius), tilted = p.Rotated(17);
        const double depth = std::sqrt(std::max(0.0, 1 - p.x * p.x - p.y * p.y));
        // Ten frames of 4 shift the noise by 40, its period, so the last frame runs on into the
        // first. The arc tangent turns x into longitude, which crowds the storms near the planet's
        // edge.
        const double band = storms(std::atan2(tilted.x, depth) * 22 + frame * 4, tilted.y * 70);
        return kGlobe.Dithered(0.1 - p.x * 0.25 - p.y * 0.3 + depth * 0.35 + band * 0.36, x, y, 0.4);
    });
}

void DrawLetter(Canvas& canvas) {
    const Mask tail = Polygon(Placed({{14, 29}, {30, 16}, {68, 60}, {41, 60}}, kCentre));
    const Mask ring = Disc(kCentre, 58) - Disc(kCentre, 37);
    for (const Mask& part : {ring, tail}) {
        canvas.Fill(part.Grown(2), 0x000000);
        Shade(canvas, part, kIce, {.roundness = 10, .level = 0.6, .contrast = 0.8, .dither = 0.5});
        canvas.Fill(part.Rim(1, 1), kGlobe[3]);
    }
}

Canvas Mark(int frame) {
    Canvas canvas(260, 195);
    // The same seed in each frame keeps the stars in place.
    Random random(11);
    for (int star = 0; star < 26; ++star) {
        const double turn = star * kGoldenAngle, distance = random.Real(68, 88);
        const Point round = Point{distance, 0}.Rotated(turn);
        const int phase = (frame + star * 3) % kFrames;
        // One star in three flares: its size climbs from 0 at phase 0 to 4 at phase 4 and is back
        // to 0 at phase 8.
        Twinkle(canvas, kCentre + Point{round.x * 1.4, round.y * 0.85},
                star % 3 ? 0 : std::max(0, 4 - std::abs(phase - 4)), kIce[3]);
    }
    DrawOrbit(canvas, frame, false);
    DrawPlanet(canvas, frame);
    DrawLetter(canvas);
    DrawOrbit(canvas, frame, true);
    return canvas;
}

// The name in round, even strokes, with the bit for the dot of its i.
Canvas Name() {
    constexpr int kStroke = 8, kTop = 46, kBase = 78;
    const auto bowl = [](int left, int top, int width) {
        return RoundBox(left, top, width, kBase - top, 13) -
               RoundBox(left + kStroke, top + kStroke, width - 2 * kStroke, kBase - top - 2 * kStroke, 5);
    };
    const auto stem = [](int left, int top) { return Box(left, top, kStroke, kBase - top); };
    const Mask word = bowl(34, 32, 40) | Polygon({{52, 62}, {62, 62}, {79, 84}, {69, 84}}) |     // Q
                      (bowl(81, 20, 32) & Box(81, kTop, 32, 40)) | stem(105, kTop) |             // u
                      bowl(119, kTop, 34) |                                                      // o
                      (bowl(159, kTop, 40) & Box(159, kTop, 23, 16)) | stem(159, 58) |           // r
                      bowl(187, kTop, 34) | stem(187, 32) |                                      // b
                      stem(227, kTop) |                                                          // i
                      (bowl(244, 10, 40) & Box(244, 35, 22, 50)) | Box(240, kTop, 26, kStroke);  // t
    Canvas canvas(300, 120);
    // Deepest copy first, so the lighter ones above it stay visible.
    for (int depth = 4; depth > 0; --depth) canvas.Fill(word.Moved(0, depth), kIce[depth > 2 ? 0 : 1]);
    Gradient(canvas, word, {kIce[3], kIce[4], kIce[5]}, kBase, kTop, 0.5);
    canvas.Fill(word.Rim(0, -1), kWhite);
    DrawBit(canvas, {231, 36}, 6);
    canvas.Fill(Lettering("G A M E S", 114, 93), kGlobe[3]);
    for (const int left : {36, 196}) canvas.Fill(Box(left, 96, 68, 1), kGlobe[1]);
    return canvas;
}

}  // namespace

void AddStudio(Gallery& gallery) {
    gallery.push_back({"logo.png", [] { return Strip(kFrames, Mark); }});
    gallery.push_back({"logon.png", Name});
}

}  // namespace art::menus

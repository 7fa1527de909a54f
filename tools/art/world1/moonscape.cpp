#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "world1/space.h"

namespace art::space {
namespace {

const Ramp kDust{0x2f2068, 0x3f2c7e, 0x513c92, 0x664ca4, 0x8468ba};
const Ramp kNearRock{0x120a2a, 0x1b1140, 0x261952, 0x38266e, 0x4c3486};
const Ramp kGlass{0x2c3078, 0x30488c, 0x3a68a0, 0x5096b8, 0x90d0dc};

constexpr int kPlainRow = 258;

// A dome of glass panes on a ring of lit windows, standing on `foot`.
void DrawDome(Canvas& canvas, Point foot, int radius) {
    const int left = static_cast<int>(foot.x) - radius, row = static_cast<int>(foot.y) - 4;
    const Point centre{foot.x, row + 0.0};
    const Mask above = Box(left, row - radius, 2 * radius, radius);
    const Mask dome = Ellipse(centre, radius, radius * 0.8) & above;
    canvas.Fill(Ellipse(foot + Point{6, 0}, radius + 6, 2), kDust[0]);
    Shade(canvas, dome, kGlass, {.roundness = radius * 0.8, .level = 0.42, .contrast = 0.7, .dither = 0.4});
    for (const double share : {0.3, 0.7}) {
        const Mask meridian = Ellipse(centre, radius * share, radius * 0.8);
        Tint(canvas, (meridian - meridian.Shrunk()) & dome, kHull[1], 0.5);
    }
    Tint(canvas, Box(left, row - radius * 2 / 5, 2 * radius, 1) & dome, kHull[1], 0.5);
    Bevel(canvas, Box(left - 1, row, 2 * radius + 2, 5), {kHull[1], kHull[2], kHull[3]});
    for (int x = left + 2; x < left + 2 * radius - 2; x += 4) canvas.Fill(Box(x, row + 2, 2, 1), kGlass[4]);
}

void DrawMast(Canvas& canvas, int x, int foot, int height) {
    const Point top{x + 0.5, foot - height + 0.0};
    canvas.Fill(Line({{x - 3.5, foot + 0.0}, top}), kHull[4]);
    canvas.Fill(Line({{x + 4.5, foot + 0.0}, top}), kHull[1]);
    for (int up = 4; up < height; up += 6) {
        const int reach = 1 + 3 * (height - up) / height;
        canvas.Fill(Box(x - reach, foot - up, 2 * reach + 1, 1), kHull[3]);
    }
    canvas.Fill(Disc(top, 1.5), kPink[2]);
}

// A radio dish that still listens to the sky.
void DrawDish(Canvas& canvas, Point foot) {
    const Point hub = foot + Point{0, -30}, feed = hub + Point{-14, -19};
    Shade(canvas, Polygon({foot + Point{-9, 0}, hub + Point{1, 0}, hub + Point{6, 0}, foot + Point{13, 0}}),
          kHull, {.level = 0.3, .contrast = 0.4});
    canvas.Fill(Ellipse(hub + Point{1, 1}, 20, 11, -36), kHull[1]);
    const Mask bowl = Ellipse(hub + Point{-2, -3}, 23, 8, -36);
    Shade(canvas, bowl, kHull, {.roundness = 8, .level = 0.58, .contrast = -0.35, .dither = 0.4});
    canvas.Fill(bowl - bowl.Shrunk(), kHull[4]);
    canvas.Fill(Line({hub + Point{-16, 7}, feed, hub + Point{11, -13}}) | Line({feed, hub + Point{-2, -3}}),
                kHull[2]);
    canvas.Fill(Disc(feed, 1.6), kPink[2]);
}

// A rocket that came down nose first.
void DrawCrashedRocket(Canvas& canvas, Point nose) {
    const Slant at{nose, -56};
    const Mask above = Box(static_cast<int>(nose.x) - 30, static_cast<int>(nose.y) - 90, 110, 90);
    const Lighting lighting{.roundness = 14, .level = 0.5, .contrast = 0.7};
    canvas.Fill(Ellipse(nose + Point{22, 1}, 26, 2), kDust[1]);
    for (const int side : {-1, 1}) {
        const Mask fin = Polygon({at(30, 8 * side), at(46, 18 * side), at(62, 19 * side), at(50, 5 * side)});
        Bevel(canvas, fin, {kNebula[3], kNebula[6], kNebula[7]});
    }
    Shade(canvas, Polygon({at(50, -4), at(59, -7), at(59, 7), at(50, 4)}), kHull,
          {.level = 0.2, .contrast = 0.4});
    const Mask hull = Blob({at(-16, 0), at(0, -8), at(24, -11), at(52, -6), at(52, -6), at(52, 6), at(52, 6),
                            at(24, 11), at(0, 8)}) &
                      above;
    Shade(canvas, hull, kHull, lighting);
    for (const int along : {8, 34, 40})
        Tint(canvas, Line({at(along, -12), at(along, 12)}, 2) & hull, kNebula[6], 0.6);
    canvas.Fill(Disc(at(21, 0), 5), kHull[1]);
    Shade(canvas, Disc(at(21, 0), 3.6), kGlass);
    canvas.Fill(Line({at(6, 9), at(11, 4), at(13, 7), at(16, 5)}), kHull[0]);
    for (const int dx : {-9, 13, 1})
        DrawCrag(canvas, {nose + Point{dx + 0.0, dx / 6 - 8.0}, 12, 1.6, 0.5, dx}, kDust);
}

// The plain sinks into darkness without an edge, so that a gap between two decks looks bottomless.
void DrawPlain(Canvas& view) {
    const Ramp ground{kNearRock[0], kNearRock[1], kNearRock[2], kDust[0], kDust[1], kDust[2], kDust[3]};
    const Noise swell{21, 90, 2, kLayerWidth}, drifts{22, 40, 3, kLayerWidth};
    const Mask plain = Under(kLayerWidth, kViewHeight, [&](int x) { return kPlainRow - 3 + 5 * swell(x); });
    view.Paint(plain, [&](int x, int y) {
        const double near = std::max(0.0, (y - kPlainRow) / 74.0);
        return ground.Dithered(0.92 - std::pow(near, 1.7) + 0.26 * (drifts(x, y * 9) - 0.5), x, y, 0.5);
    });
    Random random(23);
    for (int x = 0; x < kLayerWidth - 20; x += random.Int(22, 50)) {
        const double near = random.Real(), size = random.Real(3, 9) + near * 11;
        const Point centre{x + 0.0, kPlainRow + 7 + near * 19};
        view.Fill(Ellipse(centre - Point{1, 0}, size + 3, size * 0.2 + 1.2), kDust[3]);
        DrawCrater(view, centre, size, size * 0.2, {kDust[0], kDust[1], kDust[2], kDust[3]});
    }
}

}  // namespace

void DrawCrater(Canvas& canvas, Point centre, double radius_x, double radius_y, const Ramp& ramp) {
    const Mask bowl = Ellipse(centre, radius_x, radius_y);
    canvas.Fill(bowl.Moved(1, 1) | bowl.Moved(0, 1), ramp[3]);
    canvas.Fill(bowl, ramp[0]);
    canvas.Fill(bowl & bowl.Moved(static_cast<int>(radius_x / 2.5) + 1, 1), ramp[1]);
}

void DrawCrystals(Canvas& canvas, Point root, double size, const Ramp& ramp) {
    constexpr std::pair<double, double> kShards[] = {{-38, 0.65}, {42, 0.55}, {6, 1}};
    for (const auto& [lean, length] : kShards) {
        const Slant axis{root, lean, size};
        const auto at = [&](double across, double up) { return axis(across, -up * length); };
        const Mask shard = Polygon({at(-0.13, 0), at(-0.2, 0.7), at(0, 1), at(0.2, 0.7), at(0.13, 0)});
        canvas.Fill(shard.Grown(), ramp[0]);
        canvas.Fill(shard, ramp[1]);
        canvas.Fill(Polygon({at(-0.13, 0), at(-0.2, 0.7), at(0, 1), at(0.02, 0)}), ramp[2]);
        canvas.Fill(Line({at(-0.1, 0.65), at(-0.02, 0.88)}), ramp[3]);
    }
}

Canvas Highlands() {
    Canvas view = BlankView();
    const Noise massif{24, 200, 1, kLayerWidth};
    Random random(25);
    for (int x = 0; x < kLayerWidth; x += random.Int(24, 46)) {
        const double height = std::floor(16 + 44 * massif(x) + random.Real(0, 16));
        DrawCrag(view, {{x + 0.0, kPlainRow + 4 - height}, height, 1.5, 0.55, x}, kFarRange);
    }
    for (const int x : {20, 62, 96, 420, 466, 500, 690, 722, 905, 950}) {
        const double height = random.Int(22, 44);
        DrawCrag(view, {{x + 0.0, kPlainRow + 4 - height}, height, 1.4, 0.5, x}, kDust);
    }
    DrawPlain(view);

    DrawMast(view, 246, kPlainRow + 2, 46);
    Bevel(view, Box(200, kPlainRow - 1, 100, 4), {kHull[1], kHull[2], kHull[3]});
    DrawDome(view, {214, kPlainRow + 4}, 26);
    DrawDome(view, {272, kPlainRow + 5}, 16);
    DrawDome(view, {308, kPlainRow + 4}, 10);
    DrawDish(view, {596, kPlainRow + 5});
    DrawDome(view, {626, kPlainRow + 6}, 11);
    DrawCrashedRocket(view, {800, kPlainRow + 6});
    return view;
}

Canvas NearCrags() {
    struct Drifter {
        int x, y, radius;
    };
    constexpr Drifter kDrifters[] = {{232, 170, 9},  {252, 156, 4}, {214, 184, 3}, {540, 128, 15},
                                     {572, 108, 5},  {512, 150, 4}, {700, 58, 8},  {720, 70, 3},
                                     {900, 160, 12}, {926, 142, 5}, {948, 170, 3}};
    Canvas view = BlankView();
    for (const auto& [x, y, radius] : kDrifters) DrawCentred(view, Asteroid(radius, x), x, y);

    Random random(26);
    for (int x = 0; x < kLayerWidth; x += random.Int(18, 44)) {
        const double top = random.Int(300, 326);
        if (random.Chance(0.3)) DrawCrystals(view, {x + 7.0, top + 19}, 17, kPink.Toward(kNearRock[1], 0.5));
        DrawCrag(view, {{x + 0.0, top}, kViewHeight - top, 0.9, 0, x}, kNearRock);
    }
    return view;
}

}  // namespace art::space

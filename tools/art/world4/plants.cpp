#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/fronds.h"
#include "world4/wood.h"

namespace art::wood {

void PaintToadstool(Canvas& canvas, Point foot, double size, const Ramp& cap) {
    const double lean = (Hash(static_cast<int>(foot.x), 0) - 0.5) * size;
    const Point head = foot + Point{lean, -size * 1.5};
    const Mask stalk = Curve({foot, foot + Point{lean * 0.2, -size * 0.8}, head}, std::max(1.0, size * 0.4));
    canvas.Fill(stalk, Mix(cap[1], kFog, 0.5));
    if (size > 4) canvas.Fill(stalk.Rim(-1, 0), Mix(cap[3], kFog, 0.5));
    const Mask gills = Ellipse(head + Point{0, 0.5}, size * 0.9, size * 0.25);
    const Mask dome = Ellipse(head, size, size * 0.9) &
                      Mask::Where(gills.Left() - 4, static_cast<int>(head.y - size), gills.Width() + 8,
                                  static_cast<int>(size) + 2, [&](int, int y) { return y < head.y; });
    canvas.Fill(gills, cap[0]);
    Shade(canvas, dome, cap, {.roundness = size, .level = 0.55, .contrast = 0.5});
    for (const Point spot : {Point{-0.4, -0.45}, Point{0.15, -0.65}, Point{0.5, -0.25}})
        canvas.Fill(Disc(head + spot * size, size * 0.14), cap[3]);
}

void PaintIvy(Canvas& canvas, int x, int top, int length, const Ramp& leaves) {
    for (int down = 0; down < length; ++down) {
        const int column = x + static_cast<int>(std::lround(std::sin(down / 7.0 + x) * 1.3)), y = top + down;
        canvas.Set(column, y, leaves[0]);
        if (down % 3 != 1 || Hash(x, down) < 0.2) continue;
        const int left = down % 2 == 0 ? column - 2 : column + 1;
        canvas.Fill(Box(left, y, 2, 2), leaves[1]);
        canvas.Set(left, y, leaves[2]);
    }
}

// The plants stay under the lowest platform's surface.
Canvas Undergrowth() {
    const Ramp fern{0x060b18, 0x0c1a2a, 0x1a3f48};
    const Ramp cap{0x1c1238, 0x3f2a78, 0x6a48a8, 0xa98ae0};
    constexpr int kPatches[] = {70, 150, 390, 610, 680, 900};
    Canvas view = Canvas::Tiling(kLayerWidth, kViewHeight);
    Random random(4);
    for (const int x : kPatches) {
        const Point root{x + 0.0, kViewHeight + 2.0};
        const double height = random.Real(52, 76);
        for (const double lean : {-0.15, 0.3, -0.6, 0.75, -1.0, 1.1}) {
            const double rise = height * (1 - 0.42 * std::abs(lean)) * random.Real(0.9, 1.1);
            const Mask frond = Frond(
                {root, root + Point{lean * 16, -rise * 1.25}, root + Point{lean * 52, -rise * 0.85}}, 13, 11);
            view.Fill(frond, fern[std::abs(lean) < 0.5 ? 1 : 0]);
            view.Fill(frond.Rim(0, -1), fern[std::abs(lean) < 0.8 ? 2 : 1]);
        }
    }
    for (const int x : {275, 790}) {
        PaintToadstool(view, {x + 0.0, kViewHeight + 0.0}, 24, cap);
        PaintToadstool(view, {x + 27.0, kViewHeight + 0.0}, 16, cap);
    }
    return view;
}

// The score moves up with the top of the screen, so nothing here comes near the top of the stage.
Canvas FallingLeaves() {
    const Legend legend{{'1', 0x3f2a78}, {'2', 0x7450b0}, {'3', 0xa98ae0}};
    const Canvas leaves[] = {Grid({"    33", "  3322", " 32221", " 2211 ", "1     "}, legend),
                             Grid({" 333   ", "3222211", "  111  "}, legend),
                             Grid({"3  ", "32 ", "321", " 21", "  1"}, legend)};
    Canvas view = Canvas::Tiling(kLayerWidth, kViewHeight);
    Random random(6);
    for (int x = 20, leaf = 0; x < kLayerWidth; x += random.Int(40, 130))
        view.Draw(leaves[leaf++ % std::size(leaves)], x, random.Int(66, 170));
    return view;
}

}  // namespace art::wood

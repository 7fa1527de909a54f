/*
 * Paints the smaller plants of the wood: toadstools and ivy that a caller stamps onto its own
 * canvas, and two complete layers, the undergrowth and the falling leaves. Each layer starts on a
 * blank view and takes its variation from one seeded random source, read in drawing order. A draw
 * added or moved in a loop therefore changes whatever is placed after it.
 */
#include <cmath>

#include "kit/noise.h"

#include "scenery/fronds.h"
#include "world4/wood.h"

namespace art::wood {
namespace {

// A small bell of violet light nodding from the tip of a stem.
void DrawBellflower(Canvas& canvas, Point tip) {
    const Canvas bell = Grid({" 11  ", "1221 ", "12321", "23332", "2 3 2"},
                             {{'1', 0x3f2a78}, {'2', 0x6a48a8}, {'3', 0xa98ae0}});
    // The bell's top row has its cells in columns 1 and 2, so one step left puts the first of them
    // on the stem's tip.
    canvas.Draw(bell, static_cast<int>(tip.x) - 1, static_cast<int>(tip.y));
}

}  // namespace

// `ground` is the row just under the stems: the pair is 8 rows high, so a ground of 55 fills rows
// 47 to 54. `cap` must hold at least four tones.
void DrawToadstools(Canvas& canvas, int left, int ground, const Ramp& cap) {
    // clang-format off
    const Canvas pair = Grid({"  332       ",
                              " 32321      ",
                              "3222231     ",
                              "2111110 32  ",
                              " 00s00 3221 ",
                              "   s   1100 ",
                              "   s    s   ",
                              "  ss    s   "},
                             {{'0', cap[0]}, {'1', cap[1]}, {'2', cap[2]}, {'3', cap[3]}, {'s', 0xa8c4c8}});
    // clang-format on
    canvas.Draw(pair, left, ground - pair.Height());
}

void DrawIvy(Canvas& canvas, int x, int top, int length, const Ramp& leaves) {
    for (int down = 0; down < length; ++down) {
        // Taking `x` into the phase keeps neighbouring strands from swaying in step. The swing of
        // 1.3 rounds to one column at most on either side.
        const int column = x + static_cast<int>(std::lround(std::sin(down / 7.0 + x) * 1.3)), y = top + down;
        canvas.Set(column, y, leaves[0]);
        // Leaves grow at rows 1, 4, 7, 10 and so on, less those the hash drops. Three is odd, so
        // the parity tested below flips from one leaf to the next and the sides alternate.
        if (down % 3 != 1 || Hash(x, down) < 0.2) continue;
        const int left = down % 2 == 0 ? column - 2 : column + 1;
        canvas.Fill(Box(left, y, 2, 2), leaves[1]);
        canvas.Set(left, y, leaves[2]);
    }
}

// The plants stay under the lowest platform's surface, and few are tall enough to hide a control hint.
Canvas Undergrowth() {
    const Ramp fern{0x060b18, 0x0c1a2a, 0x1a3f48};

    struct Patch {
        int x;
        double height;
    };
    constexpr Patch kPatches[] = {{70, 54}, {150, 30}, {390, 33}, {610, 50}, {680, 28}, {900, 32}};
    Canvas view = BlankView();
    Random random(4);
    for (const auto [x, height] : kPatches) {
        // Rooted two rows below the view, so that the cut ends of the fronds are out of sight.
        const Point root{x + 0.0, kViewHeight + 2.0};

        for (const double lean : {-0.2, 0.35, -0.8, 1.0}) {
            // The further a frond leans, the lower it stays: a lean of 1.0 in a patch of height 54
            // gives 54 * 0.58, about 31, before the random tenth.
            const double rise = height * (1 - 0.42 * std::abs(lean)) * random.Real(0.9, 1.1);
            const Mask frond = Frond(
                {root, root + Point{lean * 16, -rise * 1.25}, root + Point{lean * 52, -rise * 0.85}}, 17, 10);
            // The two steep fronds take tones 1 and 2, the two wide ones tones 0 and 1; a lean of
            // 0.8 is not below the second limit.
            view.Fill(frond, fern[std::abs(lean) < 0.5 ? 1 : 0]);
            view.Fill(frond.Rim(0, -1), fern[std::abs(lean) < 0.8 ? 2 : 1]);
        }
    }
    for (const int x : {262, 505, 790}) {
        for (const double lean : {-26, -12, -3, 9, 22}) {
            const Point root{x + lean / 3, kViewHeight + 0.0};
            const double rise = random.Real(38, 54) - std::abs(lean) / 2;
            const Mask blade =
                Tapered({root, root + Point{lean / 4, -rise * 0.8}, root + Point{lean, -rise}}, 2.6);
            view.Fill(blade, fern[0]);
            view.Fill(blade.Rim(-1, 0), fern[1]);
            // Only the three inner blades carry a bell. Its point repeats the end of the blade's
            // path, so the two must change together.
            if (std::abs(lean) < 20) DrawBellflower(view, root + Point{lean, -rise});
        }
    }
    return view;
}

// The score moves up with the top of the screen, so nothing here comes near the top of the stage.
Canvas FallingLeaves() {
    const Legend legend{{'1', 0x3f2a78}, {'2', 0x7450b0}, {'3', 0xa98ae0}};
    const Canvas leaves[] = {
        Grid({"     333", "   33322", "  332221", " 322211 ", " 22111  ", "1       "}, legend),
        Grid({"  3333    ", "333222211 ", " 22211  11", "   11     "}, legend),
        Grid({"3   ", "33  ", "322 ", "3221", " 221", "  1 ", "   1"}, legend)};
    Canvas view = BlankView();
    Random random(6);
    // They come in gusts, each a curling line of them.
    for (int gust = 40, leaf = 0; gust < kLayerWidth; gust += random.Int(130, 230)) {
        const int row = random.Int(84, 150);
        for (int place = random.Int(3, 6); place > 0; --place) {
            const int x = gust + place * 15 + random.Int(-4, 4);
            // The curl moves a leaf less than 14 rows, so a gust on row 84 starts no leaf above
            // row 71.
            view.Draw(leaves[leaf++ % std::size(leaves)], x,
                      row + static_cast<int>(std::sin(place * 1.1 + gust) * 14));
        }
    }
    return view;
}

}  // namespace art::wood

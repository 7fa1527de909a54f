#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/crags.h"
#include "world2/desert.h"

namespace art::desert {
namespace {

const Ramp kBuff{0x5a2434, 0xa8543a, 0xd07c44, 0xe8a258, 0xf7c873};
const Ramp kRust{0x4a1f3d, 0x82323a, 0xa8433a, 0xc45e3e, 0xe8834a};
constexpr Color kCrevice{0x34142e};

// One bed of the rock. Hard beds stand out and break into blocks; soft ones are worn back.
struct Bed {
    int thickness;
    bool hard;
    int inset;
};
constexpr Bed kBeds[] = {{13, true, 0}, {7, false, 5},  {15, true, 2}, {9, false, 8},   {8, true, 5},
                         {19, true, 7}, {8, false, 12}, {15, true, 8}, {11, false, 11}, {40, true, 6}};

// Layered rock from row `surface` down. It repeats after `period` columns.
class Strata {
public:
    Strata(int surface, int period) : surface_(surface), period_(period) {}

    // How far the rock is worn back from the end of a stack.
    int Inset(int x, int y) const {
        const auto [index, depth] = Locate(x, y);
        const Bed& bed = kBeds[index];
        return bed.inset + (bed.hard && index > 0 && depth == 0) +
               (bed.hard ? std::max(0, depth + 4 - bed.thickness) : 0);
    }

    Color operator()(int x, int y) const {
        const auto [index, depth] = Locate(x, y);
        const Color face = kBeds[index].hard ? HardFace(x, y, index, depth) : SoftFace(x, y, depth);
        return Mix(face, kRust[0], std::min(index / 2 * 0.17, 0.6));
    }

private:
    // The bed at a pixel, and how deep into it the pixel lies.
    std::pair<int, int> Locate(int x, int y) const {
        int top = surface_, index = 0;
        for (int nominal = surface_; index + 1 < std::ssize(kBeds); ++index) {
            nominal += kBeds[index].thickness;
            const int bottom = nominal + static_cast<int>(Noise{70 + index, 34, 2, period_}(x)*6) - 2;
            if (y < bottom) break;
            top = bottom;
        }
        return {index, y - top};
    }

    // The number of the block that a pixel of a hard bed belongs to.
    int Block(int x, int y, int index) const {
        const int blocks = std::max(1, period_ / (14 + kBeds[index].thickness * (index == 0 ? 2 : 4)));
        const double wander = Noise{80 + index, 60, 1, period_}(x)*std::min(period_ / 4, 28) +
                              Noise{90 + index, 4}(y)*4 + y * (index % 4 - 1) * 0.3;
        return static_cast<int>((x + period_ + wander + index * 17) * blocks / period_) * 1000 / blocks;
    }

    Color HardFace(int x, int y, int index, int depth) const {
        const auto joint = [&](int dx) { return Block(x + dx, y, index) != Block(x, y, index); };
        const auto bedding = [&](int dy) { return Locate(x, y + dy).first != index; };
        if (joint(1) || bedding(1)) return kBuff[0];
        if (joint(3) || bedding(3) || (joint(6) && bedding(5))) return kBuff[1];
        if (depth == 0 || (joint(-1) && !bedding(7))) return kBuff[4];
        const double grain = Noise{71, 16, 2, period_}(x, y * 7 + Block(x, y, index) % 1000 * 9);
        if (Hash(x / 2, y, 72) < 0.015) return kBuff[1];
        return kBuff[grain - depth * 0.022 > 0.36 ? 3 : grain > 0.24 ? 2 : 1];
    }

    Color SoftFace(int x, int y, int depth) const {
        if (depth < 2) return kRust[depth];
        const double lamina = Noise{73, 14, 2, period_}(x, depth * 11 + y / 40 * 50);
        return kRust[lamina > 0.62 ? 3 : lamina > 0.36 ? 2 : 1];
    }

    int surface_, period_;
};

// Loose sand lies on top and spills over the first bed.
void DrawSandCap(Canvas& canvas, int width, int surface, int period) {
    const Noise spill{74, 10, 2, period};
    for (int x = 0; x < width; ++x) {
        const int depth = 3 + static_cast<int>(std::pow(spill(x), 2) * 8);
        canvas.Set(x, surface - 1, kCrevice);
        canvas.Fill(Box(x, surface, 1, 2), kSand[3]);
        canvas.Fill(Box(x, surface + 2, 1, depth - 2), kSand[2]);
        canvas.Set(x, surface + depth, kBuff[1]);
        if (Hash(x % period, 75) < 0.2) canvas.Set(x, surface + 2, kSand[3]);
    }
}

// What the rock holds: fossils, and a painting of someone who ran here long ago in large shoes.
Canvas Relic(int kind) {
    const Legend legend{{'#', kSand[2]}, {'o', kBuff[0]}, {'r', kRust[1]}};
    // clang-format off
    switch (kind % 3) {
        case 0: return Grid({"...##o##....",
                             ".#o##o##o#..",
                             "##o##o##o##o",
                             "###o#o#o###o",
                             "o##o#o#o##oo",
                             ".o##o#o##oo.",
                             "..o#####oo..",
                             "...o###oo...",
                             "...#####o...",
                             "....ooooo..."}, legend);
        case 1: return Grid({"...##..#..#.......#",
                             ".####o.#o.#o.#...#o",
                             "##o##o.#o.#o.#o.#o.",
                             "#################o.",
                             ".o###oo#oo#oo#oo#o.",
                             "..o##o.#o.#o..o..#o",
                             "...oo...o..o......#"}, legend);
        default: return Grid({"......rr.......rrr.",
                              "......rr......r...r",
                              "...rrrr..r....r.r.r",
                              "..r..rrrr.....r...r",
                              ".....rr........rrr.",
                              "rr..rrrrr..........",
                              "rrrrr...r..........",
                              "r.......rrr........",
                              "........rrrr......."}, legend);
    }
    // clang-format on
}

// Relics in the third bed and dry grass on top, between two columns.
void Decorate(Canvas& canvas, int from, int to, int surface) {
    const Canvas grass = Grid({"...#....", "#..#..#.", ".#.#.#..", ".o#o.#.#", "..oooo#.", "..oooo.."},
                              {{'#', 0x9c8c48}, {'o', 0x5c5038}});
    Random random(to);
    int kind = to;
    for (int x = from + random.Int(10, 60); x < to - 20; x += random.Int(90, 150))
        canvas.Draw(Relic(kind++), x, surface + 23);
    for (int x = from; x < to; x += random.Int(40, 110))
        canvas.Draw(x % 2 ? grass : grass.Mirrored(), x, surface - grass.Height());
}

}  // namespace

Canvas SandstoneStack(int width) {
    constexpr int kHeight = 150, kSurface = 20;
    const Strata strata(kSurface, width);
    const Mask rock = Mask::Where(0, kSurface, width, kHeight, [&](int x, int y) {
        return std::min(x, width - 1 - x) >=
               strata.Inset(x, y) + static_cast<int>(y > 30 ? Hash(x / 40, y / 3) * 2 : 0);
    });
    Canvas stack(width, kHeight);
    stack.Paint(rock, strata);
    Tint(stack, rock.Rim(-3, 0), kSand[2], 0.3);
    Tint(stack, rock.Rim(7, 0), kRust[0], 0.35);
    stack.Fill(rock - rock.Shrunk(), kCrevice);
    DrawSandCap(stack, width, kSurface, width);
    Decorate(stack, 24, width - 24, kSurface);
    return stack;
}

// The game lays this strip both end to end and overlapped, so both its ends are cut from one narrow
// column of rock that repeats as often as the overlap is wide. A fault runs down each side of it.
Canvas GroundStrip() {
    constexpr int kHeight = 154, kSurface = 26, kOverlap = 40, kStride = kLayerWidth - kOverlap;
    Canvas column = Canvas::Tiling(kOverlap, kHeight), strip(kLayerWidth, kHeight);
    for (Canvas* rock : {&column, &strip}) {
        rock->Paint(Box(0, kSurface, rock->Width(), kHeight), Strata(kSurface, rock->Width()));
        DrawSandCap(*rock, rock->Width(), kSurface, rock->Width());
    }
    const Mask middle = Weathered(Box(kOverlap + 8, 0, kStride - kOverlap - 16, 2 * kHeight), 5, 12, 76);
    const Mask below = Box(0, kSurface, kLayerWidth, kHeight);
    strip.Paint(below - middle,
                [&](int x, int y) { return column.Get(x < kLayerWidth / 2 ? x : x - kStride, y); });
    strip.Fill((middle.Rim(1, 0) | middle.Rim(-1, 0)) & below.Moved(0, 4), kBuff[0]);
    Decorate(strip, 70, kStride - 30, kSurface);
    return strip;
}

}  // namespace art::desert

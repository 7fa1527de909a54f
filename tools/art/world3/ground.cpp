#include <cmath>

#include "kit/noise.h"
#include "kit/passes.h"
#include "scenery/cobbles.h"
#include "scenery/fronds.h"
#include "world3/country.h"

namespace art::country {
namespace {

constexpr int kPlatformHeight = 210, kPlatformSurface = 30;
constexpr int kStripHeight = 154, kStripSurface = 26, kStripOverlap = 40;
constexpr int kTuftWidth = 8;
// The longest platform is also the first, which the game shows at twice its width. Its clods and stones
// are drawn narrower, so that they look round enough at either width.
constexpr int kLongestPlatform = 700;
constexpr double kNarrowed = 0.7;
constexpr int kClodWidth = 11;

const Ramp kTurf{0x17472f, 0x2f7d46, 0x4fa83f, 0x7ccb4e, 0xb4ea5c, 0xeaffa0};
const Ramp kSoil{0x24141f, 0x38201f, 0x4e2d24, 0x643b27, 0x7a4a2b, 0x966036, 0xb47c48};
const Ramp kStone{0x453a48, 0x6b5c62, 0x93827c, 0xbcab98};

// How far one row of pointed tufts hangs down at a column, from 0 to about 7.
int Tuft(int x, int seed) {
    constexpr int kOutline[kTuftWidth] = {0, 2, 4, 5, 4, 3, 1, 0};
    return static_cast<int>(kOutline[x % kTuftWidth] * (0.5 + Hash(x / kTuftWidth, seed)));
}

// The ground at a column and a depth below the walking surface: three rows of turf, each hanging
// over the next, then clods in beds that darken with depth.
Color GroundAt(int x, int depth, int seed, int clod_width = kClodWidth) {
    if (depth < 2) return kTurf[5 - depth];
    if (depth < 2 + Tuft(x + 2, seed + 2) / 2) return kTurf[4];
    if (depth < 5 + Tuft(x + 4, seed + 1) * 2 / 3) return kTurf[3];
    const int fringe = 10 + Tuft(x, seed);
    if (depth < fringe) return kTurf[depth < fringe - 2 && x % kTuftWidth < 5 ? 2 : 1];
    if (depth == fringe) return kTurf[0];
    if (depth < 14 + Tuft(x + kTuftWidth - 1, seed) * 2 / 3) return kSoil[1];

    const Cobbles clods{seed, clod_width, 7};
    const double lump = clods.LumpAt(x, depth);
    const double bed = depth + (lump - 0.5) * 20;
    const int tone = bed < 36 ? 5 : bed < 58 ? 4 : bed < 84 ? 3 : 2;
    const int relief = clods.ReliefAt(x, depth);
    // Only some clods stand proud; the rest run together, which keeps the soil quiet.
    if (Hash(static_cast<int>(lump * 9999), 0) < 0.5) return kSoil[tone + relief];
    return kSoil[tone - (relief < 0 || Hash(x / 2, depth, seed) < 0.04)];
}

// Lays a picture into the soil with a shadow around its underside.
void Bury(Canvas& ground, const Canvas& thing, int left, int top) {
    const Mask shape = thing.Silhouette().Moved(left, top);
    ground.Fill(shape.Grown(), kSoil[2]);
    ground.Fill(shape.Moved(1, 1) | shape.Moved(0, 2), kSoil[1]);
    ground.Draw(thing, left, top);
}

Canvas Stone(Random& random, double narrowed) {
    const double radius = random.Real(2.5, 7.5);
    Points corners;
    for (int i = 0; i < 7; ++i) {
        const Point spoke = Point{radius * random.Real(0.85, 1.2), 0}.Rotated(i * 51 + radius * 90);
        corners.push_back({10 + spoke.x * narrowed, 7 + spoke.y * 0.68});
    }
    Canvas stone(20, 14);
    Shade(stone, Polygon(corners), kStone, {.roundness = 3, .level = 0.52, .contrast = 0.6});
    return stone;
}

// One of the things that lie under a meadow: a fossil shell, a bone, a mole asleep in its burrow.
Canvas Curiosity(int which) {
    const Legend legend{{'k', kSoil[0]}, {'s', kSoil[3]}, {'1', 0x7d6c68}, {'2', 0xa3948a}, {'3', 0xc8bcae},
                        {'m', 0x4b4560}, {'M', 0x6f6885}, {'p', 0xe09088}, {'h', 0xb08a3c}};
    // clang-format off
    const std::vector<std::string_view> pictures[] = {
       {"       kkkkkkkkkk       ",
        "    kkkkkkkkkkkkkkkk    ",
        "  kkkkkkkkMMMMMkkkkkkk  ",
        " kkkkkkkMMMMMMMMmkkkkkk ",
        " kkkkkMMMMMMMmMmmmkkkkk ",
        "kkkkkMMMMMMmMmmmmmmkkkkk",
        "kkkkMMkkMMmmmmmmmmmkkkkk",
        "kkppMMMMMmmmmmmmmmmkpkkk",
        "kkkkkmmmppmmmmmmmmmpkkkk",
        " khkhhhpppphmmmpphhhkhk ",
        "  hhshhhhshhhhshhhhshh  ",
        "     shhshhshhhshhs     "},
       {"    332322    ",
        "  3323232322  ",
        " 332sssss2212 ",
        " 23s33232s121 ",
        "33s332ss21s21 ",
        "22s23s32s2s11 ",
        "33s32s2ss1s21 ",
        "22s221s121s1  ",
        "332s211sss    ",
        " 2322sss3322  ",
        " 22121232321  ",
        "   112121211  "},
       {" 33            33 ",
        "3332          3322",
        " 3233333333333322 ",
        " 3222222222222221 ",
        "3221          2211",
        " 11            11 "}};
    // clang-format on
    return Grid(pictures[which % std::size(pictures)], legend);
}

void DrawRoot(Canvas& ground, Point from, Random& random) {
    const double length = random.Real(16, 44), sway = random.Real(-12, 12);
    const Arc main{from, from + Point{sway, length / 2}, from + Point{-sway / 2, length}};
    Mask root = Tapered(main, 0.8 + length / 30);
    for (int fork = 0; fork < 3; ++fork) {
        const Point joint = main.At(0.25 + fork * 0.2);
        const double side = (fork % 2 == 0 ? 1 : -1) * random.Real(0.15, 0.35) * length;
        root = root | Tapered({joint, joint + Point{side, 2}, joint + Point{side * 1.1, length / 4}}, 0.9);
    }
    const Mask turf = Mask::Where(root.Left(), root.Top(), root.Width() + 1, 12, [&](int x, int y) {
        return ground.Get(x, y).g > ground.Get(x, y).r || ground.Get(x, y) == kSoil[1];
    });
    ground.Fill(root.Moved(1, 1) - turf, kSoil[2]);
    ground.Fill(root - turf, kSoil[6]);
    ground.Fill(root.Shrunk().Moved(-1, 0) - turf, 0xd0a468);
}

// A tuft of grass or a small flower. None is yellow, or big enough to seem in the way.
Canvas Sprig(int which) {
    const Legend legend{{'g', kTurf[1]}, {'G', kTurf[2]}, {'l', kTurf[3]}, {'w', 0xffffff},
                        {'o', 0xf0a040}, {'r', 0xe8483c}, {'R', 0x9c2a3c}};
    const std::vector<std::string_view> pictures[] = {{"  l   ", "l G  l", "G Gl G", " gGgG "},
                                                      {"l  l", " G G", " gG "},
                                                      {"   l", "l G ", "GgG "},
                                                      {" w ", "wow", " w ", " g ", "Gg ", " gG"},
                                                      {"r r ", "rRr ", " r  ", " g G", " gG "}};
    return Grid(pictures[which % std::size(pictures)], legend);
}

// Scatters roots, stones, finds and flowers between two columns. Where the ground is narrowed, the only
// find is the bone, which can stand being stretched, and it lies at every other place.
void Furnish(Canvas& ground, int surface, int left, int right, int seed, double narrowed = 1) {
    Random random(seed);
    for (int x = left; x < right - 20; x += random.Int(14, 40)) {
        const int depth = random.Int(26, 120);
        Bury(ground, Stone(random, narrowed), x, surface + depth);
    }
    for (int x = left + 16; x < right - 16; x += random.Int(24, 110))
        DrawRoot(ground, {x + 0.0, surface + 11.0}, random);
    for (int x = left + 70, find = 0; x < right - 40; x += random.Int(220, 300), ++find) {
        const int depth = random.Int(30, 40);
        if (narrowed == 1)
            Bury(ground, Curiosity(seed + find), x, surface + depth);
        else if (find % 2 == 0)
            Bury(ground, Curiosity(2), x, surface + depth);
    }
    for (int x = left; x < right - 6; x += random.Int(8, 30)) {
        const Canvas sprig = Sprig(random.Int(0, 7));
        ground.Draw(sprig, x, surface - sprig.Height());
    }
}

// Tiles of the strip meet edge to edge or overlap, so its ground starts afresh at every column where a
// tile may begin or end: this gives the column where that piece of ground starts.
constexpr int kStripSeed = 11, kLastPiece = kLayerWidth - kStripOverlap;

int PieceStart(int x) {
    int start = 0;
    for (const int cut : {kStripOverlap, kLastPiece, kLayerWidth})
        if (x >= cut) start = cut;
    return start;
}

// The top of the path, seen a little from above, from its far side on row kPathBack to the walking
// edge. It darkens and cools with distance, so that whatever walks on its far side stands behind the
// hero. Its far side is a fringe of short tufts against the view.
constexpr int kPathBack = 11;

// How far the far fringe stands up at a column, from 0 to about 3.
int FarTuft(int x) {
    constexpr int kOutline[kTuftWidth] = {0, 1, 2, 3, 2, 1, 1, 0};
    return static_cast<int>(kOutline[x % kTuftWidth] * (0.4 + Hash(x / kTuftWidth, 5, kStripSeed)));
}

Color PathAt(int x, int y) {
    const int along = x - PieceStart(x) + 3 * kTuftWidth;
    const int fringe = kPathBack - FarTuft(along);
    if (y < fringe) return kClear;
    // 0 on the far side, 1 at the walking edge.
    const double near = std::max(0.0, (y - kPathBack) / double(kStripSurface - 1 - kPathBack));
    const Ramp path = Ramp{kTurf[0], kTurf[1], kTurf[2], kTurf[3]}.Toward(kHaze, near < 0.3 ? 0.14 : 0);
    if (y == fringe) return path[along % kTuftWidth < 3 ? 2 : 1];
    const double light = 0.28 + 0.66 * near;
    // Blades of grass, each a lit tip over a shaded foot, longer and more often near the edge.
    const int length = near < 0.45 ? 2 : 3;
    const int shifted = y + static_cast<int>(Hash(along, 3, kStripSeed) * length);
    if (Hash(along, shifted / length, kStripSeed) < 0.1 + 0.22 * near) {
        const int tone = static_cast<int>(std::lround(light * (path.Size() - 1)));
        return path[shifted % length == 0 ? tone + 1 : tone - 1];
    }
    return path.Dithered(light, x, y, 0.35);
}

// Daisies dotted over the path, smaller and hazier toward its far side, none where a tile may end.
void DrawDaisies(Canvas& strip) {
    Random random(kStripSeed + 1);
    for (int x = kStripOverlap + 8; x < kLastPiece - 8; x += random.Int(9, 30)) {
        const int y = random.Int(kPathBack + 2, kStripSurface - 3);
        if (y < (kPathBack + kStripSurface) / 2) {
            strip.Set(x, y, 0xc8ecff);
            continue;
        }
        for (const Point petal : Points{{-1, 0}, {1, 0}, {0, -1}})
            strip.Set(x + petal.x, y + petal.y, 0xffffff);
        strip.Set(x, y, 0xf0a040);
        strip.Set(x, y + 1, kTurf[1]);
    }
}

// Each cut between pieces of the soil wanders a little to the left, so no straight line shows in it.
// The world select shows the strip without the top of the path, so that the village keeps its feet.
Canvas Ground(bool with_path) {
    const Noise ragged{kStripSeed, 4};
    Canvas strip(kLayerWidth, kStripHeight);
    if (with_path) strip.Paint(Box(0, kPathBack - 4, kLayerWidth, kStripSurface - kPathBack + 4), PathAt);
    strip.Paint(Box(0, kStripSurface, kLayerWidth, kStripHeight), [&](int x, int y) {
        const int depth = y - kStripSurface, wander = depth < 18 ? 0 : static_cast<int>(ragged(y) * 16);
        return GroundAt(x - PieceStart(x + wander) + 3 * kTuftWidth, depth, kStripSeed);
    });
    if (with_path)
        DrawDaisies(strip);
    else
        strip.Fill(Box(0, kStripSurface - 1, kLayerWidth, 1), kTurf[1]);
    Furnish(strip, kStripSurface, kStripOverlap + 8, kLastPiece - 8, kStripSeed);
    return strip;
}

}  // namespace

Canvas Platform(int width) {
    const int depth = kPlatformHeight - kPlatformSurface;
    const double narrowed = width == kLongestPlatform ? kNarrowed : 1;
    const int clod_width = static_cast<int>(std::lround(kClodWidth * narrowed));
    const Noise crumble{width, 9, 2};
    // The turf reaches the full width; under it the soil has crumbled back a little.
    const Mask bank = Mask::Where(0, kPlatformSurface, width, depth, [&](int x, int y) {
        const int down = y - kPlatformSurface;
        const double inset = std::clamp(down - 9.0, 0.0, 2 + crumble(x < width / 2 ? 0 : 99, y) * 6);
        return std::min(x, width - 1 - x) >= inset;
    });
    Canvas platform(width, kPlatformHeight);
    platform.Paint(bank, [&](int x, int y) { return GroundAt(x, y - kPlatformSurface, width, clod_width); });
    const Mask soil = Box(0, kPlatformSurface + 15, width, depth);
    Tint(platform, bank.Rim(-3, 0) & soil, kSoil[6], 0.5);
    Tint(platform, bank.Rim(5, 0) & soil, kSoil[0], 0.4);
    const Mask sides = bank.Rim(-1, 0) | bank.Rim(1, 0);
    platform.Fill(sides - soil, kTurf[0]);
    platform.Fill(sides & soil, kSoil[0]);
    platform.Fill(Box(1, kPlatformSurface - 1, width - 2, 1), kTurf[1]);
    Furnish(platform, kPlatformSurface, 12, width - 12, width, narrowed);
    return platform;
}

Canvas GroundStrip() {
    return Ground(true);
}
Canvas GroundStripWithoutPath() {
    return Ground(false);
}

}  // namespace art::country

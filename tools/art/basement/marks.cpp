/*
 * Draws the padlock and the tick, the egg box, and the rays. The first two are spelled out as
 * grids of letters and placed by InCorner, while the egg box is built from shaded shapes; these
 * three end with an outline. The rays have none: they are worked out pixel by pixel and fade
 * through their alpha.
 */
#include <cmath>
#include <numbers>

#include "basement/basement.h"
#include "kit/noise.h"
#include "kit/passes.h"

namespace art::basement {
namespace {

// A small picture, outlined, in the upper right corner of a square: over the toe of a sneaker.
Canvas InCorner(const Canvas& mark, int side) {
    Canvas canvas(side, side);
    // Leaves one column at the right and one row at the top for the outline. A padlock 11 wide in
    // a square of 30 fills columns 18 to 28.
    canvas.Draw(mark, side - 1 - mark.Width(), 1);
    return Outlined(canvas);
}

}  // namespace

// A letter takes its colour from the list below the grid, so a new letter needs an entry there;
// dots have none.
Canvas Padlock() {
    // clang-format off
    return InCorner(Grid({"...WWWWs...",
                          "..WsttttS..",
                          ".Wst...Wst.",
                          ".Ws.....Wt.",
                          ".Ws.....Wt.",
                          ".tt.....tt.",
                          "YYYYYYYYYYy",
                          "YyyyyyyyyyO",
                          "YYyykkkyyyO",
                          "YyyykkkyyyO",
                          "YyyyykYyyyO",
                          "YyyyykYyyOO",
                          "yyyyyyyyOOO",
                          "OOOOOOOOOOo"},
                         {{'W', 0xf4f8ff}, {'s', kIron[3]}, {'S', kIron[3]}, {'t', kIron[2]}, {'Y', kBrass[3]},
                          {'y', kBrass[2]}, {'O', kBrass[1]}, {'o', kBrass[0]}, {'k', kInk}}), 30);
    // clang-format on
}

Canvas Tick() {
    // clang-format off
    return InCorner(Grid({"....LLLLLL....",
                          "..LLLgggggLg..",
                          ".LLgggggggggg.",
                          ".LggggggggWWg.",
                          "LLgggggggWWWgd",
                          "LgggggggWWWddd",
                          "LgWWgggWWWddgd",
                          "LgWWWgWWWddggd",
                          "LgdWWWWWddgggd",
                          "gggdWWWddgggdd",
                          ".gggdWddggggd.",
                          ".ggggddggggdd.",
                          "..ddgggggddd..",
                          "....dddddd...."},
                         {{'L', 0xa8f070}, {'g', 0x38b848}, {'d', 0x1c7440}, {'W', 0xffffff}}), 26);
    // clang-format on
}

Canvas EggBox() {
    const Ramp card{0x28608c, 0x3c94bc, 0x6cc8e0, 0xbcf0f4};
    const Ramp shell{0xb08868, 0xe0c094, 0xfaecc8, 0xffffff};
    Canvas box(40, 40);
    Bevel(box, Box(3, 23, 28, 15), card);
    box.Fill(Box(31, 23, 6, 15), card[0]);
    box.Fill(Box(3, 25, 28, 1), card[0]);
    Bevel(box, Box(2, 19, 30, 6), kBrass);
    box.Fill(Box(32, 19, 6, 6), kBrass[1]);
    box.Fill(Disc({34, 30}, 1.6), kInk);
    Shade(box, Blob({{8, 31}, {13, 27}, {19, 28}, {25, 28}, {26, 33}, {20, 36}, {11, 36}}), shell,
          {.roundness = 2, .level = 0.9});
    Shade(box, Disc({17, 31.5}, 3), kBrass, {.roundness = 2});

    // The lower half comes from a squat ellipse and the upper from a taller one, cut off at row 14
    // where both are widest. That gives a pointed top and a round base.
    const Mask egg = Ellipse({19, 14}, 8, 7.4) | (Ellipse({19, 14}, 8, 12) & Box(0, 0, 40, 14));
    Shade(box, egg, shell, {.roundness = 7});
    // The topmost speck is one pixel wide, the others two.
    for (const auto& [x, y] : Points{{20, 5}, {16, 10}, {22, 10}, {19, 14}, {14, 15}, {23, 15}})
        box.Fill(Box(static_cast<int>(x), static_cast<int>(y), 1 + (y > 9), 1), kWood[4]);
    return Outlined(box);
}

Canvas Rays() {
    constexpr int kWidth = 450, kHeight = 300, kRays = 14, kSteps = 12;
    constexpr Point kCentre{kWidth / 2.0, kHeight / 2.0 + 12};
    const Ramp warmth{0xf08a48, 0xffc468, kLamplight};
    Canvas light(kWidth, kHeight);
    light.Paint(light.Whole(), [&](int x, int y) {
        // The centre lies 12 rows below the middle, so the distances above and below are scaled
        // apart, by 162 and 138. That way the glow dies out at all four edges.
        const double dx = (x + 0.5 - kCentre.x) / kCentre.x,
                     dy = (y + 0.5 - kCentre.y) / (y < kCentre.y ? kCentre.y : kHeight - kCentre.y);
        const double near = std::max(0.0, 1 - std::hypot(dx, dy));
        const double turn = std::atan2(y + 0.5 - kCentre.y, x + 0.5 - kCentre.x);
        // The cosine is positive over half of each turn, so beams and gaps are equally wide, and
        // the factor 5 sharpens their sides. kRays has to be whole, or the beams would break where
        // the angle jumps from pi to -pi.
        const double beam = std::clamp(std::cos(turn * kRays + std::numbers::pi / 2) * 5, 0.0, 1.0);
        const double strength = near * near * 0.9 + beam * near * 0.5;
        // Dithers between steps: a strength of 0.55 makes 6.6, which becomes 7 where the Bayer
        // value is at least 0.4 and 6 elsewhere.
        const double stepped = std::floor(strength * kSteps + Bayer(x, y)) / kSteps;
        return warmth.At(stepped * 1.6).WithAlpha(stepped * 0.85);
    });
    Random random(12);
    for (int glint = 0; glint < 16; ++glint) {
        // The glints stand 22.5 degrees apart. At the longest distance they lie about 169 across
        // and 122 up or down, so they stay inside the canvas.
        const Point away = Point{random.Real(105, 135), 0}.Rotated(glint * 360.0 / 16 + 9);
        const int x = static_cast<int>(kCentre.x + away.x * 1.25),
                  y = static_cast<int>(kCentre.y + away.y * 0.9);
        const int arm = random.Int(1, 4);
        light.Fill(Cross(x, y, arm) | Box(x, y, 1, 1).Grown(arm / 2), kLamplight);
    }
    return light;
}

}  // namespace art::basement

#pragma once

#include "scenery/backdrop.h"

// World 4, the enchanted wood by night.
namespace art::wood {

// The moonlit fog between the trees. Hero and foes are seen against it, so it is of middle brightness.
inline constexpr Color kFog{0x3f7488};
inline constexpr Color kCandle{0xb9f0a0};

// The layers, from the deepest to the nearest. Only the first is opaque; the mists are shown at half
// strength, and the last two pass in front of the hero and the score.
Canvas Night();
Canvas FarMist();
Canvas Fireflies();
Canvas GiantTrees();
Canvas LowMist();
Canvas FallingLeaves();
Canvas Undergrowth();

// A floating causeway of mossy stone.
Canvas Platform(int width);

// A round tower of the old castle, by its middle column, the row of its top and the row of its foot.
struct Tower {
    enum class Top { kSpire, kBroken };

    int x, top, foot, radius;
    Top finish;
};

// Paints a tower in the five tones of `stone`, with a light in one of its windows.
void DrawTower(Canvas& canvas, const Tower& tower, const Ramp& stone);

// A pointed arch standing on the middle of its sill: a window, a door or a gateway.
Mask Lancet(Point sill, double half_width, double height);

// Two small toadstools with shining caps.
void DrawToadstools(Canvas& canvas, int left, int ground, const Ramp& cap);

// A strand of ivy hanging from a point, with leaves on alternate sides.
void DrawIvy(Canvas& canvas, int x, int top, int length, const Ramp& leaves);

}  // namespace art::wood

#pragma once

#include "scenery/backdrop.h"

// World 2: stacks of sandstone in a desert river, at sundown.
namespace art::desert {

inline const Ramp kSky{0x30183a, 0x4a1f3d, 0x662642, 0x863042, 0xa8433a,
                       0xc85e3e, 0xe07a46, 0xec9a54, 0xf4b866};
inline const Ramp kFarMesa{0xc8664c, 0xd0704e, 0xd87e52, 0xe08c56, 0xe89c5c};
inline const Ramp kMesa{0x7a3246, 0x8e3a46, 0xa44846, 0xbc5c48, 0xd6784c};
inline const Ramp kSand{0x9a5238, 0xd08a4c, 0xf7c873, 0xfff0c2};

// The sky and what is in it.
void DrawSun(Canvas& canvas, Point centre, double radius);
// A long thin cloud, lit from below. `body` is the tone of the sky that it is as dark as.
void DrawCloud(Canvas& canvas, Point centre, double length, int body);
// A line of birds that climbs to the right from its last one.
void DrawFlock(Canvas& canvas, int x, int y);
Canvas Sky();

// A table of rock on a skirt of scree. Its cliff stands from row `top` to about half way to `foot`.
struct Mesa {
    int left, width, top, foot;
};
void DrawMesa(Canvas& canvas, const Mesa& mesa, const Ramp& rock);
void DrawArch(Canvas& canvas, int left, int foot, double scale, const Ramp& rock);

// Plants, by the point that they grow from.
void DrawSaguaro(Canvas& canvas, Point root, double height, const Ramp& skin);
void DrawAgave(Canvas& canvas, Point root, double size, const Ramp& leaves);
void DrawPalm(Canvas& canvas, Point root, double height, double lean, const Ramp& ramp);
// The cactus that rushes past in front.
Canvas NearCactus();

// The layers in front of the sky, as views, from the farthest.
Canvas Horizon();
Canvas Mesas();
Canvas Dunes();
Canvas River();

// A platform, and the ground without gaps that the vehicles are tried on.
Canvas SandstoneStack(int width);
Canvas GroundStrip();

}  // namespace art::desert

#pragma once

#include "kit/canvas.h"

// Jed's basement, where the collection is kept.
namespace art::basement {

inline const Ramp kWood{0x2e1a1e, 0x4a2c2a, 0x6a3e30, 0x8a5238, 0xb47846, 0xd9a05b};
inline const Ramp kBrass{0x6a4420, 0xb07c24, 0xf0bc3c, 0xfff0a8};
inline const Ramp kIron{0x24223a, 0x44465e, 0x6e7690, 0xaab4c4};
inline const Ramp kCopper{0x4a2428, 0x84442e, 0xbc703e, 0xeaa868};
inline const Ramp kPaper{0x8c7470, 0xbca488, 0xe4d0a4, 0xfff4d0};
inline constexpr Color kLamplight{0xffe9b0}, kGloom{0x1e1420};

// The room's size, the row where its wall meets the floor, and the row of its ceiling's edge.
inline constexpr int kRoomWidth = 600, kRoomHeight = 360, kFloorRow = 262, kCeilingRow = 14;

// Fills a shape with grained wood, lit along its upper left edge. The grain follows its longer side.
void Timber(Canvas& canvas, const Mask& shape, double level = 0.55);
// Darkens what lies to the lower right of something that is about to be drawn.
void CastShadow(Canvas& canvas, const Mask& shape, int reach = 3);

// The room, and the things in it as they would look in an even light.
Canvas Room();
void DrawPosters(Canvas& room);
void DrawShelf(Canvas& room);
void DrawStores(Canvas& room);
void DrawWorkbench(Canvas& room);
void DrawTimeMachine(Canvas& room);
// What shines by itself, added once the room has been lit.
void LightTimeMachine(Canvas& room);

// The case of the first twenty pairs, and that of the nine showy ones.
Canvas StreetCase();
Canvas ShowyCase();

// What marks a pair in its case. Both keep to a corner, so that the pair still shows.
Canvas Padlock();
Canvas Tick();
Canvas EggBox();
// The rays behind a pair that is held up.
Canvas Rays();

}  // namespace art::basement

#pragma once

#include "scenery/backdrop.h"

// World 3, the bright country. The test level shows the same layers at other heights, and the sky
// squeezed to a quarter, so each layer is filled far enough down for both.
namespace art::country {

inline constexpr int kLayerHeight = 256;
// The colour that things fade to with distance.
inline constexpr Color kHaze{0xa9d8f2};

// The layers, from the deepest to the nearest.
Canvas Sky();
Canvas FarRange();
Canvas Mountains();
Canvas Farmland();
Canvas Clouds();

// What stands in the farmland, each by the middle of its foot.
void DrawWindmill(Canvas& canvas, int x, int y, double scale);
void DrawVillage(Canvas& canvas, int x, int y);
void DrawCottage(Canvas& canvas, int x, int y);
void DrawSheep(Canvas& canvas, int x, int y);
void DrawSailingBoat(Canvas& canvas, int x, int y);

// A bank of turf on rooty soil to run on, and the endless strip of the same ground, whose top is a path
// seen a little from above. The world select shows the strip without its path.
Canvas Platform(int width);
Canvas GroundStrip();
Canvas GroundStripWithoutPath();

// The flowers that rush past in front of the hero.
Canvas Foxgloves();

}  // namespace art::country

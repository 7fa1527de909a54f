#pragma once

#include "scenery/backdrop.h"

// World 1: riveted decks on a moon, under a nebula and a ringed planet.
namespace art::space {

inline const Ramp kNebula{0x0c0822, 0x140c2e, 0x1f1244, 0x2d1b5a, 0x41257a,
                          0x5b2f92, 0x7e3a9e, 0xa84aa6, 0xd062ae, 0xec8cc0};
inline const Ramp kCyan{0x1c4a6e, 0x2c92a8, 0x5ee6e0, 0xe4fffa};
inline const Ramp kPink{0x5c2468, 0xa03c8c, 0xe06bb0, 0xffc4e0};
inline const Ramp kFarRange{0x452c84, 0x4d338e, 0x593c9a, 0x6a48a6, 0x8058b2};
// Metal seen from afar.
inline const Ramp kHull{0x1e1648, 0x2e2662, 0x443e82, 0x625ea2, 0x8a88c2, 0xb4b4dc};

// The sky. Its band of gas climbs to the right, through `heart`.
Canvas Nebula(int height, Point heart, double slope);
void ScatterStars(Canvas& canvas, int count, int rows);
Canvas DriftingStars();

// Bodies in the sky, each in the middle of a picture of its own.
Canvas RingedPlanet(int radius);
Canvas Moon(int radius, const Ramp& ramp, int seed);
Canvas Asteroid(int radius, int seed);
Canvas WheelStation(int radius);

// The layers that scroll, as views.
Canvas Planets();
Canvas Highlands();
Canvas NearCrags();
Canvas Wreckage();

// A bowl in the ground or in a rock, with a raised lip.
void DrawCrater(Canvas& canvas, Point centre, double radius_x, double radius_y, const Ramp& ramp);
// A cluster of crystals growing from a point.
void DrawCrystals(Canvas& canvas, Point root, double size, const Ramp& ramp);

Canvas Deck(int width);
// The dead satellite that tumbles past in front.
Canvas Satellite();

}  // namespace art::space

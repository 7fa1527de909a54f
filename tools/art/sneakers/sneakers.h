#pragma once

#include "kit/canvas.h"

namespace art {

inline constexpr int kPairCount = 30;

// A worn sneaker lies on a square canvas of this side, with the wearer's ankle at its centre.
inline constexpr int kWornSide = 32;
inline constexpr Point kWornAnkle{16, 16};
// How far a level sneaker reaches from the ankle, outline included: its last row is the one above
// kWornAnkle.y + kWornSoleDrop. A low cut ends near the ankle and a high one up to six rows above it,
// so the sneaker is laid over the leg.
inline constexpr int kWornSoleDrop = 7, kWornHeelReach = 5, kWornToeReach = 12;

// The outlined sneaker of a pair (from 0) as the hero wears it, toe to the right, turned clockwise
// about the ankle.
Canvas WornSneaker(int pair, double degrees);

// The outlined sneaker of a pair as it stands in its case: in the middle of its canvas, on the last row.
inline constexpr int kShelvedWidth = 52, kShelvedHeight = 36;
Canvas ShelvedSneaker(int pair);

}  // namespace art

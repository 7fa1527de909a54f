#pragma once

#include <vector>

#include "engine/geometry.h"

namespace orvik {

inline constexpr int kFormationCount = 11;

// Where the coins of formation 1 to 11 stand, measured from the screen's width and the formation's base
// height. They are made, and so leave the play, in this order.
std::vector<Vec2> CoinOffsets(int formation);

// The three formations that do not come during a ride.
constexpr bool WaitsForRideEnd(int formation) {
    return formation == 2 || formation == 7 || formation == 11;
}

}  // namespace orvik

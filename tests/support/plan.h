#pragma once

#include <bitset>

#include "support/forecast.h"

namespace orvik {

// When to jump during a forecast, and what is expected to come of it.
struct Plan {
    std::bitset<Forecast::kSteps> jumps;
    std::vector<Pose> poses;  // before each step that he lives to begin

    bool meets_threat = false;  // if that comes as expected

    bool IsSafe() const { return poses.size() > Forecast::kSteps && !meets_threat; }
};

// Searches for the plan that keeps the hero alive for longest. Among those it likes coins, room to spare,
// and jumps kept in hand for what cannot be seen yet. `now` is the game's step, which keeps the moments
// that it tries the same from one search to the next.
Plan FindPlan(const Forecast& forecast, Pose start, Steps now);

}  // namespace orvik

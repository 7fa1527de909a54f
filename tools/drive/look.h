#pragma once

#include <nlohmann/json.hpp>

#include "support/harness.h"

namespace orvik {

using Json = nlohmann::ordered_json;

// The scene's name and the step count.
Json Status(const Harness& game);
// The status with the stores, the counts of timers, tweens and bodies, and every object of the scene.
Json Look(Harness& game);
Json Describe(const Calls& calls);

}  // namespace orvik

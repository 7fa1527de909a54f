#pragma once

#include "runner/world_settings.h"

namespace orvik {

// Creatures that fly at the hero in a missile's place. Like a ground enemy, each has a harmless body, a stomp
// line on top and a deadly line down its middle. One that is stomped drops away, showing `fall` if given.
ThreatMaker Flyers(Sequence flight, std::optional<Sequence> fall = {});

}  // namespace orvik

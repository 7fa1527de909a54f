#pragma once

#include "runner/world_settings.h"

namespace orvik {

struct MissileDef {
    std::string file;
    Size size;
    double radius = 15;  // of its deadly body
    Size flash_size;
    Vec2 flash_offset;
    bool explodes = false;  // when shot; otherwise it just vanishes
};

// Missiles fly level, with an exhaust flash that soon fades. Any touch of one is deadly.
ThreatMaker Missiles(MissileDef def);

}  // namespace orvik

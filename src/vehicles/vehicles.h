#pragma once

#include "runner/hero.h"

namespace orvik {

// A ride that a machine hands out.
struct Vehicle {
    // What a touch does.
    enum class Control {
        Jump,
        Dive,     // a nudge downwards, as often as the player likes
        Teleport  // to the height of the finger
    };

    Tag machine;
    std::string_view name;
    double name_x;  // where the name comes to rest in the cut-in
    Gait gait;
    Control control = Control::Jump;
    double gravity = Run::kGravity;
    bool arrives_loudly = false;  // the sound of the hero's return plays twice over
};

// The saucer, the hover board, the teleporter and the pod racer.
std::vector<Vehicle> AllVehicles();

// The hero of the test levels, on foot and on the board.
Sheet TestHeroSheet();

// The machine that hands out a vehicle when it is touched. It scrolls in with the coins.
Handle<Sprite> AddMachine(Run& run, Tag machine, Vec2 at);

}  // namespace orvik

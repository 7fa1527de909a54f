#pragma once

#include <optional>
#include <vector>

#include "support/harness.h"

namespace orvik {

// A body as it is now, taken to keep its velocity.
struct Mover {
    Box box;
    Vec2 velocity;  // stage units per second

    Box After(double steps) const { return {box.centre + velocity * (steps / kStepsPerSecond), box.size}; }
};

// The top of an enemy. Coming down on it fells the enemy and stops the hero's fall.
struct StompLine : Mover {
    bool is_ground = false;  // it gives fresh jumps
};

// What the test player sees of a run at one moment.
struct Sight {
    Mover hero;
    std::vector<Mover> floors;   // the solid blocks of the platforms, oldest first
    std::vector<Mover> dangers;  // whatever he had better not touch
    std::vector<Mover> coins;    // those not yet taken
    std::vector<StompLine> stomp_lines;
    std::optional<Vec2> alert;  // the sign that announces a threat
    std::optional<double> ceiling;
    double gravity = 0;  // stage units per second squared
    StageMetrics stage;

    double distance = 0;  // as the display shows it, in whole metres
    bool over = false;    // the game-over panel is up

    bool HeroStands() const;
    // In the one step since `earlier` he has stomped on something that gives fresh jumps.
    bool HeroBounced(const Sight& earlier) const;
    // Nothing has come into play or changed its course since `earlier`, which was so many steps ago.
    bool FollowsFrom(const Sight& earlier, int steps) const;
};

// Nothing if the current scene is not a run.
std::optional<Sight> LookAtRun(const Harness& game);

}  // namespace orvik

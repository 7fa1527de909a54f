#pragma once

#include "support/run_harness.h"

namespace orvik {

// The harness for a vehicle test level.
class LevelHarness : public RunHarness {
public:
    // Where the hero's centre is while he stands on the ground strip.
    static constexpr Vec2 kOnTheStrip{100, 206.6};

    explicit LevelHarness(int level, HarnessOptions options = {});

    // Options whose seed makes level 3 offer this machine.
    static HarnessOptions Offering(Tag machine, HarnessOptions options = {});

    // Like Step and StepUntil, but every hazard and missile is hidden as it comes, which makes it harmless.
    void Coast(int steps = 1);
    bool CoastUntil(const std::function<bool()>& done, Milliseconds limit = 60s);
    // Coasts until there is one, and returns it in view. Throws if none comes.
    Handle<DisplayObject> CoastTo(Tag tag);
    // The same, and stops it where it is, so that it can be used later.
    Handle<DisplayObject> Park(Tag tag);

    // Jumps for the machine, and returns in the step in which the hero touches it. Throws if he misses.
    void TakeMachine(Tag tag);
    // The same, and then waits for the cut-in to end.
    void Mount(Tag tag);
    // Puts an object where the hero touches it in the next step.
    void PutOnHero(DisplayObject& object) { object.MoveTo(HeroSprite().Position()); }

    // The sounds since the last time, in order, but for those of coins.
    std::vector<std::string> TakeSoundsButCoins();
};

}  // namespace orvik

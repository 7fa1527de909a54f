#pragma once

#include "runner/run.h"

namespace orvik {

// A random walk that makes each new platform rise or sink at a speed of its own. Nothing bounds it.
class DriftingFloor {
public:
    explicit DriftingFloor(Run& run) : run_(run) {}

    // One unit up or down now, and two the other way in two seconds. Call it once a frame.
    void Step() {
        const int nudge = run_.chance.OneIn(2) ? 1 : -1;
        FloorDrift += nudge;
        run_.scene.After(2000ms, [this, nudge] { FloorDrift -= 2 * nudge; });
    }

    // In stage units per second, downwards.
    int Speed() const { return FloorDrift; }

private:
    Run& run_;
    int FloorDrift = 0;
};

}  // namespace orvik

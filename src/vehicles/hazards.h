#pragma once

#include "runner/object_queue.h"
#include "runner/run.h"

namespace orvik {

struct HazardDef {
    Sequence look;
    Tag tag;
    Range drop;      // of its lower edge, unturned, below the top of the ground's tiles
    Range rotation;  // degrees
    bool mirrored = false;
};

// A deadly thing that scrolls in above the ground strip, only ever one of its kind at a time.
class Hazard {
public:
    Hazard(Run& run, HazardDef def, double ground_top)
        : run_(run), def_(std::move(def)), ground_top_(ground_top) {}

    // Does nothing while the previous one is still on its way.
    void Show();
    void CleanUp() { queue_.CleanUp(run_.stage); }

private:
    Run& run_;
    HazardDef def_;
    double ground_top_;
    ObjectQueue<> queue_;
};

}  // namespace orvik

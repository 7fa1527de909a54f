#pragma once

#include "runner/object_queue.h"
#include "runner/run.h"

namespace orvik {

// The piece of scenery that now and then rushes past in front of the play, one at a time.
class Foreground {
public:
    explicit Foreground(Run& run) : run_(run) {}

    // Draws whether this platform brings one, and makes it unless one is still on its way.
    void ForeSpw();
    // Raises the one on its way, but only if the latest platform drew it.
    void ToFront();
    void CleanUp() { ForegroundQueue.CleanUp(run_.stage); }

private:
    Run& run_;
    ObjectQueue<> ForegroundQueue;
    bool drawn_ = false;
};

}  // namespace orvik

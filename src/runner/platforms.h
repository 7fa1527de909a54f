#pragma once

#include "runner/object_queue.h"
#include "runner/run.h"

namespace orvik {

// The ground of a run: platforms of three widths that come in from the right, one after the other. Each is
// a picture, which counts as ground from its top edge on, and an unseen block that the hero stands on.
class Platforms {
public:
    // Makes the first platform.
    explicit Platforms(Run& run);

    // Where the hero's feet are when the run starts, some way above the first platform.
    double StartHeight() const { return start_height_; }

    // The newest platform has come far enough in for the next.
    bool IsNextDue() const;
    // Makes the next one beyond the right edge, and returns its picture. `drift` is its speed downwards.
    Handle<Image> Spawn(double drift = 0);
    void CleanUp() { PlatformQueue.CleanUp(run_.stage); }

private:
    Handle<Image> Make(int kind, const Box& picture, const BlockDef& block, double drift);

    Run& run_;
    ObjectQueue<> PlatformQueue;
    Handle<Rect> LastPlatform;  // the newest block
    double start_height_;
};

}  // namespace orvik

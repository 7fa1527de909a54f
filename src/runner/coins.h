#pragma once

#include "runner/object_queue.h"
#include "runner/run.h"

namespace orvik {

// The coins and batteries in play. They are made beyond the right edge and scroll in at the speed of the
// platforms; one that has been taken travels on unseen.
class Coins {
public:
    explicit Coins(Run& run);

    void PlaceFormation(int formation);
    void PlaceBattery();
    // Where a single pickup starts, at a height drawn anew.
    Vec2 DrawPickupPlace();
    // Lets another kind of pickup leave the play in turn with the coins.
    void Adopt(Handle<DisplayObject> pickup) { CoinQueue.Append(std::move(pickup)); }

    // The hero has touched a coin. It pays only the first time.
    void Collect(DisplayObject& touched);
    void CleanUp() { CoinQueue.CleanUp(run_.stage); }

private:
    Vec2 DrawBase(Range heights);

    Run& run_;
    Sequence spin_, shine_;
    ObjectQueue<> CoinQueue;
};

}  // namespace orvik

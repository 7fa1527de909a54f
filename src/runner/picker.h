#pragma once

#include "runner/coins.h"

namespace orvik {

// One of the things that may come next: mostly a coin formation.
struct Pick {
    Callback place;
    Milliseconds rearm;               // the wait before the next pick
    bool waits_for_ride_end = false;  // during a ride it holds up every other pick
    bool after_battery = false;       // its turn in a frame comes after the battery's
    int odds = 1;                     // one frame in so many places it, once it is due
};

// The picks for formation 1 to `last`, all with the same wait.
std::vector<Pick> FormationPicks(Coins& coins, int last, Milliseconds rearm);

// Decides what comes next: one pick at a time, drawn evenly, and during a ride now and then a battery.
class Picker {
public:
    struct Rules {
        std::vector<Pick> picks;
        Callback place_battery;
        Milliseconds battery_rearm;
        Callback on_rearm;  // optional: a pick's wait is over
    };

    Picker(Run& run, Rules rules);

    // Once a frame while the hero is active.
    void Step();
    // Draws the next pick anew, which frees the run from one that was waiting for a ride to end.
    void Redraw() { FormationPick = run_.chance.Between(1, static_cast<int>(rules_.picks.size())); }

private:
    void TryPick(bool after_battery);
    void TryBattery();
    void RearmFormation();
    void DrawBattery() { BatteryPick = run_.chance.Between(1, 5); }

    Run& run_;
    Rules rules_;
    int FormationPick = 0;
    bool FormationReady = true;
    int BatteryPick = 0;  // a battery may come while this is 1
    bool BatteryReady = true;
};

}  // namespace orvik

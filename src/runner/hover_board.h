#pragma once

#include "runner/control_hints.h"
#include "runner/hero_sheets.h"
#include "runner/ride_clock.h"
#include "runner/ride_cut_in.h"

namespace orvik {

// The hover board of the worlds: called by a touch when it is charged, ridden until its time is up, and
// then recharged in five seconds.
class HoverBoard {
public:
    static constexpr std::string_view kName = "Hover Board";
    static constexpr double kHeroX = 70;  // where the hero starts a run, and where a ride leaves him

    HoverBoard(Run& run, Hero& hero, const WornPair& pair, RideCutIn& cut_in, ControlHints& hints,
               Callback on_ride_end);

    // A touch on the board's area. It counts when the finger is lifted.
    void BoardActivate(const Touch& touch);
    // He is on the board and the cut-in is over.
    bool IsRidden() const { return run_.BoardActive && run_.HeroActive(); }
    RideClock& Clock() { return clock_; }

private:
    static constexpr int kCharged = 100, kChargePerSecond = 20;

    void ChangeQuick();
    void reallyStart();
    void EndRide();
    void RechargeButton();

    Run& run_;
    Hero& hero_;
    const WornPair& pair_;
    RideCutIn& cut_in_;
    ControlHints& hints_;
    Callback on_ride_end_;
    RideClock clock_;
    int BoardPower = kCharged;
    Timer BoardR;  // the recharge
};

}  // namespace orvik

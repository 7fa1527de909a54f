/*
 * Places coin formations and batteries, with one pick pending at a time. A placed pick starts its
 * wait, and the end of the wait draws the next. Batteries have a separate wait, but BatteryPick is
 * drawn anew after a placed pick as well as after a battery.
 */
#include "runner/picker.h"

#include "runner/coin_formations.h"

namespace orvik {

std::vector<Pick> FormationPicks(Coins& coins, int last, Milliseconds rearm) {
    std::vector<Pick> picks;
    for (int formation = 1; formation <= last; ++formation)
        picks.push_back({.place = [&coins, formation] { coins.PlaceFormation(formation); },
                         .rearm = rearm,
                         .waits_for_ride_end = WaitsForRideEnd(formation),
                         .after_battery = formation >= 8});
    return picks;
}

Picker::Picker(Run& run, Rules rules) : run_(run), rules_(std::move(rules)) {
    Redraw();
    DrawBattery();
}

void Picker::Step() {
    // The two TryPick calls can't both place: a success clears FormationReady until the wait is
    // over. It also redraws BatteryPick, which TryBattery then sees in the same frame.
    TryPick(/*after_battery=*/false);
    TryBattery();
    TryPick(/*after_battery=*/true);
}

void Picker::TryPick(bool after_battery) {
    const Pick& pick = rules_.picks[FormationPick - 1];
    if (!FormationReady || pick.after_battery != after_battery) return;
    if ((pick.waits_for_ride_end && run_.BoardActive) || !run_.chance.OneIn(pick.odds)) return;
    FormationReady = false;
    DrawBattery();
    run_.scene.After(pick.rearm, [this] { RearmFormation(); });
    pick.place();
}

void Picker::RearmFormation() {
    FormationReady = true;
    Redraw();
    if (rules_.on_rearm) rules_.on_rearm();
}

void Picker::TryBattery() {
    if (BatteryPick != 1 || !run_.BoardActive || !BatteryReady) return;
    BatteryReady = false;
    DrawBattery();
    const auto RearmBattery = [this] { BatteryReady = true; };
    run_.scene.After(rules_.battery_rearm, RearmBattery);
    rules_.place_battery();
}

}  // namespace orvik

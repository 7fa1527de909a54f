/*
 * Runs a ride as a chain of callbacks. A lifted finger on a full board plays the cut-in, whose end
 * starts the step onto the board; only after that is the run released and the clock started. When
 * the clock runs out, a repeating timer refills the charge that the touch spent.
 */
#include "runner/hover_board.h"

namespace orvik {

HoverBoard::HoverBoard(Run& run, Hero& hero, const WornPair& pair, RideCutIn& cut_in, ControlHints& hints,
                       Callback on_ride_end)
    : run_(run),
      hero_(hero),
      pair_(pair),
      cut_in_(cut_in),
      hints_(hints),
      on_ride_end_(std::move(on_ride_end)),
      clock_(run) {}

void HoverBoard::BoardActivate(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || BoardPower < kCharged || !run_.RunAlive()) return;
    // Spent at once, so a second touch during the cut-in or the ride is refused.
    BoardPower = 0;
    hero_.SetGait(pair_.on_board);
    cut_in_.Play({.name = kName, .name_x = 290, .on_done = [this] { ChangeQuick(); }});
}

// He steps onto the board.
void HoverBoard::ChangeQuick() {
    hero_.GetSprite().Play(pair_.GetOn);
    run_.scene.After(pair_.GetOn.time, [this] { reallyStart(); });
}

void HoverBoard::reallyStart() {
    run_.Release();
    hero_.ShowLanded();
    hints_.ShowGun();
    clock_.Start([this] { EndRide(); });
}

void HoverBoard::EndRide() {
    hero_.SetGait(pair_.on_foot);
    hero_.ShowLanded();
    hero_.GetSprite().SetX(kHeroX);
    hints_.HideGun();
    BoardR = run_.scene.Every(1000ms, [this] { RechargeButton(); });
    on_ride_end_();
}

void HoverBoard::RechargeButton() {
    BoardPower += kChargePerSecond;
    if (BoardPower < kCharged) return;
    BoardR.Cancel();
    hints_.ShowBoard();
}

}  // namespace orvik

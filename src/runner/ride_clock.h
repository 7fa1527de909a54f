#pragma once

#include "runner/run.h"

namespace orvik {

// Counts a ride down: ten seconds, and three more for each battery. A battery that is taken after a ride has
// ended lengthens the next.
class RideClock {
public:
    explicit RideClock(Run& run) : run_(run) {}

    void Start(Callback on_end) {
        PowerMachine = run_.scene.Every(100ms, [this, end = std::move(on_end)] { BoardTick(end); });
    }
    void Stop() { PowerMachine.Cancel(); }

    void TakeBattery(DisplayObject& battery) {
        battery.SetVisible(false);
        BoardTime += kBatteryTicks;
        run_.scene.PlaySound(run_.sounds.BatterySFX);
    }

private:
    static constexpr int kRideTicks = 100, kBatteryTicks = 30;

    void BoardTick(const Callback& on_end) {
        if (--BoardTime > 0) return;
        Stop();
        BoardTime = kRideTicks;
        run_.BoardActive = false;
        on_end();
    }

    Run& run_;
    int BoardTime = kRideTicks;  // ticks left
    Timer PowerMachine;
};

}  // namespace orvik

#pragma once

#include "engine/clock.h"

namespace orvik {

// Spends real time in whole steps, so that the game runs at one speed on any display.
class Pacer {
public:
    using Seconds = std::chrono::duration<double>;

    // Adds the time that a frame took. On a display near 60 Hz the count leans a little towards one step a
    // frame, which spares the player a skipped or doubled frame every few seconds. Single frames are too
    // uneven to be rounded to a step.
    void AddFrame(Seconds elapsed) {
        Add(elapsed);
        if (std::chrono::abs(elapsed - kStep) < kJitter) owed_ += std::clamp(kStart - owed_, -kLean, kLean);
    }
    // A long stall is dropped, not caught up with.
    void Add(Seconds elapsed) { owed_ = elapsed > kStall ? kStart : owed_ + elapsed; }

    // Takes the whole steps out of what has been added.
    int TakeSteps() {
        const int steps = static_cast<int>(owed_ / kStep);
        owed_ -= steps * kStep;
        return steps;
    }
    Seconds UntilNextStep() const { return kStep - owed_; }

private:
    static constexpr Seconds kStep = Steps(1), kJitter = 2ms, kLean = kStep / 200, kStall = 200ms;
    // Half a step of slack keeps a display's jitter from tipping the count either way.
    static constexpr Seconds kStart = 1.5 * kStep;

    Seconds owed_ = kStart;
};

}  // namespace orvik

/*
 * Drives the Pacer with simulated time, so a minute of play takes no real waiting, and counts the
 * steps it hands out at various display rates.
 */
#include "host/pacer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/random.h"

namespace orvik {
namespace {

using Seconds = Pacer::Seconds;

// Plays a minute as the desktop's loop does, on a display of `hertz` or, at 0, without vsync. Tells how many
// frames showed each number of steps.
std::map<int, int> PlayAMinute(double hertz) {
    constexpr Seconds kWork = 3ms;
    Random chance(1);
    const auto lateness = [&chance] { return 1us * chance.Between(0, 900); };
    Pacer pacer;
    std::map<int, int> frames;
    int rounds = 0;
    for (Seconds now{}; now < 60s && ++rounds < 20'000;) {
        const Seconds before = now;
        if (const int steps = pacer.TakeSteps(); steps > 0) {
            ++frames[steps];
            now += kWork;
            // Waits for the next refresh, as vsync does: at 60 Hz, work done at 3 ms shows at 16.7
            // ms, plus some lateness.
            if (hertz > 0) now = Seconds(std::ceil(now.count() * hertz) / hertz) + lateness();
            pacer.AddFrame(now - before);
        } else {
            now += pacer.UntilNextStep() + lateness();
            pacer.Add(now - before);
        }
    }
    // About 3600 frames with at most one wait each make some 7200 rounds; more means waits too
    // short to reach the next step.
    EXPECT_LT(rounds, 2 * 3700) << "it spins at " << hertz << " Hz";
    return frames;
}

TEST(Pacer, TheGameRunsAtOneSpeedOnEveryDisplay) {
    for (const double hertz : {0.0, 30.0, 50.0, 59.94, 60.0, 75.0, 120.0, 144.0}) {
        int steps = 0;
        for (const auto& [steps_shown, frames] : PlayAMinute(hertz)) steps += steps_shown * frames;
        // At 59.94 Hz one step a frame gives about 3596, which the margin of 7 allows.
        EXPECT_NEAR(steps, 3600, 7) << hertz << " Hz";
    }
}

TEST(Pacer, FromNearly60HzUpEveryFrameIsOneStep) {
    for (const double hertz : {0.0, 59.94, 60.0, 60.1, 120.0, 144.0})
        EXPECT_THAT(PlayAMinute(hertz), testing::ElementsAre(testing::Key(1))) << hertz << " Hz";
}

TEST(Pacer, ASlowFrameIsCaughtUpWithButAStallIsDropped) {
    Pacer pacer;
    pacer.TakeSteps();
    // 50 ms are three steps of a sixtieth of a second; the 5 s below would be 300, but only one is
    // taken.
    pacer.AddFrame(50ms);
    EXPECT_EQ(pacer.TakeSteps(), 3);
    pacer.AddFrame(5s);
    EXPECT_EQ(pacer.TakeSteps(), 1);
}

}  // namespace
}  // namespace orvik

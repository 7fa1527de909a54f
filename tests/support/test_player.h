#pragma once

#include "support/plan.h"

namespace orvik {

// Plays runs as a person would: it looks at what is in play, thinks ahead and touches the screen. It only
// ever jumps, picks up the coins that it safely can, and leaves no finger down. It can take over a run at
// any moment, and the same game is always played the same way.
class TestPlayer {
public:
    struct Outcome {
        double distance = 0;  // whole metres, as the display shows them
        bool alive = false;
    };

    explicit TestPlayer(Harness& game) : game_(game) {}

    // Decides, touches and runs one step. Outside a run that is under way it only runs the step.
    void Step();
    // Plays the current run until it is over or has gone that far. Outside a run it does nothing, and
    // the outcome is 0 m and not alive. Throws if the run stands still for good.
    Outcome PlayTo(double metres);

private:
    // A sight, and the step at which it was seen.
    struct Memory {
        Sight sight;
        Steps seen;
    };

    void Play(const Sight& sight);
    void TakeOver();
    void Follow(const Sight& before, const Sight& sight);
    bool PlanHolds(const Sight& sight) const;
    void Think(const Sight& sight);
    Steps Now() const { return game_.app.engine.Now(); }
    int Age(const Memory& memory) const { return static_cast<int>((Now() - memory.seen).count()); }

    Harness& game_;
    Plan plan_;
    std::optional<Memory> planned_, last_;  // what the plan was made for; what the last step began with
    bool touched_ = false;                  // in the last step
    std::optional<int> jumps_;              // in hand; unknown from a take-over to the next landing
    int alert_age_ = 0;                     // in steps
    Expectation expected_;
};

}  // namespace orvik

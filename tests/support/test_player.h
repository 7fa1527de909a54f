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
    // the outcome is 0 m and not alive.
    Outcome PlayTo(double metres);

private:
    // A plan, with the moment and the sight that it was made for.
    struct Intent {
        Plan plan;
        Sight sight;
        Steps made;
    };

    void Play(const Sight& sight);
    void CountJumps(const Sight& sight);
    bool IntentHolds(const Sight& sight) const;
    void Think(const Sight& sight);
    Steps Now() const { return game_.app.engine.Now(); }
    int IntentAge() const { return static_cast<int>((Now() - intent_->made).count()); }

    Harness& game_;
    std::optional<Intent> intent_;
    int jumps_ = 0;                      // those that the hero is sure to have in hand
    std::optional<Steps> played_until_;  // if this is not now, someone else has had the game meanwhile
    std::optional<Vec2> jumped_from_;    // where the hero was, if the last step began with a touch
};

}  // namespace orvik

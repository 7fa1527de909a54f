#pragma once

#include "support/sight.h"

namespace orvik {

// All that the test player's model knows of the hero, who only ever moves up and down.
struct Pose {
    double y = 0, vy = 0;
    int jumps = 0;   // in hand
    int felled = 0;  // the enemy that he has last stomped on, counted from 1
};

// What the test player expects of things that are not in play yet: that they come as the last ones did.
struct Expectation {
    double gap = 300;            // before the next platform
    int launch_wait = 89;        // steps from an alert to its threat
    double threat_speed = -500;  // stage units per second
};

// The test player's model of the next moments of a run: what will pass the hero at each step, and what
// becomes of him there. It errs on the safe side, and knows nothing that cannot be seen.
class Forecast {
public:
    static constexpr int kSteps = 90;
    static constexpr int kJumps = 2;  // between landings

    // What one step brings.
    struct Move {
        Pose pose;
        int coins = 0;
        int close_shaves = 0;
        int feared_hits = 0;  // by the threat that an alert announces
    };

    // `alert_age` is for how many steps the alert, if there is one, has been showing.
    Forecast(const Sight& sight, const Expectation& expected, int alert_age);

    bool IsOnAlert() const { return on_alert_; }
    // Plays step number `step`, counted from 0. Nothing if the hero does not survive it.
    std::optional<Move> Advance(Pose pose, int step, bool jump) const;

private:
    // The heights of the hero's centre at which he touches something.
    struct Span {
        double top, bottom;
        int enemy = 0;  // if a stomp does away with it
    };
    struct Floor {
        Span span;
        double y, vy;  // of a hero who stands on it
        bool is_ground;
        bool is_ending;  // a landing here is a close shave
    };
    // What is level with the hero during one step.
    struct Slice {
        std::vector<Floor> floors;
        std::vector<Span> deadly, close, feared, coins;
    };

    void AddFloor(const Mover& floor, int enemy = 0, bool is_ground = true);
    void AddDanger(const Mover& danger, int step, int enemy);
    void AddAlert(Vec2 sign, int wait, double speed);
    void AddCoin(const Mover& coin);
    // How far apart sideways a body and the hero are after so many steps; negative where they overlap.
    double Apart(const Mover& mover, int steps) const;
    Span SpanOf(const Mover& mover, int step, int enemy = 0) const;

    Mover hero_;
    bool on_alert_;
    double gravity_;
    double highest_, lowest_;
    std::vector<Slice> slices_{kSteps};
};

}  // namespace orvik

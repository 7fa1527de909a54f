#pragma once

#include "support/sight.h"

namespace orvik {

// All that the test player's model knows of the hero, who only ever moves up and down.
struct Pose {
    double y = 0, vy = 0;
    int jumps = 0;  // in hand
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
        bool close_shave = false;
    };

    explicit Forecast(const Sight& sight);

    // Plays step number `step`, counted from 0. Nothing if the hero does not survive it.
    std::optional<Move> Advance(Pose pose, int step, bool jump) const;

private:
    // The heights of the hero's centre at which he touches something.
    struct Span {
        double top, bottom;

        bool Holds(double y, double margin) const { return y > top - margin && y < bottom + margin; }
    };
    struct Floor {
        double y, vy;  // of a hero who stands on it
    };
    // What is level with the hero during one step.
    struct Slice {
        std::vector<Floor> floors;
        std::vector<Span> deadly, close, coins;
    };

    void AddFloor(const Mover& floor);
    void AddDanger(const Mover& danger, int step);
    void AddCoin(const Mover& coin);
    // How far apart sideways a body and the hero are after so many steps; negative where they overlap.
    double Apart(const Mover& mover, int steps) const;
    Span SpanOf(const Mover& mover, int step) const;

    Mover hero_;
    double gravity_;
    double highest_, lowest_;
    std::vector<Slice> slices_{kSteps};
};

}  // namespace orvik

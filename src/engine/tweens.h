#pragma once

#include <optional>

#include "engine/display_object.h"
#include "engine/timers.h"

namespace orvik {

// The values that a tween moves to. `scale` stands for both scales.
struct TweenGoal {
    std::optional<double> x, y, alpha, scale, xScale, yScale, rotation;
};

// Moves properties in straight lines. The newest tween of a property takes it over; the overtaken one still
// completes at its time. The tweens of a removed object are dropped, completions and all.
class Tweens {
public:
    void Start(Steps now, DisplayObject& object, const TweenGoal& goal, Milliseconds time,
               Callback completion);
    // Moves every property, and then adds the completions that fall due to `due`.
    void Advance(Steps now, std::vector<Callback>& due);
    int Count() const;

private:
    struct Entry {
        std::uint64_t id;
        Handle<DisplayObject> object;
        std::array<double, kPropertyCount> from, to;
        Steps started;
        Milliseconds time;
        Callback completion;
    };

    std::vector<Entry> entries_;
    std::uint64_t last_id_ = 0;
};

}  // namespace orvik

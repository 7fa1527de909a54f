#pragma once

#include <utility>

#include "engine/scene.h"

namespace orvik {

// The two readings of the clock from which every speed of a run is derived.
class TimeBase {
public:
    explicit TimeBase(const Scene& scene) : scene_(scene), started_(scene.Now()) {}

    // 104 at the start, one more every 500 ms, without end. Speeds grow with its logarithm.
    double TimeFactor() const { return (Precise(scene_.Now() - started_) + 2000ms) / 500ms + 100; }

    // The time since the previous call, in thousands of thirtieths of a second: 0.0005 for one step. The
    // first call measures from the start of the game, so the scenery does not open the same way in every run.
    double FrameDelta() {
        const Steps previous = std::exchange(last_frame_, scene_.Now());
        return Precise(last_frame_ - previous) / (Precise(1s) / 30) / 1000;
    }

private:
    using Precise = std::chrono::duration<double, std::milli>;

    const Scene& scene_;
    Steps started_, last_frame_{};
};

}  // namespace orvik

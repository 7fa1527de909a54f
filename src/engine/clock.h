#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace orvik {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

// The game advances in whole steps, and all its time is counted in them.
inline constexpr int kStepsPerSecond = 60;
using Steps = std::chrono::duration<std::int64_t, std::ratio<1, kStepsPerSecond>>;

// A delay falls due on the first step at or after its time, and never in the step that started it.
constexpr Steps StepsUntil(Milliseconds delay) {
    return std::max(Steps(1), std::chrono::ceil<Steps>(delay));
}

// The share of `whole` that `elapsed` is.
constexpr double Progress(Steps elapsed, Milliseconds whole) {
    return elapsed >= whole ? 1.0 : std::chrono::duration<double>(elapsed) / whole;
}

}  // namespace orvik

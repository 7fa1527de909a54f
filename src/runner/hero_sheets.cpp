/*
 * Builds the animation sequences for the hero and his deaths, choosing his sheets by the number of
 * the pair he wears.
 */
#include "runner/hero_sheets.h"

#include <cmath>

namespace orvik {

Sequence Boom() {
    return {"Boom", {"explosion.png", {80, 80}, 17}, Frames(1, 17), 1000ms};
}

Sequence Dust() {
    return {"Dust", {"dust.png", {59, 60}, 4}, Frames(1, 4), 200ms};
}

Gait OnFoot(const Sheet& running) {
    constexpr Milliseconds RunAnimTime = 400ms;
    // The sheet needs at least 11 frames: 9 of running, then 10 for the air and 11 for the jump.
    return {.landed = {"Run", running, Frames(1, 9), RunAnimTime, Loop::Forever},
            .jump = {"Jump2", running, {11}, 100ms, Loop::Forever},
            .airborne = Sequence{"Jump", running, {10}, 100ms, Loop::Forever}};
}

WornPair::WornPair(double shoeChange) {
    // Fractions, negatives, NaN and numbers too large fall back to pair 0. The check comes before
    // the cast, which is undefined for values an int can't hold.
    const bool is_pair = shoeChange >= 0 && shoeChange < kPairCount && shoeChange == std::floor(shoeChange);
    const int index = is_pair ? static_cast<int>(shoeChange) : 0;
    // Two pairs have a second frame of riding. The others' running sheets have their first two frames
    // swapped.
    const bool deluxe = index == 23 || index == 29;
    const int riding = deluxe ? 2 : 1;
    const Sheet running{"RunningShoe/aj" + std::to_string(index) + ".png", {60, 60}, 14};
    // The riding frames come first and shift the rest: pair 23 has 12 frames, with riding 1 to 2,
    // shooting 3 to 10, air 11 and jump 12.
    const Sheet board{"Board/ajboard" + std::to_string(index) + ".png", {200, 60}, riding + 10};

    on_foot = OnFoot(running);
    if (!deluxe) std::swap(on_foot.landed.frames[0], on_foot.landed.frames[1]);
    GetOn = {"GetOn", running, Frames(12, 14), 300ms};

    shooting = {"Aj1B2", board, Frames(riding + 1, riding + 8), 100ms};
    on_board = {.landed = {"Aj1B1", board, Frames(1, riding), 100ms, deluxe ? Loop::Forever : Loop::Once},
                .jump = {"Aj1B4", board, {riding + 10}, 100ms},
                .airborne = Sequence{"Aj1B3", board, {riding + 9}, 100ms},
                .jolts = false};
}

}  // namespace orvik

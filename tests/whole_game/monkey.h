#pragma once

#include "support/test_player.h"

namespace orvik {

// Uses the game at random with three fingers, on the screen and off it, and sends it life-cycle events. Now
// and then it has a spell of keeping still, or hands over to the test player, so that it also gets to see
// what takes time. Its chance is its own, apart from the game's.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : game_(game), player_(game), chance_(seed) {}

    // Does something or nothing, and runs one step.
    void Step();
    void LiftFingers();

private:
    enum class Mood { Frantic, Curious, Still, Playing };

    void Meddle();
    Vec2 Anywhere();
    Vec2 OnSomething();

    Harness& game_;
    TestPlayer player_;
    Random chance_;
    Mood mood_ = Mood::Frantic;
};

}  // namespace orvik

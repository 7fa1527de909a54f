#include "vehicles/strip_level.h"

#include "runner/hero_sheets.h"

namespace orvik {
namespace {

constexpr Vec2 kHeroStart{100, 0};

// Leaving the ground changes nothing here, since the hero leaves it at every seam of the strip.
Gait OnTheStrip() {
    const Gait usual = OnFoot(TestHeroSheet());
    return {.landed = usual.landed, .jump = *usual.airborne, .second_jump = usual.jump};
}

}  // namespace

StripLevel::StripLevel(App& owner, WorldSettings settings, std::string_view tile,
                       std::vector<Vehicle> vehicles)
    : TestLevel(owner, {std::move(settings), BodyType::Static, OnTheStrip(), std::move(vehicles)}),
      ground_(run_, tile) {
    rider_.StandOn(ground_.Surface());
    rider_.CutIn().ToFront();
    hud_.ToFront();
}

void StripLevel::Begin(Picker::Rules picks) {
    TestLevel::Begin(kHeroStart, std::move(picks));
}

// A seam that passes while the hero's feet are in the ground, after a hard landing, shoves him sideways.
// Nothing here could win that back, so he is kept in his place.
void StripLevel::MoveGround(double shift) {
    ground_.Scroll(shift);
    hero_.GetSprite().SetX(kHeroStart.x);
}

// The next tile may reach his feet just as he jumps off, which is no landing.
void StripLevel::Land() {
    const bool is_jumping_off = hero_.GetBody().Velocity().y < -Hero::JumpVelocity / 2;
    if (!is_jumping_off) TestLevel::Land();
}

Callback InTurn(Callback first, Callback second) {
    return [first, second] {
        first();
        second();
    };
}

}  // namespace orvik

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
    rider_.CutIn().ToFront();
    hud_.ToFront();
}

void StripLevel::Begin(Picker::Rules picks) {
    TestLevel::Begin(kHeroStart, std::move(picks));
}

void StripLevel::MoveGround(double shift) {
    ground_.Scroll(shift);
}

Callback InTurn(Callback first, Callback second) {
    return [first, second] {
        first();
        second();
    };
}

}  // namespace orvik

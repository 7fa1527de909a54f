/*
 * Runs vehicle levels past their hazards and brings wanted objects to the hero. Coast is the base:
 * it disarms what is there before each step, and CoastUntil, CoastTo, Park, TakeMachine and Mount
 * build on it. What CoastTo shows again stays in view only until the next Coast if it is deadly.
 */
#include "vehicles/level_harness.h"

#include <stdexcept>

namespace orvik {
namespace {

// Replaces whatever scene the caller's options name.
HarnessOptions ForLevel(int level, HarnessOptions options) {
    options.scene = "Code for Vehicle and Other Stuff.game" + std::to_string(level);
    return options;
}

bool IsDeadly(Tag tag) {
    return tag == Tag::Enemy || tag == Tag::Koopa || tag == Tag::SpaceRip || tag == Tag::Missile;
}

}  // namespace

LevelHarness::LevelHarness(int level, HarnessOptions options)
    : RunHarness(ForLevel(level, std::move(options))) {}

HarnessOptions LevelHarness::Offering(Tag machine, HarnessOptions options) {
    // Counts up from the caller's seed and plays each game to its first machine. If seeds 1 and 2
    // offer another one and 3 fits, the options come back with seed 3.
    for (int tries = 0; tries < 100; ++tries, ++options.seed) {
        LevelHarness game(3, options);
        if (game.WaitFor("machine.png")->GetTag() == machine) return options;
    }
    throw std::logic_error("level 3 never offers " + std::string(NameOf(machine)));
}

void LevelHarness::Coast(int steps) {
    while (steps-- > 0) {
        for (const auto& object : Objects()) {
            const Tag tag = object->GetTag();
            if (IsDeadly(tag)) object->SetVisible(false);
            // A sensor does not block, so the hero passes through instead of being pushed or held
            // up.
            if (tag == Tag::Enemy || tag == Tag::Head) object->GetBody()->MakeSensor();
        }
        Step();
    }
}

bool LevelHarness::CoastUntil(const std::function<bool()>& done, Milliseconds limit) {
    // The condition is tested before the first step and again after the last: a limit of two steps
    // gives three tests, and a condition that already holds costs no step.
    for (Steps left = StepsUntil(limit); !done(); --left) {
        if (left == Steps::zero()) return false;
        Coast();
    }
    return true;
}

Handle<DisplayObject> LevelHarness::CoastTo(Tag tag) {
    if (!CoastUntil([&] { return !Tagged(tag).empty(); }, 20min))
        throw std::logic_error("no " + std::string(NameOf(tag)) + " came");
    const Handle<DisplayObject> found = Tagged(tag).front();
    found->SetVisible(true);
    return found;
}

Handle<DisplayObject> LevelHarness::Park(Tag tag) {
    const Handle<DisplayObject> found = CoastTo(tag);
    found->GetBody()->SetVelocity({});
    return found;
}

void LevelHarness::TakeMachine(Tag tag) {
    constexpr int kRise = 20;             // steps to the top of a jump
    constexpr double kOneJumpReach = 72;  // a machine above this takes two
    const Handle<DisplayObject> machine = CoastTo(tag);
    const auto steps_away = [&] {
        // For example, a machine 300 to the right with a velocity of -300 is 1 s away, which is 60
        // steps. For two jumps he takes off at 40 and at 20 steps.
        return (HeroSprite().X() - machine->X()) / machine->GetBody()->Velocity().x * kStepsPerSecond;
    };
    const auto is_taken = [&] { return !machine->IsVisible(); };
    for (int jumps = machine->Y() < kOneJumpReach ? 2 : 1; jumps > 0; --jumps) {
        CoastUntil([&] { return steps_away() <= jumps * kRise; });
        if (!is_taken()) Jump();
    }
    TakeCalls();
    if (!CoastUntil(is_taken, 1s)) throw std::logic_error("the hero missed the machine");
}

void LevelHarness::Mount(Tag tag) {
    TakeMachine(tag);
    Wait(1600ms);
    TakeCalls();
}

std::vector<std::string> LevelHarness::TakeSoundsButCoins() {
    std::vector<std::string> sounds;
    // Coins are picked up by chance along the way, so their sounds would upset exact comparisons.
    for (const Call& call : TakeCalls("sound"))
        if (call.subject != "coin.mp3") sounds.push_back(*call.subject);
    return sounds;
}

}  // namespace orvik

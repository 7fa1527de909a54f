#pragma once

#include "runner/run.h"

namespace orvik {

// How the hero looks as he gets about: on foot, or on one of his rides.
struct Gait {
    Sequence landed, jump;
    std::optional<Sequence> second_jump;  // if given, a jump in the air shows this and sounds twice
    std::optional<Sequence> airborne;     // if given, shown on leaving the ground
    bool jolts = true;                    // a jump shakes the picture and the landing bumps it
};

// Orvik in a run: his sprite and body, his jump and the energy that limits it, his landings and his deaths.
// He stays where he is while the world moves, unless something pushes him back.
class Hero {
public:
    static constexpr double kHeight = 60;
    static constexpr double JumpVelocity = 600;
    static constexpr int JumpEnergyMax = 100, JumpCost = 50, JumpRefill = 100;

    Hero(Run& run, const Gait& gait, Vec2 at);

    Sprite& GetSprite() const { return *HeroSprite; }
    Body& GetBody() const { return *HeroSprite->GetBody(); }
    // Takes effect at the next jump or landing. The gait must outlast its use.
    void SetGait(const Gait& gait) { gait_ = &gait; }
    void ShowLanded() { HeroSprite->Play(gait_->landed); }

    // The touch asks for a jump and he has the energy for one: two between landings.
    bool Accepts(const Touch& touch) const;
    void Jump();
    // What follows any accepted touch, jump or not: the shake, and a bump at the next landing.
    void Jolt();

    void Land();
    void TakeOff();
    // Once a frame.
    void Refill();
    // Starts his jumps afresh: full energy, as if he stood on the ground.
    void SetJumpMode();

    // He has fallen off the bottom of the stage or been pushed off its side.
    bool IsLost() const;
    void Explode();
    void Crumble(Milliseconds fade, std::optional<Milliseconds> sound_limit);
    void Flatten();

private:
    void Shake();
    // The landing bump.
    void UpitS();
    void HideHero();

    Run& run_;
    const Gait* gait_;
    Handle<Sprite> HeroSprite;
    int JumpEnergy = JumpEnergyMax;
    // Not yet at the start: if the opening drop counted as ground, he could fly for ever by never landing.
    bool Grounded = false;
    bool DownJump = false;  // he has jumped since the last bump
};

// No sound of a death plays for longer.
inline constexpr Milliseconds kDeathSoundLimit = 3200ms;

// The bar above the screen that stops the hero there without counting as ground.
void AddCeiling(Run& run, BodyType type);

}  // namespace orvik

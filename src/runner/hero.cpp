/*
 * Runs the hero's jumps, landings and deaths. Jump does not check the energy itself, so Accepts
 * must be asked first; Refill restores the energy while Grounded holds, and Land and TakeOff
 * switch that flag and the sequence. Jolts move the whole root picture, sideways on a jump and up
 * on a landing. The deaths change only how he looks; his sprite and body remain.
 */
#include "runner/hero.h"

#include <algorithm>
#include <utility>

#include "runner/hero_sheets.h"

namespace orvik {
namespace {

constexpr double kLostDepth = 50;  // of his centre below the stage
constexpr int kShakes = 6;

}  // namespace

Hero::Hero(Run& run, const Gait& gait, Vec2 at)
    : run_(run), gait_(&gait), HeroSprite(run.root.AddSprite(gait.landed, {.at = at})) {
    run.scene.World().AddBody(*HeroSprite, {.type = BodyType::Dynamic});
}

bool Hero::Accepts(const Touch& touch) const {
    return touch.phase == TouchPhase::Began && run_.HeroActive() && JumpEnergy >= JumpCost;
}

void Hero::Jump() {
    run_.scene.PlaySound(run_.sounds.JumpSFX);
    HeroSprite->Play(gait_->jump);
    // Set, not added, so a second jump rises at full speed even while he falls. Up is negative.
    GetBody().SetVelocity({0, -JumpVelocity});
    Jolt();

    // Paid a moment later, when he has left the ground and its refill behind.
    const auto JumpDebit = [this] { JumpEnergy -= JumpCost; };
    run_.scene.After(20ms, JumpDebit);

    // True for the second jump: the first starts at 100 and has not been debited yet, while the
    // second finds 50. Clearing Grounded keeps Refill from paying it back.
    if (gait_->second_jump && JumpEnergy == JumpEnergyMax - JumpCost) {
        Grounded = false;
        run_.scene.PlaySound(run_.sounds.JumpSFX);
        HeroSprite->Play(*gait_->second_jump);
    }
}

void Hero::Jolt() {
    DownJump = true;
    const auto shake = [this] { Shake(); };
    if (gait_->jolts) run_.scene.Every(0ms, shake, kShakes);
}

// Six of these overlap. The newest always has the last word, so the picture ends where it began.
void Hero::Shake() {
    const auto swing = [this](double x, Callback next) {
        run_.scene.Tween(run_.root, {.x = x}, 100ms, std::move(next));
    };
    // Right, left and back to 0, 100 ms each; a step starts when the one before has ended.
    swing(5, [swing] { swing(-5, [swing] { swing(0, {}); }); });
}

void Hero::Land() {
    Grounded = true;
    if (gait_->jolts) UpitS();
    ShowLanded();
}

void Hero::UpitS() {
    if (!DownJump) return;
    const auto Upit = [this] {
        if (std::exchange(DownJump, false)) run_.scene.Tween(run_.root, {.y = 0}, 50ms);
    };
    run_.scene.Tween(run_.root, {.y = -15}, 50ms, Upit);
}

void Hero::TakeOff() {
    Grounded = false;
    if (gait_->airborne) HeroSprite->Play(*gait_->airborne);
}

void Hero::Refill() {
    // JumpRefill is as large as the maximum, so one grounded frame fills any level; the minimum
    // caps 50 + 100 at 100.
    if (Grounded) JumpEnergy = std::min(JumpEnergy + JumpRefill, JumpEnergyMax);
}

void Hero::SetJumpMode() {
    JumpEnergy = JumpEnergyMax;
    Grounded = true;
}

bool Hero::IsLost() const {
    return HeroSprite->X() < run_.settings.FallBound || HeroSprite->Y() > run_.stage.H + kLostDepth;
}

void Hero::Explode() {
    run_.scene.PlaySound(run_.sounds.ExplosionSFX, kDeathSoundLimit);
    // Boom lasts 1000 ms, as long as HideHero waits, so he disappears when it ends.
    HeroSprite->Play(Boom());
    HideHero();
}

void Hero::Crumble(Milliseconds fade, std::optional<Milliseconds> sound_limit) {
    run_.scene.PlaySound(run_.sounds.ImpactSFX, sound_limit);
    HeroSprite->Play(Dust());
    run_.scene.Tween(*HeroSprite, {.alpha = 0}, fade);
    HideHero();
}

void Hero::Flatten() {
    run_.scene.Tween(*HeroSprite, {.alpha = 0, .yScale = 0.01}, 500ms);
    HideHero();
}

void Hero::HideHero() {
    run_.scene.After(1000ms, [this] { HeroSprite->SetAlpha(0); });
}

void AddCeiling(Run& run, BodyType type) {
    const Handle<Rect> Ceiling =
        run.root.AddRect({.size = {run.stage.AW, 1}, .at = {run.stage.W / 2, run.stage.Y0 - 5}});
    run.scene.World().AddBody(*Ceiling, {.type = type});
}

}  // namespace orvik

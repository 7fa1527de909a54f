/*
 * A touch launches an unseen sensor body from the hero, and its contacts go to the listener. A
 * target hit, or a flight past mid-stage, ends in Reload, which makes way for the next shot.
 */
#include "runner/shotgun.h"

namespace orvik {
namespace {

constexpr double kBulletSpeed = 2000;

}  // namespace

void Shotgun::GunShoot(const Touch& touch) {
    if (touch.phase != TouchPhase::Began || Bullet || !board_.IsRidden()) return;
    run_.scene.PlaySound(run_.sounds.ShotgunSFX);
    Bullet =
        run_.root.AddRect({.size = {10, 10}, .at = hero_.GetSprite().Position() + Vec2{10, 0}, .alpha = 0});
    run_.scene.World()
        .AddBody(*Bullet, {.type = BodyType::Dynamic, .sensor = true, .velocity = {kBulletSpeed, 0}})
        .OnContact([this](ContactPhase phase, const DisplayObject& other) { BulletColl(phase, other); });
    hero_.GetSprite().Play(shooting_);
}

void Shotgun::BulletColl(ContactPhase phase, const DisplayObject& other) {
    // The listener is asked only when a contact begins in a live run; if it reports no target, the
    // bullet flies on.
    if (phase == ContactPhase::Began && run_.RunAlive() && on_hit_(other.GetTag())) Reload();
}

void Shotgun::CleanUp() {
    if (Bullet && Bullet->Bounds().Right() > run_.stage.W / 2) Reload();
}

void Shotgun::Reload() {
    Bullet->Remove();
    // A bullet can outlive its ride.
    if (board_.IsRidden()) hero_.ShowLanded();
}

}  // namespace orvik

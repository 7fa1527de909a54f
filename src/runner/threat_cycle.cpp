/*
 * Roll decides whether an alert starts, StartAlert shows the sign and sets the timer, and
 * LaunchMissile turns that sign into a moving body and sends the threat after it. CleanUp rearms
 * the cycle once the sign has gone, so the sign's flight spaces the alerts.
 */
#include "runner/threat_cycle.h"

namespace orvik {
namespace {

constexpr double kLaunchBehindSign = 100;

}  // namespace

ThreatCycle::ThreatCycle(Run& run, Callback on_launch)
    : run_(run), on_launch_(std::move(on_launch)), threat_(run.settings.ThreatKind(run)) {}

void ThreatCycle::Roll() {
    const int odds = run_.settings.ThreatOdds;
    // With odds of 2, a 1 waits for the next Roll and a 2 passes. The 2 is kept even if the cycle
    // is unarmed or no band holds the distance.
    if (MissilePick < odds) MissilePick = run_.chance.Between(1, odds);
    if (MissilePick < odds || !MissileArmed) return;
    for (const ThreatBand& band : run_.settings.ThreatBands)
        if (run_.RunDistance >= band.from && run_.RunDistance <= band.to) return StartAlert(band);
}

void ThreatCycle::StartAlert(const ThreatBand& band) {
    const WorldSettings& world = run_.settings;
    MissileArmed = false;
    AtomOn = true;
    if (world.AlertSounds) run_.scene.PlaySound(run_.sounds.AlertSFX, 1000ms);
    Group& group = world.AlertAboveScene ? run_.scene.AboveRoot() : run_.root;
    AlertQueue.Append(group.AddSprite(world.AlertArt, {.at = AlertMarker + Vec2{world.AlertOffsetX, 0}}));
    launch_ = run_.scene.After(band.alert_delay, [this, speed = band.speed] { LaunchMissile(speed); });
}

void ThreatCycle::LaunchMissile(double speed) {
    AtomOn = false;
    run_.scene.PlaySound(run_.sounds.MeteorSFX);
    DisplayObject& AlertSign = *AlertQueue.Oldest();
    AlertSign.SetAlpha(0);
    run_.AddSensor(AlertSign, Tag::None, {speed, 0});
    threat_->Launch(AlertSign.Position() + Vec2{kLaunchBehindSign, 0}, {speed, 0});
    if (on_launch_) on_launch_();
}

void ThreatCycle::CleanUp() {
    if (threat_->CleanUp() && run_.settings.DepartureClearsAtomOn) ForgetAlert();
    if (AlertQueue.CleanUp(run_.stage)) RearmMissile();
}

void ThreatCycle::RearmMissile() {
    MissilePick = run_.chance.Between(1, run_.settings.ThreatOdds);
    MissileArmed = true;
}

// After a launch AtomOn is false, so a threat in flight is left alone.
void ThreatCycle::CallOff() {
    if (!AtomOn) return;
    AlertQueue.RemoveOldest();
    if (run_.settings.AlertSounds) run_.scene.app.device.audio.Stop(run_.sounds.AlertSFX);
    // The timer must go with the sign, because LaunchMissile dereferences the oldest one in the
    // queue.
    launch_.Cancel();
}

}  // namespace orvik

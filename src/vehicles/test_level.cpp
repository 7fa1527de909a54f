#include "vehicles/test_level.h"

#include "runner/hero_sheets.h"
#include "runner/world1.h"

namespace orvik {

WorldSettings TestLevelSettings() {
    WorldSettings level = World1();
    level.WorldMusic = {};
    level.SpeedBands = {{0, 15},    {399, 16},  {500, 17},  {700, 18},  {900, 19}, {1100, 20},
                        {1400, 21}, {1800, 22}, {2400, 23}, {3000, 24}, {3600, 25}};
    level.GapBands = {{0, 100}, {700, 120}, {1100, 150}, {2400, 170}, {3600, 200}};
    level.ThreatKind = Missiles(TestMissile("atomball.png"));
    level.ThreatBands = {{.from = 450, .alert_delay = 3000ms, .speed = -500}};
    level.AlertArt.sheet = {"caution.png", {50, 33}, 2};
    level.AlertOffsetX = -25;
    level.AlertSounds = true;
    level.AlertAboveScene = false;
    level.DepartureClearsAtomOn = false;
    level.FallBound = -100;
    level.CutInReturn = 200ms;
    return level;
}

MissileDef TestMissile(std::string file) {
    return {.file = std::move(file),
            .size = {38, 38},
            .radius = 7,
            .flash_size = {169, 38},
            .flash_offset = {67, 0}};
}

// Leaving the ground changes nothing here, since the hero leaves it at every seam of the strip.
Gait OnTheStrip() {
    const Gait usual = OnFoot(TestHeroSheet());
    return {.landed = usual.landed, .jump = *usual.airborne, .second_jump = usual.jump};
}

Callback InTurn(Callback first, Callback second) {
    return [first, second] {
        first();
        second();
    };
}

TestLevel::TestLevel(App& owner, WorldSettings settings, BodyType ceiling)
    : GameScene(owner),
      run_(*this, std::move(settings)),
      coins_(run_),
      threats_(run_),
      best_(app.device.saves, run_.settings.BestFile) {
    // The music switch is for the worlds only.
    if (run_.settings.WorldMusic) PlayMusic(app.sounds.MusicLvl(*run_.settings.WorldMusic));
    app.stores.money.DefaultToZero();
    AddCeiling(run_, ceiling);
    layers_.emplace(run_, Layers::Side::Behind);
    JumpArea =
        Root().AddRect({.size = {1000, 1000}, .at = Stage().Centre(), .alpha = run_.settings.ControlAlpha});
}

void TestLevel::Begin(Start start) {
    on_foot_ = std::move(start.on_foot);
    hero_.emplace(run_, on_foot_, start.hero);
    rider_.emplace(run_, *hero_, on_foot_, std::move(start.vehicles), [this] { picker_->Redraw(); });
    hud_.emplace(run_);
    RaiseHero();
    picker_.emplace(run_, std::move(start.picks));

    JumpArea->OnTouch([this](const Touch& touch) {
        rider_->JumpTouch(touch);
        return true;
    });
    hero_->GetBody().OnContact(
        [this](ContactPhase phase, DisplayObject& other) { HeroCollision(phase, other); });
    frames_ = OnFrame([this] { RunFrame(); });
}

void TestLevel::RunFrame() {
    Tick();
    const double shift = run_.TakeShift();
    rider_->CutIn().Scroll(shift);
    if (run_.ScrollHold()) return;

    layers_->Scroll(shift);
    MoveGround(shift);
    run_.FollowBands();
    coins_.CleanUp();
    threats_.CleanUp();
    CleanUp();

    threats_.Follow(hero_->GetSprite().Position());
    hero_->Refill();
    run_.GainDistance();
    hud_->Update();
    if (hero_->IsLost()) EndRun([] {});
    picker_->Step();
}

void TestLevel::HeroCollision(ContactPhase phase, DisplayObject& other) {
    if (!run_.RunAlive()) return;
    if (IsGround(other.GetTag())) phase == ContactPhase::Began ? rider_->Land() : hero_->TakeOff();
    if (phase == ContactPhase::Ended || !other.IsVisible()) return;

    switch (other.GetTag()) {
        case Tag::Coin: coins_.Collect(other); return hud_->Update();
        case Tag::Battery: return rider_->Clock().TakeBattery(other);
        case Tag::BoardMachine:
        case Tag::UfoMachine:
        case Tag::TeleporterMachine:
        case Tag::PodMachine: return rider_->TakeMachine(other);
        case Tag::Missile: threats_.InFlight().Strike(other); return EndRun([this] { hero_->Explode(); });
        default: return Meet(other);
    }
}

void TestLevel::EndRun(const Callback& death) {
    run_.End();
    rider_->Stop();
    death();
    threats_.CallOff();
    frames_.Cancel();
    Displayend();
}

void TestLevel::Displayend() {
    best_.checkForFile();
    const auto SceneChange = [this] { ShowScene("fake", Effect::Flip); };
    panel_.emplace(run_, best_.SaveBest(run_.RunDistance), GameOverPanel::Currency{.before = "$"},
                   SceneChange);
}

}  // namespace orvik

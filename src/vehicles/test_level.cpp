/*
 * Runs a vehicle test level from its first frame to the game over panel. Begin hooks up three
 * sources of events: the frame timer, touches on the whole screen and the contacts of the hero's
 * body. RunFrame moves the world and lets the picker bring new things, while HeroCollision sends
 * each contact to the coins, the rider, the threats or the level's own Meet. Every death goes
 * through EndRun, which ends the run, stops the rider, shows the death and opens the panel.
 */
#include "vehicles/test_level.h"

#include "runner/world1.h"

namespace orvik {
namespace {

constexpr Size kJumpAreaSize{1000, 1000};  // more than any screen shows
constexpr double kHudIndent = 10;

// The ceiling, and the layers in front of it.
Layers AddBackdrop(Run& run, BodyType ceiling) {
    AddCeiling(run, ceiling);
    return Layers(run, Layers::Side::Behind);
}

}  // namespace

WorldSettings TestLevelSettings() {
    WorldSettings level = World1();
    level.WorldMusic = {};
    level.SpeedBands = {{0, 15},    {399, 16},  {500, 17},  {700, 18},  {900, 19}, {1100, 20},
                        {1400, 21}, {1800, 22}, {2400, 23}, {3000, 24}, {3600, 25}};
    level.GapBands = {{0, 100}, {700, 120}, {1100, 150}, {2400, 170}, {3600, 200}};
    level.ThreatKind = TestMissiles("atomball.png");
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

ThreatMaker TestMissiles(std::string file) {
    return Missiles({.file = std::move(file),
                     .size = {38, 38},
                     .radius = 7,
                     .flash_size = {169, 38},
                     .flash_offset = {67, 0}});
}

// The callback for the end of a ride uses picker_, which is empty until Begin fills it, so no ride
// may end before that. The rider and the level share on_foot_ by reference, so it has to be
// declared ahead of the rider.
TestLevel::TestLevel(App& owner, Def def)
    : GameScene(owner),
      run_(*this, std::move(def.settings)),
      coins_(run_),
      threats_(run_),
      on_foot_(std::move(def.on_foot)),
      layers_(AddBackdrop(run_, def.ceiling)),
      hero_(run_, on_foot_, {}),
      rider_(run_, hero_, on_foot_, std::move(def.vehicles), [this] { picker_->Redraw(); }),
      JumpArea(Root().AddRect(
          {.size = kJumpAreaSize, .at = Stage().Centre(), .alpha = run_.settings.ControlAlpha})),
      hud_(run_, kHudIndent),
      best_(app.device.saves, run_.settings.BestFile) {
    // The music switch is for the worlds only.
    if (run_.settings.WorldMusic) PlayMusic(app.sounds.MusicLvl(*run_.settings.WorldMusic));
    app.stores.money.DefaultToZero();
}

void TestLevel::Begin(Vec2 hero, Picker::Rules picks) {
    hero_.GetSprite().MoveTo(hero);
    hero_.GetSprite().ToFront();
    // RunFrame steps the picker without asking whether there is one, so it has to exist before the
    // frame timer starts. Begin belongs at the end of a level's constructor, when the ground and
    // hazards that the callbacks use have been made.
    picker_.emplace(run_, std::move(picks));

    frames_ = OnFrame([this] { RunFrame(); });
    JumpArea->OnTouch([this](const Touch& touch) {
        rider_.JumpTouch(touch);
        return true;
    });
    hero_.GetBody().OnContact(
        [this](ContactPhase phase, DisplayObject& other) { HeroCollision(phase, other); });
}

void TestLevel::RunFrame() {
    Tick();
    const double shift = run_.TakeShift();
    rider_.CutIn().Scroll(shift);
    // During a hold the shift has still been taken and given to the cut-in, so the banner moves
    // while the world stands still. Nothing below runs then: no distance is gained and no pick is
    // made.
    if (run_.ScrollHold()) return;

    layers_.Scroll(shift);
    MoveGround(shift);
    run_.FollowBands();
    coins_.CleanUp();
    threats_.CleanUp();
    CleanUp();

    threats_.Follow(hero_.GetSprite().Position());
    hero_.Refill();
    run_.GainDistance();
    hud_.Update();
    if (hero_.IsLost()) EndRun();
    picker_->Step();
}

void TestLevel::HeroCollision(ContactPhase phase, DisplayObject& other) {
    if (!run_.RunAlive()) return;
    const bool is_ground = IsGround(other.GetTag());
    // Both phases must be counted, or the rider's number of contacts would drift and EndRide would
    // misjudge whether he is in the air. If he touches the next tile before he leaves the last,
    // the count goes 1, 2, 1 and never shows him airborne.
    if (is_ground) rider_.TouchGround(phase);
    if (phase == ContactPhase::Ended) {
        if (is_ground) hero_.TakeOff();
        return;
    }
    if (is_ground) Land();
    // Ground has been dealt with by now, so he can land on a solid that has no picture. For the
    // rest, hidden means used up: a machine that has been taken is hidden and cannot be taken
    // twice.
    if (!other.IsVisible()) return;

    switch (other.GetTag()) {
        case Tag::Coin: coins_.Collect(other); return hud_.Update();
        case Tag::Battery: return rider_.Clock().TakeBattery(other);
        case Tag::BoardMachine:
        case Tag::UfoMachine:
        case Tag::TeleporterMachine:
        case Tag::PodMachine: return rider_.TakeMachine(other);
        case Tag::Missile: threats_.InFlight().Strike(other); return BlowUp();
        default: return Meet(other);
    }
}

// The ride stops first: calling off a cut-in puts the hero's picture back, which would undo his death.
void TestLevel::EndRun(const Callback& death) {
    // From here on, the callbacks that ask RunAlive do nothing, and further contacts are ignored
    // while the death is shown.
    run_.End();
    rider_.Stop();
    if (death) death();
    Displayend();
}

void TestLevel::BlowUp() {
    EndRun([this] { hero_.Explode(); });
}

void TestLevel::DeadE() {
    threats_.CallOff();
    frames_.Cancel();
}

void TestLevel::Displayend() {
    DeadE();
    // This comes before SaveBest, which compares and stores the distance as the panel is being
    // made.
    best_.checkForFile();
    const auto SceneChange = [this] { ShowScene("fake", Effect::Flip); };
    panel_.emplace(run_, best_.SaveBest(run_.RunDistance), GameOverPanel::Currency{.before = "$"},
                   SceneChange);
}

}  // namespace orvik

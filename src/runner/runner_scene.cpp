/*
 * Ties one run together: it builds the parts, connects touches and contacts to them, and drives
 * them once a frame until the hero dies. In a frame the world moves first and may get a new
 * platform, then the hero gains distance and the picker has its turn. Contacts are sorted by the
 * other object's tag. Deaths by contact and by being lost meet in EndRun, which leads to the game
 * over panel or to the final talk. In a world without the board, ChargeBanner, board_ and gun_
 * stay null.
 */
#include "runner/runner_scene.h"

#include "runner/coin_formations.h"

namespace orvik {
namespace {

constexpr int kSnake = 8;  // the formation after which the next comes sooner
constexpr Milliseconds kPickWait = 3000ms, kSnakeWait = 2000ms;
constexpr Milliseconds kDustFade = 500ms;
constexpr double kBannerFontSize = 20;

std::unique_ptr<RideCutIn> MakeCutIn(Run& run, Hero& hero) {
    if (!run.settings.BoardEnabled) return nullptr;
    return std::make_unique<RideCutIn>(run, hero, std::vector{HoverBoard::kName}, kBannerFontSize);
}

}  // namespace

// platforms_ has to exist before hero_, whose start height it gives, and pair_ before on_foot_,
// which takes the pair's gait when the world has no hero sheets of its own.
RunnerScene::RunnerScene(App& owner, WorldSettings world)
    : GameScene(owner),
      run_(*this, std::move(world)),
      best_(app.device.saves, run_.settings.BestFile),
      pair_(app.stores.shoeChange.Get()),
      on_foot_(run_.settings.HeroSheets ? OnFoot(*run_.settings.HeroSheets) : pair_.on_foot),
      areas_(run_),
      back_layers_(run_, Layers::Side::Behind),
      hud_(run_),
      platforms_(run_),
      hero_(run_, on_foot_, {HoverBoard::kHeroX, platforms_.StartHeight() - Hero::kHeight / 2}),
      front_layers_(run_, Layers::Side::InFront),
      ChargeBanner(MakeCutIn(run_, hero_)),
      hints_(run_),
      comments_(run_),
      drift_(run_),
      foreground_(run_),
      enemies_(run_),
      threats_(run_,
               [this] {
                   // The panel exists only once Displayend has made it, so during the run this
                   // does nothing.
                   if (panel_ && run_.settings.PanelReraise) panel_->ToFront();
               }),
      coins_(run_),
      picker_(run_, PickerRules()) {
    app.ads.PreLoad();
    DefaultStores();
    MusicP();
    best_.checkForFile();
    if (run_.settings.UnlockOnBuild) WorldUnlock();

    // On a very wide screen the first frame already makes a platform, which may bring an alert.
    threats_.Follow(hero_.GetSprite().Position());
    ConnectControls();
    hero_.GetBody().OnContact(
        [this](ContactPhase phase, DisplayObject& other) { HeroCollision(phase, other); });
    frames_ = OnFrame([this] { RunFrame(); });
}

void RunnerScene::DefaultStores() {
    Stores& stores = app.stores;
    for (ValueStore* store : {&stores.muteSound, &stores.dist, &stores.money, &stores.killed})
        store->DefaultToZero();
    stores.World.DefaultToZero();
    if (!run_.settings.HeroSheets) stores.shoeChange.DefaultToZero();
}

void RunnerScene::MusicP() {
    if (app.stores.muteSound.Get() == 0) PlayMusic(app.sounds.MusicLvl(run_.settings.WorldMusic.value()));
}

void RunnerScene::ConnectControls() {
    app.engine.EnableMultitouch();
    areas_.JumpArea->OnTouch([this](const Touch& touch) {
        JumpTouch(touch);
        return true;
    });
    if (!ChargeBanner) return;

    board_ =
        std::make_unique<HoverBoard>(run_, hero_, pair_, *ChargeBanner, hints_, [this] { picker_.Redraw(); });
    areas_.screenButton3->OnTouch([this](const Touch& touch) {
        board_->BoardActivate(touch);
        return false;
    });
    gun_ = std::make_unique<Shotgun>(run_, hero_, *board_, pair_.shooting,
                                     [this](Tag touched) { return Hit(touched); });
    areas_.screenButton2->OnTouch([this](const Touch& touch) {
        gun_->GunShoot(touch);
        return false;
    });
}

void RunnerScene::JumpTouch(const Touch& touch) {
    if (hero_.Accepts(touch)) hero_.Jump();
}

Picker::Rules RunnerScene::PickerRules() {
    Picker::Rules rules{FormationPicks(coins_, kFormationCount, kPickWait), [this] { coins_.PlaceBattery(); },
                        kPickWait};
    // Picks are indexed from 0 and formations from 1: formation 8 is picks[7], and the next pick
    // follows it after 2 seconds instead of 3.
    rules.picks[kSnake - 1].rearm = kSnakeWait;
    return rules;
}

void RunnerScene::RunFrame() {
    if (run_.settings.FloorDriftOn) drift_.Step();
    comments_.FacesAppear();
    // Taken even while the world is held, because the streaks still need it and TakeShift has to
    // be called in each frame.
    const double shift = run_.TakeShift();
    if (ChargeBanner) ChargeBanner->Scroll(shift);
    if (!run_.ScrollHold()) MoveWorld(shift);
    if (run_.HeroActive()) MoveHero();
}

void RunnerScene::MoveWorld(double shift) {
    back_layers_.Scroll(shift);
    front_layers_.Scroll(shift);
    if (platforms_.IsNextDue()) PlatformSpawner();
    // Comes after the spawn, so a platform made in this frame still has the speed level set in the
    // frame before.
    run_.FollowBands();

    platforms_.CleanUp();
    coins_.CleanUp();
    threats_.CleanUp();
    enemies_.CleanUp();
    foreground_.CleanUp();
    if (gun_) gun_->CleanUp();
}

void RunnerScene::MoveHero() {
    threats_.Follow(hero_.GetSprite().Position());
    hero_.Refill();
    app.stores.dist.Add(run_.GainDistance());
    hud_.Update();
    if (hero_.IsLost()) {
        enemies_.PauseOldest();
        EndRun();
    }
    picker_.Step();
}

// A new platform lands on top of the picture, so what belongs in front of it is raised again.
void RunnerScene::PlatformSpawner() {
    foreground_.ForeSpw();
    const Handle<Image> platform = platforms_.Spawn(drift_.Speed());
    // Each call puts its object above the earlier ones, so this order is the stacking: hero,
    // foreground, banner, hints and, on top, the front layers.
    hero_.GetSprite().ToFront();
    foreground_.ToFront();
    if (ChargeBanner) ChargeBanner->ToFront();
    hints_.ToFront();
    front_layers_.ToFront();

    threats_.Roll();
    if (const EnemyKind* kind = enemies_.DrawKind()) PutEnemyOn(*platform, *kind);
}

void RunnerScene::PutEnemyOn(const DisplayObject& platform, const EnemyKind& kind) {
    // The foreground is raised either before PutOn, which leaves the enemy on top, or after it,
    // which covers the enemy. The banner then goes above both.
    if (kind.covers_foreground) foreground_.ToFront();
    enemies_.PutOn(platform, kind);
    if (!kind.covers_foreground) foreground_.ToFront();
    if (ChargeBanner) ChargeBanner->ToFront();
}

void RunnerScene::HeroCollision(ContactPhase phase, DisplayObject& other) {
    if (!run_.RunAlive()) return;
    if (phase == ContactPhase::Ended) {
        if (IsGround(other.GetTag())) hero_.TakeOff();
        return;
    }
    if (IsGround(other.GetTag())) hero_.Land();
    // Hidden means used up. A taken battery is only made invisible, not removed, so without this
    // test a second contact would add another 30 ticks.
    if (!other.IsVisible()) return;

    switch (other.GetTag()) {
        case Tag::Coin: coins_.Collect(other); return hud_.Update();
        case Tag::Battery: return board_->Clock().TakeBattery(other);
        case Tag::Head:
        case Tag::Head2: return enemies_.Stomp(other);
        case Tag::FlyerHead: return threats_.InFlight().Stomp(other);
        case Tag::Enemy: return DieAtSideLine(other);
        case Tag::Missile:
        case Tag::FlyerSide: return DieByThreat(other);
        default: return;
    }
}

void RunnerScene::DieAtSideLine(DisplayObject& side_line) {
    side_line.SetVisible(false);
    enemies_.PauseOldest();
    hero_.Crumble(kDustFade, kDeathSoundLimit);
    EndRun();
}

void RunnerScene::DieByThreat(DisplayObject& part) {
    threats_.InFlight().Strike(part);
    threats_.ForgetAlert();
    // The tag is read after Strike, which therefore must not change it. A missile blows him up; a
    // flyer's side turns him to dust.
    if (part.GetTag() == Tag::Missile)
        hero_.Explode();
    else
        hero_.Crumble(kDustFade, kDeathSoundLimit);
    EndRun();
}

// True if the tag is one that can be shot. A missile that is already exploding carries Disarmed,
// so it gives false and isn't counted twice.
bool RunnerScene::Hit(Tag touched) {
    switch (touched) {
        case Tag::Alien:
        case Tag::Alien2: enemies_.Shoot(touched); return true;
        case Tag::Missile:
        case Tag::Flyer:
            threats_.InFlight().Shoot();
            app.stores.killed.Add(1);
            return true;
        default: return false;
    }
}

void RunnerScene::EndRun() {
    run_.End();
    areas_.JumpArea->SetAlpha(0);
    // A clock left running would call EndRide after the death, changing his gait and starting the
    // recharge.
    if (board_) board_->Clock().Stop();
    DeadE();

    const std::optional<double> EndG = run_.settings.EndDistance;
    // With an EndDistance of 1000, a run of 999.9 gets the panel and one of 1000 goes on to the
    // final talk. Without an EndDistance every run gets the panel.
    if (!EndG || run_.RunDistance < *EndG) return Displayend();
    StopMusic();
    ShowScene("talkFinal2", Effect::Crossfade);
}

void RunnerScene::DeadE() {
    threats_.CallOff();
    frames_.Cancel();
}

void RunnerScene::Displayend() {
    const int AdNum = Chance().Between(1, 3);
    if (AdNum == 3)
        app.ads.BannerAdShow();
    else
        app.ads.BannerAdShow2();
    if (app.loggedIntoGC) SendScores();
    Unlockit();
    WorldUnlock();
    panel_.emplace(run_, best_.SaveBest(run_.RunDistance), GameOverPanel::Currency{.after = "C"},
                   [this] { SceneChange(); });
}

void RunnerScene::SendScores() {
    Leaderboards& boards = app.device.leaderboards;
    // The world's list decides both which scores are sent and in what order; one that isn't listed
    // is not sent.
    for (const ScoreRequest request : run_.settings.RequestOrder) {
        switch (request) {
            case ScoreRequest::kill: boards.SetHighScore("enemy", app.stores.killed.Get()); break;
            case ScoreRequest::scorebit:
                boards.SetHighScore(run_.settings.RunCategory, run_.RunDistance);
                break;
            case ScoreRequest::Distance: boards.SetHighScore("dist1", app.stores.dist.Get()); break;
        }
    }
}

void RunnerScene::UnlockAt(double distance) {
    const WorldSettings& world = run_.settings;
    // Reaching the distance exactly is enough, and a world without an UnlockStore unlocks nothing
    // here.
    if (world.UnlockStore && distance >= world.UnlockDistance) app.stores.World[*world.UnlockStore].Set(1);
}

void RunnerScene::SceneChange() {
    StopMusic();
    app.ads.BannerAdHide();
    ShowScene("levelselect", Effect::Crossfade);
}

}  // namespace orvik

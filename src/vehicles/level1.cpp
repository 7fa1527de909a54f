#include "vehicles/level1.h"

#include "runner/coin_formations.h"
#include "runner/hero_sheets.h"

namespace orvik {
namespace {

WorldSettings Settings() {
    WorldSettings level = TestLevelSettings();
    level.WorldMusic = 1;
    level.SpawnOffsetX = 0;
    level.EnemyKinds = {{.walk = {"Atom", {"et.png", {60, 50}, 7}, Frames(1, 6), 600ms, Loop::Forever},
                         .tag = Tag::None,
                         .sink = 16,
                         .stomp_line = {5, -27},
                         .side_line = {-15, 0},
                         .after_stomp = EnemyKind::Stomped::Vanishes}};
    level.EnemyOdds = 2;
    level.ThreatOdds = 3;
    level.DepartureClearsAtomOn = true;
    return level;
}

}  // namespace

TestLevel1::TestLevel1(App& owner)
    : TestLevel(owner, Settings(), BodyType::Kinematic), platforms_(run_), enemies_(run_) {
    Begin({.on_foot = OnFoot(TestHeroSheet()),
           .hero = {50, platforms_.StartHeight() - Hero::kHeight / 2},
           .picks = {FormationPicks(coins_, kFormationCount, 2000ms), [this] { coins_.PlaceBattery(); },
                     2000ms}});
}

void TestLevel1::MoveGround(double) {
    if (platforms_.IsNextDue()) PlatformSpawner();
}

void TestLevel1::PlatformSpawner() {
    const Handle<Image> platform = platforms_.Spawn();
    RaiseHero();
    threats_.Roll();
    enemies_.MaybePutOn(*platform);
}

void TestLevel1::CleanUp() {
    platforms_.CleanUp();
    enemies_.CleanUp();
}

void TestLevel1::Meet(DisplayObject& other) {
    if (other.GetTag() == Tag::Head) return enemies_.Stomp(other);
    if (other.GetTag() != Tag::Enemy) return;
    other.SetVisible(false);
    enemies_.RemoveOldestSprite();
    EndRun([this] { GetHero().Explode(); });
}

}  // namespace orvik

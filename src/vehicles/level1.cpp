/*
 * A test level on separate platforms with enemies that stand on them. The constructor prepares the
 * settings and parts and then calls Begin; after that MoveGround adds platforms when they are due,
 * and Meet settles what touching an enemy's lines does.
 */
#include "vehicles/level1.h"

#include "runner/coin_formations.h"
#include "runner/hero_sheets.h"

namespace orvik {
namespace {

constexpr double kHeroX = 50;
constexpr Milliseconds kRearm = 2000ms;

WorldSettings Settings() {
    WorldSettings level = TestLevelSettings();
    level.WorldMusic = 1;
    level.SpawnOffsetX = 0;
    // The sprite itself carries Tag::None, while head_tag keeps its default, Head, which Meet
    // looks for.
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
    : TestLevel(owner,
                {.settings = Settings(), .ceiling = BodyType::Kinematic, .on_foot = OnFoot(TestHeroSheet())}),
      platforms_(run_),
      enemies_(run_) {
    // Begin comes in the body because the start height needs platforms_ to be built. Half the
    // hero's height is taken off to get from his feet to his centre.
    Begin({kHeroX, platforms_.StartHeight() - Hero::kHeight / 2},
          {FormationPicks(coins_, kFormationCount, kRearm), [this] { coins_.PlaceBattery(); }, kRearm});
}

void TestLevel1::MoveGround(double) {
    if (platforms_.IsNextDue()) PlatformSpawner();
}

// A new platform lands on top of the picture, so what belongs in front of it is raised again.
void TestLevel1::PlatformSpawner() {
    const Handle<Image> platform = platforms_.Spawn();
    hero_.GetSprite().ToFront();
    rider_.CutIn().ToFront();
    threats_.Roll();
    if (const EnemyKind* kind = enemies_.DrawKind()) {
        enemies_.PutOn(*platform, *kind);
        // The enemy is added after the first raising, so the cut-in has to go up once more.
        rider_.CutIn().ToFront();
    }
}

void TestLevel1::CleanUp() {
    platforms_.CleanUp();
    enemies_.CleanUp();
}

// A stomp returns early and so never reaches BlowUp; tags other than Head and Enemy do nothing
// here.
void TestLevel1::Meet(DisplayObject& other) {
    if (other.GetTag() == Tag::Head) return enemies_.Stomp(other);
    if (other.GetTag() != Tag::Enemy) return;
    other.SetVisible(false);
    enemies_.RemoveOldestSprite();
    BlowUp();
}

}  // namespace orvik

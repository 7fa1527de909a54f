/*
 * Checks the moving ground of levels 2 and 3 through a hero who stands, jumps, teleports and waits
 * on it. The runs go through Coast, which hides the hazards, so that a wrong position or pose
 * comes from the ground. The hero should stay at x 100 throughout while the tiles slide left
 * beneath him.
 */
#include <gmock/gmock.h>

#include "vehicles/level_harness.h"

namespace orvik {
namespace {

constexpr Vec2 kOnTheStrip = LevelHarness::kOnTheStrip;
constexpr int kTopSpeedFrom = 3600;  // metres

bool CoversTheScreen(const LevelHarness& game) {
    // Needs at least three tiles. The 0.01 allows for rounding where two tiles meet; a wider gap
    // fails.
    const auto tiles = game.Pictures("platformlvl");  // the rightmost first
    return tiles[2]->Bounds().Left() <= game.Stage().X0 &&
           tiles[1]->Bounds().Left() <= tiles[2]->Bounds().Right() + 0.01 &&
           tiles[0]->Bounds().Left() <= tiles[1]->Bounds().Right() + 0.01 &&
           tiles[0]->Bounds().Right() >= game.Stage().RightEdge();
}

TEST(GroundStrip, CarriesTheHeroLevelOverEverySeamAtEverySpeed) {
    for (const auto& [level, screen] : {std::pair{2, Size{960, 640}}, {3, Size{1136, 640}}}) {
        LevelHarness game(level, {.screen = screen});
        const Sprite& hero = game.HeroSprite();
        game.Coast(60);
        // 7200 m, so that half of the way lies beyond 3600 m, where the last speed band begins.
        while (game.ShownMetres() < 2 * kTopSpeedFrom) {
            game.Coast();
            ASSERT_NEAR(hero.X(), kOnTheStrip.x, 0.01) << game.ShownMetres();
            ASSERT_NEAR(hero.Y(), kOnTheStrip.y, 0.5) << game.ShownMetres();
            ASSERT_EQ(game.Pose(), "Run");
            ASSERT_TRUE(CoversTheScreen(game));
        }
    }
}

// The pauses vary, so that take-offs and landings fall on every part of the strip and on its wraps.
TEST(GroundStrip, NoSeamCostsAJumpPassesForALandingOrMovesTheHeroAside) {
    LevelHarness game(3);
    const Sprite& hero = game.HeroSprite();
    // Y grows downwards, so a hero in the air has a smaller y than the 206.1 tested here.
    const auto is_standing = [&] { return hero.Y() > kOnTheStrip.y - 0.5; };
    Random pauses(1);
    // Coast does not hide machines, and a ride would replace the poses and jumps checked below.
    game.WaitFor("machine.png")->SetVisible(false);
    game.Coast(60);
    while (game.ShownMetres() < 10 * kTopSpeedFrom) {
        SCOPED_TRACE(game.ShownMetres());
        for (int jump = 1; jump <= 2; ++jump) {
            game.Jump();
            ASSERT_LT(hero.GetBody()->Velocity().y, -550) << "jump " << jump;
            game.Coast(pauses.Between(3, 30));
            ASSERT_EQ(game.Pose(), jump == 1 ? "Jump" : "Jump2");
        }
        ASSERT_TRUE(game.CoastUntil(is_standing, 2s));
        game.Coast(pauses.Between(0, 10));
        ASSERT_NEAR(hero.X(), kOnTheStrip.x, 0.01);
        ASSERT_NEAR(hero.Y(), kOnTheStrip.y, 0.5);
    }
}

TEST(GroundStrip, LiftsOutAHeroWhoTeleportsIntoItWithoutSweepingHimAlong) {
    LevelHarness game(3, LevelHarness::Offering(Tag::TeleporterMachine));
    game.Mount(Tag::TeleporterMachine);
    while (game.Pose() == "Tardis") {
        // A touch at y 300 asks for a place far below his standing height of 206.6.
        game.Tap({240, 300});
        game.Coast(7);
        ASSERT_NEAR(game.HeroSprite().X(), kOnTheStrip.x, 0.01);
    }
    game.Coast(60);
    EXPECT_NEAR(game.HeroSprite().Y(), kOnTheStrip.y, 0.5);
}

TEST(GroundStrip, MovesAtThreeQuartersOfTheSpeedOfNewCoins) {
    LevelHarness game(2);
    const Handle<DisplayObject> coin = game.CoastTo(Tag::Coin);
    const Handle<DisplayObject> tile = game.Pictures("platformlvl2.png").front();
    game.Step();
    const double tile_x = tile->X(), coin_x = coin->X();
    game.Step(10);
    // Both distances are negative, so the ratio is positive: a coin that moves 40 to the left goes
    // with a tile that moves 30.
    EXPECT_NEAR((tile->X() - tile_x) / (coin->X() - coin_x), 0.75, 0.001);
}

}  // namespace
}  // namespace orvik

/*
 * Holds the test player to what the other tests rely on. It must stop at the distance asked for
 * and tell whether the run goes on, also when a new player takes over halfway, and it must run no
 * step in a scene without a run.
 */
#include "support/test_player.h"

#include <gmock/gmock.h>

#include "scenes.h"
#include "whole_game/ways.h"

namespace orvik {
namespace {

TEST(TestPlayer, PlaysEveryRunAndLeavesOtherScenesAlone) {
    for (const std::string_view scene : SceneNames()) {
        SCOPED_TRACE(scene);
        Harness game({.scene = std::string(scene)});
        const TestPlayer::Outcome outcome = TestPlayer(game).PlayTo(200);
        EXPECT_EQ(outcome.alive, IsRun(scene));
        EXPECT_EQ(outcome.distance, IsRun(scene) ? 200 : 0);
        EXPECT_EQ(game.app.engine.Now() > Steps::zero(), IsRun(scene));
    }
}

TEST(TestPlayer, TakesOverInTheAirInACutInAndOnTheBoard) {
    RunHarness game({.scene = "game"});
    // Each stretch gets a new player, which knows nothing of the last one. The stops at 17, 34 and
    // so on up to 986 catch the hero in many states.
    for (int metres = 17; metres < 1000; metres += 17) {
        ASSERT_TRUE(TestPlayer(game).PlayTo(metres).alive) << metres;
        game.QueueTap(RunHarness::kBoardControl);
    }
    EXPECT_GE(game.TakeSounds("warp3.wav"), 2);
}

TEST(TestPlayer, ReportsARunThatIsOverAndLeavesItsPanelUp) {
    RunHarness game({.scene = "game"});
    TestPlayer player(game);
    player.PlayTo(100);
    game.Fall();

    const TestPlayer::Outcome outcome = player.PlayTo(2000);
    EXPECT_FALSE(outcome.alive);
    EXPECT_EQ(outcome.distance, game.ShownMetres());
    // Stepping on must not tap the panel away.
    for (int step = 0; step < 200; ++step) player.Step();
    EXPECT_TRUE(game.IsOver());
}

}  // namespace
}  // namespace orvik

/*
 * Plays each world on two widths of screen with ten seeds each, and asks that enough of the ten
 * runs reach the goal. Each run, near or far, is then led out of its scene, and ExpectReward looks
 * at what it has opened. The seeds are fixed, so a failure can be played again from its trace.
 */
#include <gmock/gmock.h>

#include "support/test_player.h"
#include "whole_game/ways.h"

namespace orvik {
namespace {

struct Goal {
    int world;
    double metres;
    int runs_of_ten;  // that have to reach it
};

void PrintTo(const Goal& goal, std::ostream* out) {
    *out << "World" << goal.world;
}

// A run that went far enough opens the way to the next world, or ends the game. Any other does neither.
void ExpectReward(RunHarness& game, const Goal& goal, bool earned) {
    // The last world has no next one to open, so the reward shows in the scene that follows. A run
    // that fell short stays in game5 with its panel up.
    if (goal.world == kWorldCount) {
        ASSERT_TRUE(game.StepUntil([&] { return game.SceneName() != "game5" || game.IsOver(); }));
        ASSERT_EQ(game.SceneName(), earned ? "talkFinal2" : "game5");
        EXPECT_TRUE(MoveOnTo(game, "menu"));
        return;
    }
    ASSERT_TRUE(MoveOnTo(game, "levelselect"));
    // All the later worlds are looked at, as only the next may open. After an earned run in world
    // 2, World[3] must hold 1 and the others 0.
    for (int world = 2; world <= kWorldCount; ++world)
        EXPECT_EQ(game.app.stores.World[world].Get(), earned && world == goal.world + 1) << "world " << world;
}

using LongRuns = testing::TestWithParam<Goal>;

TEST_P(LongRuns, ReachTheGoalOftenEnoughAndAreRewarded) {
    const Goal& goal = GetParam();
    for (const Size screen : {Size{960, 640}, Size{1136, 640}}) {
        int reached = 0;
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "width " << screen.width << ", seed " << seed);
            RunHarness game({.scene = RunOf(goal.world), .seed = seed, .screen = screen});
            const bool earned = TestPlayer(game).PlayTo(goal.metres).distance >= goal.metres;
            reached += earned;
            if (earned) {
                EXPECT_GE(game.app.stores.money.Get(), 50);
            }
            ExpectReward(game, goal, earned);
        }
        EXPECT_GE(reached, goal.runs_of_ten) << "width " << screen.width;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, LongRuns,
                         testing::Values(Goal{1, 2000, 8}, Goal{2, 2500, 7}, Goal{3, 2500, 7},
                                         Goal{4, 2500, 7}, Goal{5, 3000, 3}));

}  // namespace
}  // namespace orvik

/*
 * Covers what only World5 has: drifting platforms, missing controls and an ending that replaces
 * the usual game over. Runs are driven by RunHarness to a distance or a contact, and then the
 * scene, the recorded calls and the saved best tell which way the run ended.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "support/run_harness.h"
#include "worlds/worlds.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(World5, HasNoBoardNoGunNoCeilingAndNoChoiceOfSneakers) {
    RunHarness game(Endless(World5()));
    EXPECT_TRUE(game.app.stores.shoeChange.IsMissing());
    EXPECT_EQ(FileOf(game.HeroSprite()), "ajlast.png");
    game.Wait(1s);
    game.CallBoard();
    game.Shoot();
    // Neither the board nor the gun may answer, which shows in the record staying without a sound.
    EXPECT_THAT(game.TakeCalls("sound"), IsEmpty());
    EXPECT_EQ(game.Pictures("jumpbutton")[0]->Alpha(), 1);
    EXPECT_EQ(game.Pictures("boardbutton")[0]->Alpha(), 0);

    for (int jump = 0; jump < 2; ++jump) {
        game.Jump();
        game.Step(19);
    }
    // Two jumps 19 steps apart carry the hero beyond the top edge, where y is negative, and that
    // must not end the run.
    EXPECT_LT(game.HeroSprite().Bounds().Top(), -40);
    EXPECT_FALSE(game.IsOver());
}

TEST(World5, EachPlatformButTheFirstRisesOrSinksAtItsOwnSpeedAndTakesItsEnemyAlong) {
    WorldSettings world = WithEnemies(World5());
    world.FloorDriftOn = true;
    world.SpawnRangeY = {1000, 1000};  // too deep ever to reach the hero
    RunHarness game(world);
    game.LayFloor();
    // Rounded to whole numbers, so that the speeds of different objects can be compared exactly
    // and collected in a set.
    const auto drift_of = [](const auto& object) { return std::lround(object->GetBody()->Velocity().y); };
    game.Wait(1s);
    EXPECT_EQ(drift_of(game.Pictures("lvl5platform")[0]), 0);

    std::set<long> drifts;
    for (int count = 0; count < 40; ++count) {
        const auto platform = game.WaitForNew(Tag::Platform);
        const long drift = drift_of(platform[0]);
        game.Step(10);
        // The newest object of each tag belongs to the platform that has just come, so all four
        // must share its speed.
        for (const Tag part : {Tag::Platform, Tag::Alien, Tag::Head, Tag::Enemy})
            EXPECT_EQ(drift_of(game.Tagged(part).back()), drift);
        drifts.insert(drift);
    }
    // Among 40 platforms more than 15 different speeds must occur, with both rising (negative) and
    // sinking (positive) ones.
    EXPECT_GT(drifts.size(), 15u);
    EXPECT_LT(*drifts.begin(), 0);
    EXPECT_GT(*drifts.rbegin(), 0);
}

struct Ending : testing::Test {
    RunHarness game{Endless(World5()), HarnessOptions().WithAdverts().WithLeaderboards()};
};

TEST_F(Ending, ARunJustShortOfItEndsLikeAnyOther) {
    game.RunTo(2998);
    game.Fall();
    EXPECT_TRUE(game.IsOver());
    EXPECT_GT(std::stod(game.app.device.saves.ReadSave("highscore5.txt")), 2998);
}

TEST_F(Ending, ADeathFromThreeThousandMetresOnLeadsThroughTheClosingStoryAndRecordsNothing) {
    game.RunTo(3000);
    game.TakeCalls();
    game.Fall();
    EXPECT_EQ(game.SceneName(), "talkFinal2");
    // Stopping the music is the only call allowed: no save, no score and no advert, although
    // adverts and leaderboards are on.
    EXPECT_THAT(game.TakeCalls(), ElementsAre(Call{"stop", "binary.mp3"}));
    EXPECT_GT(game.app.stores.dist.Get(), 3000);

    // A tap before every step moves the story on until the menu comes; the time limit keeps a
    // stuck story from running for ever.
    EXPECT_TRUE(game.StepUntil(
        [&] {
            game.QueueTap(game.Stage().Centre());
            return game.SceneName() == "menu";
        },
        5min));
    EXPECT_EQ(game.app.device.saves.ReadSave("highscore5.txt"), "0");
}

TEST(World5, ADeathByContactLeadsToTheEndingToo) {
    WorldSettings world = WithThreats(World5());
    // A near ending lets the first deadly contact already count as one beyond it.
    world.EndDistance = 50;
    RunHarness game(world);
    game.LayFloor();
    game.StepsTo([&] { return game.SceneName() == "talkFinal2"; });
    EXPECT_EQ(game.TakeSounds("impact.mp3"), 1);
    game.Wait(3s);
    // No launch may be heard in the three seconds after the death, so the threats have stopped
    // with the run.
    EXPECT_EQ(game.TakeSounds("meteor.wav"), 0);
}

}  // namespace
}  // namespace orvik

/*
 * Checks the same promises about contact, jumping and camera movement in all five worlds at fixed
 * speed levels. The Feel tests take their level from the parameter, put it into the settings with
 * AtSpeed and, for enemies, let MeetEveryEnemy build the runs and hand each one to a callback. The
 * Gun test stands apart: it has no level and instead goes through the speeds of the worlds' own
 * threat bands.
 */
#include <gmock/gmock.h>

#include "support/run_harness.h"
#include "worlds/worlds.h"

// What the player counts on in every world and at every speed.
namespace orvik {
namespace {

// Holds the functions and not their results, so that every use starts from fresh settings that it
// can change freely.
constexpr WorldSettings (*kWorlds[])() = {World1, World2, World3, World4, World5};

// Speeds also grow with time, so a run that starts at level 45 is as fast as a real one is beyond 4000 m.
struct Feel : testing::TestWithParam<int> {
    static WorldSettings AtSpeed(WorldSettings world) {
        // One band that begins at 0 replaces the world's own, so the level holds from the first
        // metre.
        world.SpeedBands = {{0, GetParam()}};
        return world;
    }

    // Hands every kind of ground enemy and flyer to `meet` several times, each with another seed and so at
    // another offset from the steps.
    using Meeting = std::function<void(RunHarness& game, const Handle<DisplayObject>& stomp_line, int turn)>;
    static void MeetEveryEnemy(const Meeting& meet) {
        const auto meet_one = [&](const WorldSettings& world, Tag head, int turn) {
            SCOPED_TRACE(world.BestFile + ", " + std::string(NameOf(head)) + ", turn " +
                         std::to_string(turn));
            // Seeds do not overlap between levels: level 15 uses 150 to 154, level 21 uses 210 to
            // 214.
            RunHarness game(AtSpeed(world), {.seed = static_cast<std::uint64_t>(GetParam() * 10 + turn)});
            game.LayFloor();
            meet(game, game.WaitFor(head), turn);
        };
        for (int turn = 0; turn < 5; ++turn) {
            for (const auto make : kWorlds) {
                const WorldSettings world = make();
                // The index moves along with the loop, and kind++ passes the value from before the
                // increase, so settings and head tag belong to the same enemy.
                for (int kind = 0; const EnemyKind& enemy : world.EnemyKinds)
                    meet_one(WithEnemies(world, kind++), enemy.head_tag, turn);
            }
            for (const auto make : {World4, World5})
                meet_one(WithThreats(make(), -500 - 25 * turn), Tag::FlyerHead, turn);
        }
    }
};
// Gives the levels 15, 21, 27, 33, 39 and 45; the end of the range is excluded.
INSTANTIATE_TEST_SUITE_P(AtLevel, Feel, testing::Range(15, 46, 6), testing::PrintToStringParamName());

TEST_P(Feel, RunningIntoAnEnemyKills) {
    MeetEveryEnemy([](RunHarness& game, const Handle<DisplayObject>& stomp_line, int) {
        // Also stops when the stomp line is gone, so an enemy that was stomped or left behind
        // fails the checks instead of stepping on. The line must outlast the hero, which shows
        // that he ran into the enemy and did not land on it.
        game.StepsTo([&] { return game.IsOver() || !stomp_line; });
        EXPECT_EQ(game.Pose(), "Dust");
        EXPECT_TRUE(stomp_line);
    });
}

TEST_P(Feel, DroppingOntoAnEnemyStompsIt) {
    MeetEveryEnemy([](RunHarness& game, const Handle<DisplayObject>& stomp_line, int turn) {
        // The five turns aim at offsets of -30, -20, -10, 0 and 10, so a stomp must work off
        // centre too.
        game.DropOnto(stomp_line, 10 * turn - 30);
        game.Wait(150ms);
        EXPECT_FALSE(game.IsOver());
        EXPECT_FALSE(stomp_line);
        EXPECT_NEAR(game.HeroSprite().X(), 70, 0.5);
    });
}

TEST_P(Feel, AJumpShowsAtOnceAndThereAreTwoBetweenLandings) {
    for (const auto make : kWorlds) {
        SCOPED_TRACE(make().BestFile);
        RunHarness game(AtSpeed(Endless(make())));
        for (int landing = 0; landing < 3; ++landing) {
            // Leaves time to come down from the previous jumps, so that the height read next is
            // that of the ground.
            game.Wait(1500ms);
            const double ground = game.HeroSprite().Y();
            game.Jump();
            EXPECT_LT(game.HeroSprite().Y(), ground - 9);
            EXPECT_THAT(game.Pose(), testing::StartsWith("Jump"));
            // The second jump is tried 3, 11 and 19 steps after the first, and of four tries only
            // one may count.
            game.Step(3 + 8 * landing);
            EXPECT_EQ(game.TryJumps(4), 1);
        }
    }
}

TEST_P(Feel, ShakeAndBumpLeaveThePictureWhereItWas) {
    for (const auto make : kWorlds) {
        RunHarness game(AtSpeed(Calm(make())));
        game.LayFloor();
        const Group& picture = game.CurrentScene().Root();
        bool shaken = false, bumped = false;
        Random fingers(GetParam());
        for (int step = 0; step < 900; ++step) {
            // Taps stop at step 780; the last 120 steps let the movement die down, after which the
            // picture must be back at exactly zero.
            if (step < 780 && fingers.OneIn(12)) game.QueueTap(RunHarness::kJumpControl);
            game.Step();
            shaken |= picture.X() != 0;
            bumped |= picture.Y() != 0;
        }
        EXPECT_TRUE(shaken && bumped) << make().BestFile;
        EXPECT_EQ(picture.Position(), Vec2{}) << make().BestFile;
    }
}

TEST(Gun, AShotInLineHitsWhatFliesAtTheHeroFromAnyRange) {
    const std::pair<WorldSettings, Tag> kThreats[] = {
        {World1(), Tag::Missile}, {World2(), Tag::Missile}, {World3(), Tag::Missile}, {World4(), Tag::Flyer}};
    for (const auto& [world, tag] : kThreats) {
        for (const ThreatBand& band : world.ThreatBands) {
            for (double x = 150; x <= 270; x += 8) {
                RunHarness game(WithThreats(world, band.speed));
                game.LayFloor();
                game.Ride();
                const auto threat = game.WaitFor(tag);
                // The speed is negative and per second, so this looks one step ahead and stops
                // just before the threat would pass x. That fires the shot from 16 distances per
                // band, 150 to 270.
                game.StepsTo([&] { return threat->X() + band.speed / kStepsPerSecond < x; });
                game.Shoot();
                game.Wait(500ms);
                EXPECT_EQ(game.app.stores.killed.Get(), 1)
                    << world.BestFile << " at " << band.speed << ", x " << x;
                EXPECT_FALSE(game.IsOver());
            }
        }
    }
}

}  // namespace
}  // namespace orvik

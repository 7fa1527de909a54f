/*
 * Checks the ride on the board from the cut-in to the recharge: how long it lasts, what the gun
 * and the jumps do meanwhile, what batteries add, and that a death ends it all. The fixture gives
 * a hero who is already running on endless ground. Its helpers press a control and listen for the
 * sound that tells whether it worked. A press takes a step of its own, which the step counts below
 * allow for.
 */
#include <gmock/gmock.h>

#include "runner/world1.h"
#include "support/run_harness.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// At 60 steps to the second: a ride of ten seconds, three more for a battery, and five to
// recharge.
constexpr int kRideSteps = 600, kBatterySteps = 180, kRechargeSteps = 300;

// On level ground and out of the batteries' way.
struct Ride : testing::Test {
    Ride() {
        // Time for the opening drop, so that he is on the ground when a test starts. The calls
        // from the start of the game are then discarded.
        game.Wait(1s);
        game.TakeCalls();
    }

    // The default height keeps the batteries out of reach, since one that he picked up would
    // lengthen the ride and spoil the counts.
    static WorldSettings World(int battery_height = -100) {
        WorldSettings world = Endless(World1());
        world.FormationRanges.battery = {battery_height, battery_height};
        return world;
    }

    bool BoardComes() {
        game.CallBoard();
        // Taking the sounds removes them, so a later press is judged by its own sound alone.
        return game.TakeSounds("warp3.wav") == 1;
    }
    bool GunFires() {
        game.Shoot();
        return game.TakeSounds("shotgun.mp3") == 1;
    }

    RunHarness game{World()};
};

TEST_F(Ride, TheCutInHoldsTheWorldWhileJedSweepsPast) {
    game.Jump();
    // He is in mid-air when the world is held, so a height that stays the same shows that his fall
    // is held too.
    game.Step(30);
    game.TakeCalls();
    game.CallBoard();
    const Sprite& hero = game.HeroSprite();
    const auto platform = game.Pictures("platform")[0], layer = game.Pictures("lvl1bk1")[0];
    const auto streaks = game.Pictures("chargeback")[0], jed = game.Pictures("charge.png")[0];
    const auto world = [&] {
        return std::tuple(hero.Y(), platform->X(), layer->X(), game.app.stores.dist.Get());
    };
    const auto held = world();
    const double streaks_from = streaks->X();

    // None of these three presses may act during the cut-in. The list of calls below would show a
    // jump, a shot or a second board sound.
    game.Jump();
    game.Shoot();
    game.CallBoard();
    game.Wait(1s);
    EXPECT_EQ(hero.Alpha(), 0);
    EXPECT_EQ(streaks->Alpha(), 1);
    EXPECT_NE(streaks->X(), streaks_from);
    EXPECT_EQ(jed->X(), 100);
    EXPECT_EQ(game.FindText("Hover Board")->X(), 290);

    game.StepsTo([&] { return game.Pose() == "GetOn"; });
    EXPECT_EQ(hero.Scale(), (Vec2{1, 1}));
    // Exact equality is meant: hero, platform, layer and distance must not have moved by a single
    // step in the whole cut-in.
    EXPECT_EQ(world(), held);
    EXPECT_THAT(game.TakeCalls(), ElementsAre(Call{"sound", "warp3.wav"}, Call{"sound", "warp2.wav"}));

    game.Wait(500ms);
    EXPECT_NE(world(), held);
    EXPECT_EQ(game.Pose(), "Aj1B1");
    EXPECT_EQ(streaks->Alpha() + jed->Alpha(), 0);
    EXPECT_FALSE(game.FindText("Hover Board"));
}

TEST_F(Ride, TheBoardComesWhenTheFingerIsLiftedOverItsControl) {
    const Vec2 elsewhere{240, 100};
    // The place where the finger is lifted decides, and not where it came down. A touch that
    // starts on the control and ends elsewhere does nothing, while the reverse calls the board.
    game.Input({0, TouchPhase::Began, RunHarness::kBoardControl});
    game.Input({0, TouchPhase::Ended, elsewhere});
    game.Input({0, TouchPhase::Began, elsewhere});
    game.Step();
    EXPECT_THAT(game.TakeCalls(), IsEmpty());
    game.Input({0, TouchPhase::Ended, RunHarness::kBoardControl});
    game.Step();
    EXPECT_EQ(game.TakeSounds("warp3.wav"), 1);
}

TEST_F(Ride, LastsTenSecondsPutsHimBackInHisPlaceAndRechargesInFive) {
    game.Ride();
    game.TakeCalls();
    // Pushes him back from his usual place at 70, to see the end of the ride return him there.
    game.HeroSprite().SetX(20);
    EXPECT_FALSE(BoardComes());
    // One step of the 600 went into the press above, which leaves 599.
    EXPECT_EQ(game.StepsTo([&] { return game.Pose() == "Run"; }), kRideSteps - 1);
    EXPECT_NEAR(game.HeroSprite().X(), 70, 0.01);

    // After 299 steps the first press uses the 300th and still comes too early. The next one
    // succeeds.
    game.Step(kRechargeSteps - 1);
    EXPECT_FALSE(BoardComes());
    EXPECT_TRUE(BoardComes());
}

TEST_F(Ride, AJumpOnTheBoardNeitherShakesNorBumps) {
    game.Ride();
    game.Jump();
    // Collects the poses without repeats. The root's position is checked after each step, because
    // a shake might last only a few.
    std::vector<std::string_view> poses{game.Pose()};
    for (int step = 0; step < 60; ++step) {
        game.Step();
        if (game.Pose() != poses.back()) poses.push_back(game.Pose());
        ASSERT_EQ(game.CurrentScene().Root().Position(), Vec2{});
    }
    EXPECT_EQ(poses.back(), "Aj1B1");
    EXPECT_THAT(poses, testing::Contains("Aj1B3"));
    EXPECT_EQ(game.TryJumps(3), 2);
}

TEST_F(Ride, TheGunFiresOnlyFromTheBoardAndOneBulletAtATime) {
    EXPECT_FALSE(GunFires());
    game.Ride();
    EXPECT_TRUE(GunFires());
    EXPECT_EQ(game.Pose(), "Aj1B2");
    // Refused because the first bullet is still on its way. After the steps below it has gone, and
    // the gun fires again.
    EXPECT_FALSE(GunFires());
    game.Step(3);
    EXPECT_EQ(game.Pose(), "Aj1B1");

    // With a finger still on the jump control.
    game.Input({1, TouchPhase::Began, RunHarness::kJumpControl});
    EXPECT_TRUE(GunFires());
}

TEST_F(Ride, ABulletThatOutlivesItLeavesTheHeroRunning) {
    game.Ride();
    // The shot is made in step 599, so the ride ends while the bullet is in flight. Neither the
    // bullet nor the firing pose may then put him back on the board.
    game.Step(kRideSteps - 2);
    EXPECT_TRUE(GunFires());
    game.Wait(500ms);
    EXPECT_EQ(game.Pose(), "Run");
    EXPECT_FALSE(GunFires());
}

TEST_F(Ride, AfterADeathNoControlActsAndTheRideNeverEnds) {
    game.Ride();
    game.Fall();
    const std::string_view pose = game.Pose();
    game.TakeCalls();
    game.Jump();
    game.Shoot();
    // Twice the length of a ride, so that its end would have shown as a change of pose.
    game.Wait(20s);
    EXPECT_THAT(game.TakeCalls(), IsEmpty());
    EXPECT_EQ(game.Pose(), pose);
}

TEST_F(Ride, AChargedBoardDoesNotRestartARunThatIsOver) {
    game.Fall();
    EXPECT_FALSE(BoardComes());
    game.Wait(3s);
    EXPECT_EQ(game.ShownMetres(), 28);
}

TEST_F(Ride, EachBatteryAddsThreeSecondsEvenOneTakenBetweenRides) {
    constexpr int kInHisWay = 175;
    int taken_riding = 0, taken_on_foot = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RunHarness run(World(kInHisWay), {.seed = seed});
        // More than long enough for a battery to come, yet none may appear before the first ride.
        run.Wait(10s);
        EXPECT_THAT(run.Tagged(Tag::Battery), IsEmpty());
        for (int ride = 0, in_hand = 0; ride < 3; ++ride) {
            run.Ride();
            const int steps = run.StepsTo([&] { return run.Pose() == "Run"; });
            const int taken = run.TakeSounds("battery.wav");
            // Batteries taken on foot since the last ride count for this one. One from then and
            // one picked up on the way give 600 + 2 · 180 = 960 steps.
            EXPECT_EQ(steps, kRideSteps + kBatterySteps * (in_hand + taken)) << "seed " << seed;
            run.Step(kRechargeSteps);
            in_hand = run.TakeSounds("battery.wav");
            taken_riding += taken;
            // What he takes after the last ride is left out, as no further ride checks it.
            if (ride < 2) taken_on_foot += in_hand;
        }
    }
    // Without batteries of both sorts the sums above would hold for nothing, so the seeds must
    // have produced each at least once.
    EXPECT_GT(taken_riding, 0);
    EXPECT_GT(taken_on_foot, 0);
}

}  // namespace
}  // namespace orvik

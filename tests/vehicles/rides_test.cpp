/*
 * Takes the hero through the rides of levels 2 and 3, from touching a machine through the cut-in
 * and the ride to landing on foot, and through deaths at awkward moments. Offering finds a seed
 * with the wanted machine for level 3. TakeMachine stops at the touch, for tests that time the
 * cut-in, while Mount goes on to its end. Times are counted in steps, 60 to the second, so several
 * checks hold to the exact step.
 */
#include <gmock/gmock.h>

#include "vehicles/level_harness.h"

namespace orvik {
namespace {

using testing::IsEmpty;

struct Ride {
    Tag machine;
    std::string_view name;
    // Where the banner with the name stands 700 ms into the cut-in.
    double name_x;
    // The look when the cut-in brings the hero back, before he is touched or jumps.
    std::string_view pose;
    // How often warp2.wav is heard as he returns.
    int return_sounds;
};

// The level 2 test picks its machines by row number, so the order of the first three matters.
constexpr Ride kRides[] = {
    {Tag::BoardMachine, "Hover Board", 330, "Board2", 2},
    {Tag::UfoMachine, "SAUCER", 260, "UFO3", 1},
    {Tag::TeleporterMachine, "Teleporter", 310, "Tardis", 1},
    {Tag::PodMachine, "Pod Racer", 310, "Pod1", 2},
};

void HideBatteries(LevelHarness& game) {
    // A hidden battery is not picked up. One that was would lengthen the ride by three seconds.
    for (const auto& battery : game.Tagged(Tag::Battery)) battery->SetVisible(false);
}

// Rides on, leaving every battery alone, and tells after how many steps the hero was back on foot.
int RideOut(LevelHarness& game) {
    int steps = 0;
    // Gives up after 3600 steps, a minute of play, so a ride that never ends returns 3600 instead
    // of hanging.
    for (; game.Pose() != "Run" && steps < 3600; ++steps) {
        HideBatteries(game);
        game.Coast();
    }
    return steps;
}

// Has to be called straight after TakeMachine, since the times below count from the step of the
// touch.
void ExpectCutIn(LevelHarness& game, const Ride& ride) {
    const Sprite& hero = game.HeroSprite();
    const Handle<DisplayObject> tile = game.Pictures("platformlvl").front();
    // Copies the numbers, so that a later call can be compared with the state at the touch.
    const auto world = [&] { return std::tuple(hero.X(), hero.Y(), tile->X(), game.ShownMetres()); };
    const auto held = world();
    EXPECT_EQ(game.TakeSounds("warp3.wav"), 1);

    game.Wait(700ms);
    EXPECT_EQ(hero.Alpha(), 0);
    ASSERT_TRUE(game.FindText(ride.name));
    EXPECT_EQ(game.FindText(ride.name)->X(), ride.name_x);
    EXPECT_EQ(game.Pictures("charge.png").front()->X(), 100);

    // A touch during the cut-in must not make him jump. It takes one step itself: 42 steps for the
    // 700 ms, 1 here, 40 and 1 more make 84, which is 1400 ms.
    game.Jump();
    game.Step(40);
    EXPECT_EQ(game.TakeSounds("jump.wav"), 0);
    game.Step();  // 1400 ms
    EXPECT_EQ(game.TakeSounds("warp2.wav"), ride.return_sounds);
    EXPECT_EQ(game.Pose(), ride.pose);

    // Step 95 is the last in which the world stands still. It moves again in step 96, at 1600 ms.
    game.Step(11);
    EXPECT_EQ(world(), held);
    game.Step();  // 1600 ms
    EXPECT_NE(world(), held);
    EXPECT_EQ(hero.Alpha(), 1);
    EXPECT_EQ(hero.Scale(), (Vec2{1, 1}));
}

void ExpectWholeRide(LevelHarness& game, const Ride& ride) {
    SCOPED_TRACE(ride.name);
    game.TakeMachine(ride.machine);
    ExpectCutIn(game, ride);
    // Ten seconds, counted from the end of the cut-in and not from the touch.
    EXPECT_EQ(RideOut(game), 600);
    EXPECT_FALSE(game.FindText(ride.name));
    EXPECT_EQ(game.Pictures("chargeback.png").front()->Alpha(), 0);

    game.Coast(60);
    EXPECT_NEAR(game.HeroSprite().Y(), LevelHarness::kOnTheStrip.y, 0.5);
    // The pose of a jump on foot shows that the ride has left nothing of its own behind.
    game.Jump();
    EXPECT_EQ(game.Pose(), "Jump");
    game.Coast(60);
}

TEST(Rides, EachOfLevel3sFourIsTakenFromItsMachineAndEndsAfterTenSeconds) {
    for (const Ride& ride : kRides) {
        LevelHarness game(3, LevelHarness::Offering(ride.machine));
        ExpectWholeRide(game, ride);
        // Level 3 offers no second machine within this half minute, so the wait has to run out.
        EXPECT_FALSE(game.CoastUntil([&] { return !game.Pictures("machine.png").empty(); }, 30s));
        EXPECT_THAT(game.ConsoleLines(), IsEmpty());
    }
}

TEST(Rides, Level2HandsOutItsThreeInOneRunAndTheSameOneTwice) {
    LevelHarness game(2);
    // The board comes round again at the end, after two other rides.
    for (const int row : {0, 1, 2, 0}) ExpectWholeRide(game, kRides[row]);
}

TEST(Rides, OnFootOnTheBoardAndOnThePodRacerThereAreTwoJumpsAndABump) {
    struct Case {
        Tag machine;
        std::string_view first, second, landed;
    };
    for (const Case& c :
         {Case{Tag::None, "Jump", "Jump2", "Run"}, Case{Tag::BoardMachine, "BJump", "BJump2", "Board2"},
          Case{Tag::PodMachine, "Pod2", "Pod3", "Pod1"}}) {
        SCOPED_TRACE(c.landed);
        const bool rides = c.machine != Tag::None;
        LevelHarness game(3, rides ? LevelHarness::Offering(c.machine) : HarnessOptions());
        if (rides) game.Mount(c.machine);
        game.Coast(50);

        // The results tell the jumps apart: 1 for the first, 2 for the second and 0 for a third
        // that is refused in the air.
        EXPECT_EQ(game.TryJumps(1), 1);
        EXPECT_EQ(game.Pose(), c.first);
        EXPECT_EQ(game.TryJumps(1), 2);
        EXPECT_EQ(game.Pose(), c.second);
        EXPECT_EQ(game.TryJumps(1), 0);

        // The bump on landing moves the whole scene up for a moment, so a root above 0 marks the
        // step in which he lands.
        EXPECT_TRUE(game.CoastUntil([&] { return game.CurrentScene().Root().Y() < 0; }, 1s));
        EXPECT_EQ(game.Pose(), c.landed);
    }
}

TEST(Rides, TheSaucerRisesToTheCeilingAndEveryTouchNudgesItDownInSilence) {
    LevelHarness game(3, LevelHarness::Offering(Tag::UfoMachine));
    game.Mount(Tag::UfoMachine);
    const Sprite& hero = game.HeroSprite();
    game.Coast(150);
    EXPECT_NEAR(hero.Y(), 25.5, 0.5);

    game.TakeCalls();
    // Four steps for each touch, 160 in all, push him from the ceiling down to the ground against
    // the saucer's own rise.
    for (int touch = 0; touch < 40; ++touch) {
        game.Jump();
        game.Coast(3);
    }
    EXPECT_NEAR(hero.Y(), LevelHarness::kOnTheStrip.y, 2);
    EXPECT_EQ(game.Pose(), "UFO3");
    EXPECT_EQ(game.TakeSounds("jump.wav"), 0);
    // Coming down in the saucer gives no bump, unlike a landing after a jump.
    EXPECT_EQ(game.CurrentScene().Root().Y(), 0);
}

TEST(Rides, TheTeleporterHangsStillAndBlinksToTheHeightOfEveryTouch) {
    LevelHarness game(3, LevelHarness::Offering(Tag::TeleporterMachine));
    game.Mount(Tag::TeleporterMachine);
    const Sprite& hero = game.HeroSprite();
    for (const double y : {60, 190, 100, 40}) {
        // Taken before the 20 steps, so the comparison below shows both that he hangs still and
        // that he has not moved early in the blink.
        const Vec2 before = hero.Position();
        game.Coast(20);
        // Only the height of the touch counts: he keeps his own x, not 400.
        game.Tap({400, y});
        EXPECT_EQ(game.TakeSounds("zap.wav"), 1);
        game.Coast(5);
        EXPECT_EQ(hero.Position(), before);
        EXPECT_LT(hero.Scale().y, 0.2);
        game.Coast(7);
        EXPECT_NEAR(hero.X(), before.x, 0.01);
        EXPECT_NEAR(hero.Y(), y, 0.01);
        EXPECT_EQ(hero.Scale().y, 1);
    }
}

TEST(Rides, ABatteryComesDuringARideAndAddsThreeSeconds) {
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        const HarnessOptions options = LevelHarness::Offering(Tag::PodMachine, {.seed = seed});
        // Moves on to the seed that Offering settled on. Otherwise the next round could find the
        // same game again.
        seed = options.seed;
        LevelHarness game(3, options);
        game.Mount(Tag::PodMachine);
        const Steps mounted = game.app.engine.Now();
        // Not all rides bring a battery, so a game without one is skipped. The 8 s lie within the
        // ten of the ride, which leaves time to use it.
        if (!game.CoastUntil([&] { return !game.Tagged(Tag::Battery).empty(); }, 8s)) continue;

        const Handle<DisplayObject> battery = game.Tagged(Tag::Battery).front();
        game.PutOnHero(*battery);
        game.Coast();
        EXPECT_FALSE(battery->IsVisible());
        EXPECT_EQ(game.TakeSounds("battery.wav"), 1);
        RideOut(game);
        // The usual ten seconds and three for the battery. RideOut hides later ones, which would
        // add more.
        EXPECT_EQ(game.app.engine.Now() - mounted, 13s);
        return;
    }
    FAIL() << "no ride had a battery";
}

TEST(Rides, ADeathHalfWayThroughATeleportEndsTheTeleportAndTheRide) {
    LevelHarness game(3, LevelHarness::Offering(Tag::TeleporterMachine));
    // The enemy has to be parked last, because coasting for the machine would hide it again.
    const Handle<DisplayObject> machine = game.Park(Tag::TeleporterMachine), atom = game.Park(Tag::Enemy);
    game.PutOnHero(*machine);
    game.Wait(1700ms);
    ASSERT_EQ(game.Pose(), "Tardis");
    const double height = game.HeroSprite().Y();
    game.Tap({240, height + 70});
    // Two steps into the blink he is still at his old height, which is the height checked at the
    // end.
    game.Step(2);
    game.PutOnHero(*atom);
    // Outlasts the ten seconds of the ride, so an ending that still came would replace the "Dust"
    // pose.
    game.Wait(15s);

    EXPECT_TRUE(game.IsOver());
    EXPECT_EQ(game.Pose(), "Dust");
    EXPECT_NEAR(game.HeroSprite().Y(), height, 0.01);
    EXPECT_EQ(game.HeroSprite().Alpha(), 0);
}

TEST(Rides, ARideThatEndsInTheAirLeavesTwoJumpsUntilTheHeroLands) {
    for (const Tag machine : {Tag::UfoMachine, Tag::TeleporterMachine}) {
        SCOPED_TRACE(NameOf(machine));
        LevelHarness game(3, LevelHarness::Offering(machine));
        const Sprite& hero = game.HeroSprite();
        game.Mount(machine);
        // The saucer rises by itself, but the teleporter stays where it is and needs a touch to
        // end its ride high up.
        if (machine == Tag::TeleporterMachine) game.Tap({240, 60});
        RideOut(game);
        ASSERT_LT(hero.Y(), 70);

        game.TakeCalls();
        // A touch every fifth of a second, for as long as he stays well above the ground.
        int touches = 0;
        // The limit of 60 touches ends the loop if he is given jump after jump and never comes
        // down.
        for (int step = 0; hero.Y() < 150 && touches < 60; ++step) {
            if (step % 12 != 0) {
                game.Coast();
                continue;
            }
            game.Jump();
            ++touches;
        }
        EXPECT_LT(touches, 60);
        // One sound for the first jump and two for the second: the touches after them must be
        // refused until he lands.
        EXPECT_EQ(game.TakeSounds("jump.wav"), 3);  // the second jump sounds twice

        ASSERT_TRUE(game.CoastUntil([&] { return game.CurrentScene().Root().Y() < 0; }, 1s));
        EXPECT_EQ(game.Pose(), "Run");
        game.Coast(30);
        EXPECT_NEAR(hero.Y(), LevelHarness::kOnTheStrip.y, 0.5);
        EXPECT_EQ(game.TryJumps(1), 1);
    }
}

TEST(Rides, ATeleportToTheFootOfAnyScreenLeavesTheHeroStandingOnTheGround) {
    for (const Size screen : {Size{960, 640}, Size{1136, 640}, Size{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        LevelHarness game(3, LevelHarness::Offering(Tag::TeleporterMachine, {.screen = screen}));
        const Sprite& hero = game.HeroSprite();
        game.Mount(Tag::TeleporterMachine);
        // Both heights lie below where he stands, so the teleport has to stop at 206.6 and not put
        // him into the ground.
        for (const double y : {game.Stage().BottomEdge() - 1, 280.0}) {
            game.Tap({240, y});
            game.Coast(12);
            EXPECT_NEAR(hero.Y(), LevelHarness::kOnTheStrip.y, 0.01);
        }
        RideOut(game);
        game.Coast(60);
        EXPECT_FALSE(game.IsOver());
        EXPECT_NEAR(hero.Y(), LevelHarness::kOnTheStrip.y, 0.5);
        EXPECT_EQ(game.Pose(), "Run");
    }
}

TEST(Rides, AFallDuringARideStopsTheRideAndLeavesTheHerosLook) {
    LevelHarness game(3, LevelHarness::Offering(Tag::TeleporterMachine));
    game.Mount(Tag::TeleporterMachine);
    game.Fall();
    ASSERT_TRUE(game.IsOver());
    game.Wait(2s);
    EXPECT_EQ(game.CurrentScene().TimerCount(), 0);
    // The end of the ride would have put him back on foot, so the kept pose shows that it did not
    // run after the fall.
    EXPECT_EQ(game.Pose(), "Tardis");
}

// Runs a step in which the hero touches both, in this order. Of two contacts that begin together, the one
// whose body has been near for longer is heard last.
void TouchBoth(LevelHarness& game, DisplayObject& first, DisplayObject& second) {
    const Sprite& hero = game.HeroSprite();
    second.GetBody()->SetVelocity({});
    // Puts the second body beside the hero with a gap of 1: if his right edge is at 120 and the
    // body is 40 wide, its centre goes to 141 and its left edge to 121.
    second.MoveTo({hero.Bounds().Right() + second.GetBody()->Extent().width / 2 + 1, hero.Y()});
    game.Step();
    // Leaves only the calls of the step with both contacts for the caller to look at.
    game.TakeCalls();
    game.PutOnHero(first);
    game.PutOnHero(second);
    game.Step();
}

// The hero only fades, no banner comes, and nothing moves or sounds again.
void ExpectStaysOver(LevelHarness& game, const Ride& ride) {
    // The caller must have taken the calls of the contact step already, since none at all may be
    // left at the end.
    const Sprite& hero = game.HeroSprite();
    const auto places = [&] {
        std::vector<Vec2> all;
        for (const auto& object : game.Objects())
            if (object->GetBody()) all.push_back(object->Position());
        return all;
    };
    const std::vector<Vec2> at_death = places();
    // 15 s cover the cut-in of 1.6 s and the ride of ten, so a ride that had begun would show
    // itself.
    for (Steps left = 15s; left > Steps::zero(); --left) {
        const double alpha = hero.Alpha();
        game.Step();
        ASSERT_LE(hero.Alpha(), alpha);
        ASSERT_EQ(hero.Scale(), (Vec2{1, 1}));
        ASSERT_FALSE(game.FindText(ride.name));
    }
    EXPECT_EQ(hero.Alpha(), 0);
    EXPECT_EQ(game.Pose(), "Dust");
    EXPECT_EQ(game.Pictures("chargeback.png").front()->Alpha(), 0);
    EXPECT_EQ(places(), at_death);
    EXPECT_THAT(game.TakeCalls(), IsEmpty());
}

TEST(Rides, AMachineAndADeadlyContactInOneStepEndTheRunForGood) {
    for (const Ride& ride : kRides) {
        // With the machine first, its cut-in has begun and the death must cancel it. With the
        // koopa first, the machine must be ignored, so warp3.wav is not heard.
        for (const bool machine_first : {true, false}) {
            SCOPED_TRACE(testing::Message() << ride.name << ", machine first: " << machine_first);
            LevelHarness game(3, LevelHarness::Offering(ride.machine));
            const Handle<DisplayObject> machine = game.Park(ride.machine);
            game.Coast(60);
            const Handle<DisplayObject> koopa = game.CoastTo(Tag::Koopa);
            TouchBoth(game, machine_first ? *machine : *koopa, machine_first ? *koopa : *machine);

            ASSERT_TRUE(game.IsOver());
            ASSERT_EQ(game.TakeSounds("warp3.wav"), machine_first ? 1 : 0);
            ExpectStaysOver(game, ride);
        }
    }
}

}  // namespace
}  // namespace orvik

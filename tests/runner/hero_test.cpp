/*
 * Checks how the hero moves and when he is lost: his jumps, the ceiling, touches on the left of
 * the screen, the bounds of the world and the shoes he wears. The tests place him or touch the
 * screen, step the game, and read his sprite. Heights grow downwards, so a rise makes y smaller.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "runner/world1.h"
#include "support/run_harness.h"

namespace orvik {
namespace {

TEST(Hero, AJumpRisesAboutAHundredUnitsAndEndsInARun) {
    RunHarness game(Endless(World1()));
    game.Wait(1s);
    const double ground = game.HeroSprite().Y();
    game.Jump();
    // The peak is where the upward speed, which is negative, has run out.
    game.StepsTo([&] { return game.HeroSprite().GetBody()->Velocity().y >= 0; });
    EXPECT_NEAR(ground - game.HeroSprite().Y(), 97, 2);
    EXPECT_EQ(game.Pose(), "Jump");
    game.Wait(400ms);
    EXPECT_NEAR(game.HeroSprite().Y(), ground, 0.5);
    EXPECT_EQ(game.Pose(), "Run");
}

TEST(Hero, TheOpeningDropAllowsTwoJumpsAndNotEndlessFlight) {
    RunHarness game({.scene = "game"});
    // Four tries give two jumps. A jump that renewed itself in the air would give more.
    EXPECT_EQ(game.TryJumps(4), 2);
}

TEST(Hero, RunningOffAnEdgeLeavesTwoJumps) {
    RunHarness game(Calm(World1()));
    game.Wait(1s);
    game.StepsTo([&] { return game.Pose() == "Jump"; });
    EXPECT_EQ(game.TryJumps(3), 2);
}

TEST(Hero, TheCeilingStopsHimWithoutGivingJumps) {
    WorldSettings world = Endless(World1());
    // The platform is raised so that he stands close enough to the ceiling to hit it.
    world.FirstPlatform.rise = 130;
    RunHarness game(world);
    game.HeroSprite().SetY(60);
    game.Wait(1s);
    EXPECT_EQ(game.TryJumps(1), 1);
    // This is his second jump and uses up what he has. Had touching the ceiling counted as
    // landing, the last line would find another.
    game.Jump();
    double top = game.Stage().H;
    for (int step = 0; step < 6; ++step) {
        game.Step();
        top = std::min(top, game.HeroSprite().Bounds().Top());
    }
    EXPECT_NEAR(top, -4.5, 1);
    EXPECT_EQ(game.TryJumps(1), 0);
}

TEST(Hero, OnlyTheStartOfATouchOnTheLeftMakesHimJump) {
    const struct {
        Vec2 from, to;
        // The edge lies between 179 and 181. A touch begun left of it jumps even if it slides to
        // the right, and one begun right of it does not, wherever it ends.
        int jumps;
    } kCases[] = {{{179, 10}, {400, 10}, 1}, {{181, 10}, {60, 160}, 0}, {{420, 160}, {420, 160}, 0}};
    for (const auto& [from, to, jumps] : kCases) {
        RunHarness game(Endless(World1()));
        game.Input({0, TouchPhase::Began, from});
        game.Input({0, TouchPhase::Moved, to});
        game.Input({0, TouchPhase::Ended, to});
        game.Step();
        EXPECT_EQ(game.TakeSounds("jump.wav"), jumps) << from.x;
    }
}

TEST(Hero, IsLostJustBeyondFixedBoundsWhateverTheScreenShows) {
    const struct {
        Vec2 at;
        // One step of falling takes him from 369 to about 369.3, still inside, and from 370 to
        // about 370.3, beyond the limit. Sideways the limit lies between -69.5 and -70.5.
        bool lost;
    } kCases[] = {{{-69.5, 100}, false}, {{-70.5, 100}, true}, {{70, 369}, false}, {{70, 370}, true}};
    WorldSettings world = Calm(World1());
    // Moves the first platform out of his way, so that nothing catches him at the places tried.
    world.FirstPlatform.rise = -600;
    for (const Size screen : {Size{960, 640}, Size{1600, 640}, Size{960, 960}}) {
        for (const auto& [at, lost] : kCases) {
            RunHarness game(world, {.screen = screen});
            game.HeroSprite().MoveTo(at);
            game.Step();  // in which he falls by a third of a unit
            EXPECT_EQ(game.IsOver(), lost) << at.x << ", " << at.y << " on " << screen.width;
        }
    }
}

TEST(Hero, WearsTheChosenPairOrElseTheFirst) {
    // Numbers without a pair of their own, whether too high, negative, fractional or huge, must
    // all lead to sheet 0.
    const struct {
        double shoeChange;
        std::string sheet;
        int first_frame, board_frames;
    } kCases[] = {{7, "7", 2, 11},  {23, "23", 1, 12}, {29, "29", 1, 12},  {30, "0", 2, 11},
                  {-1, "0", 2, 11}, {2.5, "0", 2, 11}, {1e300, "0", 2, 11}};
    for (const auto& [shoeChange, sheet, first_frame, board_frames] : kCases) {
        SCOPED_TRACE(shoeChange);
        RunHarness game({.scene = "game", .saved = {{"shoeChange", shoeChange}}});
        // The reference stays good through the ride, as the same sprite changes its sheet.
        const Sprite& hero = game.HeroSprite();
        EXPECT_EQ(FileOf(hero), "RunningShoe/aj" + sheet + ".png");
        EXPECT_EQ(hero.Frame(), first_frame);
        game.Ride();
        EXPECT_EQ(FileOf(hero), "Board/ajboard" + sheet + ".png");
        game.Jump();
        // In a jump on the board the frame shown is numbered like the sheet's last, 11 or 12.
        EXPECT_EQ(hero.Frame(), board_frames);
    }
}

}  // namespace
}  // namespace orvik

/*
 * Tests the flyers of World4 and World5, which consist of a body, a stomp line (FlyerHead) and a
 * deadly line (FlyerSide), each found by its own tag. The harness brings one up on a laid floor,
 * and the tests then stomp it, run into it or shoot it.
 */
#include <gmock/gmock.h>

#include "support/run_harness.h"
#include "worlds/worlds.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Flyer, AStompSendsItFallingAndGivesTwoFreshJumpsAndNoMore) {
    for (const auto& [world, falling] : {std::pair{World4(), "AtomD2"}, {World5(), "Atom2"}}) {
        SCOPED_TRACE(world.BestFile);
        RunHarness game(WithThreats(world));
        game.LayFloor();
        const auto flyer = game.WaitFor(Tag::Flyer);
        game.DropOnto(game.WaitFor(Tag::FlyerHead));
        EXPECT_EQ(SequenceOf(*flyer), falling);
        EXPECT_NEAR(flyer->GetBody()->Velocity().y, 400, 0.01);
        EXPECT_THAT(game.Tagged(Tag::FlyerSide), IsEmpty());

        // Five tries yield just two jumps, so the falling flyer cannot be used as ground again. It
        // is gone by the time they are over.
        EXPECT_EQ(game.TryJumps(5), 2);
        EXPECT_FALSE(flyer);
        EXPECT_FALSE(game.IsOver());
        EXPECT_EQ(game.app.stores.killed.Get(), 0);
    }
}

struct Flyer4 : testing::Test {
    Flyer4() { game.LayFloor(); }

    RunHarness game{WithThreats(World4())};
};

TEST_F(Flyer4, ItsBodyIsHarmlessAndTheLineDownItsMiddleKills) {
    const auto flyer = game.WaitFor(Tag::Flyer);
    game.StepsTo([&] { return game.IsOver(); });
    // Death must come with the flyer between x 95 and 105, later than the first touch of its body.
    EXPECT_NEAR(flyer->X(), 100, 5) << "its body touched him at 115";
    EXPECT_THAT(game.TakeCalls("sound"),
                ElementsAre(Call{"sound", "meteor.wav"}, Call{"sound", "impact.mp3"}));
    EXPECT_TRUE(flyer->IsVisible());
    EXPECT_THAT(game.Pictures("atomlight"), IsEmpty());
}

TEST_F(Flyer4, AShotTakesItAwayWithBothItsLines) {
    game.Ride();
    game.ShootAt(*game.WaitFor(Tag::Flyer));
    for (const Tag part : {Tag::Flyer, Tag::FlyerHead, Tag::FlyerSide})
        EXPECT_THAT(game.Tagged(part), IsEmpty());
}

}  // namespace
}  // namespace orvik

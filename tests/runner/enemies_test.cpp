/*
 * Checks the two threats of a run, enemies that ride in with the platforms and missiles announced
 * by a sign, and what becomes of the hero, his shots and his stomps when they meet. The settings
 * make one kind of threat come, and the harness steps the game until an object with the wanted tag
 * or picture appears. Objects are held by handles that turn false once the object is gone, which
 * is how the tests see a removal. Lists of tagged objects run from the oldest to the newest.
 */
#include <gmock/gmock.h>

#include "runner/world1.h"
#include "support/run_harness.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GroundEnemy, StandsOnTheRightHalfOfItsPlatformAndWalksATenthFaster) {
    WorldSettings world = WithEnemies(World1());
    // A narrow range of heights for the platforms that follow.
    world.SpawnRangeY = {300, 320};
    RunHarness game(world);
    game.LayFloor();
    for (int count = 0; count < 30; ++count) {
        // The enemy comes along with its platform, so the newest platform in the list is the one
        // it stands on.
        const auto enemy = game.WaitForNew(Tag::Alien)[0], platform = game.Tagged(Tag::Platform).back();
        EXPECT_GT(enemy->X(), platform->X());
        EXPECT_LE(enemy->Bounds().Right(), platform->Bounds().Right());
        EXPECT_EQ(enemy->Bounds().Bottom(), platform->Bounds().Top() + 2);
        EXPECT_NEAR(enemy->GetBody()->Velocity().x, 1.1 * platform->GetBody()->Velocity().x, 0.01);
        EXPECT_EQ(enemy->Scale(), (Vec2{-1, 1}));
    }
    // Thirty enemies have come by now. At most three of each part may be left, so the parts have
    // to go away with those that leave the screen.
    for (const Tag part : {Tag::Alien, Tag::Head, Tag::Enemy}) EXPECT_LE(game.Tagged(part).size(), 3u);
}

TEST(GroundEnemy, TurnsAHeroWhoRunsIntoItToDust) {
    RunHarness game(WithEnemies(World1()));
    game.LayFloor();
    const auto enemy = game.WaitFor(Tag::Alien);
    game.StepsTo([&] { return game.IsOver(); });
    EXPECT_NEAR(enemy->X(), 100, 5);
    EXPECT_EQ(game.Pose(), "Dust");
    EXPECT_THAT(game.TakeCalls("sound"), ElementsAre(Call{"sound", "impact.mp3"}));

    // The frame at the moment of death is compared with the one half a second later, to show that
    // the enemy's animation stands still after the run ends.
    const int frame = dynamic_cast<Sprite&>(*enemy).Frame();
    game.Wait(500ms);
    EXPECT_EQ(game.HeroSprite().Alpha(), 0);
    EXPECT_EQ(dynamic_cast<Sprite&>(*enemy).Frame(), frame);
}

TEST(GroundEnemy, OneThatIsShotLetsTheHeroThrough) {
    RunHarness game(WithEnemies(World1()));
    game.LayFloor();
    game.Ride();
    const auto enemy = game.WaitFor(Tag::Alien);
    game.ShootAt(*enemy);
    EXPECT_EQ(SequenceOf(*enemy), "AtomDS");
    // Stops at whichever comes first, the enemy's removal or the hero's death, so a failure shows
    // up in the next line instead of as an endless wait.
    game.StepsTo([&] { return !enemy || game.IsOver(); });
    EXPECT_FALSE(game.IsOver());
    // He is still in his usual place, so the dying enemy has not pushed him back either.
    EXPECT_NEAR(game.HeroSprite().X(), 70, 0.01);
}

// The screen is so wide that an enemy which the hero has passed is still in play when the next reaches him.
struct TwoEnemies : testing::Test {
    // The hero jumps when the first enemy is at 180, a little ahead of his own place at 70, and
    // has cleared it 700 ms later. By then the second one must have come, or the checked access
    // throws. Both are alive when a test body starts.
    TwoEnemies() {
        game.LayFloor();
        game.Ride();
        older = game.WaitFor(Tag::Alien);
        game.StepsTo([&] { return older->X() < 180; });
        game.Jump();
        game.Wait(700ms);
        newer = game.Tagged(Tag::Alien).at(1);
    }

    static WorldSettings World() {
        WorldSettings world = WithEnemies(World1());
        world.PlatformWidths = {300, 300, 300};
        world.FirstPlatform.size.width = 1600;
        return world;
    }

    RunHarness game{World(), {.screen = {1700, 320}}};
    Handle<DisplayObject> older, newer;
};

TEST_F(TwoEnemies, AShotActsOnTheOlder) {
    // The shot is aimed at the newer enemy, yet the older one is struck. The newer stays deadly,
    // and so the run is over half a second later.
    game.ShootAt(*newer);
    EXPECT_EQ(SequenceOf(*older), "AtomDS");
    EXPECT_EQ(SequenceOf(*newer), "Atom");
    game.Wait(500ms);
    EXPECT_TRUE(game.IsOver());
}

TEST_F(TwoEnemies, AStompActsOnTheOlder) {
    // These are the head and side parts of the newer enemy. Both must outlast the stomp, since it
    // is the older one that dies.
    const auto stomp_line = game.Tagged(Tag::Head).at(1), side_line = game.Tagged(Tag::Enemy).at(1);
    game.DropOnto(stomp_line);
    EXPECT_EQ(SequenceOf(*older), "AtomD");
    EXPECT_EQ(SequenceOf(*newer), "Atom");
    EXPECT_TRUE(stomp_line && side_line);
}

TEST(Missile, ComesFromThreeHundredMetresOnAndFasterFromThreeThousand) {
    // Each band gives the distance from which it holds, the steps between sign and missile, and
    // the missile's speed: three seconds at first, then one and a half.
    const struct {
        int from, delay;
        double speed;
    } kBands[] = {{300, 180, -500}, {3000, 90, -800}};
    WorldSettings world = WithThreats(World1());
    // Puts World1's own bands back in place of those that the threat settings bring, as the
    // distances are what is tested here.
    world.ThreatBands = World1().ThreatBands;
    RunHarness game(world);
    game.LayFloor();
    const auto sign_shows = [&] {
        const auto signs = game.Pictures("alert.png");
        return !signs.empty() && signs[0]->Alpha() > 0;
    };
    // Waits while lifting every missile out of the hero's way.
    const auto dodge_until = [&](const std::function<bool()>& done) {
        game.StepsTo([&] {
            for (const auto& missile : game.Tagged(Tag::Missile)) missile->SetY(-100);
            return done();
        });
    };
    for (const auto [from, delay, speed] : kBands) {
        // Waits until a sign from the earlier band has gone, so that the next one to show belongs
        // to the new band. The first band needs no such wait, because no sign may come before it.
        if (from > 300) dodge_until([&] { return game.ShownMetres() >= from && !sign_shows(); });
        dodge_until(sign_shows);
        EXPECT_GE(game.ShownMetres(), from);
        EXPECT_LE(game.ShownMetres(), from + 150) << "the previous one has to pass first";
        const Steps shown = game.app.engine.Now();
        const auto missile = game.WaitForNew(Tag::Missile)[0];
        EXPECT_EQ(game.app.engine.Now() - shown, Steps(delay));
        EXPECT_NEAR(missile->GetBody()->Velocity().x, speed, 0.01);
    }
}

// Starts each test at the moment a sign has appeared, with the calls made until then thrown away,
// so that sounds can be compared as complete lists.
struct Alert : testing::Test {
    Alert() {
        game.LayFloor();
        sign = game.WaitFor("alert.png");
        game.TakeCalls();
    }

    RunHarness game{WithThreats(World1())};
    Handle<DisplayObject> sign;
};

TEST_F(Alert, IsFollowedByAMissileAtItsHeightThatBlowsTheHeroUp) {
    EXPECT_NEAR(sign->X(), 465, 0.01);
    EXPECT_NEAR(sign->Y(), game.HeroSprite().Y(), 0.01);
    game.Wait(1200ms);
    // The hero leaves the ground before the missile comes, as the order of the sounds below
    // confirms. The missile is therefore compared with the sign's height and not with his.
    game.Jump();
    const auto missile = game.WaitFor(Tag::Missile);
    EXPECT_NEAR(missile->Y(), sign->Y(), 0.01);
    EXPECT_EQ(sign->Alpha(), 0);

    game.StepsTo([&] { return game.IsOver(); });
    EXPECT_THAT(game.TakeCalls("sound"), ElementsAre(Call{"sound", "jump.wav"}, Call{"sound", "meteor.wav"},
                                                     Call{"sound", "explosion.wav"}));
    EXPECT_EQ(game.Pose(), "Boom");
    EXPECT_FALSE(missile->IsVisible());
    EXPECT_THAT(game.Pictures("atomlight"), IsEmpty());
    // His explosion takes 60 steps, one second, before he is invisible.
    EXPECT_EQ(game.StepsTo([&] { return game.HeroSprite().Alpha() == 0; }), 60);
}

TEST_F(Alert, ItsMissileExplodesHarmlesslyWhenShotAndTheNextFollows) {
    game.Ride();
    const auto missile = game.WaitFor(Tag::Missile);
    game.ShootAt(*missile);
    EXPECT_EQ(SequenceOf(*missile), "BoomFly");
    // Waiting for a further missile shows that shooting one down does not stop the supply.
    game.WaitForNew(Tag::Missile);
    EXPECT_FALSE(missile);
    EXPECT_FALSE(game.IsOver());
}

TEST_F(Alert, IsCalledOffByTheEndOfTheRun) {
    game.Fall();
    EXPECT_FALSE(sign);
    // Longer than the three seconds that the slowest band leaves between sign and missile, so a
    // missile still on its way would have come.
    game.Wait(5s);
    EXPECT_THAT(game.Tagged(Tag::Missile), IsEmpty());
    EXPECT_THAT(game.TakeCalls("sound"), IsEmpty());
}

TEST(Missile, AnAlertInTheVeryFirstFrameIsStillAheadOfTheHero) {
    RunHarness game(WithThreats(World1()), {.screen = {1500, 320}});
    game.Step();
    // The same place as on the default screen in the tests above, although this one is 1500 wide
    // and the run is one step old.
    EXPECT_EQ(game.Pictures("alert.png").at(0)->X(), 465);
}

}  // namespace
}  // namespace orvik

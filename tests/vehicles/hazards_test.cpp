/*
 * Brings hazards and missiles to the hero and checks how they arrive and how the run ends. Most
 * tests use Coast to get past unwanted hazards, then move the wanted one onto the hero and run a
 * plain Step, because another Coast would hide it first. The level 1 enemy tests let the enemy
 * arrive by itself and use plain steps from then on.
 */
#include <gmock/gmock.h>

#include "vehicles/level_harness.h"

namespace orvik {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

TEST(Hazards, EachEndsTheRunInItsOwnWay) {
    struct Case {
        int level;
        Tag hazard;
        std::string_view pose;
        std::vector<std::string> sounds;
        bool hazard_stays;
        // The hero's height once the run is over. The SpaceRip row alone sets it: he keeps his
        // running pose but is squashed to a hundredth.
        double y_scale = 1;
    };
    const Case cases[] = {
        {2, Tag::Enemy, "Boom", {"explosion.wav"}, false},
        {2, Tag::Missile, "Boom", {"explosion.wav"}, false},
        {3, Tag::Enemy, "Dust", {"impact.mp3"}, true},
        {3, Tag::Koopa, "Dust", {"impact.mp3"}, true},
        {3, Tag::SpaceRip, "Run", {}, true, 0.01},
        {3, Tag::Missile, "Boom", {"explosion.wav"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ": " << NameOf(c.hazard));
        LevelHarness game(c.level);
        const Handle<DisplayObject> hazard = game.CoastTo(c.hazard);
        // Drops the calls made on the way, so that the list of sounds below starts with the
        // contact.
        game.TakeCalls();
        game.PutOnHero(*hazard);
        game.Step();
        EXPECT_TRUE(game.IsOver());
        EXPECT_EQ(hazard->IsVisible(), c.hazard_stays);
        EXPECT_THAT(game.Pictures("atomlight.png"), IsEmpty());

        // A touch after the end must change nothing. A jump would show up in the pose or as an
        // extra sound, since the sounds are compared as a whole list.
        game.Jump();
        game.Wait(1s);
        EXPECT_EQ(game.Pose(), c.pose);
        EXPECT_EQ(game.TakeSoundsButCoins(), c.sounds);
        EXPECT_EQ(game.HeroSprite().Alpha(), 0);
        EXPECT_NEAR(game.HeroSprite().Scale().y, c.y_scale, 1e-9);
    }
}

TEST(Hazards, ComeOneOfAKindAtATimeAndAtTheirOwnHeights) {
    struct Case {
        int level;
        Tag hazard;
        // Y grows downwards, so the highest place has the smaller number.
        double highest, lowest;
    };
    for (const Case& c : {Case{2, Tag::Enemy, 21, 191}, Case{3, Tag::Enemy, 36, 136},
                          Case{3, Tag::Koopa, 201, 201}, Case{3, Tag::SpaceRip, -6, 144}}) {
        SCOPED_TRACE(NameOf(c.hazard));
        LevelHarness game(c.level);
        for (int i = 0; i < 5; ++i) {
            const Handle<DisplayObject> hazard = game.CoastTo(c.hazard);
            EXPECT_THAT(hazard->X(), AllOf(Ge(900), Le(1300)));
            EXPECT_THAT(std::round(hazard->Y()), AllOf(Ge(c.highest), Le(c.lowest)));
            // The handle turns empty when its object is removed. If a second of the kind comes
            // while the first still exists, the wait ends early and the assertion below fails.
            ASSERT_TRUE(game.CoastUntil([&] { return !hazard || game.Tagged(c.hazard).size() > 1; }));
            ASSERT_FALSE(hazard);
        }
    }
}

TEST(Hazards, TwoInOneStepEndTheRunOnce) {
    LevelHarness game(3);
    const Handle<DisplayObject> koopa = game.Park(Tag::Koopa);
    game.PutOnHero(*game.CoastTo(Tag::Enemy));
    // The second CoastTo has hidden the parked koopa again, and hidden it would not count as a
    // contact.
    koopa->SetVisible(true);
    game.PutOnHero(*koopa);
    game.Step();
    EXPECT_EQ(game.TakeSounds("impact.mp3"), 1);
    EXPECT_THAT(game.Texts(), Contains("-Game Over-").Times(1));
}

TEST(Missiles, FollowASoundingAlertFromEachLevelsOwnDistance) {
    struct Case {
        int level, from;
        Milliseconds delay;
        std::string_view file;
        double speed;
    };
    for (const Case& c : {Case{1, 450, 3s, "atomball.png", -500}, Case{2, 450, 3s, "atomball.png", -500},
                          Case{3, 2000, 1s, "missle.png", -1000}}) {
        SCOPED_TRACE(c.level);
        LevelHarness game(c.level);
        if (c.level == 1) game.LayFloor();
        // The extra 300 m and the check for a finished run keep a missing alert from looping for
        // ever; the next assertion then reports it.
        while (game.Pictures("caution.png").empty() && !game.IsOver() && game.ShownMetres() < c.from + 300)
            game.Coast();
        ASSERT_EQ(game.TakeSounds("alert.wav"), 1);
        EXPECT_GE(game.ShownMetres(), c.from);
        const Vec2 sign = game.Pictures("caution.png").front()->Position();
        EXPECT_NEAR(sign.x, game.HeroSprite().X() + 355, 1);

        // With a delay of 3 s this is 180 steps. The check comes before each step, so the missile
        // may appear in the last of them and no sooner.
        for (Steps left = StepsUntil(c.delay); left > Steps::zero(); --left) {
            ASSERT_THAT(game.Tagged(Tag::Missile), IsEmpty());
            game.Coast();
        }
        ASSERT_EQ(game.TakeSounds("meteor.wav"), 1);
        const Handle<DisplayObject> missile = game.Tagged(Tag::Missile).front();
        EXPECT_EQ(FileOf(*missile), c.file);
        EXPECT_NEAR(missile->Y(), sign.y, 0.01);
        EXPECT_NEAR(missile->GetBody()->Velocity().x, c.speed, 0.01);
    }
}

TEST(Missiles, TheEndOfTheRunTakesDownTheAlertAndLeavesNothingRunning) {
    for (const int level : {2, 3}) {
        LevelHarness game(level);
        ASSERT_TRUE(game.CoastUntil([&] { return !game.Pictures("caution.png").empty(); }, 5min));
        game.Fall();
        EXPECT_THAT(game.Pictures("caution.png"), IsEmpty());
        EXPECT_THAT(game.TakeCalls(), Contains(Call{"stop", "alert.wav"}));
        // Longer than both delays, 3 s and 1 s, so a missile still pending from the alert would be
        // launched, and heard, within this time.
        game.Wait(5s);
        EXPECT_THAT(game.TakeCalls(), IsEmpty());
        EXPECT_EQ(game.CurrentScene().TimerCount(), 0);
    }
}

// Level 1 with its first enemy on the way, and no gap to fall into before it.
struct Level1Enemy : testing::Test {
    // The enemy consists of three objects: a picture, a line tagged Enemy and a line tagged Head.
    // The tests need handles to all three to see whether they go together.
    void SetUp() override {
        game.LayFloor();
        sprite = game.WaitFor("et.png");
        side_line = game.Tagged(Tag::Enemy).front();
        stomp_line = game.Tagged(Tag::Head).front();
    }

    LevelHarness game{1};
    Handle<DisplayObject> sprite, side_line, stomp_line;
};

TEST_F(Level1Enemy, VanishesWithoutASoundOrACountWhenItIsStomped) {
    // StepUntil and not CoastUntil, which would turn both lines into sensors and hide the side
    // line.
    game.StepUntil([&] { return stomp_line->Bounds().Left() < game.HeroSprite().X() + 40; });
    // Lifts him above the line as it arrives, so that he comes down on it from above.
    game.HeroSprite().SetY(stomp_line->Y() - 35);
    game.TakeCalls();
    game.Step(30);
    // Passes only if all three handles are empty.
    EXPECT_FALSE(sprite || side_line || stomp_line);
    EXPECT_FALSE(game.IsOver());
    EXPECT_THAT(game.TakeSoundsButCoins(), IsEmpty());
    EXPECT_TRUE(game.app.stores.killed.IsMissing());
}

TEST_F(Level1Enemy, BlowsUpWithTheHeroWhoRunsIntoIt) {
    ASSERT_TRUE(game.StepUntil([&] { return game.IsOver(); }, 10s));
    EXPECT_FALSE(sprite);
    EXPECT_EQ(game.Pose(), "Boom");
    EXPECT_EQ(game.TakeSounds("explosion.wav"), 1);
}

}  // namespace
}  // namespace orvik

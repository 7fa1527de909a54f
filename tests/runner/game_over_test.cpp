/*
 * Checks what happens once when a run ends: the advert, the scores, the saved best distance, the
 * panel and the way out to the level select. The tests end a run by letting the hero fall or by
 * dropping deadly objects on him, then compare the recorded calls to the platform in order. Taking
 * the calls also clears them, so each test first discards what the start of the game has caused.
 */
#include <gmock/gmock.h>

#include "runner/world1.h"
#include "support/run_harness.h"

namespace orvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Compares the kind of a call alone, for calls whose subject or value varies or does not matter.
auto IsA(const char* kind) {
    return Field(&Call::kind, kind);
}

// Makes something appear on top of the hero.
void Hurl(RunHarness& game, Tag tag) {
    // The object lies right at the hero's position, so several of them hurled before the next step
    // all meet him in that one step.
    Scene& scene = game.CurrentScene();
    const Handle<Rect> thing = scene.Root().AddRect({.size = {40, 40}, .at = game.HeroSprite().Position()});
    thing->SetTag(tag);
    scene.World().AddBody(*thing, {.sensor = true});
}

TEST(GameOver, SendsSavesAndShowsTheRunAndLeadsToWorldSelectOnceThePanelHasSettled) {
    HarnessOptions options{.saved = {{"dist", 1000}, {"killed", 7}}};
    RunHarness game(Calm(World1()), options.WithAdverts().WithLeaderboards());
    game.TakeCalls();
    game.StepsTo([&] { return game.IsOver(); });
    const std::string metres = std::to_string(game.ShownMetres()) + "m";
    const double total = game.app.stores.dist.Get();
    const Calls calls = game.TakeCalls();
    // The run's exact length is read from the last call, which the list below then requires to be
    // the save. Metres on the screen are whole and would be too coarse.
    const double run = calls.back().value.value_or(0);
    EXPECT_NEAR(run, total - 1000, 1e-6);
    EXPECT_THAT(calls, ElementsAre(IsA("ad-show"), Call{"score", "enemy", 7}, Call{"score", "space1", run},
                                   Call{"score", "dist1", total}, Call{"save", "highscore.txt", run}));
    // The distance has to be found three times over, because the list must match a separate text
    // for each entry: with no best stored, this run is also the best.
    EXPECT_THAT(game.Texts(), IsSupersetOf<std::string>({metres, metres, metres, "Score:", "Best:", "0C"}));

    const Handle<Text> title = game.FindText("-Game Over-");
    game.Wait(400ms);
    EXPECT_EQ(title->Scale(), (Vec2{1.5, 1.5}));
    // With the 24 steps of the 400 ms this makes 47 since the end. The tap that follows comes just
    // as the title reaches its final size and must not count, neither now nor after the five
    // seconds.
    game.Step(23);
    game.Jump();
    EXPECT_EQ(title->Scale(), (Vec2{1, 1}));
    game.Wait(5s);
    EXPECT_THAT(game.TakeCalls(), IsEmpty()) << "a tap that came too early is not remembered";
    EXPECT_EQ(game.app.stores.dist.Get(), total);

    game.Jump();
    EXPECT_EQ(game.SceneName(), "levelselect");
    EXPECT_THAT(game.TakeCalls(), IsSupersetOf({Call{"stop", "musiclvl1.mp3"}, Call{"ad-hide"}}));
}

TEST(GameOver, AboutOneAdvertInThreeFillsTheScreenAndNothingIsSentWithoutSignIn) {
    int interstitials = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        RunHarness game(HarnessOptions{.scene = "game", .seed = seed}.WithAdverts());
        game.TakeCalls();
        game.Fall();
        const Calls calls = game.TakeCalls();
        // Stops here on a mismatch, since the next line reads the first call. The absence of
        // scores is covered by the list being complete.
        ASSERT_THAT(calls, ElementsAre(IsA("ad-show"), IsA("save")));
        interstitials += calls[0].subject == "interstitial";
    }
    // A third of 60 is 20, and the standard deviation is the root of 60 · 1/3 · 2/3, about 3.7, so
    // the margin is some two and a half of them.
    EXPECT_NEAR(interstitials, 20, 9);
}

TEST(GameOver, OnlyALongerRunReplacesTheBestAndOneThatIsNoNumberCountsAsZero) {
    // The run ends a little beyond 50 metres. 50.0001 is beaten and 50.9 is not, though both show
    // as 50m: the comparison uses the fraction that the display cuts off.
    const struct {
        const char *stored, *shown;
        bool saved;
    } kCases[] = {{"50.0001", "50m", true}, {"50.9", "50m", false}, {"812.6", "812m", false},
                  {"nan", "50m", true},     {"inf", "50m", true},   {"1e999", "50m", true},
                  {"900 m", "50m", true}};
    for (const auto& [stored, shown, saved] : kCases) {
        SCOPED_TRACE(stored);
        const TemporaryFolder data;
        // Written before the game is made, because the best is read when the run starts.
        FolderFiles(data.Path() / "saves").Write("highscore.txt", stored);
        RunHarness game(Endless(World1()), {.data = data.Path()});
        game.RunTo(50);
        game.TakeCalls();
        game.Fall();
        EXPECT_EQ(game.TakeCalls("save").size(), saved);
        // 50m appears three times when best and run look alike. Otherwise the stored best appears
        // once.
        EXPECT_THAT(game.Texts(), Contains(shown).Times(shown == std::string("50m") ? 3 : 1));
    }
}

TEST(GameOver, TwoDeadlyContactsInOneStepEndTheRunOnce) {
    RunHarness game(Endless(World1()), HarnessOptions().WithAdverts().WithLeaderboards());
    game.Wait(1s);
    game.TakeCalls();
    Hurl(game, Tag::Enemy);
    Hurl(game, Tag::Missile);
    game.Wait(2s);
    // One sound, one advert, one set of three scores and one save: the second contact adds
    // nothing.
    EXPECT_THAT(game.TakeCalls(), ElementsAre(IsA("sound"), IsA("ad-show"), IsA("score"), IsA("score"),
                                              IsA("score"), IsA("save")));
    EXPECT_THAT(game.Texts(), Contains("-Game Over-").Times(1));
}

TEST(GameOver, NeitherGroundNorABulletInTheSameStepChangesTheDeadHero) {
    // Both orders are tried, so that the outcome cannot hang on which contact is handled first.
    for (const auto& tags :
         {std::vector{Tag::Missile, Tag::Platform}, std::vector{Tag::Platform, Tag::Missile}}) {
        RunHarness game(Endless(World1()));
        game.Wait(1s);
        game.Ride();
        for (const Tag tag : tags) Hurl(game, tag);
        game.Shoot();
        EXPECT_EQ(game.Pose(), "Boom");
        // Longer than the ten seconds of a ride, so its end would also have changed the pose by
        // now.
        game.Wait(20s);
        EXPECT_EQ(game.Pose(), "Boom");
        EXPECT_EQ(game.HeroSprite().Alpha(), 0);
    }
}

}  // namespace
}  // namespace orvik

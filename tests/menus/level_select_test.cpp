/*
 * The tests play the world select screen by tapping fixed places and reading back the scene,
 * texts, alphas and stores. Worlds 2 to 5 have two saved flags each: World<n> puts the world up
 * for sale and WorldP<n> opens its row. A test seeds these flags and the coins, lets the rows
 * settle, then follows a tap to a run, a story or Jed's words. Time is counted in steps, so a
 * control can be shown dead for a whole span and alive at the next tap.
 */
#include "menus/playing.h"

namespace orvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Saved = std::map<std::string, double>;

constexpr Vec2 kBackStrip{25, 160}, kYes{290, 292}, kNo{360, 292};

// Tap points are 64 apart from 32 on: row 2 is at 96 and row 5 at 288. Row 3, at 160, shares its
// height with kBackStrip, so x alone tells them apart.
constexpr Vec2 Row(int world) {
    return {240, world * 64.0 - 32};
}

// World select once everything has slid into place.
struct WorldSelect : Harness {
    explicit WorldSelect(Saved saved, Size screen = {960, 640})
        : Harness({.scene = "levelselect", .saved = std::move(saved), .screen = screen}) {
        Wait(1400ms);
    }

    // Taps a row and waits until Jed's words are fully there.
    void Ask(int world) {
        Tap(Row(world));
        Wait(1s);
    }
};

TEST(LevelSelect, AFirstVisitGreysTheLockedWorldsAndIgnoresTapsWhileTheRowsSlide) {
    Harness game({.scene = "levelselect"});
    for (int world = 1; world <= kWorldCount; ++world)
        EXPECT_EQ(AlphaOf(game, "lvl" + std::to_string(world)), world == 1 ? 1 : 0.5);
    // Entering the screen stores the flags that were missing, even that of world 5.
    EXPECT_FALSE(game.app.stores.WorldP[5].IsMissing());

    // Either tap would show if it were heeded: row 2 would make Jed rise, and row 1 would lead to
    // the story.
    for (Steps step{}; step < 900ms; ++step) {
        game.QueueTap(Row(2));
        game.Tap(Row(1));
    }
    EXPECT_EQ(game.Pictures("introjed3.png").at(0)->Y(), 640);  // Jed has not begun to rise
    EXPECT_EQ(game.SceneName(), "levelselect");
    game.Tap(Row(1));
    EXPECT_TRUE(IsEntering(game, "talk", Effect::Flip));
}

TEST(LevelSelect, AnOpenRowLeadsToItsRunOrFirstToItsStory) {
    // Row 5 comes twice because talkOver2 decides between the story and the run, as talkOver does
    // for row 1.
    const std::tuple<int, Saved, std::string> kCases[] = {
        {1, {{"talkOver", 1}}, "game"},
        {2, {{"World2", 1}, {"WorldP2", 1}}, "game2"},
        {3, {{"World3", 1}, {"WorldP3", 1}}, "game3"},
        {4, {{"World4", 1}, {"WorldP4", 1}}, "game4"},
        {5, {{"World5", 1}, {"WorldP5", 1}}, "talkFinal1"},
        {5, {{"World5", 1}, {"WorldP5", 1}, {"talkOver2", 1}}, "game5"}};
    for (const auto& [world, saved, scene] : kCases) {
        WorldSelect game(saved);
        game.Tap(Row(world));
        EXPECT_TRUE(IsEntering(game, scene, Effect::Fade)) << scene;
    }
}

TEST(LevelSelect, JedSaysWhatIsMissingOrMakesHisOfferInsideHisBox) {
    // Without World<n>, coins and distance are both asked for, even from a player with 20000
    // coins. With it, Jed names the rest of the price, such as 5000 - 4999 = 1, and at exactly the
    // price he makes the offer.
    const std::tuple<int, Saved, std::string> kCases[] = {
        {2,
         {{"money", 20000}},
         "Hey Orvik you need 5000 gold\ncoins and travel 2000m from\nworld 1 to produce sufficient\nenergy "
         "for this world."},
        {4,
         {},
         "Hey Orvik you need 15000 gold\ncoins and travel 2500m from\nworld 3 to produce sufficient\nenergy "
         "for this world."},
        {2,
         {{"World2", 1}, {"money", 4999}},
         "Hey Orvik you only need 1 gold\ncoins to purchase world 2 to\nproduce sufficient energy for\nthis "
         "world."},
        {3,
         {{"World3", 1}, {"money", 1}},
         "Hey Orvik you only need 9999 gold\ncoins to purchase world 3 to\nproduce sufficient energy "
         "for\nthis world."},
        {5,
         {{"World5", 1}},
         "Hey Orvik you only need 20000 gold\ncoins to purchase world 5 to\nproduce sufficient energy "
         "for\nthis world."},
        {3,
         {{"World3", 1}, {"money", 10000}},
         "Hey Orvik do you want to spend 10000\ngold coins to unlock world 3?\n\n"}};
    for (const Size screen : {Size{960, 640}, Size{1136, 640}})
        for (const auto& [world, saved, words] : kCases) {
            WorldSelect game(saved, screen);
            game.Ask(world);
            ASSERT_THAT(game.Texts(), Contains(words));
            ExpectOnPaper(game, *game.FindText(words));
        }
}

TEST(LevelSelect, AMessageHoldsAllButRow1ForFiveSeconds) {
    // World 3 is open, so a tap on its row would leave the screen if the message did not hold it.
    WorldSelect game({{"World3", 1}, {"WorldP3", 1}, {"talkOver", 1}});
    game.Tap(Row(2));
    for (Steps step{}; step < 5s; ++step) {
        game.QueueTap(kBackStrip);
        game.Tap(Row(3));
    }
    ASSERT_EQ(game.SceneName(), "levelselect");
    EXPECT_THAT(game.Texts(), ElementsAre("< "));

    game.Ask(2);
    EXPECT_EQ(AlphaOf(game, "basecomment.png"), 1);
    game.Tap(Row(1));
    EXPECT_EQ(game.SceneName(), "game");
}

TEST(LevelSelect, NoKeepsTheCoinsAndFreesTheControlsOnceJedHasGone) {
    WorldSelect game({{"World2", 1}, {"money", 5000}});
    game.Ask(2);
    // A mere message is gone after five seconds, but the offer outlasts ten and can still be
    // answered.
    game.Wait(10s);
    game.Tap(kNo);
    for (Steps step{}; step < 500ms; ++step) {
        game.QueueTap(kYes);
        game.Tap(kBackStrip);
    }
    EXPECT_EQ(game.SceneName(), "levelselect");
    EXPECT_EQ(game.app.stores.money.Get(), 5000);
    EXPECT_EQ(game.app.stores.WorldP[2].Get(), 0);
    game.Tap(kBackStrip);
    EXPECT_TRUE(IsEntering(game, "menu", Effect::Crossfade));
}

TEST(LevelSelect, FranticTapsOnYesBuyOnceAndTheWorldIsOpenAfterwards) {
    WorldSelect game({{"World2", 1}, {"World3", 1}, {"money", 14000}});
    game.Tap(Row(2));
    for (int step = 0; step < 90; ++step) {
        game.QueueTap(kYes);
        game.Tap(kYes);
    }
    // One purchase leaves 14000 - 5000 = 9000; a second would leave 4000.
    EXPECT_EQ(game.app.stores.money.Get(), 9000);
    EXPECT_THAT(game.TakeCalls("sound"), ElementsAre(Call{"sound", "cashregister.wav"}));

    game.Wait(2s);
    EXPECT_EQ(AlphaOf(game, "lvl2.png"), 1);
    EXPECT_EQ(AlphaOf(game, "lvl3.png"), 0.5);
    game.Ask(3);
    EXPECT_THAT(game.Texts(), Contains(testing::StartsWith("Hey Orvik you only need 1000 gold")));
    // With the second spent in Ask this makes the message's five seconds, after which row 2
    // responds again.
    game.Wait(4s);
    game.Tap(Row(2));
    EXPECT_EQ(game.SceneName(), "game2");
}

TEST(LevelSelect, TheRowsKeepClearOfTheBackStripAtTheScreensEdge) {
    WorldSelect game({}, {1136, 640});
    const double edge = game.Stage().X0;
    // At this height a tap on row 1 would leave the screen, so staying shows that neither the row
    // nor the strip reaches these two places.
    for (const double x : {edge + 5, edge + 54}) game.Tap({x, 32});
    EXPECT_EQ(game.SceneName(), "levelselect");
    game.Tap({edge + 25, 32});
    EXPECT_EQ(game.SceneName(), "menu");
}

}  // namespace
}  // namespace orvik

/*
 * Checks what belongs to a level as a whole: what a run saves and earns, where it leads, how the
 * objects are stacked and how the speed rises. Long runs use Coast to survive, and Fall ends them
 * at a chosen moment. The recorded calls are taken at each stage, so that a check sees just what
 * was asked for since the one before.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "vehicles/level_harness.h"

namespace orvik {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Optional;

// Stores without a value are left out, so comparing the whole map also shows that nothing else was
// written.
std::map<std::string, double> StoresWithAValue(LevelHarness& game) {
    std::map<std::string, double> values;
    for (const ValueStore* store : game.app.stores.All())
        if (!store->IsMissing()) values[store->Name()] = store->Get();
    return values;
}

// What was asked of the device, apart from sound effects.
Calls TakeRequests(LevelHarness& game) {
    Calls calls = game.TakeCalls();
    // The alert goes by its name as well, because stopping it is recorded under another kind than
    // "sound".
    std::erase_if(calls,
                  [](const Call& call) { return call.kind == "sound" || call.subject == "alert.wav"; });
    return calls;
}

TEST(TestLevels, ARunEarnsCoinsAndWorld1sBestAndNothingElseAndLeadsThroughTheSquareToWorld2) {
    for (const int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        HarnessOptions options{.saved = {{"money", 40}, {"muteSound", 1}}};
        LevelHarness game(level, options.WithAdverts().WithLeaderboards());
        const Calls music = level == 1 ? Calls{{"music", "musiclvl1.mp3"}} : Calls{};
        EXPECT_EQ(TakeRequests(game), music);

        // In world 1 a run this long would open world 2.
        if (level == 1) game.LayFloor();
        // Makes sure of at least one coin, so that the sums below cannot pass with 0.
        game.PutOnHero(*game.CoastTo(Tag::Coin));
        game.Coast();
        ASSERT_TRUE(game.CoastUntil([&] { return game.ShownMetres() > 2000; }, 2min));
        const int coins = std::stoi(game.Texts().at(1));
        EXPECT_GT(coins, 0);
        EXPECT_THAT(TakeRequests(game), IsEmpty());
        game.Fall();
        const int metres = game.ShownMetres();
        // The best is saved as 0 first and then with its fraction, while the display rounds down:
        // a run shown as 2001 m may save anything from 2001 to 2002.
        EXPECT_THAT(TakeRequests(game),
                    ElementsAre(Call{"save", "highscore.txt", 0},
                                FieldsAre("save", "highscore.txt", Optional(DoubleNear(metres + 0.5, 0.5)))));
        EXPECT_THAT(game.Texts(),
                    IsSupersetOf({"$" + std::to_string(coins), "$" + std::to_string(40 + coins)}));

        game.Step(46);
        // This touch comes just too soon and must not leave the level. One step later the same
        // touch does.
        game.Tap({240, 160});
        EXPECT_NE(game.SceneName(), "fake");
        game.Step();
        game.Tap({240, 160});
        ASSERT_EQ(game.SceneName(), "fake");
        // One stop for the music of level 1, and none for levels 2 and 3, which started none.
        EXPECT_EQ(std::ssize(game.TakeCalls("stop")), std::ssize(music));
        // The best distance is not among these stores. The coins are added to the 40 from before,
        // and muteSound keeps its value.
        EXPECT_EQ(StoresWithAValue(game),
                  (std::map<std::string, double>{{"money", 40 + coins}, {"muteSound", 1}}));

        // Touches 30 below the place that leads on. It must still have done nothing after a
        // second.
        game.Tap({240, 190});
        game.Wait(1s);
        EXPECT_EQ(game.SceneName(), "fake");
        EXPECT_THAT(game.ConsoleLines(), IsEmpty());
        game.Tap({240, 160});
        EXPECT_EQ(game.SceneName(), "game2");
    }
}

TEST(TestLevels, AShorterRunShowsWorld1sBestAndLeavesItAlone) {
    // The saved 812.9 must be shown as 812m, rounded down and not up.
    LevelHarness game(2, {.bests = {{"highscore.txt", 812.9}}});
    game.Step(30);
    game.Fall();
    EXPECT_TRUE(game.FindText("812m"));
    EXPECT_THAT(game.TakeCalls("save"), IsEmpty());
}

// Back to front, with a run of like objects named once. Rectangles go by their tag.
std::vector<std::string> Stacking(const LevelHarness& game) {
    std::vector<std::string> names;
    for (const auto& object : game.Objects()) {
        const auto* text = dynamic_cast<const Text*>(&*object);
        std::string name(text ? text->GetText() : FileOf(*object));
        if (name.empty()) name = object->GetTag() == Tag::None ? "rect" : NameOf(object->GetTag());
        // The layers come from several files. One shared name lets neighbours merge into a single
        // entry below.
        if (name.starts_with("lvl")) name = "layers";
        // Only neighbours merge: a name that returns after something else is listed again, as
        // "rect" is in both levels.
        if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
}

TEST(TestLevels, AreStackedWithTheVeilBehindTheGroundAndTheHeroInFront) {
    EXPECT_THAT(Stacking(LevelHarness(1)),
                ElementsAre("rect", "layers", "chargeback.png", "charge.png", "rect", "0m", "0",
                            "platform3.png", "platform", "orvikrun8.png"));
    EXPECT_THAT(
        Stacking(LevelHarness(3)),
        ElementsAre("rect", "layers", "rect", "platformlvl3.png", "platform", "chargeback.png", "charge.png",
                    "SAUCER", "Hover Board", "Teleporter", "Pod Racer", "0m", "0", "orvikrun8.png"));

    // Platforms that join during the run must go behind the hero too, not just those of the first
    // step.
    LevelHarness game(1);
    game.Step(90);
    ASSERT_GT(game.Pictures("platform").size(), 1u);
    EXPECT_GT(game.Depth("orvikrun8.png"), game.Depth("platform"));
}

TEST(TestLevels, TheSpeedRisesInElevenBands) {
    constexpr int kBandsFrom[] = {399, 500, 700, 900, 1100, 1400, 1800, 2400, 3000, 3600};
    LevelHarness game(3);
    const Handle<DisplayObject> sky = game.Pictures("lvl3back5.png").back();
    // Worked back from how far the sky moves in a step. Of two steps, at least one is free of a wrap.
    const auto speed_level = [&] {
        // A wrap throws the sky back to the right and makes the difference negative, so the larger
        // of the two is the true movement.
        double moved = 0;
        for (int step = 0; step < 2; ++step) {
            const double x = sky->X();
            game.Coast();
            moved = std::max(moved, x - sky->X());
        }
        // After 60 s, or 3600 steps, this is 104 + 120 = 224. The logarithm is about 5.41, so one
        // speed level moves the sky by about 0.135 a step, and level 20 by about 2.71.
        const double time_factor = 104 + game.app.engine.Now().count() / 30.0;
        return std::lround(moved / (0.0005 * 50 * std::log(time_factor)));
    };
    // Ten thresholds take the level from 15 to 25.
    int expected = 15;
    for (const int from : kBandsFrom) {
        // Measures on both sides of the threshold: at 397 m the level must still be 15, and from
        // 399 m on it must be 16.
        game.CoastUntil([&] { return game.ShownMetres() >= from - 2; });
        EXPECT_EQ(speed_level(), expected) << from;
        game.CoastUntil([&] { return game.ShownMetres() >= from; });
        EXPECT_EQ(speed_level(), ++expected) << from;
    }
}

}  // namespace
}  // namespace orvik

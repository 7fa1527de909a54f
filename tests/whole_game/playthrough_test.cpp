#include <gmock/gmock.h>

#include "support/test_player.h"
#include "whole_game/ways.h"

namespace orvik {
namespace {

constexpr Vec2 kPair2{240, 61};
constexpr int kPairPrice = 1000;
constexpr int kMostRuns = 400;  // about five times what it takes
constexpr int kRunsASitting = 5;
constexpr double kLongEnough = 5000;  // metres

// One player's game, from the first start to the last story. He keeps his own books: a coin for every one
// that he hears, less what he pays.
class Playthrough : public testing::Test {
protected:
    Playthrough() { StartApp(); }

    Stores& Saved() { return game->app.stores; }

    // Each start has a seed of its own, as in the real game.
    void StartApp() {
        game.emplace(
            HarnessOptions{.seed = ++starts_, .data = data_.Path()}.WithAdverts().WithLeaderboards());
        EXPECT_TRUE(MoveOnTo(*game, "menu"));
    }

    void RestartApp() {
        EXPECT_THAT(game->ConsoleLines(), testing::Each(testing::Not(testing::StartsWith("Cannot"))));
        game->app.engine.Send(LifeCycle::Exit);
        StartApp();
        EXPECT_EQ(Saved().money.Get(), coins);
    }

    void Pick(int world) {
        if (game->SceneName() != "levelselect") {
            ASSERT_TRUE(MoveOnTo(*game, "menu"));
            Choose(*game, "Play");
        }
        ChooseWorld(*game, world);
    }

    // Plays a world until its run is over, and returns the distance that he is sure of.
    double Play(int world) {
        if (++runs % kRunsASitting == 0) RestartApp();
        Pick(world);
        EXPECT_EQ(game->SceneName(), RunOf(world));
        const double distance = TestPlayer(*game).PlayTo(kLongEnough).distance;
        EXPECT_TRUE(game->StepUntil([&] { return game->SceneName() != RunOf(world) || game->IsOver(); }));
        coins += game->TakeSounds("coin.mp3");
        EXPECT_EQ(Saved().money.Get(), coins);
        if (game->SceneName() == RunOf(world)) MoveOnTo(*game, "levelselect");
        return distance;
    }

    template <class Condition>
    void PlayUntil(int world, Condition done) {
        while (!done() && !HasFailure()) {
            ASSERT_LT(runs, kMostRuns) << "stuck in world " << world;
            best[world] = std::max(best[world], Play(world));
        }
    }

    // The story is told at the first visit, and leads into the run. He only looks in this time.
    void HearStory(int world, std::string_view story) {
        Pick(world);
        ASSERT_EQ(game->SceneName(), story);
        ASSERT_TRUE(MoveOnTo(*game, RunOf(world)));
        RestartApp();
    }

    void BuyPair() {
        ASSERT_TRUE(MoveOnTo(*game, "menu"));
        Choose(*game, "Basement");
        game->Tap(kPair2);
        Pay(kPairPrice);
    }

    void BuyWorld(int world, int price) {
        Pick(world);
        ASSERT_EQ(game->SceneName(), "levelselect") << "world " << world << " is open for nothing";
        Pay(price);
    }

    void Pay(int price) {
        Choose(*game, "Yes");
        coins -= price;
        EXPECT_EQ(Saved().money.Get(), coins);
        RestartApp();
    }

private:
    TemporaryFolder data_;
    std::uint64_t starts_ = 0;

protected:
    std::optional<RunHarness> game;
    int coins = 0, runs = 0;
    std::map<int, double> best;  // by world
};

TEST_F(Playthrough, FromAnEmptySaveToTheClosingStoryByTouchesAlone) {
    ASSERT_NO_FATAL_FAILURE(HearStory(1, "talk"));
    PlayUntil(1, [&] { return coins >= kPairPrice; });
    ASSERT_NO_FATAL_FAILURE(BuyPair());
    Pick(1);
    EXPECT_EQ(FileOf(game->HeroSprite()), "RunningShoe/aj1.png");
    RestartApp();

    for (int world = 2; world <= kWorldCount; ++world) {
        SCOPED_TRACE(testing::Message() << "on the way to world " << world);
        const int price = 5000 * (world - 1), metres = world == 2 ? 2000 : 2500;
        EXPECT_EQ(Saved().World[world].Get(), best[world - 1] >= metres);
        PlayUntil(world - 1, [&] { return best[world - 1] >= metres && coins >= price; });
        ASSERT_FALSE(HasFailure());
        ASSERT_NO_FATAL_FAILURE(BuyWorld(world, price));
    }

    ASSERT_NO_FATAL_FAILURE(HearStory(5, "talkFinal1"));
    PlayUntil(5, [&] { return game->SceneName() == "talkFinal2"; });
    EXPECT_GE(best[5], 2999);  // the display is gone before it can show the last step
    bool saw_the_end = false;
    for (int page = 0; page < 1000 && game->SceneName() == "talkFinal2"; ++page) {
        MoveOn(*game);
        saw_the_end |= !!game->FindText("To be Continued...");
    }
    EXPECT_TRUE(saw_the_end);
    EXPECT_TRUE(game->StepUntil([&] { return game->SceneName() == "menu"; }));

    RestartApp();
    EXPECT_EQ(Saved().shoeChange.Get(), 1);
    for (ValueStore& paid : Saved().WorldP) EXPECT_EQ(paid.Get(), 1) << paid.Name();
    RecordProperty("runs", runs);
}

}  // namespace
}  // namespace orvik

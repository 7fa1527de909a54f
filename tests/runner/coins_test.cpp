/*
 * Steps the game and checks when coin formations appear, what shape they have and what a touched
 * coin pays. The tests start from World1's settings and either leave one formation with coins at a
 * fixed height or let all of them have coins. The harness then steps until new coins come and
 * hands them over as one group, whose size serves to tell formations apart. Time is counted in
 * engine steps, 60 to the second.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "runner/world1.h"
#include "support/run_harness.h"

namespace orvik {
namespace {

using testing::ElementsAre;

// A world in which only one formation has coins, always from this base height.
WorldSettings WithFormation(int formation, int base) {
    WorldSettings world = Endless(World1());
    // Formations still listed as empty stay without coins. A range with equal ends leaves no
    // choice of height, so places can be compared exactly.
    std::erase(world.EmptyFormations, formation);
    world.FormationRanges.formations.fill({base, base});
    return world;
}

TEST(Coins, EachFormationHasItsShapeBeyondTheRightEdge) {
    const struct {
        std::size_t coins;
        double left, right, top, bottom;
    } kShapes[] = {{50, 150, 495, 30, 90},   {50, 150, 285, 30, 90},  {13, 270, 315, 30, 105},
                   {40, 225, 360, 45, 135},  {27, 180, 300, 70, 160}, {27, 180, 300, 160, 250},
                   {64, 125, 455, 30, 140},  {32, 270, 655, -30, 30}, {50, 270, 585, 0, 60},
                   {28, 175, 365, -105, 30}, {28, 175, 365, -105, 30}};
    // The first row is formation 1. The number goes up inside the harness line, after the trace
    // has read it.
    for (int formation = 1; const auto& [coins, left, right, top, bottom] : kShapes) {
        SCOPED_TRACE(formation);
        RunHarness game(WithFormation(formation++, 0), {.screen = {960, 720}});
        std::set<std::pair<double, double>> places;
        std::set<double> rows;
        for (const auto& coin : game.WaitForNew(Tag::Coin)) {
            // Two coins on one spot would collapse in the set and make the count fall short. Pairs
            // sort by x first, so the first and last hold the left and right edge, while the
            // heights need a set of their own.
            places.emplace(coin->X() - game.Stage().AW, coin->Y());
            rows.insert(coin->Y() - game.Stage().Y0);
        }
        EXPECT_EQ(places.size(), coins);
        EXPECT_EQ(std::tuple(places.begin()->first, places.rbegin()->first, *rows.begin(), *rows.rbegin()),
                  std::tuple(left, right, top, bottom));
    }
}

TEST(Coins, AFormationComesEveryThreeSecondsButTwoAfterTheSnake) {
    constexpr std::size_t kSnakeCoins = 32;
    WorldSettings world = Endless(World1());
    world.EmptyFormations.clear();
    RunHarness game(world);
    std::set<std::pair<bool, Steps::rep>> waits;
    for (auto coins = game.WaitForNew(Tag::Coin); game.ShownMetres() < 3000;) {
        // Read before the next wait replaces the group, because the pause depends on the formation
        // that came before it.
        const bool is_snake = coins.size() == kSnakeCoins;
        const Steps made = game.app.engine.Now();
        coins = game.WaitForNew(Tag::Coin);
        waits.emplace(is_snake, (game.app.engine.Now() - made).count());
    }
    // Equal waits collapse in the set, so a single wait of another length would add a pair and
    // fail. 180 steps are three seconds, 120 are two.
    EXPECT_THAT(waits, ElementsAre(std::pair(false, 180), std::pair(true, 120)));
}

TEST(Coins, ThreeFormationsWaitForTheEndOfARideWhichBringsOneAtOnce) {
    WorldSettings world = Endless(World1());
    world.EmptyFormations.clear();
    std::set<std::size_t> sizes_in_rides, sizes_after_waits;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RunHarness game(world, {.seed = seed});
        game.Step();
        game.Ride();
        for (bool riding = true; riding;) {
            const Steps since = game.app.engine.Now();
            const std::size_t size = game.WaitForNew(Tag::Coin).size();
            riding = game.Pose() != "Run";
            if (riding) sizes_in_rides.insert(size);
            // A longer gap than the usual three seconds means that a formation was held back,
            // which may end only with the ride.
            if (game.app.engine.Now() - since <= 3s) continue;
            sizes_after_waits.insert(size);
            EXPECT_FALSE(riding);
            EXPECT_EQ(game.HeroSprite().Frame(), 2) << "he has only just started to run";
        }
    }
    // If the held formation itself came, three that wait could give at most three sizes. A fourth
    // shows a new draw.
    EXPECT_GT(sizes_after_waits.size(), 3u) << "the one that waited is drawn anew";
    EXPECT_THAT(sizes_in_rides, testing::AllOf(testing::Contains(28), testing::Not(testing::Contains(64))));
}

TEST(Coins, ACoinPaysOnceHoweverOftenItIsTouched) {
    constexpr int kBoard = 2, kLowestRowInHisWay = 85;
    RunHarness game(WithFormation(kBoard, kLowestRowInHisWay), {.saved = {{"money", 100}}});
    const auto coins = game.WaitForNew(Tag::Coin);
    game.StepsTo([&] { return game.app.stores.money.Get() > 100; });
    const auto taken = *std::ranges::find(coins, "Shine", [](const auto& coin) { return SequenceOf(*coin); });
    // Puts a coin he has already taken back to the right of the hero, who runs at 70, so that it
    // drifts through him again.
    taken->SetX(150);
    game.StepsTo([&] { return !coins.back(); });

    EXPECT_EQ(taken->Alpha(), 0);
    // Ten of the fifty coins are in his way and pay one each, so 100 becomes 110. Paying for the
    // second touch would make it 111.
    EXPECT_EQ(game.app.stores.money.Get(), 110);
    EXPECT_EQ(game.TakeSounds("coin.mp3"), 10);
    game.Fall();
    for (const char* text : {"10", "10C", "110C"}) EXPECT_TRUE(game.FindText(text)) << text;
}

}  // namespace
}  // namespace orvik

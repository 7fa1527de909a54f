/*
 * Checks that coins and pairs are never lost or doubled, whether the player shops in order,
 * changes pairs, taps in haste or taps at random. What is owned is priced with the Shopper's own
 * list, so the coins left and the worth of the collection must add up to the starting sum. A
 * choice also has to reach the runs, which learn the pair from the number in shoeChange. A "Yes"
 * leads through the loading scene back to a room built anew.
 */
#include <gmock/gmock.h>

#include "basement/shopper.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Exactly this pair is worn, and the runs are told so.
void ExpectWearing(Shopper& game, int pair) {
    EXPECT_THAT(game.WornPairs(), ElementsAre(pair));
    // The runs count pairs from 0, so pair 1 is stored as 0 and pair 30 as 29.
    EXPECT_EQ(game.app.stores.shoeChange.Get(), pair - 1);
}

// The prices of all that is owned.
int WorthOfCollection(Shopper& game) {
    int worth = 0;
    // Pair 1 is left out: it costs nothing, and its 0 means worn where for the others it means
    // locked.
    for (int pair = 2; pair <= 30; ++pair)
        if (game.app.stores.shoe[pair].Get() != 0) worth += Shopper::PriceOf(pair);
    return worth;
}

TEST(Shopping, TapsAloneBuyEveryPairWithTheLastCoin) {
    // The sum of all the prices, so the last pair can be bought only if none before it cost a coin
    // too much.
    double coins = 222500;
    Shopper game("basement", {{"money", coins}});
    for (int pair = 2; pair <= 30; ++pair) {
        SCOPED_TRACE(pair);
        // Pairs 2 to 20 are owned by now, which is what opens the door.
        if (pair == 21) {
            game.TapDoor();
            game.WaitForRoom();
        }
        game.Choose(pair);
        coins -= Shopper::PriceOf(pair);

        ASSERT_EQ(game.SceneName(), pair > 20 ? "basement2" : "basement");
        ExpectWearing(game, pair);
        EXPECT_EQ(game.Coins(), coins);
        EXPECT_TRUE(game.FindText("$" + WholeNumber(coins)));
        EXPECT_THAT(game.TakeCalls("sound"), ElementsAre(Call{"sound", "cashregister.wav"}));
        EXPECT_THAT(game.Showing("check.png"), ElementsAre(Shopper::PlaceOf(pair)));
        // Pair 30 has no lock, so the second room counts down from 29: 8 are left after pair 21,
        // and the last purchase would give -1 without the max.
        EXPECT_EQ(std::ssize(game.Showing("lock.png")), std::max(0, (pair > 20 ? 29 : 20) - pair));
    }
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(WorthOfCollection(game), 222500);
    EXPECT_THAT(game.ConsoleLines(), IsEmpty());
}

TEST(Shopping, PuttingOnIsFreeAndSilentAndTakesOffAPairOfEitherRoom) {
    Shopper game("basement", Shopper::Owning(30, {{"money", 50}, {"shoe1", 2}, {"shoe24", 2}}));
    const int worth = WorthOfCollection(game);
    // The first choice is made in a room that does not show the worn pair 24, which must come off
    // all the same. Pair 1 comes last because its states differ from the others'.
    for (const int pair : {5, 30, 20, 1}) {
        game.Choose(pair);
        ExpectWearing(game, pair);
    }
    EXPECT_EQ(WorthOfCollection(game), worth);
    EXPECT_EQ(game.Coins(), 50);
    EXPECT_THAT(game.TakeCalls("sound"), IsEmpty());
}

TEST(Shopping, TheNextRunShowsThePairThatWasChosen) {
    for (int pair = 1; pair <= 30; ++pair) {
        // Some other pair is worn at the start, so even pair 1 has to be chosen. The balance
        // covers the dearest pair.
        const Saved saved{{"money", 20000}, {"shoe1", 2}, {pair == 30 ? "shoe2" : "shoe30", 2}};
        Shopper game(pair > 20 ? "basement2" : "basement", saved);
        game.Choose(pair);
        game.app.engine.ShowScene("game", Effect::Crossfade);
        game.Step();
        EXPECT_THAT(game.Showing("RunningShoe/aj" + std::to_string(pair - 1) + ".png"), SizeIs(1)) << pair;
    }
}

TEST(Shopping, TheTickMovesToAnEarlierSlotAsTheRoomFades) {
    Shopper game("basement", Shopper::Owning(5, {{"shoe1", 2}, {"shoe5", 2}}));
    // Held from before the choice, because a later search would find the tick of the rebuilt room
    // and not the one that fades.
    const auto tick = game.Pictures("check.png").at(0);
    game.Choose(2);
    EXPECT_EQ(tick->Position(), Shopper::PlaceOf(2));
}

TEST(Shopping, AfterYesTheRoomTakesNoFurtherTap) {
    // Pair 2 is owned and costs nothing to put on, while pair 3 takes 2000 of the 5000 coins,
    // once.
    for (const auto& [pair, left] : {std::pair{2, 5000}, {3, 3000}}) {
        Shopper game("basement", {{"money", 5000}, {"shoe2", 1}});
        game.TapPair(pair);
        game.Wait(100ms);
        for (int step = 0; step < 30; ++step) {
            // Four taps fall into a single step, so the second "Yes", the "No" and the exit arrive
            // before the scene has had a chance to change.
            for (const Vec2 at : {Shopper::kYes, Shopper::kYes, Shopper::kNo, Shopper::kExit})
                game.QueueTap(at);
            game.Step();
            ASSERT_EQ(game.SceneName(), "basementReload");
        }
        game.WaitForRoom();
        EXPECT_EQ(game.SceneName(), "basement");
        EXPECT_EQ(game.Coins(), left);
        ExpectWearing(game, pair);
    }
}

// Mostly something that acts, and now and then anywhere at all.
Vec2 RandomSpot(Random& chance) {
    constexpr Vec2 kControls[] = {Shopper::kYes, Shopper::kYes, Shopper::kNo, {100, 150}, {465, 60}};
    // One tap in eight lands anywhere. The rest are split evenly between the controls, where "Yes"
    // is listed twice to make purchases likelier, and the places of the pairs, whichever room is
    // open.
    if (chance.OneIn(8)) return {1.0 * chance.Between(0, 480), 1.0 * chance.Between(0, 320)};
    return chance.OneIn(2) ? chance.OneOf(kControls) : Shopper::PlaceOf(chance.Between(1, 30));
}

// Whatever is open can be ended, after which Jed answers a tap on a pair again.
void ExpectNotStuck(Shopper& game) {
    // The order matters: the room must be built and a question ready before "No" can close it, and
    // a plain message needs the longer wait to go by itself. Pair 30 is then tapped because both
    // rooms have it.
    game.WaitForRoom();
    game.Wait(500ms);
    game.Tap(Shopper::kNo);
    game.Wait(2500ms);
    EXPECT_THAT(game.JedSays(), IsEmpty());
    EXPECT_THAT(game.Showing("light.png"), IsEmpty());
    EXPECT_THAT(game.Showing("Shoes/aj"), IsEmpty());
    game.TapPair(30);
    game.Step(5);
    EXPECT_FALSE(game.JedSays().empty());
}

TEST(Shopping, RandomTapsNeverLoseACoinOrAPairAndNeverJamARoom) {
    const std::pair<const char*, int> kStarts[] = {
        {"basement", 30000}, {"basement2", 90000}, {"basement", 200000}};
    for (const auto& [room, coins] : kStarts) {
        Shopper game(room, {{"money", coins}});
        // Seeded with the coins, so a failing run can be repeated tap for tap.
        Random chance(coins);
        for (int tap = 1; tap <= 4000 && !testing::Test::HasFailure(); ++tap) {
            game.QueueTap(RandomSpot(chance));
            // No step at all is possible, which lets several taps pile up in one. The longer waits
            // let rooms change and messages run out.
            game.Step(chance.Between(0, chance.OneIn(3) ? 60 : 3));
            if (game.SceneName() == "menu") {
                game.app.engine.ShowScene("basement", Effect::Crossfade);
                game.Step();
            }
            ExpectWearing(game, static_cast<int>(game.app.stores.shoeChange.Get()) + 1);
            EXPECT_EQ(game.Coins() + WorthOfCollection(game), coins);
            EXPECT_GE(game.Coins(), 0);
            if (tap % 50 == 0) ExpectNotStuck(game);
        }
        // Guards against a run that passes because it hardly bought anything: from 30000 coins,
        // more than 24000 must have been spent.
        EXPECT_GT(WorthOfCollection(game), coins * 0.8);
    }
}

}  // namespace
}  // namespace orvik

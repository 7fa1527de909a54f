/*
 * Checks the two basement rooms themselves: which locks and ticks they show, how Jed greets, and
 * when the door and the exit work. The rooms are built from saved numbers, so each test picks a
 * save, enters and looks at the pictures that show. The door opens once pairs 2 to 20 are owned
 * and leads through a scene of its own, "basementChange", to the other room. While a pair is held
 * up, the door and the exit both wait.
 */
#include <gmock/gmock.h>

#include <set>

#include "basement/shopper.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(BasementRoom, ANewGameHasEveryPairLockedButTheOneThatIsWorn) {
    Shopper game("basement", {{"basementNum", 4}});
    EXPECT_THAT(game.Showing("lock.png"), SizeIs(19));
    EXPECT_THAT(game.Showing("check.png"), ElementsAre(Shopper::PlaceOf(1)));
    EXPECT_THAT(game.Showing("Shoes/"), IsEmpty());
    EXPECT_TRUE(game.FindText("$0"));
    EXPECT_THAT(game.TakeCalls("ad-load"), SizeIs(2));
    EXPECT_THAT(game.ConsoleLines(), IsEmpty());

    Stores& stores = game.app.stores;
    // The saved 4 is gone: entering this room sets the number to 0.
    EXPECT_EQ(stores.basementNum.Get(), 0);
    // The save held none of these, so the room itself must have given them a value.
    for (ValueStore* store : {&stores.money, &stores.eggbox, &stores.shoeChange, &stores.shoe[30]})
        EXPECT_FALSE(store->IsMissing()) << store->Name();
}

TEST(BasementRoom, TheTickShowsOnlyInARoomThatHasTheWornPair) {
    const struct {
        const char* room;
        int worn;
        bool ticked;
    } kCases[] = {{"basement", 7, true},   {"basement", 24, false}, {"basement", 30, true},
                  {"basement2", 7, false}, {"basement2", 24, true}, {"basement2", 30, true}};
    for (const auto& [room, worn, ticked] : kCases) {
        Shopper game(room, {{"shoe1", 2}, {"shoe" + std::to_string(worn), 2}});
        // The bool serves as the vector's length, so the expected list holds one place or none.
        // Pair 30 is ticked in both rooms.
        EXPECT_EQ(game.Showing("check.png"), std::vector(ticked, Shopper::PlaceOf(worn))) << room << worn;
    }
}

TEST(BasementRoom, JedGreetsInOneOfFourWaysAndThenFallsSilent) {
    std::set<std::string> greetings;
    // The seed decides the greeting, and 24 seeds are enough to meet all four. Each is still up
    // after 1500 ms and gone 200 ms later.
    for (int seed = 1; seed <= 24; ++seed) {
        Shopper game("basement", {}, seed);
        game.Wait(1500ms);
        greetings.insert(game.JedSays().at(0));
        game.Wait(200ms);
        EXPECT_THAT(game.JedSays(), IsEmpty());
        EXPECT_THAT(game.Showing("basecomment.png"), IsEmpty());
    }
    EXPECT_THAT(greetings, SizeIs(4));
}

TEST(BasementRoom, TheWallReachesTheTopOfASquarishScreen) {
    // This screen is 4 to 3, taller for its width than the 3 to 2 of a 480 by 320 stage, so more
    // shows above and below.
    Harness game({.scene = "basement", .screen = {1024, 768}});
    EXPECT_LE(game.Pictures("bk.png").back()->Bounds().Top(), game.Stage().Y0);
}

TEST(BasementDoor, StaysGreyAndShutUntilTheWholeCaseIsOwned) {
    // Owning leaves a state it is given alone, so pair 20 stays locked at 0 or unknown at 3 while
    // the rest are owned. Neither may open the door.
    for (const double last_pair : {0, 3}) {
        Shopper game("basement", Shopper::Owning(30, {{"shoe20", last_pair}}));
        game.TapDoor();
        ASSERT_EQ(game.SceneName(), "basement");
        EXPECT_NE(game.Pictures("cabinet2.png").at(0)->GetColor(), kWhite);
    }
}

TEST(BasementDoor, LeadsToTheOtherRoomAndBackAfterASecondEach) {
    Shopper game("basement", Shopper::Owning(20));
    EXPECT_EQ(game.Pictures("cabinet2.png").at(0)->GetColor(), kWhite);
    for (const std::string other : {"basement2", "basement"}) {
        game.TapDoor();
        // With the tap before the loop, 60 steps pass in the scene between the rooms, and the taps
        // in it must neither shorten nor restart the wait.
        for (int step = 1; step < 60; ++step) game.TapDoor();
        EXPECT_EQ(game.SceneName(), "basementChange");
        game.Step();
        EXPECT_EQ(game.SceneName(), other);
        // A leftover tap would have led on to the other room by now.
        game.Wait(3s);
        ASSERT_EQ(game.SceneName(), other);
        EXPECT_EQ(bool(game.FindText(">")), other == "basement");
    }
}

TEST(BasementDoor, BothExitsWaitWhileAPairIsHeldUp) {
    Shopper game("basement", Shopper::Owning(20));
    game.TapPair(2);
    game.Wait(1s);
    game.TapDoor();
    game.Tap(Shopper::kExit);
    ASSERT_EQ(game.SceneName(), "basement");
    // The dimmed arrow tells the player that the exit is shut for the moment.
    EXPECT_EQ(game.FindText(">")->Alpha(), 0.3);

    game.TapText("No");
    EXPECT_EQ(game.FindText(">")->Alpha(), 1);
    game.TapDoor();
    EXPECT_EQ(game.SceneName(), "basementChange");
}

}  // namespace
}  // namespace orvik

/*
 * Checks what Jed says when a pair is tapped, and that his box opens, closes and frees the room
 * again. Each test starts a Shopper from saved numbers, taps a pair and reads the texts and
 * pictures that show. A pair's saved state and the balance choose between a question with "Yes"
 * and "No", a price with the sum that is lacking, and a note that the pair is worn. Tests that
 * look for an empty box have to wait for the message to go first.
 */
#include <gmock/gmock.h>

#include "basement/shopper.h"

namespace orvik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// For most pairs 1 means owned and 2 worn, but pair 1 is worn at 0 and off at 2. The sum lacking
// is the price less the balance, as in 20000 - 4000 = 16000, and the half coin missing at 999.5 is
// still named as $1.
TEST(BasementDialogue, JedAnswersByThePairsStateAndTheBalance) {
    const struct {
        int pair;
        Saved saved;
        std::string words;
    } kCases[] = {
        {2, {{"money", 999}}, "Air jordy 1 royal\ncost $1000 you need $1"},
        {2, {{"money", 999.5}}, "Air jordy 1 royal\ncost $1000 you need $1"},
        {2, {{"money", 1000}}, "Do you want me to send the air\njordy 1 royal for $1000C\n"},
        {2, {{"shoe2", 1}}, "Do you want to put on\nthe Air jordy 1 royal\n"},
        {1, {{"shoe1", 2}, {"shoe2", 2}}, "Do you want to put on\n the Air jordy 1\n"},
        {1, {}, "You have these shoes on"},
        {27, {{"money", 4000}}, "Air jordy 8 doern kid\ncost $20000 you need $16000"},
        {27, {{"shoe27", 1}}, "Do you want to put on the\nAir jordy 8 doern kid\n"},
        {27, {{"shoe1", 2}, {"shoe27", 2}}, "You have these shoes on"},
        {30, {{"money", 7000}}, "Do you want me to send the\nair jordy 5 japan for $7000C\n"},
    };
    for (const auto& [pair, saved, words] : kCases) {
        SCOPED_TRACE(words);
        Shopper game(pair > 20 ? "basement2" : "basement", saved);
        game.TapPair(pair);
        game.Wait(1s);
        // Questions are told from plain messages by their first words, and they alone bring the
        // two answers.
        if (words.starts_with("Do you"))
            EXPECT_THAT(game.JedSays(), ElementsAre(words, "Yes", "No"));
        else
            EXPECT_THAT(game.JedSays(), ElementsAre(words));
        EXPECT_THAT(game.Showing("light.png"), SizeIs(words.starts_with("You have") ? 0 : 1));
    }
}

TEST(BasementDialogue, EveryLineFitsItsBox) {
    constexpr double kMargin = 10;
    for (const char* room : {"basement", "basement2"}) {
        Shopper game(room);
        const Box box = game.Pictures("basecomment.png").at(0)->Bounds();
        for (const auto& object : game.Objects()) {
            const auto* text = dynamic_cast<const Text*>(&*object);
            // Jed's lines are the black texts. Others, such as the balance, lie outside his box
            // and are passed over.
            if (!text || text->GetColor() != kBlack) continue;
            // Width is estimated at half the font size a character, so 20 characters at size 12
            // count as 120. The height allows for a margin above and one below.
            EXPECT_LE(text->Rows().size() * Text::kRowPitch * text->FontSize(),
                      box.size.height - 2 * kMargin);
            for (const std::string& row : text->Rows())
                EXPECT_LE(text->X() + row.size() * text->FontSize() / 2, box.Right() - kMargin) << row;
        }
    }
}

// Each tap takes a step, so the 150 taps cover two and a half seconds. Taps on pair 30 in that
// time must be lost, or the egg box would count as found.
TEST(BasementDialogue, AMessageClosesByItselfAndKeepsTheSlotsUntilItHasGone) {
    Shopper game("basement2");
    game.TapPair(23);
    for (int step = 0; step < 150; ++step) {
        game.TapPair(30);
        if (step != 100) continue;
        // Pair 23 has its slot at 288, 168.4, so it is held up 15 above it, and at one and a half
        // times its size.
        EXPECT_THAT(game.Showing("Shoes/"), ElementsAre(Vec2{288, 153.4}));
        EXPECT_EQ(game.Pictures("Shoes/ajdoernkid3").at(0)->Scale(), (Vec2{1.5, 1.5}));
    }
    EXPECT_THAT(game.JedSays(), IsEmpty());
    EXPECT_THAT(game.Showing("Shoes/"), IsEmpty());
    EXPECT_EQ(game.app.stores.eggbox.Get(), 0);

    game.TapPair(30);
    EXPECT_EQ(game.app.stores.eggbox.Get(), 1);
}

TEST(BasementDialogue, TheWornMessageLeavesTheWayOutOpen) {
    Shopper game("basement");
    game.TapPair(1);
    game.Wait(1s);
    // A pair that is held up blocks the exits, but this message holds none up.
    game.Tap(Shopper::kExit);
    EXPECT_EQ(game.SceneName(), "menu");
}

TEST(BasementDialogue, AQuickNoChangesNothingAndLeavesNoLightOn) {
    // The cases are a pair to buy, a pair already owned and one in the other room. The 10000 coins
    // pay for any of them, so a "Yes" that still counted after the "No" would show in the balance
    // or on the feet.
    for (const auto& [room, pair] : {std::pair{"basement", 2}, {"basement", 3}, {"basement2", 21}}) {
        Shopper game(room, {{"money", 10000}, {"shoe3", 1}});
        game.TapPair(pair);
        game.Wait(100ms);
        for (const char* answer : {"No", "Yes", "No"}) game.TapText(answer);
        game.Wait(1s);
        EXPECT_THAT(game.JedSays(), IsEmpty());
        EXPECT_THAT(game.Showing("light.png"), IsEmpty());
        EXPECT_THAT(game.WornPairs(), ElementsAre(1));
        EXPECT_EQ(game.Coins(), 10000);

        // Choosing the same pair afterwards shows that the hasty answers have not jammed the room.
        game.Choose(pair);
        EXPECT_THAT(game.WornPairs(), ElementsAre(pair));
    }
}

TEST(BasementDialogue, TheEggBoxOnceFoundShowsInBothRooms) {
    Shopper game("basement2");
    game.TapPair(30);
    EXPECT_THAT(game.Showing("Shoes/eggbox.png"), SizeIs(1));
    game.Wait(2s);
    game.TapDoor();
    game.WaitForRoom();
    ASSERT_EQ(game.SceneName(), "basement");
    EXPECT_THAT(game.Showing("Shoes/eggbox.png"), SizeIs(1));
}

TEST(BasementDialogue, APairInAnUnknownStateOpensNothingAndBlocksNothing) {
    // Pair 1 knows 0 and 2, the others 0, 1 and 2. The rest are numbers a damaged save could hold,
    // among them a fraction, a negative and one too large for an int.
    const std::pair<int, double> kCases[] = {{1, 1}, {2, 3}, {2, 1e300}, {21, -1}, {21, 1.5}};
    for (const auto& [pair, number] : kCases) {
        Shopper game(pair > 20 ? "basement2" : "basement", {{"shoe" + std::to_string(pair), number}});
        // Jed's greeting has to be gone, or its text would be taken for an answer.
        game.Wait(2s);
        game.TapPair(pair);
        game.Step(5);
        EXPECT_THAT(game.JedSays(), IsEmpty());
        // A pair in an unknown state keeps its lock, so the count is that of a new game: pairs 2
        // to 20 in one room, 21 to 29 in the other.
        EXPECT_THAT(game.Showing("lock.png"), SizeIs(pair > 20 ? 9 : 19));
        game.TapPair(pair + 1);
        game.Step(5);
        EXPECT_THAT(game.JedSays(), SizeIs(1));
    }
}

TEST(BasementDialogue, AnAbsurdBalanceIsStillAnsweredAndDrawn) {
    // Close to the largest double, its negative and the smallest above zero: the subtraction and
    // the formatting must cope with each.
    for (const double coins : {1.7e308, -1.7e308, 5e-324}) {
        Shopper game("basement", {{"money", coins}, {"shoeChange", coins}, {"eggbox", coins}});
        game.TapPair(2);
        game.Wait(1s);
        EXPECT_THAT(game.JedSays(), Contains(testing::HasSubstr("1 royal")));
        game.Draw();
    }
}

}  // namespace
}  // namespace orvik

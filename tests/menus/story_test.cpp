/*
 * The tests tell the three stories by tapping and compare the pictures and texts on the screen
 * after each tap with a table. A tap counts once the previous change is over, so the tests either
 * pause between taps or keep tapping to show that the extra ones are ignored. A finished story
 * passes through basementReload to the scene its table names.
 */
#include "menus/playing.h"

namespace orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kAnywhere{5, 5};

// The pictures on the screen, back to front, without their ".png".
std::string PicturesShowing(const Harness& game) {
    // Pictures that have faded out or slid off to the left still exist, so alpha and right border
    // decide. One whose right border lies exactly on the stage's left edge counts as gone.
    std::string names;
    for (const auto& picture : game.Pictures(""))
        if (picture->Alpha() > 0 && picture->Bounds().Right() > game.Stage().X0)
            names += (names.empty() ? "" : " ") + std::filesystem::path(FileOf(*picture)).stem().string();
    return names;
}

struct Telling {
    std::string scene, next_scene;
    std::vector<std::string> pictures;  // after each tap
};

// An entry with a space in it has a speech box among its pictures, and the test relies on that to
// know when to look for a line. "endOrvik3" alone and the empty entries have no box.
std::vector<Telling> Tellings() {
    const std::string jed = "introjed3 introjedbox endOrvik3", orvik = "introjed3 endOrvik3 introorvik";
    return {
        {"talk",
         "game",
         {"introjed1 introjedbox", "introjed1 introorvik1 introorvik", "introjed2 introjedbox introorvik1",
          "introjed2 introorvik2 introorvik", "introjed3 introjedbox introorvik2",
          "introjed3 introorvik3 introorvik", "introjed3 introjedbox introorvik3",
          "introjed3 introorvik4 introorvik", "introjed3 introjedbox introorvik4"}},
        {"talkFinal1",
         "game5",
         {"endOrvik1 introorvik", "introjed3 introjedbox endOrvik1", "introjed3 endOrvik2 introorvik",
          "introjed3 introjedbox endOrvik2", orvik, jed, orvik}},
        {"talkFinal2",
         "menu",
         {"endOrvik3 introorvik", jed, orvik, jed, orvik, jed, orvik, jed, orvik, jed, "endOrvik3",
          "endOrvik4 introorvik", "", ""}}};
}

void ExpectOneLineInItsBox(Harness& game) {
    // A failed ASSERT leaves this helper at once, so front() is not reached when there is no text.
    ASSERT_EQ(game.Texts().size(), 1u);
    ExpectOnPaper(game, *game.FindText(game.Texts().front()));
}

TEST(Stories, EachTapBringsOneLineInItsBoxAndTheLastLeadsOn) {
    for (const Size screen : {Size{960, 640}, Size{1136, 640}})
        for (const Telling& telling : Tellings()) {
            SCOPED_TRACE(telling.scene);
            Harness game({.scene = telling.scene, .screen = screen});
            // Taps in the first 800ms of a story are ignored, and the first entry of the table
            // would then be missed.
            game.Wait(800ms);
            for (const std::string& pictures : telling.pictures) {
                // Only the first of these taps counts.
                for (Steps step{}; step <= 500ms; ++step) game.Tap(kAnywhere);
                EXPECT_EQ(PicturesShowing(game), pictures);
                if (pictures.find(' ') != std::string::npos) ExpectOneLineInItsBox(game);
            }
            // The first of these taps starts the ending, which takes the full 2s; the scene may
            // change with the last tap and no sooner.
            for (Steps step{}; step < 2s; ++step) {
                ASSERT_EQ(game.SceneName(), telling.scene);
                game.Tap(kAnywhere);
            }
            EXPECT_TRUE(IsEntering(game, "basementReload", Effect::Crossfade));
            game.Wait(500ms);
            EXPECT_EQ(game.SceneName(), telling.next_scene);
        }
}

TEST(Stories, TheNarratorCannotBeHurried) {
    Harness game({.scene = "talk"});
    for (Steps step{}; step < 800ms; ++step) game.Tap(kAnywhere);
    game.Wait(1s);
    EXPECT_EQ(PicturesShowing(game), "");
    EXPECT_EQ(game.Texts().size(), 1u);
}

TEST(Stories, TheLastEndsOnItsClosingWordsAndThenOnBlack) {
    Harness game({.scene = "talkFinal2"});
    const auto go_on = [&game] {
        game.Tap(kAnywhere);
        game.Wait(500ms);
    };
    // In the table the 13th and 14th taps both leave no picture. The texts tell them apart: the
    // closing words stay after 13 and are gone after 14.
    for (int step = 1; step <= 13; ++step) go_on();
    EXPECT_THAT(game.Texts(), ElementsAre("To be Continued..."));
    go_on();
    EXPECT_THAT(game.Texts(), IsEmpty());
}

TEST(Stories, OneThatWasOnlyEnteredCountsAsTold) {
    for (const bool first : {true, false}) {
        Harness game({.scene = first ? "talk" : "talkFinal1"});
        // Entering the final story also stores talkOver, as 0, so the flag is there although its
        // own story is untold.
        EXPECT_FALSE(game.app.stores.talkOver.IsMissing());
        EXPECT_EQ(game.app.stores.talkOver.Get(), first ? 1 : 0);
        EXPECT_EQ(game.app.stores.talkOver2.Get(), first ? 0 : 1);
    }
}

}  // namespace
}  // namespace orvik

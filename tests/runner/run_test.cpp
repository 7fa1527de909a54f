/*
 * Checks the run as a whole: its start, the platforms and their speed, the scrolling layers, the
 * foreground, Jed's messages and the button hints. The tests drive the game to given distances or
 * until something appears, then read positions, speeds and texts from the scene. Several of them
 * take a wide screen or change World1's settings to make rare things happen often. Much of what is
 * expected depends on the time or distance run, so the order of the steps matters.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "runner/world1.h"
#include "support/run_harness.h"

namespace orvik {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;

constexpr Size kWideScreen{1280, 640};

TEST(Run, StartsAtOnceWithTheHeroDroppingOntoTheFirstPlatform) {
    RunHarness game({.scene = "game"});
    // The complete list of calls at the start, in order. With no best on file, a zero is saved at
    // once.
    EXPECT_THAT(game.TakeCalls(),
                ElementsAre(Call{"ad-load", "interstitial"}, Call{"ad-load", "banner"},
                            Call{"music", "musiclvl1.mp3"}, Call{"save", "highscore.txt", 0}));
    EXPECT_THAT(game.Texts(), ElementsAre("0m", "0"));
    EXPECT_EQ(game.HeroSprite().Position(), (Vec2{70, 89}));
    Stores& stores = game.app.stores;
    // Each of these values must exist in the store as soon as the run has begun, though nothing
    // was saved beforehand.
    for (ValueStore* store : {&stores.muteSound, &stores.dist, &stores.money, &stores.shoeChange,
                              &stores.killed, &stores.World[2], &stores.World[5]})
        EXPECT_FALSE(store->IsMissing()) << store->Name();

    game.Wait(1s);
    EXPECT_NEAR(game.HeroSprite().X(), 70, 0.01);
    EXPECT_NEAR(game.HeroSprite().Bounds().Bottom(), 235, 0.5);
    EXPECT_EQ(game.Pose(), "Run");
    EXPECT_EQ(game.ShownMetres(), 27);
}

TEST(Run, PlaysNoMusicWhileItIsSwitchedOff) {
    RunHarness game({.scene = "game", .saved = {{"muteSound", 1}}});
    EXPECT_THAT(game.TakeCalls("music"), IsEmpty());
}

TEST(Run, PlatformsComeFasterAndFurtherApartByDistanceAndLeaveNothingBehind) {
    const struct {
        int from, level, gap;
    } kBands[] = {{0, 15, 150},    {400, 17, 150},  {600, 19, 150},  {1000, 21, 150},
                  {1500, 23, 160}, {1900, 25, 160}, {2300, 27, 190}, {2600, 29, 190},
                  {3000, 31, 190}, {3400, 33, 190}, {3800, 35, 210}};
    WorldSettings world = Calm(World1());
    // Lets the coins come as well, so that the limit on bodies below also covers what they leave
    // behind.
    world.EmptyFormations.clear();
    RunHarness game(world, {.screen = kWideScreen});
    game.LayFloor();
    const Steps start = game.app.engine.Now();

    for (const auto [from, level, gap] : kBands) {
        SCOPED_TRACE(from);
        // One metre past the limit, so that the next platform is laid out under the new band.
        game.RunTo(from + 1);
        // Fetched before the wait, after which the last in the list would be the new platform
        // itself.
        const auto previous = game.Tagged(Tag::Platform).back();
        const auto platform = game.WaitForNew(Tag::Platform).front();
        const double seconds = std::chrono::duration<double>(game.app.engine.Now() - start).count();
        // Speed grows with the level and slowly with time. At level 15 and no time run it is 4 ·
        // 15 · ln 104, about 279 units a second.
        const double speed = 4 * level * std::log(104 + 2 * seconds);
        EXPECT_NEAR(platform->GetBody()->Velocity().x, -speed, 0.01);
        EXPECT_EQ(platform->Bounds().Left(), game.Stage().RightEdge() + 50);
        // A platform is added in the first step in which the gap is wide enough, so it may exceed
        // the set gap by one step's travel, about 4.6 units at 279 a second.
        EXPECT_THAT(platform->Bounds().Left() - previous->Bounds().Right(),
                    AllOf(Ge(gap), Le(gap + speed / kStepsPerSecond)));
        EXPECT_LT(game.CurrentScene().BodyCount(), 150);
    }
}

TEST(Run, LayersScrollEachAtItsOwnPaceAndAlwaysCoverTheScreen) {
    RunHarness game(Endless(World1()), {.screen = kWideScreen});
    const auto still = game.Pictures("lvl1bk5"), slow = game.Pictures("lvl1bk3"),
               fast = game.Pictures("lvl1bk1");
    game.Step();
    const double slow_from = slow[0]->X(), fast_from = fast[0]->X();
    game.Step();
    // The near layer moves eight times as far in a step as the slow one: 0.28 against 0.035.
    EXPECT_NEAR(slow_from - slow[0]->X(), 0.035, 0.001);
    EXPECT_NEAR(fast_from - fast[0]->X(), 0.28, 0.01);

    int wraps = 0;
    while (game.ShownMetres() < 2000) {
        const double before = fast[0]->X();
        game.Step();
        // The layer moves left, so an x that grows means that its pieces have been set back to the
        // right.
        wraps += fast[0]->X() > before;
        // Checked after each step, because a gap at the seam could show for a single frame. The
        // first piece must reach past the left edge, the third past the right, and the first two
        // must touch.
        ASSERT_LE(fast[0]->Bounds().Left(), game.Stage().X0);
        ASSERT_GE(fast[2]->Bounds().Right(), game.Stage().RightEdge());
        ASSERT_NEAR(fast[1]->Bounds().Left(), fast[0]->Bounds().Right(), 1e-6);
    }
    EXPECT_EQ(wraps, 1);
    EXPECT_EQ(still[0]->Bounds().Left(), game.Stage().X0);
}

TEST(Run, OneForegroundPieceAtATimePassesInFrontOfTheHeroAndBehindTheHints) {
    WorldSettings world = Calm(World1());
    // At these odds each new platform is accompanied by a piece, which makes it possible to see
    // that two are never there together.
    world.ForegroundOdds = 1;
    RunHarness game(world);
    game.LayFloor();
    std::set<double> heights;
    for (int platform = 0; platform < 20; ++platform) {
        game.WaitForNew(Tag::Platform);
        const auto pieces = game.Pictures("lvl1foreground");
        ASSERT_THAT(pieces, SizeIs(1));
        heights.insert(std::round(pieces[0]->Y()));
        // A lower depth is drawn further back: platform, hero, foreground, hints.
        EXPECT_LT(game.Depth("platform"), game.Depth("RunningShoe/"));
        EXPECT_LT(game.Depth("RunningShoe/"), game.Depth("lvl1foreground"));
        EXPECT_LT(game.Depth("lvl1foreground"), game.Depth("jumpbutton"));
    }
    // Rounded heights must stay within 224 to 288 and take at least three values, which shows that
    // the place is drawn by chance.
    EXPECT_THAT(heights, AllOf(SizeIs(Ge(3)), testing::Each(AllOf(Ge(224), Le(288)))));
}

TEST(Run, JedSpeaksFourTimesInOneWordingAndLeavesAgain) {
    RunHarness game(Endless(World1()));
    // The display's two texts come first.
    const auto is_speaking = [&] { return game.Texts().size() > 2; };
    const struct {
        // Counted from half a second after the text appears, the time given to move in. 420 steps
        // therefore mean 7.5 seconds on the screen in all, and 150 mean three.
        int from, stay;
        const char* face;
    } kMessages[] = {
        {0, 420, "comment1"}, {1000, 150, "comment1"}, {2000, 150, "comment2"}, {3500, 150, "comment3"}};

    std::vector<std::string> said;
    for (const auto& [from, stay, face] : kMessages) {
        game.StepsTo(is_speaking);
        EXPECT_NEAR(game.ShownMetres(), from, 2);
        // The message is the text added last, after the two of the display.
        said.push_back(game.Texts().back());
        game.Wait(500ms);
        EXPECT_EQ(game.Pictures(face)[0]->Position(), (Vec2{90, 94}));
        EXPECT_EQ(game.FindText(said.back())->Position(), (Vec2{256, 49}));
        EXPECT_NEAR(game.StepsTo([&] { return !is_speaking(); }), stay, 1);
    }
    EXPECT_THAT(said[0], testing::StartsWith("Shout out to\n@"));
    // The second and fourth messages are joined to show that they come from the same wording. A
    // beginning from one set with an end from another would match none of the three.
    EXPECT_THAT(said[1] + "|" + said[3], AnyOf("Now We're\ngetting it!|Can this\nthing go\nany faster",
                                               "Not a bad\nstart|I'm recking\nthis s#&%!",
                                               "Kicks still\nclean!|My sneakers\nare getting\nchewed!"));
}

TEST(Run, TheHintsFollowTheBoardAndFadeByTheFirstTimerThatIsDue) {
    RunHarness game(Endless(World1()));
    const auto jump = game.Pictures("jumpbutton")[0], board = game.Pictures("boardbutton")[0],
               gun = game.Pictures("gunbutton")[0];
    const Steps start = game.app.engine.Now();
    EXPECT_EQ(jump->Scale(), (Vec2{2, 2}));
    EXPECT_EQ(gun->Alpha(), 0);

    game.Ride();
    EXPECT_EQ(gun->Alpha(), 1);
    // A width of 60 marks the running sprite, so this is the end of the ride.
    game.StepsTo([&] { return game.HeroSprite().GetSize().width == 60; });
    EXPECT_EQ(gun->Alpha(), 0);
    // The board's hint grows again after the 300 steps that the recharge takes.
    EXPECT_EQ(game.StepsTo([&] { return board->Scale().x > 1; }), 300);

    game.StepsTo([&] { return jump->Alpha() == 0; });
    // Counted from the start of the run, with the ride and the recharge included. The board's hint
    // has to be gone at the same moment as the jump hint.
    EXPECT_EQ(game.app.engine.Now() - start, 22s);
    EXPECT_EQ(board->Alpha(), 0);
}

}  // namespace
}  // namespace orvik
